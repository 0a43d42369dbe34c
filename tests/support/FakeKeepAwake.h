#pragma once

#include "platform/KeepAwake.h"

// Counts requests and releases; held tells whether a request stands.
class FakeKeepAwake : public KeepAwake
{
public:
    void request() override
    {
        ++requests;
        held = true;
    }
    void release() override
    {
        ++releases;
        held = false;
    }

    int requests = 0;
    int releases = 0;
    bool held = false;
};
