#include "platform/Platform.h"

Platform &appPlatform()
{
    static Platform platform;
    return platform;
}
