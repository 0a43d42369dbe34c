#pragma once

#include "automation/CollectionRun.h"

// The main window's lists a collection run works on, owned by a test.
struct CollectState
{
    RoomList ScheList;
    VisitedList GetList;

    CollectLists refs() { return {ScheList, GetList}; }
};
