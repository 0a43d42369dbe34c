#pragma once

// How long a test waits for another process (the window manager, a probe window, the X server)
// before it gives up. A wait ends as soon as its condition holds, so this only bounds a broken run;
// it is long because the machine may be busy with other builds.
constexpr int kWaitDeadlineMs = 30000;
