#pragma once

#include <QString>

// An address taken from a reply may only reach a started program as a web page: http or https with
// a host, nothing that reads as an option, no white space. Returns false with the reason.
bool checkWebAddress(const QString &address, QString *why);
