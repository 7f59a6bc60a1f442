#include "logs/logrowreader.h"

#include <cstring>
#include <limits>
#include <sqlite3.h>

#include <QHashFunctions>
#include <QLocale>

// The texts met in one column, looked up by their UTF-8 bytes (open addressing). It holds
// at most kMaxTexts texts; a column whose values hardly repeat, such as the time, stops
// being looked up once the pool is full.
class LogRowReader::TextPool {
public:
    QString text(const char *bytes, int size)
    {
        if (size == 0 || size > kMaxBytes || m_bypass)
            return QString::fromUtf8(bytes, size);
        ++m_lookups;
        const uint hash = qHashBits(bytes, size_t(size));
        if (m_slots.empty())
            m_slots.resize(kFirstSlots);
        const uint mask = uint(m_slots.size()) - 1;
        for (uint i = hash & mask;; i = (i + 1) & mask) {
            Slot &slot = m_slots[i];
            if (slot.size < 0)
                return add(slot, hash, bytes, size);
            if (slot.hash == hash && slot.size == size
                && std::memcmp(m_bytes.data() + slot.offset, bytes, size_t(size)) == 0) {
                ++m_hits;
                return slot.text;
            }
        }
    }

private:
    static constexpr int kMaxBytes = 64;
    static constexpr int kFirstSlots = 64;
    static constexpr int kMaxTexts = 2048;   // at most half of the slots are used

    struct Slot {
        QString text;
        uint hash = 0;
        int size = -1;   // -1: free
        uint offset = 0;
    };

    QString add(Slot &slot, uint hash, const char *bytes, int size)
    {
        QString text = QString::fromUtf8(bytes, size);
        if (m_count >= kMaxTexts) {
            // Full: go on sharing the texts held while they are most of what is read.
            if (m_hits * 2 < m_lookups)
                m_bypass = true;
            return text;
        }
        slot.text = text;
        slot.hash = hash;
        slot.size = size;
        slot.offset = uint(m_bytes.size());
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
        if (++m_count * 2 > int(m_slots.size()) && m_count < kMaxTexts)
            grow();
        return text;
    }

    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        const uint mask = uint(m_slots.size()) - 1;
        for (Slot &s : old) {
            if (s.size < 0)
                continue;
            uint i = s.hash & mask;
            while (m_slots[i].size >= 0)
                i = (i + 1) & mask;
            m_slots[i] = std::move(s);
        }
    }

    std::vector<Slot> m_slots;
    std::vector<char> m_bytes;
    int m_count = 0;
    qint64 m_lookups = 0;
    qint64 m_hits = 0;
    bool m_bypass = false;
};

LogRowReader::LogRowReader(int columns, int eventColumn, int keyColumn)
    : m_columns(columns)
    , m_eventColumn(eventColumn)
    , m_keyColumn(keyColumn)
{
}

LogRowReader::~LogRowReader() = default;

// One column's text as the Qt driver gives it: numbers in their shortest form.
QString LogRowReader::text(sqlite3_stmt *st, int c)
{
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(st, c));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_column_double(st, c), 'g', QLocale::FloatingPointShortest);
    default: {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
        return m_pools[size_t(c)]->text(bytes, sqlite3_column_bytes(st, c));
    }
    }
}

namespace {
// Whether column c of the current record is a text of ASCII characters alone.
bool isAsciiText(sqlite3_stmt *st, int c)
{
    if (c >= sqlite3_column_count(st) || sqlite3_column_type(st, c) != SQLITE_TEXT)
        return false;
    const auto *bytes = sqlite3_column_text(st, c);
    const int size = sqlite3_column_bytes(st, c);
    for (int i = 0; i < size; ++i) {
        if (bytes[i] >= 0x80)
            return false;
    }
    return true;
}

// All 64 bits of the stored code: a code past the int range names no event, rather
// than the event of its low 32 bits.
QString eventTextOf(sqlite3_stmt *st, int c)
{
    const sqlite3_int64 code = sqlite3_column_int64(st, c);
    return code >= 0 && code <= std::numeric_limits<int>::max() ? eventTextFor(int(code)) : QString();
}
}

bool LogRowReader::readAll(sqlite3_stmt *st, LogRows *rows)
{
    const int present = qMin(m_columns, sqlite3_column_count(st));
    while (int(m_pools.size()) < present)
        m_pools.push_back(std::make_unique<TextPool>());
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (m_firstKeyType == 0 && m_keyColumn >= 0 && m_keyColumn < sqlite3_column_count(st)) {
            // Only a text is kept: reading another type as bytes would convert it.
            m_firstKeyType = sqlite3_column_type(st, m_keyColumn);
            if (m_firstKeyType == SQLITE_TEXT) {
                const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(st, m_keyColumn));
                m_firstKey = QByteArray(bytes, sqlite3_column_bytes(st, m_keyColumn));
            }
        }
        if (m_keyColumn >= 0 && m_keysAscii)
            m_keysAscii = isAsciiText(st, m_keyColumn);
        QVector<QString> row(m_columns);
        for (int c = 0; c < present; ++c)
            row[c] = c == m_eventColumn ? eventTextOf(st, c) : text(st, c);
        rows->append(std::move(row));
    }
    return rc == SQLITE_DONE;
}
