#pragma once

#include "core/RoomRow.h"

#include <QString>

// The rooms of an event page's HTML as the user pasted it. Each line holds at most one room.
// onliveOnly off: every room link. On: card links, and room links whose line three lines above
// holds "配信中" (those once per room id). New rows carry only the room id and the URL key.
RoomList parseEventPage(const QString &pastedText, bool onliveOnly);

// A URL key from a page can only be used when it holds no blank, quote or control character.
bool usableUrlKey(const QString &key);
