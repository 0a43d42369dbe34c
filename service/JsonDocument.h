#pragma once

// Internal to Reply and WorkGrid: the parsed document and the cell storage of a grid.

#include "service/WorkGrid.h"

#include <QByteArray>

#include <simdjson.h>

#include <vector>

struct JsonDocument
{
    QByteArray bytes; // holds the parser's padding past its end
    simdjson::dom::document document;
    simdjson::dom::element root;
};

struct WorkGrid::Data
{
    QStringList names;
    int columns = 0;
    int records = 0;
    std::vector<simdjson::dom::element> cells; // records x columns
    std::vector<unsigned char> present;        // 0: the record has no such member
};

// Text of one value as the grid shows it.
QString jsonCellText(simdjson::dom::element value);
