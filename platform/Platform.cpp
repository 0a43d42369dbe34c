#include "platform/Platform.h"

#include "platform/Clock.h"

Platform &appPlatform()
{
    static Platform platform;
    return platform;
}

QDateTime appLocalNow()
{
    return appPlatform().clock->localNow();
}
