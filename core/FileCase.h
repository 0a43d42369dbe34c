#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>

// File names are matched without regard to case, as on the file system the program's files come
// from: ".Sche" and ".sche" name one file. Where a folder holds several spellings of one name, every
// spelling asked for leads to the same one of them, so reading and writing meet on one file: the
// most recently written (the one the program saved last), on equal times the first in code-unit order.

// The path of the file that exists under this name in any letter case, or the path unchanged when
// there is none.
QString existingCase(const QString &path);

// The same for any entry, files or not (a folder, say); empty when there is none. A file is
// preferred to other entries of the name, as existingCase chooses it.
QString existingEntryCase(const QString &path);

// A file exists under this name in some letter case.
bool fileExistsAnyCase(const QString &path);

// While one lives, the lookups above in its folder read the folder's entries as they stood when it
// was made, instead of listing the folder at every lookup. For a span that creates, renames and
// removes nothing there, such as reading every list file at start.
class FolderListing
{
public:
    explicit FolderListing(const QString &folder);
    ~FolderListing();
    FolderListing(const FolderListing &) = delete;
    FolderListing &operator=(const FolderListing &) = delete;

    // The entries passing the filters when the folder is this one's; null otherwise.
    static const QFileInfoList *entries(const QString &folder, bool filesOnly);

private:
    QString m_folder;
    QFileInfoList m_files;
    QFileInfoList m_all;
    bool m_allListed = false;
    FolderListing *m_outer;
};
