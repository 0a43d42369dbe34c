#pragma once

#include <QByteArray>
#include <QString>

// A whole file read in one step, with why it could not be read.
struct WholeFile
{
    enum Status
    {
        Missing,
        Read,
        Unreadable
    };
    Status status = Missing;
    QByteArray bytes;
    QString reason;
};

// Reads the file at exactly this path; something that is not a file there is unreadable.
WholeFile readWholeFile(const QString &path);
