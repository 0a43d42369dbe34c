#include "core/CutSaves.h"

#include "core/AtomicWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {
// The temporary files an atomic save cut by a crash left in the folder: the name of one of the own
// files there (names case-folded) followed by "." and six letters or digits. Nothing else is touched.
void removeSaveLeftovers(const QString &folder, const QSet<QString> &ownNames)
{
    static const QRegularExpression temporary(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch m = temporary.match(entry.fileName());
        if (m.hasMatch() && ownNames.contains(m.captured(1).toCaseFolded()))
            QFile::remove(entry.filePath());
    }
}
} // namespace

QStringList repairCutSaves(const QStringList &ownFiles)
{
    // Own file names by folder, compared without regard to case.
    QHash<QString, QSet<QString>> own;
    for (const QString &path : ownFiles) {
        const QFileInfo info(path);
        own[info.absolutePath()].insert(info.fileName().toCaseFolded());
    }
    QStringList problems;
    const AtomicWriter writer;
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        problems += writer.completeCutWrites(it.key());
        removeSaveLeftovers(it.key(), it.value());
    }
    return problems;
}
