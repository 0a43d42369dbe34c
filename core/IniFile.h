#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A settings file with the semantics of Windows profile files: sections and keys are matched
// without regard to case, a write changes only its own key, and every other line of the file
// (comments, unknown keys, blank lines, line breaks) is kept byte for byte.
//
// Writes are collected in memory; save() writes the whole file once, atomically.
class IniFile
{
public:
    enum class Encoding
    {
        Utf16Le, // with byte-order mark; also what a new file gets
        Utf8Bom,
        Utf8,
        Cp932,
    };

    // Loads the file found under this name in any letter case; a missing file reads as empty.
    explicit IniFile(const QString &path);

    // The file this object reads and saves (the existing spelling when one exists).
    const QString &path() const { return m_path; }
    bool exists() const { return m_exists; }
    // The file exists but could not be read: it reads as empty and save() refuses to replace it.
    bool isUnreadable() const { return m_unreadable; }
    const QString &readError() const { return m_readError; }
    Encoding encoding() const { return m_encoding; }
    bool isModified() const { return m_modified; }

    // Spaces around the value and one pair of matching enclosing quotes are removed.
    QString readString(const QString &section, const QString &key, const QString &def = QString()) const;
    // Decimal, or hexadecimal after "0x"/"0X"; anything else gives the default.
    int readInteger(const QString &section, const QString &key, int def) const;
    // True for a non-zero integer, false for 0, the default otherwise.
    bool readBool(const QString &section, const QString &key, bool def) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    // Writes the file when anything changed. Raises AppError naming the file on failure; the old
    // file is then left as it was.
    void save();

    // The value rules on their own, for callers that hold a text already.
    static bool parseInteger(const QString &text, int *value);
    static QString unquote(const QString &raw);

private:
    struct Line
    {
        QByteArray raw; // the bytes as read, without the line break; empty for a changed line
        QString text;
        QByteArray eol; // the line's own break bytes, empty for a last line without one
        bool changed = false;
    };

    void load();
    int findSection(const QString &section) const;
    int findKey(int sectionLine, const QString &key) const;
    QByteArray render(Encoding encoding, bool *lossy) const;
    QString newLineBreak() const;

    QString m_path;
    bool m_exists = false;
    bool m_unreadable = false;
    bool m_modified = false;
    Encoding m_encoding = Encoding::Utf16Le;
    QString m_readError;
    QList<Line> m_lines;
};
