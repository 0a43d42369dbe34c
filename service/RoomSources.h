#pragma once

#include "core/RoomRow.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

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

// The room lists of the source tabs, the list shown (DispList) and the bookmark merge.
// Fills write into DispList, which is the list of the tab whose button was pressed.
class RoomSources
{
public:
    // Where the lists live: the main window keeps them. DispList starts at ListBM.
    struct ListSet
    {
        RoomList *ListBM;
        RoomList *ListSearch;
        RoomList *ListOL;
        RoomList *ListNL;
        RoomList *ListEL;
        RoomList *BMList;
        RoomList *OLList;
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
    RoomList *BMList;   // the bookmarks
    RoomList *OLList;   // every on-live row of the last on-live fetch, all genres
    RoomList *DispList; // the list shown: one of the five source lists

    RoomList *listOf(SourceTab tab);
    // What LabelStatus shows after the tab's fetch stamp.
    static QString statusSuffix(SourceTab tab);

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
    // with the list part of showing it; the window stamps the tab afterwards. A failed request raises
    // AppError after the list was emptied.
    //
    // Keyword search, or one room by its profile address: then the one row holds only the room id
    // and the result is true (the caller refreshes it row by row).
    bool fillSearch(ServiceClient &client, const QString &text);
    // Every room on live into OLList, the chosen genre into DispList.
    void fillOnlive(ServiceClient &client, int genreItemIndex, const QString &genreItemText);
    // Upcoming lives of the genre at genreIndex of defGenre.
    void fillNextLive(ServiceClient &client, int genreIndex);
    // The bookmarks of the checked kinds, in bookmark order (no merge, no sort).
    void fillBookmarks(const std::array<bool, 6> &checked);

    // Frees the rows the last fill replaced. Freeing thousands of rows costs about what sorting them
    // does, so a fill only sets them aside and the window frees them once the new rows are shown;
    // the next fill frees what is still set aside. The emptied lists are kept for the next fills.
    void releaseReplaced();

private:
    struct Own;
    explicit RoomSources(Own *own);
    RoomSources(Own *own, const ListSet &lists);
    // Empties a list, its rows kept until releaseReplaced.
    void setAside(RoomList &list);

    std::unique_ptr<Own> m_own;
    std::vector<RoomList> m_replaced;
    std::vector<RoomList> m_spare; // emptied, their room kept
};

// Search history (newest first): the text moves to the top, once.
void searchHistoryUse(QStringList &history, const QString &text);
// Removes the first entry equal to the text; false when there is none.
bool searchHistoryDelete(QStringList &history, const QString &text);
// When the text is a profile address under the web root, the room id (at most 16 characters).
bool profileRoomId(const QString &text, const QString &webRoot, QString *roomId);

// The refresh stamp a row-by-row refresh leaves on its tab and in LabelTime.
QString refreshStampText(const QDateTime &localNow);
