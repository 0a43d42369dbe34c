// libFuzzer entry: the INI reader and writer, on a file in a folder of this run's own.
#include "fuzz/FuzzChecks.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    fuzzIniFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), folder.path());
    return 0;
}
