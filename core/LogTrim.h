#pragma once

#include "core/TextLines.h"

#include <QDate>

// The lines of the log that begin with the day's stamp "[yyyy/MM/dd"; every other line goes,
// later dates and the continuation of a message that held a CR included.
QList<QStringView> keepLinesOfDay(const TextLines &lines, const QDate &day);
