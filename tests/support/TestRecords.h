#pragma once

#include "core/Records.h"
#include "core/RoomRow.h"

#include <QStringList>

// Records the tests build.

// A browser entry: its title, the program (parameter 1) and the program's options (parameter 2).
inline TCmdItem browserEntry(const QString &title, const QString &program, const QString &options)
{
    TCmdItem e;
    e.Title = title;
    e.Params[1] = program;
    e.Params[2] = options;
    return e;
}

// A pattern of steps given as "offset|action|extra".
inline TPatItem patternOfSteps(const QString &name, const QStringList &steps)
{
    TPatItem p;
    p.PatName = name;
    for (const QString &s : steps) {
        p.Times.append(s.section('|', 0, 0));
        p.Procs.append(s.section('|', 1, 1));
        p.Adds.append(s.section('|', 2, 2));
    }
    return p;
}

// The room ids of the rows, in order.
inline QStringList roomIds(const RoomList &rows)
{
    QStringList out;
    for (const RoomRow &r : rows)
        out << r[RoomRow::RoomId];
    return out;
}
