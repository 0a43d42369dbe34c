#include "core/CutSaves.h"

#include "core/AtomicWriter.h"

#include <QDir>
#include <QFileInfo>

QStringList repairCutSaves(const QStringList &ownFiles)
{
    // The folders as the writer names a copy's file: links followed.
    QStringList folders;
    for (const QString &path : ownFiles) {
        const QFileInfo info(path);
        folders.append(QDir(info.absolutePath()).canonicalPath());
        if (info.isSymLink())
            folders.append(QFileInfo(info.canonicalFilePath()).absolutePath());
    }
    folders.removeAll(QString());
    folders.removeDuplicates();
    QStringList problems;
    const AtomicWriter writer;
    for (const QString &folder : folders)
        problems += writer.completeCutWrites(folder);
    return problems;
}
