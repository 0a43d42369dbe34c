#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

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
    // Set when the bytes view the file mapped into memory: they are valid while it lives.
    std::shared_ptr<const QFile> mapping;
};

// Reads the file at exactly this path; something that is not a file there is unreadable.
WholeFile readWholeFile(const QString &path);
// The same, but a long file is mapped into memory instead of copied: nothing is copied, and its
// pages come in from the file cache as they are read. Only for files nothing cuts short while the
// bytes are in use.
WholeFile mapWholeFile(const QString &path);
