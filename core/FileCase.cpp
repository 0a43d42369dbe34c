#include "core/FileCase.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {
thread_local FolderListing *t_listing = nullptr;

QFileInfoList listFolder(const QDir &dir, QDir::Filters filters)
{
    return dir.entryInfoList(filters | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The entry the name stands for among the folder's spellings of it that pass the filters; empty
// when there is none.
QString chosenCase(const QString &path, QDir::Filters filters)
{
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    const QString wanted = info.fileName();
    const QFileInfoList *listed = FolderListing::entries(dir.absolutePath(), filters == QDir::Files);
    const QFileInfoList entries = listed ? *listed : listFolder(dir, filters);
    const QFileInfo *best = nullptr;
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        if (best) {
            const qint64 mine = entry.lastModified().toMSecsSinceEpoch();
            const qint64 theirs = best->lastModified().toMSecsSinceEpoch();
            if (mine < theirs || (mine == theirs && entry.fileName().compare(best->fileName()) > 0))
                continue;
        }
        best = &entry;
    }
    if (!best)
        return QString();
    // Keep the caller's spelling of the folder part.
    return best->fileName() == wanted ? path : dir.filePath(best->fileName());
}
} // namespace

QString existingCase(const QString &path)
{
    const QString found = chosenCase(path, QDir::Files);
    return found.isEmpty() ? path : found;
}

QString existingEntryCase(const QString &path)
{
    const QString file = chosenCase(path, QDir::Files);
    return file.isEmpty() ? chosenCase(path, QDir::AllEntries) : file;
}

bool fileExistsAnyCase(const QString &path)
{
    return QFileInfo(existingCase(path)).isFile();
}

FolderListing::FolderListing(const QString &folder)
    : m_folder(QDir(folder).absolutePath()), m_files(listFolder(QDir(m_folder), QDir::Files)), m_outer(t_listing)
{
    t_listing = this;
}

FolderListing::~FolderListing()
{
    t_listing = m_outer;
}

const QFileInfoList *FolderListing::entries(const QString &folder, bool filesOnly)
{
    FolderListing *listing = t_listing;
    if (!listing || listing->m_folder != folder)
        return nullptr;
    if (filesOnly)
        return &listing->m_files;
    // Other entries are asked for only where a name has no file, which is rare: listed then.
    if (!listing->m_allListed) {
        listing->m_all = listFolder(QDir(listing->m_folder), QDir::AllEntries);
        listing->m_allListed = true;
    }
    return &listing->m_all;
}
