#pragma once

// The properties the fuzz targets check, one function per target. The unit test
// tests/unit/tst_fuzzfixtures.cpp runs every kept input through the same functions, so a
// finding stays found once fixed. A broken property throws FuzzFailure (an uncaught exception
// ends the fuzzer with a crash report); anything the code reports as bad input is not a finding.

#include <QByteArray>
#include <QString>

#include <stdexcept>

struct FuzzFailure : std::logic_error
{
    using std::logic_error::logic_error;
};

// The list-file codec and every list format: what a read gives, written and read again, gives the
// same lines; fields split and joined give the line back.
void fuzzListFile(const QByteArray &data);
// The INI reader and writer on a file of these bytes in folder: every key written reads back, and
// a second save of the same values changes nothing.
void fuzzIniFile(const QByteArray &data, const QString &folder);
// The reply parser, the work grid under several roots and the room readers: errors are AppError
// only; the readers' bulk texts equal the grid's cells.
void fuzzReply(const QByteArray &data);
// Log lines: a message, whatever it holds, stays one line of its day; the log read back and
// rewritten keeps its lines.
void fuzzLogLines(const QByteArray &data);
