#include "memo/RoomInfo.h"

#include "core/TimeText.h"
#include "platform/AppError.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/WebAddress.h"
#include "service/RoomReaders.h"
#include "service/ServiceClient.h"

#include <QUrl>

namespace {
const QString kRule = QString(50, QLatin1Char('='));

// The list read by a tab's refresh; nothing for the two tabs without one.
std::optional<ListenerList> listOfTab(RoomInfoTab tab)
{
    switch (tab) {
    case RoomInfoTab::User:
        return ListenerList::User;
    case RoomInfoTab::Comment:
        return ListenerList::Comment;
    case RoomInfoTab::Rank:
        return ListenerList::Rank;
    case RoomInfoTab::Fan:
        return ListenerList::Fan;
    case RoomInfoTab::Event:
        return ListenerList::Event;
    case RoomInfoTab::Main:
    case RoomInfoTab::Raw:
        break;
    }
    return std::nullopt;
}
} // namespace

std::optional<InfoRoom> roomForInfo(MainPage page, qsizetype row, const PageLists &lists)
{
    auto fromRows = [row](const RoomList *rows) -> std::optional<InfoRoom> {
        if (!rows || row < 0 || row >= rows->size())
            return std::nullopt;
        return InfoRoom{(*rows)[row][RoomRow::RoomId], (*rows)[row][RoomRow::RoomName]};
    };
    switch (page) {
    case MainPage::RoomList:
        return fromRows(lists.rooms);
    case MainPage::Bookmarks:
        return fromRows(lists.bookmarks);
    case MainPage::Reservations:
        if (!lists.reservations || row < 0 || row >= lists.reservations->count())
            return std::nullopt;
        return InfoRoom{lists.reservations->at(row).RoomId, lists.reservations->at(row).RoomName};
    case MainPage::EventViews:
    case MainPage::Other:
        break;
    }
    return std::nullopt;
}

RoomInfo::RoomInfo(ServiceSource service, ListenerMemo &memo, const Clock &clock)
    : m_service(std::move(service)), m_memo(memo), m_clock(clock)
{}

RoomInfo::RoomInfo(ServiceClient &service, ListenerMemo &memo, const Clock &clock)
    : RoomInfo([&service]() -> ServiceClient & { return service; }, memo, clock)
{}

QString RoomInfo::nowText() const
{
    return minuteText(m_clock.localNow());
}

QString RoomInfo::fanAddress(const QString &limit) const
{
    ServiceClient &service = m_service();
    return service.addresses().activeFanUsers(roomId, limit);
}

void RoomInfo::readList(ListenerList list)
{
    ServiceClient &service = m_service();
    const ServiceAddresses &a = service.addresses();
    service.breathe();
    switch (list) {
    case ListenerList::User:
        readListeners(list, *service.GetVloInfo(a.stageUserList(roomId), ServiceRoots::StageUserList), m_memo, lists);
        break;
    case ListenerList::Comment:
        readListeners(list, *service.GetVloInfo(a.commentLog(roomId), ServiceRoots::CommentLog), m_memo, lists);
        break;
    case ListenerList::Rank:
        readListeners(list, *service.GetVloInfo(a.summaryRanking(roomId), ServiceRoots::Ranking), m_memo, lists);
        break;
    case ListenerList::Event:
        readListeners(list, *service.GetVloInfo(a.contributionRanking(roomId), ServiceRoots::Ranking), m_memo, lists);
        break;
    case ListenerList::Fan: {
        const WorkGridPtr users = service.GetVloInfo(fanAddress(fanLimit), ServiceRoots::Users);
        readListeners(list, *users, m_memo, lists);
        // The same reply read again as a whole for its count, total and fan name.
        const FanFooter footer = readFanFooter(*service.reroot(*users, ServiceRoots::Whole));
        fanLimitLabel = footer.limitLabel;
        fanName = footer.fanName;
        break;
    }
    }
}

void RoomInfo::open(const QString &id, const QString &name, const QString &streamCmd, const EventBrowser &browser)
{
    ServiceClient &service = m_service();
    const ServiceAddresses &a = service.addresses();
    roomName = name;
    roomId = id;
    const QString now = nowText();
    usTimeUser = usTimeComment = usTimeRank = usTimeEvent = usTimeFan = usTimeOld = now;
    memoLines.clear();
    lists.clearList(ListenerList::User);
    lists.clearList(ListenerList::Comment);
    lists.clearList(ListenerList::Rank);
    // One room's values never show under another's, whatever the new replies hold.
    telop.clear();
    cont.clear();

    memoLines << kRule << QStringLiteral("profile") << kRule;
    service.breathe();
    const RoomInfoLines profile = readRoomInfo(*service.GetVloInfo(a.roomProfile(roomId), ServiceRoots::Whole));
    memoLines << profile.lines;
    if (profile.continuousDays)
        cont = *profile.continuousDays;

    streamLabels.clear();
    slStreamURL.clear();
    streamIndex = -1;
    memoLines << kRule << QStringLiteral("Onlive") << kRule;
    service.breathe();
    onLive = CheckOnlive(service, roomId);
    if (onLive) {
        memoLines << QStringLiteral("ONLIVE");
        usStreamCmd = streamCmd;
        streamButton = streamCmd.isEmpty() ? QStringLiteral("Copy") : QStringLiteral("Exec");
        service.breathe();
        const StreamList streams =
            GetGridStringStream(*service.GetVloInfo(a.streamingUrl(roomId), ServiceRoots::StreamingUrlList));
        streamLabels = streams.labels;
        slStreamURL = streams.urls;
        streamIndex = streamLabels.isEmpty() ? -1 : 0;
    } else {
        memoLines << QStringLiteral("OFFLINE");
    }

    readList(ListenerList::User);
    readList(ListenerList::Rank);
    readList(ListenerList::Comment);
    service.breathe();
    if (auto t = GetGridStringTelop(*service.GetVloInfo(a.telop(roomId), ServiceRoots::Whole)))
        telop = *t;
    service.breathe();
    usChromePath.clear();
    usChromeOpt.clear();
    usEventURL.clear();
    usEventConURL.clear();
    event = GetGridStringEvent(*service.GetVloInfo(a.eventAndSupport(roomId), ServiceRoots::Whole), a.webRoot());
    if (!event.eventUrl.isEmpty()) {
        usEventURL = event.eventUrl;
        usEventConURL = event.contributionUrl;
        usChromePath = browser.program;
        usChromeOpt = browser.options;
    }
    if (!usEventConURL.isEmpty()) {
        usEventConURL += QStringLiteral("?room_id=") + QString::fromLatin1(QUrl::toPercentEncoding(roomId));
        readList(ListenerList::Event);
    } else {
        lists.clearList(ListenerList::Event);
    }
    fanLimit = QStringLiteral("100");
    readList(ListenerList::Fan);
}

void RoomInfo::refresh(RoomInfoTab tab, const QString &fanLimitText)
{
    const std::optional<ListenerList> list = listOfTab(tab);
    if (!list)
        return;
    const QString now = nowText();
    lists.clearList(*list);
    if (*list == ListenerList::Fan)
        fanLimit = fanLimitText;
    readList(*list);
    switch (*list) {
    case ListenerList::User:
        usTimeUser = now;
        break;
    case ListenerList::Comment:
        usTimeComment = now;
        break;
    case ListenerList::Rank:
        usTimeRank = now;
        break;
    case ListenerList::Fan:
        usTimeFan = now;
        break;
    case ListenerList::Event:
        usTimeEvent = now;
        break;
    }
}

void RoomInfo::tick()
{
    usTimeOld = minuteText(m_clock.localNow().addSecs(-60));
}

RoomInfo::TabView RoomInfo::tabView(RoomInfoTab tab, const QString &dateText) const
{
    TabView v;
    v.dateText = dateText;
    switch (tab) {
    case RoomInfoTab::Main:
    case RoomInfoTab::Raw:
        break;
    case RoomInfoTab::User:
        v.refreshShown = true;
        v.dateText = usTimeUser;
        break;
    case RoomInfoTab::Comment:
        v.refreshShown = true;
        v.dateText = usTimeComment;
        break;
    case RoomInfoTab::Rank:
        v.refreshShown = true;
        v.dateText = usTimeRank;
        break;
    case RoomInfoTab::Fan:
        v.refreshShown = true;
        v.fanLimitShown = true;
        v.dateText = usTimeFan;
        break;
    case RoomInfoTab::Event:
        if (usEventConURL.isEmpty()) {
            v.dateText.clear();
        } else {
            v.refreshShown = true;
            v.dateText = usTimeEvent;
        }
        break;
    }
    v.stale = QString::compare(v.dateText, usTimeOld) < 0;
    return v;
}

bool RoomInfo::streamClick(int index, Clipboard &clipboard, Launcher &launcher, const LogSink &log) const
{
    if (index < 0 || index >= slStreamURL.size())
        return false;
    const QString address = slStreamURL.at(index);
    clipboard.setText(address);
    if (usStreamCmd.isEmpty())
        return true;
    // Players take rtmp and other schemes too: any address goes, as one argument, but no option.
    QString why;
    if (!checkAddressArgument(address, &why))
        throw AppError(QStringLiteral("ストリームを起動できません: ") + why);
    launchProgram(launcher, usStreamCmd, QString(), address, false, log);
    return true;
}

bool RoomInfo::eventPageClick(bool contribution, Launcher &launcher, const LogSink &log) const
{
    const QString &address = contribution ? usEventConURL : usEventURL;
    if (address.isEmpty())
        return false;
    QString why;
    if (!checkWebAddress(address, &why)) {
        if (log)
            log(QStringLiteral("イベントページ起動なし: ") + why);
        return true;
    }
    launchProgram(launcher, usChromePath, usChromeOpt, address, true, log);
    return true;
}
