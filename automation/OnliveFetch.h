#pragma once

#include "core/RoomRow.h"

#include <QString>

#include <functional>

class ServiceClient;
class Waiter;

// Fetches the rooms on live of every genre the program knows into scheList (emptied first): up to
// three tries with a one-second pause after each failure, the blocks read in genre-table order from
// the fetch's own reply, the counts logged, the rows sorted newest live first. A failed fetch leaves
// scheList empty.
void GetOnlive(ServiceClient &client, Waiter &waiter, const std::function<void(const QString &)> &log,
               RoomList &scheList);
