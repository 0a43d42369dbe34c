#include "TestSupport.h"

#include "FakeClock.h"
#include "FakeWaiter.h"

#include <QFile>
#include <QtTest>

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
    QByteArray out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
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
