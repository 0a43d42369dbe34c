#include "service/ListWidth.h"

#include "core/Tables.h"
#include "service/RoomDisplay.h"

#include <unicode/ucnv.h>

#include <memory>

namespace {
struct ConverterDeleter
{
    void operator()(UConverter *c) const { ucnv_close(c); }
};

UConverter *cp932()
{
    static std::unique_ptr<UConverter, ConverterDeleter> converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        UConverter *c = ucnv_open("windows-31j", &status);
        if (U_FAILURE(status))
            return std::unique_ptr<UConverter, ConverterDeleter>();
        status = U_ZERO_ERROR;
        ucnv_setSubstChars(c, "?", 1, &status);
        return std::unique_ptr<UConverter, ConverterDeleter>(c);
    }();
    return converter.get();
}

// Without the converter: half-width forms and ASCII are one byte, the rest two.
int roughLength(const QString &text)
{
    int n = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        n += (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
    }
    return n;
}

int entryColumn(const ListColumnEntry &e, ListViewKind view)
{
    return view == ListViewKind::Rooms ? e.ListCol : e.BkCol;
}
} // namespace

int cp932Length(const QString &text)
{
    if (text.isEmpty())
        return 0;
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return int(text.size());
    UConverter *c = cp932();
    if (!c)
        return roughLength(text);
    ucnv_resetFromUnicode(c);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n =
        ucnv_fromUChars(c, nullptr, 0, reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return roughLength(text);
    return int(n);
}

void matchListColumns(ListViewKind view, const QStringList &captions)
{
    for (ListColumnEntry *e = defListView; !e->Caption.isEmpty(); ++e) {
        int &column = view == ListViewKind::Rooms ? e->ListCol : e->BkCol;
        column = -1;
        for (int c = 0; c < captions.size(); ++c) {
            if (captions[c] == e->Caption)
                column = c;
        }
    }
}

QStringList measureColumns(ListViewKind view, const RoomList &rows, const RoomDisplay *display, int columnCount)
{
    QStringList item(columnCount);
    for (ListColumnEntry *e = defListView; !e->Caption.isEmpty(); ++e) {
        const int column = entryColumn(*e, view);
        if (column == -1) {
            e->Longest.clear();
            continue;
        }
        QString longest = e->Caption;
        int longestLength = cp932Length(longest);
        for (const RoomRow &row : rows) {
            const QString t = (view == ListViewKind::Rooms && display) ? display->text(row, e->Index) : row[e->Index];
            const int n = cp932Length(t);
            if (n > longestLength) {
                longest = t;
                longestLength = n;
            }
        }
        e->Longest = longest;
        if (column >= 0 && column < columnCount)
            item[column] = longest;
    }
    return item;
}
