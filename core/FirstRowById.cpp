#include "core/FirstRowById.h"

FirstRowById::FirstRowById(const RoomList &rows) : m_rows(rows)
{
    size_t slots = 16;
    while (slots < 2 * size_t(rows.size()))
        slots *= 2;
    m_slots.resize(slots);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString &id = rows[i][RoomRow::RoomId];
        const size_t h = hashOf(id);
        Slot &slot = m_slots[position(id, h)];
        if (slot.row < 0) // the first row of an id stays
            slot = Slot{h, i};
    }
}

qsizetype FirstRowById::operator()(QStringView id) const
{
    return m_slots[position(id, hashOf(id))].row;
}

size_t FirstRowById::hashOf(QStringView id)
{
    size_t h = 14695981039346656037ULL; // FNV-1a: ids are short
    for (QChar c : id)
        h = (h ^ c.unicode()) * 1099511628211ULL;
    return h;
}

size_t FirstRowById::position(QStringView id, size_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t p = hash & mask;; p = (p + 1) & mask) {
        const Slot &slot = m_slots[p];
        if (slot.row < 0 || (slot.hash == hash && QStringView(m_rows[slot.row][RoomRow::RoomId]) == id))
            return p;
    }
}
