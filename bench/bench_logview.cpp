// Opening the log viewer on a 100 MB log (reading, splitting, showing the first screen) beside a bare
// read and UTF-16 decode of the same file, and the memory the opening takes against the file's size;
// closing it with "終了" (the log written back) beside a bare write of the same bytes, in CPU time and
// in real time (most of a synced write is the wait for the disk, which CPU time leaves out), and the
// memory from before the opening to the end of the write against the file's size.
#include "ProgramFixture.h"

#include "core/LogFile.h"
#include "core/Program.h"
#include "core/TextLines.h"
#include "core/ui/UnitLogview.h"

#include "PairRatios.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

#include <unistd.h>

namespace {
constexpr qint64 kLogBytes = 100LL * 1024 * 1024;

// Kilobytes of a "Vm..." line of /proc/self/status.
qint64 statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The peak resident size starts again from the current one.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The rise of the peak resident size from now on, against the log's size.
class PeakSince
{
public:
    PeakSince() : m_before(statusKb("VmRSS:")) { resetPeak(); }
    double perFileByte(qint64 fileSize) const
    {
        return double(statusKb("VmHWM:") - m_before) * 1024 / double(fileSize);
    }

private:
    qint64 m_before;
};

// The viewer opened on the log as the log button opens it, up to its first screen.
void showLog()
{
    FormLogview->showLines(FormMain->program().logFile().readLines());
    FormLogview->show();
    QApplication::processEvents();
}

void writeLog(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QString block;
    for (int i = 0; i < 1000; ++i)
        block += QStringLiteral("[2026/12/13 09:%1:%2]LoopRoom(%3/10):12/13 08:00:101:ルーム名前%4:room_key_%4\n")
                     .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                     .arg(i % 60, 2, 10, QLatin1Char('0'))
                     .arg(i % 10 + 1, 2, 10, QLatin1Char('0'))
                     .arg(i);
    const QByteArray bytes(reinterpret_cast<const char *>(block.utf16()), block.size() * 2);
    while (file.size() < kLogBytes)
        file.write(bytes);
}

struct LogFolder
{
    LogFolder()
    {
        program.start();
        writeLog(FormMain->program().logFile().path());
        size = QFileInfo(FormMain->program().logFile().path()).size();
    }
    ProgramFixture program;
    qint64 size = 0;
};

LogFolder *g_folder = nullptr;

void BM_LogBareRead(benchmark::State &state)
{
    const QString path = FormMain->program().logFile().path();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the log");
        const QByteArray bytes = file.readAll();
        const QString text =
            QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()) + 1, (bytes.size() - 2) / 2);
        benchmark::DoNotOptimize(text.constData());
    }
}

void BM_LogOpen(benchmark::State &state)
{
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const PeakSince since;
        state.ResumeTiming();
        showLog();
        state.PauseTiming();
        peak = std::max(peak, since.perFileByte(g_folder->size));
        FormLogview->hide();
        FormLogview->showLines(TextLines());
        state.ResumeTiming();
    }
    state.counters["memory/file"] = peak;
}

// The bytes "終了" leaves in the file, written whole in one call and synced, as the write-back's
// temporary file is before it takes the log's place.
void BM_LogBareWrite(benchmark::State &state)
{
    FormMain->program().logFile().rewriteAsRead();
    QFile log(FormMain->program().logFile().path());
    if (!log.open(QIODevice::ReadOnly))
        state.SkipWithError("cannot read the log");
    const QByteArray bytes = log.readAll();
    const QString path = FormMain->program().logFile().path() + QStringLiteral(".bare");
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
            !file.flush() || ::fdatasync(file.handle()) != 0)
            state.SkipWithError("cannot write");
    }
    QFile::remove(path);
}

// From "終了" to the log written back, the viewer having shown the log.
void BM_LogWriteBack(benchmark::State &state)
{
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const PeakSince since;
        showLog();
        state.ResumeTiming();
        FormLogview->hide();
        FormLogview->showLines(TextLines());
        FormMain->program().logFile().rewriteAsRead();
        state.PauseTiming();
        peak = std::max(peak, since.perFileByte(g_folder->size));
        state.ResumeTiming();
    }
    state.counters["memory/file"] = peak;
}

BENCHMARK(BM_LogBareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogBareWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogWriteBack)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LogFolder folder; // gone before the application
    g_folder = &folder;
    return runRatioBenchmarks(
        argc, argv,
        {
            {"log viewer opening / bare read+decode, 100 MB", "BM_LogOpen", "BM_LogBareRead", 2},
            {"log viewer memory at opening / file size", "BM_LogOpen", "", 3, "memory/file"},
            {"log written back by 終了 / bare write, 100 MB, real time", "BM_LogWriteBack", "BM_LogBareWrite", 2, "",
             true},
            {"log written back by 終了 / bare write, 100 MB, CPU", "BM_LogWriteBack", "BM_LogBareWrite", 2},
            {"log viewer memory to the end of 終了 / file size", "BM_LogWriteBack", "", 1.5, "memory/file"},
        },
        5);
}
