#include "fuzz/FuzzChecks.h"

#include "automation/DueTimes.h"
#include "automation/LiveTimes.h"
#include "automation/PatternSteps.h"
#include "core/IntText.h"
#include "core/ListFile.h"
#include "core/ListFormats.h"
#include "core/PatternEditor.h"
#include "core/TimeText.h"
#include "platform/AppError.h"

#include <algorithm>

namespace {
const QDate kBaseDay(2026, 12, 24);
const ReservationRoom kRoom{QStringLiteral("部屋"), QStringLiteral("key"), QStringLiteral("1")};

// One line read again from its times in the program's own format.
void checkWrittenBack(const LiveTime &live)
{
    QString again = secondText(live.start);
    if (live.end)
        again += QLatin1Char('-') + secondText(*live.end);
    std::optional<LiveTime> back;
    try {
        back = readLiveLine(again, kBaseDay.addDays(3));
    } catch (const AppError &) {
        throw FuzzFailure("a line written back does not read");
    }
    checkProperty(back && back->start == live.start && back->end == live.end, "a line written back reads other times");
}

bool sortedSteps(const QList<PatternStep> &steps)
{
    return std::is_sorted(steps.cbegin(), steps.cend(), [](const PatternStep &a, const PatternStep &b) {
        return PatternEditor::compareSteps(a, b) < 0;
    });
}

// Laying a pattern out against the steps read one by one.
void checkLayout(const TPatItem &pattern)
{
    const QDateTime base(QDate(2026, 3, 10), QTime(21, 0));
    const bool whole = std::all_of(pattern.Times.cbegin(), pattern.Times.cend(),
                                   [](const QString &t) { return parseInt(t).has_value(); });
    QList<ScheduleEntry> stars;
    QList<ScheduleEntry> seeds;
    try {
        stars = expandPattern(pattern, base, baseLabel(base), false, kRoom);
        seeds = expandPattern(pattern, base, baseLabel(base), true, kRoom);
    } catch (const AppError &) {
        checkProperty(!whole, "a pattern of whole minutes did not lay out");
        return;
    }
    checkProperty(whole, "a pattern laid out with minutes that are no number");
    qsizetype r = 0;
    for (qsizetype i = 0; i < pattern.Times.size(); ++i) {
        if (scheActionNumber(pattern.Procs.value(i)) == ScheAction::Unknown)
            continue;
        const QString due = minuteText(base.addSecs(qint64(*parseInt(pattern.Times.at(i))) * 60));
        checkProperty(r < stars.size() && stars.at(r).Caption == due && seeds.at(r).Caption == due,
                      "a step is not due at base + its minutes");
        ++r;
    }
    checkProperty(r == stars.size() && r == seeds.size(), "steps laid out that have no action");
}
} // namespace

void fuzzLiveTimes(const QByteArray &data)
{
    const QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
    // Each line on its own, the reference the reservations of all lines must agree with.
    qsizetype firstBad = -1;
    bool anyLine = false;
    QStringList captions;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        std::optional<LiveTime> live;
        try {
            live = readLiveLine(lines.at(i), kBaseDay);
        } catch (const AppError &) {
            if (firstBad < 0)
                firstBad = i;
            continue;
        }
        if (!live)
            continue;
        anyLine = true;
        checkWrittenBack(*live);
        const QString s = normaliseLiveLine(lines.at(i));
        const qsizetype dash = s.indexOf(QLatin1Char('-'));
        if (live->end && !s.mid(dash + 1).contains(QLatin1Char('/')))
            checkProperty(*live->end >= live->start, "an end without a date lies before its start");
        // the lines are Japan time, the reservations the machine's own
        captions << minuteText(live->start.toLocalTime());
        if (live->end)
            captions << minuteText(live->end->addSecs(5 * 60).toLocalTime());
    }

    LivePlan plan;
    plan.baseDay = kBaseDay;
    plan.endMargin = 5;
    plan.room = kRoom;
    try {
        const LiveReservations made = liveReservations(lines, plan);
        checkProperty(firstBad < 0, "a line that does not read gave reservations");
        checkProperty(made.anyLine == anyLine, "lines taken for empty or the reverse");
        QStringList madeCaptions;
        for (const ScheduleEntry &e : made.rows)
            madeCaptions << e.Caption;
        checkProperty(madeCaptions == captions, "the reservations differ from the lines read one by one");
    } catch (const AppError &e) {
        checkProperty(firstBad >= 0 && e.message().startsWith(QStringLiteral("%1行目: ").arg(firstBad + 1)),
                      "the error names another line");
    }
}

void fuzzPatternSteps(const QByteArray &data)
{
    PatList patterns;
    ListFormats::readPatterns(ListFile::decodeLines(data), patterns);
    for (const TPatItem &p : patterns)
        checkLayout(p);

    PatternEditor editor(patterns);
    editor.ComboBoxPatShow();
    const PatternStep added{QStringLiteral("7"), QStringLiteral("訪問"), QStringLiteral("追加"), QString()};
    for (int i = 0; i < editor.boxItems().size(); ++i) {
        editor.ComboBoxPatSelect(i);
        const QList<PatternStep> before = editor.steps();
        checkProperty(sortedSteps(before), "steps shown out of order");
        checkProperty(editor.addStep(7, added.Proc, added.Add).has_value(), "a step was not added");
        QList<PatternStep> after = editor.steps();
        checkProperty(sortedSteps(after), "steps stored out of order");
        const TPatItem &stored = *editor.selectedPattern();
        checkProperty(stored.Times.size() == after.size() && stored.Procs.size() == after.size() &&
                          stored.Adds.size() == after.size(),
                      "the pattern holds other steps than shown");
        for (qsizetype s = 0; s < after.size(); ++s) {
            checkProperty(stored.Times.at(s) == after.at(s).Minutes && stored.Procs.at(s) == after.at(s).Proc &&
                              stored.Adds.at(s) == after.at(s).Add,
                          "a stored step differs from the one shown");
        }
        checkProperty(after.removeOne(added) && after == before, "adding a step changed the others");

        PatList back;
        ListFormats::readPatterns(ListFormats::writePatterns({stored}), back);
        checkProperty(back.size() == 1 && back.first() == stored, "a pattern written and read back differs");
    }
}
