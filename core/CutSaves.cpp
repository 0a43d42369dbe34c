#include "core/CutSaves.h"

#include "core/AtomicWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

QStringList removeSaveLeftovers(const QStringList &ownFiles)
{
    // Own file names by folder, compared without regard to case.
    QHash<QString, QSet<QString>> own;
    for (const QString &path : ownFiles) {
        const QFileInfo info(path);
        own[info.absolutePath()].insert(info.fileName().toCaseFolded());
    }
    static const QRegularExpression temporary(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    QStringList removed;
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        const QFileInfoList entries = QDir(it.key()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &entry : entries) {
            const QRegularExpressionMatch m = temporary.match(entry.fileName());
            if (m.hasMatch() && it.value().contains(m.captured(1).toCaseFolded()) && QFile::remove(entry.filePath()))
                removed.append(entry.filePath());
        }
    }
    return removed;
}

QStringList repairCutSaves(const QStringList &ownFiles)
{
    QSet<QString> folders;
    for (const QString &path : ownFiles)
        folders.insert(QFileInfo(path).absolutePath());
    QStringList problems;
    const AtomicWriter writer;
    for (const QString &folder : std::as_const(folders))
        problems += writer.completeCutWrites(folder);
    removeSaveLeftovers(ownFiles);
    return problems;
}
