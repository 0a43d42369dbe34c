#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// A text file's lines as the program's files hold them: UTF-16LE after an optional FF FE (an odd
// last byte dropped), split at CR LF, lone CR and lone LF, a break at the very end adding no empty
// line. The text is kept once, with where each line starts, so a long file costs about its own
// size and a line is read without copying the rest.
class TextLines
{
public:
    TextLines() = default;
    // Keeps the bytes (shared, not copied): on a little-endian machine the text is read where it
    // lies, otherwise decoded once.
    explicit TextLines(QByteArray bytes);

    qsizetype count() const { return m_starts.size(); }
    bool isEmpty() const { return m_starts.isEmpty(); }
    QStringView line(qsizetype i) const;
    // Length of the longest line in UTF-16 units.
    qsizetype longest() const { return m_longest; }
    QList<QStringView> views() const;

private:
    QByteArray m_bytes;
    QString m_decoded; // only where the bytes cannot be read in place
    QStringView m_text;
    QList<qsizetype> m_starts;
    qsizetype m_longest = 0;
};
