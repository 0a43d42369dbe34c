// libFuzzer entry: log lines.
#include "fuzz/FuzzChecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzLogLines(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
