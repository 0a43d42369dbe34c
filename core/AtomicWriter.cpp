#include "core/AtomicWriter.h"

#include "core/FileCase.h"
#include "core/RedoCopy.h"
#include "platform/AppError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kDiskFull = QStringLiteral("ディスクの空き容量が足りません。");

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw AppError(QStringLiteral("ファイルに書き込めません: ") + QDir::toNativeSeparators(path) + QLatin1Char('\n') +
                   reason);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

// An existing file opened to be rewritten in place: the file itself, never a link followed to
// another, and only a regular file.
class AtomicWriter::InPlace
{
public:
    explicit InPlace(QString target) : m_target(std::move(target)) {}
    ~InPlace()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    InPlace(const InPlace &) = delete;
    InPlace &operator=(const InPlace &) = delete;

    const QString &target() const { return m_target; }
    int fd() const { return m_fd; }

    // Open for writing; false with the reason when the file refuses (read-only, a link, not a file).
    bool open(QString &why)
    {
        m_fd = ::open(QFile::encodeName(m_target).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (m_fd < 0) {
            why = errno == ELOOP ? QStringLiteral("リンクには書き込みません。") : systemError(errno);
            return false;
        }
        if (!RedoCopy::stateOf(m_fd)) {
            why = QStringLiteral("ファイルではありません。");
            return false;
        }
        return true;
    }

    // The space for a length of bytes, so that no write into the file can fail for want of it; the
    // file's length and content stay as they are. False with the reason when the disk has not the
    // room. A file system that cannot reserve space is written without.
    bool reserve(qint64 length, QString &why) const
    {
        if (length <= 0)
            return true;
        int rc;
        while ((rc = ::fallocate(m_fd, FALLOC_FL_KEEP_SIZE, 0, length)) != 0 && errno == EINTR) {
        }
        if (rc == 0 || errno == EOPNOTSUPP || errno == ENOSYS)
            return true;
        why = errno == ENOSPC || errno == EDQUOT ? kDiskFull : systemError(errno);
        return false;
    }

private:
    QString m_target;
    int m_fd = -1;
};

void AtomicWriter::writeFile(const QString &path, const QByteArray &bytes) const
{
    writeFile(path, bytes.size(), [&bytes](const Sink &sink) { return sink(bytes); });
}

void AtomicWriter::writeFile(const QString &path, qint64 size, const Producer &produce) const
{
    const QString target = existingCase(path);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (!QFileInfo(target).isFile())
            fail(target, file.errorString());
        // The redo copy needs the whole content before the file is touched.
        QByteArray bytes;
        bytes.reserve(size);
        produce([&bytes](const QByteArray &piece) {
            bytes += piece;
            return true;
        });
        writeInPlace(QFileInfo(target).absoluteFilePath(), bytes);
        return;
    }
    if (!produce([this, &file](const QByteArray &piece) { return putPieces(file, piece); })) {
        const QString reason = writeError(file, target, size);
        file.cancelWriting();
        fail(target, reason);
    }
    beforeStep();
    if (!file.commit())
        fail(target, writeError(file, target, size));
    RedoCopy::settled(target);
}

QString AtomicWriter::writeError(const QFileDevice &file, const QString &target, qint64 size) const
{
    // A write that stops short on a full disk leaves no error of its own ("Unknown error").
    const qint64 available = bytesAvailable(QFileInfo(target).absolutePath());
    if (available >= 0 && available < size)
        return kDiskFull;
    return file.errorString();
}

qint64 AtomicWriter::bytesAvailable(const QString &folder) const
{
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

void AtomicWriter::writeInPlace(const QString &path, const QByteArray &bytes) const
{
    // A link is followed to its file, as a write through a rename does.
    InPlace file(QFileInfo(path).canonicalFilePath());
    QString why;
    if (file.target().isEmpty())
        fail(path, QStringLiteral("ファイルが見つかりません。"));
    if (!file.open(why) || !file.reserve(bytes.size(), why))
        fail(path, why);
    const std::optional<RedoCopy::FileState> before = RedoCopy::stateOf(file.fd());
    if (!before)
        fail(path, QStringLiteral("ファイルではありません。"));
    const QString copy = RedoCopy::pathFor(file.target());
    // A copy kept before (one the start could not apply) holds older content of the same file as
    // it still stands: this save's copy takes its place.
    const bool hadCopy = QFileInfo::exists(copy);
    keepRedoCopy(copy, path, RedoCopy::header(file.target(), *before, bytes), bytes);
    // The copy's name on disk before the file is touched: a power cut could otherwise lose it while
    // the file is half written.
    if (!syncFolder(QFileInfo(copy).absolutePath())) {
        const int error = errno;
        if (!hadCopy)
            QFile::remove(copy);
        fail(path, QStringLiteral("書き込みが途中で切れても直せるように置く控えを、ディスクに書き込めません: ") +
                       native(copy) + QLatin1Char('\n') + systemError(error));
    }
    try {
        overwrite(file, bytes);
    } catch (const AppError &) {
        // Cut part-way: the copy, which stays for the next start, is what the file holds meanwhile.
        RedoCopy::readFromCopy(file.target(), bytes);
        throw;
    }
    // The file is whole: the copy has served. Should it stay, the next start writes the same bytes.
    beforeStep();
    RedoCopy::settled(file.target());
}

void AtomicWriter::keepRedoCopy(const QString &copy, const QString &target, const QByteArray &header,
                                const QByteArray &bytes) const
{
    const QString folder = QFileInfo(copy).absolutePath();
    const auto cannot = [&](const QString &reason) {
        fail(target, QStringLiteral("書き込みが途中で切れても直せるように控えを置くフォルダーに書けません: ") +
                         native(folder) + QLatin1Char('\n') + reason);
    };
    // The user's own state: not for other users' eyes.
    if (!QDir().mkpath(folder))
        cannot(QStringLiteral("フォルダーを作れません。"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QSaveFile file(copy);
    if (!file.open(QIODevice::WriteOnly))
        cannot(file.errorString());
    if (!putPieces(file, header) || !putPieces(file, bytes)) {
        const QString reason = writeError(file, copy, header.size() + bytes.size());
        file.cancelWriting();
        cannot(reason);
    }
    beforeStep();
    if (!file.commit())
        cannot(writeError(file, copy, header.size() + bytes.size()));
}

bool AtomicWriter::syncFolder(const QString &folder) const
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

void AtomicWriter::overwrite(InPlace &target, const QByteArray &bytes) const
{
    // Unbuffered: what put() has handed over is in the file whatever happens to the process next.
    QFile file(target.target());
    if (!file.open(target.fd(), QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        fail(target.target(), file.errorString());
    if (!putPieces(file, bytes))
        fail(target.target(), writeError(file, target.target(), bytes.size()));
    beforeStep();
    if (!file.resize(bytes.size()))
        fail(target.target(), writeError(file, target.target(), bytes.size()));
    // On disk before the redo copy goes.
    if (::fsync(target.fd()) != 0)
        fail(target.target(), systemError(errno));
}

bool AtomicWriter::putPieces(QIODevice &device, const QByteArray &bytes) const
{
    const qsizetype piece = pieceSize();
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        beforeStep();
        if (!put(device, QByteArray::fromRawData(bytes.constData() + at, qMin(piece, bytes.size() - at))))
            return false;
    }
    return true;
}

bool AtomicWriter::put(QIODevice &device, const QByteArray &bytes) const
{
    return device.write(bytes) == bytes.size();
}

namespace {
// A copy that is not applied is put aside under a name of its own in the redo folder, where no start
// takes it for a copy again; returns where it is.
QString putAside(const QString &copy)
{
    const QString base =
        copy + QLatin1Char('.') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 0; n < 100; ++n) {
        const QString kept = base + (n ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".kept");
        if (!QFileInfo::exists(kept) && QFile::rename(copy, kept))
            return kept;
    }
    return copy;
}

QString notApplied(const QString &target, const QString &why, const QString &kept)
{
    return QStringLiteral("保存が途中で切れたファイルに、控えの内容を書き込みませんでした: ") + native(target) +
           QLatin1Char('\n') + why + QLatin1Char('\n') + QStringLiteral("控えは ") + native(kept) +
           QStringLiteral(" に残しています。");
}
} // namespace

QString AtomicWriter::completeFromCopy(const QString &copyPath, const QString &target,
                                       const std::optional<RedoCopy::Content> &content, bool earlierForm) const
{
    if (!content) {
        if (earlierForm)
            return notApplied(
                target, QStringLiteral("以前の版の控えで、ファイルが書き込みの切れたときのままか確かめられません。"),
                putAside(copyPath));
        // A copy that is not whole was cut before its file was touched: the file is as it was.
        beforeStep();
        QFile::remove(copyPath);
        return QString();
    }
    struct stat st;
    if (::lstat(QFile::encodeName(target).constData(), &st) != 0) {
        if (errno != ENOENT)
            return notApplied(target, systemError(errno), copyPath);
        // The file has gone since: it is not made again.
        beforeStep();
        QFile::remove(copyPath);
        return QString();
    }
    if (!S_ISREG(st.st_mode))
        return notApplied(target, QStringLiteral("ファイルがリンクかファイル以外のものに置き換えられています。"),
                          putAside(copyPath));
    const RedoCopy::FileState now{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                                  qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    if (!RedoCopy::leftByTheWrite(*content, now))
        return notApplied(target, QStringLiteral("書き込みが切れた後で、ファイルが置き換えられたか変更されています。"),
                          putAside(copyPath));
    InPlace file(target);
    QString why;
    if (file.open(why)) {
        const std::optional<RedoCopy::FileState> opened = RedoCopy::stateOf(file.fd());
        if (!opened || opened->device != now.device || opened->inode != now.inode)
            return notApplied(target, QStringLiteral("書き込みが切れた後で、ファイルが置き換えられています。"),
                              putAside(copyPath));
        if (file.reserve(content->bytes.size(), why)) {
            try {
                overwrite(file, content->bytes);
                beforeStep();
                QFile::remove(copyPath);
                RedoCopy::settled(target);
                return QString();
            } catch (const AppError &e) {
                why = e.message();
            }
        }
    }
    // The file stays cut: it is read from the copy, which is whole, until a save writes it.
    RedoCopy::readFromCopy(target, content->bytes);
    return QStringLiteral("保存が途中で切れたファイルを直せません: ") + native(target) + QLatin1Char('\n') + why +
           QLatin1Char('\n') + QStringLiteral("切れる前に保存した内容を控え ") + native(copyPath) +
           QStringLiteral(" から読み込みました。控えはファイルに保存できるまで残します。");
}

QStringList AtomicWriter::completeCutWrites(const QString &folder) const
{
    QStringList problems;
    const QString canonical = QDir(folder).canonicalPath();
    const QString own = canonical.isEmpty() ? QFileInfo(folder).absoluteFilePath() : canonical;
    // The copies of the folder's entries, by the hash of the path in their names.
    QHash<QByteArray, QString> entries;
    const QStringList names =
        QDir(own).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        entries.insert(RedoCopy::pathHash(own + QLatin1Char('/') + name), name);
    const QFileInfoList copies =
        QDir(RedoCopy::folder()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &info : copies) {
        const RedoCopy::Name name = RedoCopy::parse(info.fileName());
        if (name.kind == RedoCopy::Kind::Other)
            continue;
        if (name.kind == RedoCopy::Kind::Temporary) {
            // A copy cut while it was written: its file was not touched yet.
            if (entries.contains(name.hash)) {
                beforeStep();
                QFile::remove(info.filePath());
            }
            continue;
        }
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            if (entries.contains(name.hash))
                problems.append(QStringLiteral("書き込みが途中で切れたときの控えを読めません: ") +
                                native(info.filePath()) + QLatin1Char('\n') + file.errorString());
            continue;
        }
        const QByteArray raw = file.readAll();
        file.close();
        std::optional<RedoCopy::Content> content = RedoCopy::decode(raw);
        // A copy under one file's name that names another is never applied.
        if (content && RedoCopy::pathHash(content->target) != name.hash)
            content.reset();
        // A whole copy names its file, which may have gone since; another is told by its name alone.
        const bool ours = entries.contains(name.hash) || (content && QFileInfo(content->target).absolutePath() == own);
        if (!ours)
            continue;
        const QString target = content ? content->target : own + QLatin1Char('/') + entries.value(name.hash);
        const QString problem = completeFromCopy(info.filePath(), target, content, RedoCopy::isEarlierForm(raw));
        if (!problem.isEmpty())
            problems.append(problem);
    }
    return problems;
}
