// libFuzzer entry of every target: built once per target with LW_FUZZ_TARGET naming its check.
#include "fuzz/FuzzChecks.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Targets that save files do it in a folder of this run's own.
    static QTemporaryDir folder;
    runFuzzTarget(QStringLiteral(LW_FUZZ_TARGET), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)),
                  folder.path());
    return 0;
}
