#include "core/LogFile.h"

#include "core/CrLfPieces.h"
#include "core/FileCase.h"
#include "core/ListFile.h"
#include "core/RedoCopy.h"
#include "core/TimeText.h"
#include "core/Utf16Le.h"
#include "core/WholeFile.h"
#include "platform/AppError.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

LogFile::LogFile(QString path, const Clock &clock, FailureSink onFailure)
    : m_path(std::move(path)), m_clock(clock), m_onFailure(std::move(onFailure))
{}

QString LogFile::formatLine(const QDateTime &localTime, const QString &message)
{
    QString text = message;
    // A line break of either kind would start a line of its own in the viewer, one a name could forge.
    text.replace(QLatin1Char('\n'), QChar(0xFF0F)).replace(QLatin1Char('\r'), QChar(0xFF0F));
    return QLatin1Char('[') + secondText(localTime) + QLatin1Char(']') + text;
}

void LogFile::OutLogFile(const QString &message) noexcept
{
    try {
        const QString line = formatLine(m_clock.localNow(), message) + QLatin1Char('\n');
        const QByteArray bytes = toUtf16Le(line);
        QFile file(existingCase(m_path));
        QString error;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            error = file.errorString();
        else if (file.write(bytes) != bytes.size() || !file.flush())
            error = file.errorString();
        if (error.isEmpty()) {
            m_failing = false;
            return;
        }
        if (m_failing)
            return;
        m_failing = true;
        if (m_onFailure)
            m_onFailure(QStringLiteral("ログファイルに書き込めません: ") + QDir::toNativeSeparators(file.fileName()) +
                        QLatin1Char('\n') + error);
    } catch (...) {
        // Nothing may leave the logger: the action that logs goes on.
        m_failing = true;
    }
}

namespace {
constexpr qint64 kReadPiece = 1024 * 1024;

[[noreturn]] void cannotRead(const QString &path, WholeFile::Status status, const QString &reason)
{
    if (status == WholeFile::Missing)
        throw AppError(QStringLiteral("ログファイルがありません: ") + QDir::toNativeSeparators(path));
    throw AppError(QStringLiteral("ログファイルを読み込めません: ") + QDir::toNativeSeparators(path) +
                   QLatin1Char('\n') + reason);
}
} // namespace

TextLines LogFile::readLines() const
{
    const QString path = existingCase(m_path);
    const WholeFile file = readWholeFile(path);
    if (file.status != WholeFile::Read)
        cannotRead(path, file.status, file.reason);
    return TextLines(file.bytes);
}

void LogFile::rewriteAsRead() const
{
    const QString path = existingCase(m_path);
    // A log whose cut write-back could not be completed at start is written back from its copy.
    if (const std::optional<QByteArray> instead = RedoCopy::contentInsteadOf(path)) {
        m_writer.writeFile(m_path, instead->size(), [&](const AtomicWriter::Sink &put) {
            CrLfPieces out(put);
            return out.add(*instead) && out.finish();
        });
        return;
    }
    QFile in(path);
    QString reason;
    const WholeFile::Status status = openForReading(in, reason);
    if (status != WholeFile::Read)
        cannotRead(path, status, reason);
    // One pass in pieces: a long log is neither held whole nor gone through twice. The new file
    // takes about the old one's size (a break may grow to CR LF), which a full disk is judged by.
    m_writer.writeFile(m_path, in.size(), [&](const AtomicWriter::Sink &put) {
        CrLfPieces out(put);
        QByteArray buffer(kReadPiece, Qt::Uninitialized);
        for (;;) {
            const qint64 n = in.read(buffer.data(), buffer.size());
            if (n < 0)
                cannotRead(path, WholeFile::Unreadable, in.errorString());
            if (n == 0)
                return out.finish();
            if (!out.add(QByteArrayView(buffer.constData(), n)))
                return false;
        }
    });
}

void LogFile::rewrite(const ListFile::Lines &lines) const
{
    ListFile::write(m_writer, m_path, lines);
}
