#include "service/RoomSources.h"

#include "core/FirstRowById.h"
#include "core/RoomOrder.h"
#include "core/Tables.h"
#include "core/TimeText.h"
#include "platform/WebAddress.h"
#include "service/Bookmarks.h"
#include "service/OnliveBlocks.h"
#include "service/RoomReaders.h"
#include "service/ServiceClient.h"
#include "service/WorkGrid.h"

#include <utility>

namespace {
constexpr int kMaxRoomIdLength = 16;

// The genre id the on-live genre box's item stands for: item 0 is "all"; otherwise the genre whose
// name equals the item's text (no match: no genre, so every row). False when every row is shown.
bool genreOfItem(int itemIndex, const QString &itemText, QString *genreId)
{
    if (itemIndex == 0)
        return false;
    for (int i = 0; i < kGenreCount; ++i) {
        if (defGenre[i].GenreName == itemText) {
            if (genreId)
                *genreId = defGenre[i].GenreId;
            return true;
        }
    }
    return false;
}
} // namespace

struct RoomSources::Own
{
    RoomList bookmarkTab, search, onlive, nextLive, eventList, bookmarks, onliveAll;
    ListSet set() { return {&bookmarkTab, &search, &onlive, &nextLive, &eventList, &bookmarks, &onliveAll}; }
};

RoomSources::RoomSources(Own *own, const ListSet &lists)
    : ListBM(lists.ListBM), ListSearch(lists.ListSearch), ListOL(lists.ListOL), ListNL(lists.ListNL),
      ListEL(lists.ListEL), BMList(lists.BMList), OLList(lists.OLList), DispList(lists.ListBM), m_own(own)
{}

RoomSources::RoomSources(Own *own) : RoomSources(own, own->set()) {}

RoomSources::RoomSources() : RoomSources(new Own) {}

RoomSources::RoomSources(const ListSet &lists) : RoomSources(nullptr, lists) {}

RoomSources::~RoomSources() = default;

RoomList *RoomSources::listOf(SourceTab tab)
{
    switch (tab) {
    case SourceTab::Bookmark:
        return ListBM;
    case SourceTab::Search:
        return ListSearch;
    case SourceTab::Onlive:
        return ListOL;
    case SourceTab::NextLive:
        return ListNL;
    case SourceTab::EventList:
        return ListEL;
    case SourceTab::Get:
        break;
    }
    return nullptr;
}

QString RoomSources::statusSuffix(SourceTab tab)
{
    switch (tab) {
    case SourceTab::Bookmark:
        return QStringLiteral("：ブックマーク");
    case SourceTab::Search:
        return QStringLiteral("：検索");
    case SourceTab::Onlive:
        return QStringLiteral("：オンライブ");
    case SourceTab::NextLive:
        return QStringLiteral("：まもなく配信");
    case SourceTab::EventList:
        return QStringLiteral("：イベント");
    case SourceTab::Get:
        break;
    }
    return QString();
}

bool RoomSources::PC_OptionChange(SourceTab tab)
{
    if (tab == SourceTab::Get)
        return false;
    DispList = listOf(tab);
    return true;
}

void RoomSources::BMRefresh()
{
    const FirstRowById bookmarkOf(*BMList);
    RoomList &rows = *DispList;
    constexpr qsizetype kAhead = 8;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The ids' texts lie wherever their records were read: ask for a later one while this is found.
        if (i + kAhead < rows.size())
            __builtin_prefetch(std::as_const(rows)[i + kAhead][RoomRow::RoomId].constData());
        RoomRow &r = rows[i];
        const qsizetype at = bookmarkOf(r[RoomRow::RoomId]);
        if (at < 0)
            continue;
        RoomRow &b = (*BMList)[at];
        if (b[RoomRow::Name].isEmpty())
            b[RoomRow::Name] = r[RoomRow::RoomName];
        r[RoomRow::Name] = b[RoomRow::Name];
        b[RoomRow::RoomName] = r[RoomRow::RoomName];
    }
}

void RoomSources::prepareShow()
{
    BMRefresh();
    sortRooms(*DispList, ListSortKey, CompareLists);
}

void RoomSources::setAside(RoomList &list)
{
    if (list.isEmpty())
        return;
    RoomList emptied;
    if (!m_spare.empty()) {
        emptied = std::move(m_spare.back());
        m_spare.pop_back();
    }
    m_replaced.push_back(std::exchange(list, std::move(emptied)));
}

void RoomSources::releaseReplaced()
{
    // The emptied lists keep their room for the next fill: a fresh one faults in every page its rows
    // are written to. The on-live fill replaces two lists.
    constexpr size_t kSpareLists = 2;
    for (RoomList &list : m_replaced) {
        list.clear();
        if (m_spare.size() < kSpareLists)
            m_spare.push_back(std::move(list));
    }
    m_replaced.clear();
}

void RoomSources::DisplayOnliveSub(int genreItemIndex, const QString &genreItemText)
{
    // Rows refreshed or renamed while shown keep their data across a genre change.
    const FirstRowById shownRow(*DispList);
    for (RoomRow &o : *OLList) {
        const qsizetype at = shownRow(o[RoomRow::RoomId]);
        if (at >= 0)
            o = (*DispList)[at];
    }
    setAside(*DispList);
    QString genre;
    const bool filtered = genreOfItem(genreItemIndex, genreItemText, &genre);
    if (!filtered)
        DispList->reserve(OLList->size());
    for (const RoomRow &o : *OLList) {
        if (!filtered || o[RoomRow::Genre] == genre)
            DispList->append(o);
    }
}

void RoomSources::takeBookmarks(const std::array<bool, 6> &checked)
{
    DispList->clear();
    for (const RoomRow &b : *BMList) {
        if (kindPasses(b[RoomRow::Kind], checked))
            DispList->append(b);
    }
}

bool RoomSources::fillSearch(ServiceClient &client, const QString &text)
{
    releaseReplaced();
    setAside(*DispList);
    QString roomId;
    const bool profile = profileRoomId(text, client.addresses().webRoot(), &roomId);
    if (profile) {
        RoomRow row;
        row[RoomRow::RoomId] = roomId;
        DispList->append(row);
    } else {
        const WorkGridPtr grid = client.GetVloInfo(client.addresses().searchRoom(text), ServiceRoots::Result);
        GetGridString(*grid, *DispList);
    }
    prepareShow();
    return profile;
}

void RoomSources::fillOnlive(ServiceClient &client, int genreItemIndex, const QString &genreItemText)
{
    releaseReplaced();
    setAside(*DispList);
    setAside(*OLList);
    const ServiceClient::ShowOnce showOnce(client);
    const WorkGridPtr grid = client.GetVloInfo(client.addresses().onlives(), ServiceRoots::Onlives);
    if (genreOfItem(genreItemIndex, genreItemText, nullptr)) {
        readOnliveBlocks(client, *grid, *OLList);
        DisplayOnliveSub(genreItemIndex, genreItemText);
    } else {
        // Every row is shown: read into both lists at once instead of copying one into the other.
        readOnliveBlocks(client, *grid, *OLList, {}, DispList);
    }
    prepareShow();
}

void RoomSources::fillNextLive(ServiceClient &client, int genreIndex)
{
    releaseReplaced();
    setAside(*DispList);
    const QString genre = genreIndex >= 0 && genreIndex < kGenreCount ? defGenre[genreIndex].GenreId : QString();
    const WorkGridPtr grid = client.GetVloInfo(client.addresses().upcoming(genre), ServiceRoots::Upcomings);
    GetGridStringUpcoming(*grid, *DispList);
    prepareShow();
}

void RoomSources::fillBookmarks(const std::array<bool, 6> &checked)
{
    takeBookmarks(checked);
}

void searchHistoryUse(QStringList &history, const QString &text)
{
    searchHistoryDelete(history, text);
    history.prepend(text);
}

bool searchHistoryDelete(QStringList &history, const QString &text)
{
    const qsizetype i = history.indexOf(text);
    if (i < 0)
        return false;
    history.removeAt(i);
    return true;
}

bool profileRoomId(const QString &text, const QString &webRoot, QString *roomId)
{
    const QString prefix = webRoot + QStringLiteral("/room/profile?room_id=");
    if (!text.startsWith(prefix, Qt::CaseSensitive))
        return false;
    if (roomId)
        *roomId = decodedValue(text.mid(prefix.size())).left(kMaxRoomIdLength);
    return true;
}

QString refreshStampText(const QDateTime &localNow)
{
    return secondText(localNow) + QStringLiteral("：時刻取得");
}
