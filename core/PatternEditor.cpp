#include "core/PatternEditor.h"

#include "core/ListFile.h"
#include "core/SetupValues.h"
#include "platform/AppError.h"

#include <QTime>

#include <algorithm>

namespace {
constexpr int kMinutesPerDay = 24 * 60;

int minutesOrThrow(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    if (!ok)
        throw AppError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return n;
}
} // namespace

QString PatternEditor::cleanText(const QString &text)
{
    return ListFile::cleanValue(text);
}

TPatItem *PatternEditor::selected()
{
    if (m_boxIndex < 0)
        return nullptr;
    const QString &name = m_box.at(m_boxIndex);
    const auto it =
        std::find_if(m_patterns.begin(), m_patterns.end(), [&](const TPatItem &p) { return p.PatName == name; });
    return it == m_patterns.end() ? nullptr : &*it;
}

const TPatItem *PatternEditor::selectedPattern() const
{
    return const_cast<PatternEditor *>(this)->selected();
}

void PatternEditor::ComboBoxPatShow()
{
    m_box.clear();
    for (const TPatItem &p : m_patterns)
        m_box.append(p.PatName);
    ComboBoxPatSelect(m_box.isEmpty() ? -1 : 0);
}

void PatternEditor::ComboBoxPatSelect(int index)
{
    m_boxIndex = index >= 0 && index < m_box.size() ? index : -1;
    showSteps();
}

void PatternEditor::showSteps()
{
    m_steps.clear();
    const TPatItem *p = selected();
    if (!p)
        return;
    for (qsizetype j = 0; j < p->Times.size(); ++j)
        m_steps.append(PatternStep{p->Times.at(j), p->Procs.value(j), p->Adds.value(j), QString()});
    sortSteps();
}

void PatternEditor::sortSteps()
{
    std::stable_sort(m_steps.begin(), m_steps.end(),
                     [](const PatternStep &a, const PatternStep &b) { return compareSteps(a, b) < 0; });
}

int PatternEditor::compareSteps(const PatternStep &a, const PatternStep &b)
{
    const int x = intOrFallback(a.Minutes, 0);
    const int y = intOrFallback(b.Minutes, 0);
    return x < y ? -1 : (x > y ? 1 : 0);
}

bool PatternEditor::nameTaken(const QString &name) const
{
    return std::any_of(m_box.cbegin(), m_box.cend(),
                       [&](const QString &item) { return item.compare(name, Qt::CaseInsensitive) == 0; });
}

bool PatternEditor::addPattern(const QString &typed)
{
    const QString name = cleanText(typed);
    if (nameTaken(name))
        return false;
    m_box.append(name);
    TPatItem item;
    item.PatName = name;
    m_patterns.append(item);
    ComboBoxPatSelect(int(m_box.size()) - 1);
    return true;
}

bool PatternEditor::renamePattern(const QString &typed)
{
    const QString name = cleanText(typed);
    TPatItem *p = selected();
    if (!p || nameTaken(name))
        return false;
    p->PatName = name;
    m_box[m_boxIndex] = name;
    return true;
}

bool PatternEditor::copyPattern(const QString &typed)
{
    const QString name = cleanText(typed);
    const TPatItem *p = selected();
    if (!p || nameTaken(name))
        return false;
    TPatItem copy = *p;
    copy.PatName = name;
    m_patterns.append(copy);
    m_box.append(name);
    ComboBoxPatSelect(int(m_box.size()) - 1);
    return true;
}

bool PatternEditor::deletePattern()
{
    TPatItem *p = selected();
    if (!p)
        return false;
    m_patterns.removeAt(p - m_patterns.data());
    m_box.removeAt(m_boxIndex);
    ComboBoxPatSelect(m_box.isEmpty() ? -1 : 0);
    return true;
}

void PatternEditor::reorder(const QStringList &names)
{
    m_box = names;
    ComboBoxPatSelect(m_box.isEmpty() ? -1 : 0);
}

int PatternEditor::sortAndStore(int changed)
{
    // The sort is stable: rows of fewer minutes, and of as many that stand before it, stay before it.
    int row = changed;
    if (changed >= 0) {
        row = 0;
        for (int i = 0; i < m_steps.size(); ++i) {
            const int c = compareSteps(m_steps.at(i), m_steps.at(changed));
            if (c < 0 || (c == 0 && i < changed))
                ++row;
        }
    }
    sortSteps();
    TPatItem *p = selected();
    if (!p)
        return row;
    p->Times.clear();
    p->Procs.clear();
    p->Adds.clear();
    for (const PatternStep &s : m_steps) {
        p->Times.append(s.Minutes);
        p->Procs.append(s.Proc);
        p->Adds.append(s.Add);
    }
    return row;
}

std::optional<int> PatternEditor::addStep(int minutes, const QString &proc, const QString &add)
{
    if (!selected())
        return std::nullopt;
    m_steps.append(PatternStep{QString::number(minutes), cleanText(proc), cleanText(add), QString()});
    return sortAndStore(int(m_steps.size()) - 1);
}

std::optional<int> PatternEditor::updateStep(int row, int minutes, const QString &proc, const QString &add)
{
    if (!selected() || row < 0 || row >= m_steps.size())
        return std::nullopt;
    m_steps[row] = PatternStep{QString::number(minutes), cleanText(proc), cleanText(add), QString()};
    return sortAndStore(row);
}

bool PatternEditor::deleteStep(int row)
{
    if (!selected() || row < 0 || row >= m_steps.size())
        return false;
    m_steps.removeAt(row);
    sortAndStore();
    return true;
}

int PatternEditor::stepMinutes(int row) const
{
    return minutesOrThrow(m_steps.value(row).Minutes);
}

void PatternEditor::fillSamples(const QString &baseText)
{
    QTime base = QTime::fromString(baseText.trimmed(), QStringLiteral("H:m"));
    if (!base.isValid())
        base = QTime::fromString(baseText.trimmed(), QStringLiteral("H:m:s"));
    if (!base.isValid())
        throw AppError(QStringLiteral("'%1' is not a valid time").arg(baseText));
    const qint64 baseMinutes = base.hour() * 60 + base.minute();
    for (PatternStep &s : m_steps) {
        // 64-bit, so a step of any whole number of minutes stays in range
        const qint64 sum = baseMinutes + minutesOrThrow(s.Minutes);
        const int m = int((sum % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay);
        s.Sample = QTime(m / 60, m % 60).toString(QStringLiteral("HH:mm"));
    }
}

int moveNameUp(QStringList &names, int row)
{
    if (row < 0 || row >= names.size())
        return -1;
    const QString name = names.takeAt(row);
    if (row == 0) {
        names.append(name);
        return int(names.size()) - 1;
    }
    names.insert(row - 1, name);
    return row - 1;
}

int moveNameDown(QStringList &names, int row)
{
    if (row < 0 || row >= names.size())
        return -1;
    const QString name = names.takeAt(row);
    if (row + 1 > names.size()) {
        names.append(name);
        return int(names.size()) - 1;
    }
    names.insert(row + 1, name);
    return row + 1;
}
