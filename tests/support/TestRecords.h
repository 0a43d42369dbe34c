#pragma once

#include "core/Records.h"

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
