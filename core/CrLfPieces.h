#pragma once

// Fast path in its runs (see units()): moved by bench/bench_logview.cpp (BM_LogWriteBack), guarded by
// tests/unit/tst_crlfpieces.cpp against the whole-text path.

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// Turns a text file of the program's kind, read piece by piece, into the form the program writes
// back: FF FE, then each line followed by CR LF. The lines are those TextLines reads from the same
// bytes (FF FE first skipped, an odd last byte dropped, CR LF, lone CR and lone LF each ending a
// line), but the file is never held whole, so a long log costs one pass and a few buffers.
class CrLfPieces
{
public:
    using Sink = std::function<bool(const QByteArray &piece)>;

    explicit CrLfPieces(Sink put);

    // The next bytes of the file, in order and split anywhere; false when put failed.
    bool add(QByteArrayView bytes);
    // The end of the file; false when put failed.
    bool finish();

private:
    // Whole UTF-16LE units, as bytes.
    bool units(const char *p, const char *end);
    bool copy(const char *p, qsizetype n);
    bool flush();

    Sink m_put;
    QByteArray m_piece;
    char *m_at = nullptr;
    bool m_started = false;  // the first unit has been seen (and a mark there dropped)
    bool m_afterCr = false;  // the piece ended in a CR: an LF next belongs to its break, else it gets one
    bool m_lineOpen = false; // text since the last break
    bool m_oddHeld = false;  // a byte waits for the other half of its unit
    char m_odd = 0;
};
