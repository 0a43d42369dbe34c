#pragma once

#include "browser/BrowserStarter.h"

class Program;

// The browser entries, purpose titles and settings as the program holds them now, with the
// platform services: taken at each start, so settings changed in the meantime take effect.
BrowserContext browserContextOf(Program &program);
