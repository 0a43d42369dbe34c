#include "automation/FanComment.h"

#include "core/FileNaming.h"
#include "core/ListFile.h"
#include "core/TimeText.h"
#include "core/UnreadableFiles.h"
#include "platform/AppError.h"

namespace {
const QString kFanTimeExt = QStringLiteral(".FanDT");

QString historyExt(int which)
{
    return which == 1 ? QStringLiteral(".Text1") : QStringLiteral(".Text2");
}
} // namespace

namespace FanComment {

QStringList used(QStringList history, const QString &text)
{
    history.removeOne(text);
    history.prepend(text);
    return history;
}

QStringList without(QStringList history, const QString &text)
{
    history.removeOne(text);
    return history;
}

Parts split(const QStringList &history1, const QString &comment)
{
    Parts parts{QString(), comment};
    // Every match replaces the one before: the oldest matching item wins.
    for (const QString &item : history1) {
        if (!item.isEmpty() && comment.startsWith(item))
            parts = {item, comment.mid(item.size())};
    }
    return parts;
}

QString cleanPart(const QString &part)
{
    return ListFile::cleanValue(part);
}

QString storedTime(const QStringList &lines, const QString &roomId)
{
    QString stored;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 2 && fields.at(1) == roomId)
            return fields.at(0);
        if (fields.size() == 1 && !line.isEmpty())
            stored = fields.at(0);
    }
    return stored;
}

QDateTime proposedTime(const QStringList &lines, const QString &roomId, const QDateTime &now)
{
    QTime time(6, 0);
    const QString stored = storedTime(lines, roomId);
    if (!stored.isEmpty()) {
        if (const auto t = readDateTime(stored))
            time = QTime(t->time().hour(), t->time().minute());
    }
    QDateTime moment(now.date(), time);
    if (moment < now)
        moment = QDateTime(now.date().addDays(1), time);
    return moment;
}

QStringList withTime(QStringList lines, const QString &roomId, const QDateTime &t)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
        if (fields.size() >= 2 && fields.at(1) == roomId) {
            lines.removeAt(i);
            break;
        }
    }
    lines.append(minuteText(t) + QLatin1Char('\t') + roomId);
    return lines;
}

QList<ScheduleEntry> reservations(const RoomRow &room, const QDateTime &t, const QString &comment)
{
    ScheduleEntry fan;
    fan.Caption = minuteText(t);
    fan.Action = QStringLiteral("ファンルーム");
    fan.RoomName = room.shownName();
    fan.BaseLabel = t.toString(QStringLiteral("dd HH:mm"));
    fan.UrlKey = room[RoomRow::UrlKey];
    fan.RoomId = room[RoomRow::RoomId];
    fan.Parameter = comment;

    ScheduleEntry close = fan;
    close.Caption = minuteText(t.addSecs(3 * 60));
    close.Action = QStringLiteral("ブラウザ終了");
    close.Parameter.clear();
    return {fan, close};
}

} // namespace FanComment

FanFiles::FanFiles(const FileNaming &naming, const AtomicWriter *writer)
    : m_naming(naming), m_writer(writer ? writer : &m_ownWriter)
{}

QStringList FanFiles::readLines(const QString &path) const
{
    ListFile::ReadResult result = ListFile::read(path);
    if (result.status == WholeFile::Unreadable)
        throw AppError(FileLoadFailure{result.path, result.reason}.message());
    return result.lines();
}

QStringList FanFiles::history(int which) const
{
    return readLines(m_naming.userReadPath(historyExt(which)));
}

void FanFiles::saveHistory(int which, const QStringList &items) const
{
    ListFile::write(*m_writer, m_naming.userWritePath(historyExt(which)), items);
}

QDateTime FanFiles::GetFanDT(const QString &roomId, const QDateTime &now) const
{
    return FanComment::proposedTime(readLines(m_naming.userReadPath(kFanTimeExt)), roomId, now);
}

void FanFiles::SetFanDT(const QString &roomId, const QDateTime &t) const
{
    // Only the per-user file is merged; a shared file a reader falls back to stays as it is.
    const QString path = m_naming.userWritePath(kFanTimeExt);
    ListFile::write(*m_writer, path, FanComment::withTime(readLines(path), roomId, t));
}

QStringList FanFiles::writePaths() const
{
    return {m_naming.userWritePath(historyExt(1)), m_naming.userWritePath(historyExt(2)),
            m_naming.userWritePath(kFanTimeExt)};
}
