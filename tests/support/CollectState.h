#pragma once

#include "automation/CollectionRun.h"

// The main window's members a collection run works on, owned by a test.
struct CollectState
{
    RoomList ScheList;
    VisitedList GetList;
    int TabTarget = 0;
    int BatchSize = 0;
    int TabCount = 0;
    bool SeedMode = false;
    QString QueryPrefix;
    int TabSeconds = 0;

    CollectMembers refs()
    {
        return {ScheList, GetList, TabTarget, BatchSize, TabCount, SeedMode, QueryPrefix, TabSeconds};
    }
};
