#pragma once

// Fast path. Guarded by bench/bench_click.cpp (BM_WholeClick) for speed and by
// tests/unit/tst_workgrid.cpp (textBlocksMatchQString) for agreement with QString::fromUtf8.

#include <QtGlobal>

#include <string_view>

// UTF-8 to UTF-16 at out (room for text.size() units), for well-formed text only; the number of
// units written, or -1 for anything QString::fromUtf8 might read another way (malformed, a
// surrogate, a noncharacter, a leading byte-order mark), which is then left to it.
qsizetype utf8ToUnits(std::string_view text, char16_t *out);
