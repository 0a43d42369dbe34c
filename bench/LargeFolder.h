#pragma once

class SystemInfo;

// The list files a long use of the program leaves in its folder (100,000 reservations, 5,000
// bookmarks, 10,000 event viewings), written through the program's own list store, and a 100 MB log,
// named for this program path, user and host.
void writeLargeFolder(const SystemInfo &program);
