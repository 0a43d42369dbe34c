#include "TestSupport.h"

#include "FakeClock.h"
#include "FakeWaiter.h"

#include "core/Utf16Le.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sqlite3.h>
#include <unistd.h>

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

QByteArray utf16le(const QString &text)
{
    return toUtf16Le(text);
}

QByteArray utf16File(const QString &text)
{
    return kBom + utf16le(text);
}

QString crlf(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QByteArray utf16Lines(const QStringList &lines)
{
    return utf16File(crlf(lines));
}

bool makeUnreadableFile(const QString &path)
{
    if (::geteuid() == 0) {
        // A regular file whose first read fails with an I/O error.
        return QFile::link(QStringLiteral("/proc/self/mem"), path);
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1)
        return false;
    f.close();
    return QFile::setPermissions(path, QFileDevice::WriteOwner);
}

void writeFileMakingDirs(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    writeBytes(path, bytes);
}

QString readUtf16Text(const QString &path)
{
    QByteArray bytes = readBytes(path);
    if (bytes.startsWith("\xFF\xFE"))
        bytes.remove(0, 2);
    return fromUtf16Le(bytes);
}

QStringList logMessages(const QString &path)
{
    QStringList out;
    for (const QString &line : readUtf16Text(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out.append(line.mid(line.indexOf(QLatin1Char(']')) + 1));
    return out;
}

bool createEmptyMemo(const QString &path)
{
    sqlite3 *db = nullptr;
    bool made = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    made = made && sqlite3_exec(db, "CREATE TABLE user (UserId TEXT, Name TEXT, Real TEXT, Mode TEXT)", nullptr,
                                nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return made;
}

void FakeWaiter::wait(int ms)
{
    waits.append(ms);
    if (m_clock)
        m_clock->advanceMs(ms);
    if (onWait)
        onWait();
}

void FakeWaiter::breathe()
{
    ++breaths;
    if (onWait)
        onWait();
}
