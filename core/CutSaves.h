#pragma once

#include <QStringList>

// At start, before any file is read: in-place writes cut by a crash are completed from their redo
// copies (AtomicWriter::completeCutWrites) in the folders of the own files, and of the files an own
// file that is a link leads to. Nothing in those folders is removed: a temporary file of an atomic
// save has no name there while it is written. Returns what could not be put right, for the user.
QStringList repairCutSaves(const QStringList &ownFiles);
