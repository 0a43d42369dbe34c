#pragma once

#include <QStringList>

// At start, before any file is read: in-place writes cut by a crash are completed from their redo
// copies (AtomicWriter::completeCutWrites) in the folders of the own files, and the temporary files
// that atomic saves cut by a crash left beside the own files are removed (the name of one of them,
// in any letter case, followed by "." and six letters or digits; nothing else is touched). Returns
// what could not be put right, for the user.
QStringList repairCutSaves(const QStringList &ownFiles);
