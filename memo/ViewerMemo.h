#pragma once

#include "memo/MemoStore.h"
#include "service/ListenerReaders.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

// The memo categories in the order the listener dialog offers them.
const QStringList &memoCategories();
// Text colour of a row of the category as 0xRRGGBB; black for any other text.
std::uint32_t categoryColourRgb(const QString &category);
// The memo name, with "★" in front when the viewer's current name differs from it.
QString displayName(const QString &real, const QString &currentName);

// The viewer memo as the room information window uses it. On when the database file existed at
// start; while off every viewer reads under the current name and "一般", and nothing is stored.
class ViewerMemo : public ListenerMemo
{
public:
    // path: the database file; on: the memo switch decided at start.
    ViewerMemo(const QString &path, bool on);

    bool on() const { return m_store != nullptr; }
    // The memo file is open and read-only: nothing is stored (see MemoStore), and this says why.
    bool readOnly() const { return m_store && m_store->readOnly(); }
    QString readOnlyMessage() const { return m_store ? m_store->readOnlyMessage() : QString(); }

    // The name to show; a viewer met for the first time is added (Name = Real = name, "一般"), one
    // with an empty user id like any other.
    QString GetRealName(const QString &userId, const QString &name) override;
    // The viewer's category: empty for a viewer the memo does not hold.
    QString GetMode(const QString &userId) override;
    // One list's first-seen viewers are stored in one transaction; an error drops the list's inserts.
    void beginList() override;
    void endList(bool ok) override;

    // The stored row of a viewer (memo on), for the listener dialog and the raw-data tab.
    std::optional<MemoRow> lookup(const QString &userId);
    // Sets the memo name and category of a viewer (memo on; off: nothing).
    void update(const QString &userId, const QString &real, const QString &mode);
    // Releases the database file; the next lookup opens it again.
    void FreeSQlite3();

    // The row handled last (shown on the raw-data tab); cleared when the file is released.
    const std::optional<MemoRow> &lastRow() const { return m_last; }

private:
    std::optional<MemoRow> cachedFind(const QString &userId);

    std::unique_ptr<MemoStore> m_store;
    std::optional<MemoRow> m_last;
    // GetMode follows GetRealName for the same viewer: the row just read serves both.
    QString m_cachedId;
    std::optional<MemoRow> m_cached;
    bool m_cacheValid = false;
};
