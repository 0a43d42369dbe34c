#pragma once

#include <QDate>
#include <QStringList>

// The lines of the log that begin with the day's stamp "[yyyy/MM/dd"; every other line goes,
// later dates and the continuation of a message that held a CR included.
QStringList keepLinesOfDay(const QStringList &lines, const QDate &day);
