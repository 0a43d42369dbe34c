// libFuzzer entry: the list-file codec and the list formats.
#include "fuzz/FuzzChecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzListFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
