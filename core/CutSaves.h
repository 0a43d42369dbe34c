#pragma once

#include <QString>
#include <QStringList>

// Removes the temporary files that saves cut by a crash left beside the program's own files: the
// name of one of those files (in any letter case) followed by "." and six letters or digits, as an
// atomic save makes them. Nothing else is touched. Returns the paths removed.
QStringList removeSaveLeftovers(const QStringList &ownFiles);

// At start, before any file is read: in-place writes cut by a crash are completed from their redo
// copies (AtomicWriter::completeCutWrites) in the folders of the own files, and the leftovers above
// removed. Returns what could not be put right, for the user.
QStringList repairCutSaves(const QStringList &ownFiles);
