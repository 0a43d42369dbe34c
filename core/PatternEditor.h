#pragma once

#include "core/Records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One row of the step list: minutes (may be negative), action name, extra text and the
// reference time, which is shown only and never stored.
struct PatternStep
{
    QString Minutes;
    QString Proc;
    QString Add;
    QString Sample;
    bool operator==(const PatternStep &) const = default;
};

// The pattern page of the settings dialog over its working copy of the patterns. The box items
// are the pattern names (their order changes only by reorder()); the selected pattern is the one
// the selected item names; the steps are its steps in ascending minute order, and every step
// command writes them back into it. Commands that need a pattern do nothing without one.
class PatternEditor
{
public:
    // patterns: the working copy; it must outlive the editor.
    explicit PatternEditor(PatList &patterns) : m_patterns(patterns) {}

    // Fills the box from the working copy and selects its first pattern.
    void ComboBoxPatShow();
    // Selects box item index (-1: none) and shows its pattern's steps.
    void ComboBoxPatSelect(int index);

    const QStringList &boxItems() const { return m_box; }
    int boxIndex() const { return m_boxIndex; }
    QString boxText() const { return m_box.value(m_boxIndex); }
    // pSelPat: null when no pattern is shown.
    const TPatItem *selectedPattern() const;
    const QList<PatternStep> &steps() const { return m_steps; }

    // A name is taken when a box item equals it with letter case ignored.
    bool nameTaken(const QString &name) const;
    // The form a typed name or text is kept in (TAB, CR and LF as spaces, as the list files do).
    static QString cleanText(const QString &text);

    // The name commands: false (nothing done) when the name is taken or, for rename and copy, no
    // pattern is shown.
    bool addPattern(const QString &name);
    bool renamePattern(const QString &name);
    bool copyPattern(const QString &name);
    bool deletePattern();
    // The box refilled with the names in this order; item 0 selected.
    void reorder(const QStringList &names);

    // Step commands: nothing when nothing was done (no pattern, no such row); add and update give the
    // row the step stands at once the steps are sorted again.
    std::optional<int> addStep(int minutes, const QString &proc, const QString &add);
    std::optional<int> updateStep(int row, int minutes, const QString &proc, const QString &add);
    bool deleteStep(int row);
    // The minutes of a row as the change-step dialog starts with them; AppError when the row's
    // text is not a whole number.
    int stepMinutes(int row) const;
    // Reference times from a time of day "hh:mm": base plus each row's minutes, wrapping at
    // midnight. AppError for a base that is not a time of day (nothing changes) or at the first row
    // whose minutes are not a whole number (the rows before it keep their new times).
    void fillSamples(const QString &base);

    // The order of two step rows: minutes as integers, a text that is not one counting as 0.
    static int compareSteps(const PatternStep &a, const PatternStep &b);

private:
    TPatItem *selected();
    void showSteps();
    // Stable, so rows with equal minutes keep their order.
    void sortSteps();
    // Sorts and stores the steps; returns where the step at row changed then stands (-1: none).
    int sortAndStore(int changed = -1);

    PatList &m_patterns;
    QStringList m_box;
    int m_boxIndex = -1;
    QList<PatternStep> m_steps;
};

// The re-order dialog's moves: the row goes one place up (the first row goes to the end) or one
// place down (the last row stays last). Returns the row's new position; -1 when row is not a row.
int moveNameUp(QStringList &names, int row);
int moveNameDown(QStringList &names, int row);
