// libFuzzer entry: the reply parser, the work grid and the room readers.
#include "fuzz/FuzzChecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzReply(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
