#pragma once

#include <QtGlobal>

#include <memory>

class QSplashScreen;

// While a start reads large lists, a splash and a busy cursor show that the program is on its way:
// start-up runs in one step before the window appears, so the size of what it will read decides
// beforehand. Both go when this object does.
class StartSplash
{
public:
    // About half a second of reading at the speed lists load.
    static constexpr qint64 kBytesWorthASplash = 2 * 1024 * 1024;

    explicit StartSplash(qint64 bytesToRead);
    ~StartSplash();
    StartSplash(const StartSplash &) = delete;
    StartSplash &operator=(const StartSplash &) = delete;

private:
    std::unique_ptr<QSplashScreen> m_splash;
};
