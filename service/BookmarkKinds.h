#pragma once

#include "core/RoomRow.h"
#include "core/Tables.h"

#include <QString>

#include <array>

// Renaming the six bookmark kinds from the kind grid. names[i] is the text of grid row i + 1.
using KindNames = std::array<QString, kKindCount>;

// The first grid row (1 to 6) whose name is refused, 0 when every row passes. A name is refused when
// it is empty, equals the name of an earlier row, or equals the current name of another kind (its
// own current name passes, so an unchanged row does). Compared exactly.
int refusedKindRow(const KindNames &names);

// Gives kinds 1 to 6 their new names in order: every bookmark of the old name takes the new one.
// The names must have passed refusedKindRow.
void applyKindNames(RoomList &bookmarks, const KindNames &names);
