#pragma once

#include <QString>

// An address taken from a reply may only reach a started program as a web page: http or https with
// a host, nothing that reads as an option, no white space. Returns false with the reason.
bool checkWebAddress(const QString &address, QString *why);

// A value placed in an address's query: every character but the unreserved ones percent-encoded, so
// a value holding "&" or "=" stays one value.
QString queryValue(const QString &value);
// A value taken from an address (the text after "room_id=" of a pasted page address), with its
// percent-encoding undone, so that placing it in an address again does not encode it twice.
QString decodedValue(const QString &encoded);

// An address handed to a program as its one argument, whatever its scheme: not empty and nothing
// that reads as an option. Returns false with the reason.
bool checkAddressArgument(const QString &address, QString *why);
