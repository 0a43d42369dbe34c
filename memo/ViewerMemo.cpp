#include "memo/ViewerMemo.h"

const QStringList &memoCategories()
{
    static const QStringList categories = {QStringLiteral("一般"), QStringLiteral("知り合い"), QStringLiteral("配信者"),
                                           QStringLiteral("歌詞出し"), QStringLiteral("ブラックリスト")};
    return categories;
}

std::uint32_t categoryColourRgb(const QString &category)
{
    static const std::uint32_t colours[] = {0x000000, 0x0000FF, 0xFF00FF, 0x3CB371, 0xFF0000};
    const qsizetype i = memoCategories().indexOf(category);
    return i < 0 ? 0x000000 : colours[i];
}

QString displayName(const QString &real, const QString &currentName)
{
    return currentName == real ? real : QStringLiteral("★") + real;
}

ViewerMemo::ViewerMemo(const QString &path, bool on)
{
    if (on)
        m_store = std::make_unique<MemoStore>(path);
}

std::optional<MemoRow> ViewerMemo::cachedFind(const QString &userId)
{
    if (m_cacheValid && m_cachedId == userId)
        return m_cached;
    m_cacheValid = false;
    m_cached = m_store->find(userId);
    m_cachedId = userId;
    m_cacheValid = true;
    return m_cached;
}

QString ViewerMemo::GetRealName(const QString &userId, const QString &name)
{
    if (!m_store)
        return name;
    m_cacheValid = false;
    std::optional<MemoRow> row = cachedFind(userId);
    if (!row) {
        m_cacheValid = false;
        m_store->insert(userId, name, kDefaultCategory);
        row = MemoRow{userId, name, name, kDefaultCategory};
        m_cached = row;
        m_cachedId = userId;
        m_cacheValid = true;
        m_last = row;
        return name;
    }
    m_last = row;
    return displayName(row->Real, name);
}

QString ViewerMemo::GetMode(const QString &userId)
{
    if (!m_store)
        return kDefaultCategory;
    const std::optional<MemoRow> row = cachedFind(userId);
    m_cacheValid = false;
    return row ? row->Mode : QString();
}

void ViewerMemo::beginList()
{
    if (m_store)
        m_store->begin();
}

void ViewerMemo::endList(bool ok)
{
    if (!m_store)
        return;
    m_cacheValid = false;
    if (ok)
        m_store->commit();
    else
        m_store->rollback();
}

std::optional<MemoRow> ViewerMemo::lookup(const QString &userId)
{
    if (!m_store)
        return std::nullopt;
    m_cacheValid = false;
    m_last = m_store->find(userId);
    return m_last;
}

void ViewerMemo::update(const QString &userId, const QString &real, const QString &mode)
{
    if (!m_store)
        return;
    m_cacheValid = false;
    m_store->update(userId, real, mode);
}

void ViewerMemo::FreeSQlite3()
{
    m_cacheValid = false;
    m_last.reset();
    if (m_store)
        m_store->close();
}
