#pragma once

// The properties the fuzz targets check, one function per target. The unit test
// tests/unit/tst_fuzzfixtures.cpp runs every kept input through the same functions, so a
// finding stays found once fixed. A broken property throws FuzzFailure (an uncaught exception
// ends the fuzzer with a crash report); anything the code reports as bad input is not a finding.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

struct FuzzFailure : std::logic_error
{
    using std::logic_error::logic_error;
};

// Throws FuzzFailure(what) unless ok.
void checkProperty(bool ok, const char *what);

// The target names, as fuzz/run.sh takes them.
const QStringList &fuzzTargets();
// The named target's check on one input; folder: a writable folder the check may fill.
void runFuzzTarget(const QString &target, const QByteArray &data, const QString &folder);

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

// Pasted event-page text (UTF-8), both modes: every room has a numeric id found in the text and a
// usable URL key; all links read line by line give the rooms of the whole text; more lines after
// the text only add rooms; CR LF and LF read alike.
void fuzzEventPage(const QByteArray &data);
// Live-time lines (UTF-8, one a line): a line read as times, written back in the program's own
// format, reads as the same times; the reservations of all lines agree with the lines read one by
// one, and an error names the first line that does not read.
void fuzzLiveTimes(const QByteArray &data);
// Patterns from a ".SchePat" file of these bytes: laying a pattern out fails exactly when a step's
// minutes are no whole number, else each step lands at base + minutes; a step added in the editor
// keeps the steps in order, and the pattern written and read back has the same steps.
void fuzzPatternSteps(const QByteArray &data);
// A reply to the room information window's requests: errors are AppError only; streams, telop,
// profile lines and event standing agree with the reply read straight from the document, numbers
// keep their value when grouped, and event pages keep their address outside the service.
void fuzzRoomInfoReaders(const QByteArray &data);
// A reply to a listener list's request, through each of the five list readers: every row has its
// list's cells, the memo is asked name then category for the viewer of the row it fills, comment
// times are well formed, and no list has more rows than the reply has records.
void fuzzListenerReaders(const QByteArray &data);
// A reply to every request of a viewer's profile: errors are AppError only; the profile agrees
// with the reply's grids, and reading it again after another viewer's gives the same profile.
void fuzzUserProfile(const QByteArray &data);
// A ".Text1" file of these bytes in folder: the history reads as the codec reads the bytes; a text
// used is on top once, written and read back the same; a comment splits into its parts again.
void fuzzFanTexts(const QByteArray &data, const QString &folder);
// A ".FanDT" file of these bytes in folder: the proposed time of any room lies within a day from
// now on a whole minute; a time written for a room reads back, and every other line stays.
void fuzzFanTimes(const QByteArray &data, const QString &folder);
