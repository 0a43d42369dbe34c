#pragma once

#include <QString>

#include <functional>

// One row of a memo file made for a benchmark; the category is "知り合い".
struct SeedRow
{
    QString userId;
    QString name;
    QString real;
};

// A new memo file at path with the table `user` and the rows made for 0 .. count-1, in one
// transaction.
void writeMemoFile(const QString &path, int count, const std::function<SeedRow(int)> &row);
