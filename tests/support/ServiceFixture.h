#pragma once

#include "service/ServiceClient.h"

#include "FakeClock.h"
#include "FakeHttpClient.h"
#include "FakeWaiter.h"

#include <QStringList>

// A service client over the fake HTTP client, with a fake clock and waiter, its log lines kept.
struct ServiceFixture
{
    static inline const QString kRoot = QStringLiteral("https://svc.example");

    FakeClock clock;
    FakeHttpClient http;
    FakeWaiter waiter;
    QStringList log;
    ServiceClient client{http, ServiceAddresses(kRoot, &clock), [this](const QString &l) { log << l; }, &waiter};
};
