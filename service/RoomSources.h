#pragma once

#include "core/RoomRow.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class ServiceClient;

// The tabs of PC_Option in their order; the last one carries no room list.
enum class SourceTab
{
    Bookmark = 0,
    Search,
    Onlive,
    NextLive,
    EventList,
    Get,
};
constexpr int kSourceTabCount = 5; // tabs with a list of their own

// The room lists of the source tabs, the list shown (DispList) and the bookmark merge.
// Fills write into DispList, which is the list of the tab whose button was pressed.
class RoomSources
{
public:
    struct Stamps
    {
        QString get;  // fetch stamp: local time of the last fill
        QString time; // refresh stamp: set by the row-by-row refresh, emptied by a fill
    };

    // Where the lists live: the main window keeps them; DispList points at one of the five.
    struct ListSet
    {
        RoomList *ListBM;
        RoomList *ListSearch;
        RoomList *ListOL;
        RoomList *ListNL;
        RoomList *ListEL;
        RoomList *BMList;
        RoomList *OLList;
        RoomList **DispList;
    };

    // Over lists of its own (tests, tools).
    RoomSources();
    // Over lists kept elsewhere; they must outlive this object.
    explicit RoomSources(const ListSet &lists);
    ~RoomSources();
    RoomSources(const RoomSources &) = delete;
    RoomSources &operator=(const RoomSources &) = delete;

    RoomList *ListBM;
    RoomList *ListSearch;
    RoomList *ListOL;
    RoomList *ListNL;
    RoomList *ListEL;
    RoomList *BMList; // the bookmarks
    RoomList *OLList; // every on-live row of the last on-live fetch, all genres
    RoomList *&DispList;

    SourceTab activeTab() const { return m_active; }
    RoomList *listOf(SourceTab tab);
    Stamps &stamps(SourceTab tab) { return m_stamps[size_t(tab)]; }
    const Stamps &stamps(SourceTab tab) const { return m_stamps[size_t(tab)]; }
    static QString statusSuffix(SourceTab tab);
    // LabelStatus and LabelTime for the active tab.
    QString statusText() const;
    QString timeText() const;

    // Points DispList at the tab's list. Returns false for the collection tab, which keeps DispList.
    bool PC_OptionChange(SourceTab tab);

    // Bookmark names onto displayed rows, room names onto bookmarks.
    void BMRefresh();
    // The list part of showing the list: BMRefresh, then sort with CompareLists.
    void prepareShow();
    // Rebuilds DispList from OLList by the genre box: item 0 is "all"; otherwise the genre whose
    // name equals the item's text (no match: no genre, so every row).
    void DisplayOnliveSub(int genreItemIndex, const QString &genreItemText);
    // Copies into DispList the bookmarks whose kind is not unchecked; checked[k] is CheckBox<k>.
    void takeBookmarks(const std::array<bool, 6> &checked);

    // The fills. Each writes into DispList (the list of the tab whose button was pressed) and ends
    // with the list part of showing it and the tab's stamps. A failed request raises AppError after
    // the list was emptied; the stamps then keep their old texts.
    //
    // Keyword search, or one room by its profile address: then the one row holds only the room id
    // and the result is true (the caller refreshes it row by row).
    bool fillSearch(ServiceClient &client, const QString &text, const QDateTime &localNow);
    // Every room on live into OLList, the chosen genre into DispList.
    void fillOnlive(ServiceClient &client, int genreItemIndex, const QString &genreItemText, const QDateTime &localNow);
    // Upcoming lives of the genre at genreIndex of defGenre.
    void fillNextLive(ServiceClient &client, int genreIndex, const QDateTime &localNow);
    // The bookmarks of the checked kinds, in bookmark order (no merge, no sort).
    void fillBookmarks(const std::array<bool, 6> &checked, const QDateTime &localNow);

    // A fill of the tab's list has ended: fetch stamp := now, refresh stamp emptied.
    void stampFill(SourceTab tab, const QDateTime &localNow);
    // The row-by-row refresh ended on the active tab; returns the stamp text.
    QString stampRefresh(const QDateTime &localNow);

    // Sets OnliveIndex of defGenre from the genre ids of the on-live blocks in reply order.
    static void assignOnliveIndex(const QStringList &blockGenreIds);
    // Genres to read, in table order, as their block positions.
    static QList<int> onliveBlocksInTableOrder();

private:
    struct Own;
    explicit RoomSources(Own *own);
    RoomSources(Own *own, const ListSet &lists);

    std::unique_ptr<Own> m_own;
    SourceTab m_active = SourceTab::Bookmark;
    std::array<Stamps, kSourceTabCount> m_stamps;
};

// Search history (newest first): the text moves to the top, once.
void searchHistoryUse(QStringList &history, const QString &text);
// Removes the first entry equal to the text; false when there is none.
bool searchHistoryDelete(QStringList &history, const QString &text);
// When the text is a profile address under the web root, the room id (at most 16 characters).
bool profileRoomId(const QString &text, const QString &webRoot, QString *roomId);

// Local time text of the program's stamps.
QString stampText(const QDateTime &localNow);
