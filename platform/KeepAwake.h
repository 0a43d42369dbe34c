#pragma once

#include <QString>

// Keeps the computer and the display awake while the program runs.
class KeepAwake
{
public:
    virtual ~KeepAwake() = default;
    virtual void request() = 0;
    virtual void release() = 0;
};
