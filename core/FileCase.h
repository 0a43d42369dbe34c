#pragma once

#include <QString>

// File names are matched without regard to case, as on the file system the program's files come
// from: ".Sche" and ".sche" name one file.

// The path of the file that exists under this name in any letter case (the exact spelling wins),
// or the path unchanged when there is none.
QString existingCase(const QString &path);

// The same for any entry, files or not (a folder, say); empty when there is none.
QString existingEntryCase(const QString &path);

// A file exists under this name in some letter case.
bool fileExistsAnyCase(const QString &path);
