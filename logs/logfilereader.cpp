#include "logs/logfilereader.h"

#include <algorithm>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QFile>

#include "logs/logrowreader.h"
#include "logs/sqlitehandles.h"

namespace {
// The first value of sql's first record as an integer; false when the query fails or
// gives no record.
bool queryInteger(sqlite3 *db, const QString &sql, qint64 *value)
{
    const SqliteStatement st = prepareStatement(db, sql);
    if (!st || sqlite3_step(st.get()) != SQLITE_ROW)
        return false;
    *value = sqlite3_column_int64(st.get(), 0);
    return true;
}

// A deferred read transaction: every query inside it sees the file as one state, and no
// writer commits until it ends.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3 *db)
        : m_db(db)
        , m_begun(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK)
    {
    }
    ~ReadTransaction()
    {
        if (m_begun)
            sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    sqlite3 *m_db;
    bool m_begun;
};
}

// Which file the path names, and its size and time.
struct LogFileReader::Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    qint64 modifiedNs = 0;

    static bool of(const QString &file, Stamp *stamp)
    {
        struct stat st {};
        if (::stat(QFile::encodeName(file).constData(), &st) != 0)
            return false;
        stamp->device = st.st_dev;
        stamp->inode = st.st_ino;
        stamp->size = st.st_size;
        stamp->modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        return true;
    }
    bool sameFile(const Stamp &other) const { return device == other.device && inode == other.inode; }
    bool operator==(const Stamp &other) const
    {
        return sameFile(other) && size == other.size && modifiedNs == other.modifiedNs;
    }
};

// The file as the rows hold it.
struct LogFileReader::State {
    qint64 dataVersion = -1;
    qint64 schemaVersion = -1;
    // Whether added records can be told from other changes: the file's records could be
    // counted and their last one read, and the newest time is a text.
    bool appendable = false;
    qint64 count = 0;
    qint64 maxRowid = 0;
    QByteArray lastRecord;   // the record of maxRowid, every value typed
    QByteArray top;          // the newest time
    // With an index the query may read the table through it, which orders equal times
    // another way than a sort of the records in the table's order does.
    bool indexed = true;
    int timeIndex = -1;      // of the time column among the query's columns
    // Whether added records older than the newest can be put in their place among the
    // rows: the rows hold every time, all ASCII texts that SQLite compares byte by byte,
    // and the table has no index.
    bool placeable = false;
    int rowsHanded = -1;
};

namespace {
// Whether column of table compares its texts byte by byte (the BINARY collation).
bool comparesBytes(sqlite3 *db, const QString &table, const QString &column)
{
    const char *collation = nullptr;
    return sqlite3_table_column_metadata(db, "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                         nullptr, &collation, nullptr, nullptr, nullptr)
               == SQLITE_OK
        && collation && qstricmp(collation, "BINARY") == 0;
}

// Moves fresh into rows, fresh[j] after the first places[j] rows held (places ascending),
// each row held keeping its order and fresh rows theirs. The rows held from the first
// place on move up at once; only those between the first place and the last move one by
// one.
void placeRows(LogRows *rows, LogRows *fresh, const QVector<int> &places)
{
    const int added = fresh->size();
    if (added == 0)
        return;
    rows->insert(places.first(), added, QVector<QString>());
    const LogRows::iterator begin = rows->begin();
    int from = places.first();
    for (int j = 0; j < added; ++j) {
        std::move(begin + from + added, begin + places.at(j) + added, begin + from + j);
        from = places.at(j);
        (*rows)[from + j].swap((*fresh)[j]);
    }
}

// The record of rowid in table, each value with its type, for telling whether it changed;
// empty when there is none. False when the query fails.
bool recordAt(sqlite3 *db, const QString &table, qint64 rowid, QByteArray *record)
{
    record->clear();
    const SqliteStatement st = prepareStatement(db, QStringLiteral("select * from %1 where rowid = ?1").arg(table));
    if (!st)
        return false;
    sqlite3_bind_int64(st.get(), 1, rowid);
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE)
        return true;
    if (rc != SQLITE_ROW)
        return false;
    for (int c = 0; c < sqlite3_column_count(st.get()); ++c) {
        const int type = sqlite3_column_type(st.get(), c);
        record->append(char(type));
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(st.get(), c);
            record->append(reinterpret_cast<const char *>(&v), sizeof v);
        } else if (type == SQLITE_FLOAT) {
            const double v = sqlite3_column_double(st.get(), c);
            record->append(reinterpret_cast<const char *>(&v), sizeof v);
        } else if (type != SQLITE_NULL) {
            const auto *bytes = static_cast<const char *>(sqlite3_column_blob(st.get(), c));
            const int size = sqlite3_column_bytes(st.get(), c);
            record->append(reinterpret_cast<const char *>(&size), sizeof size);
            record->append(bytes, size);
        }
    }
    return true;
}
}

LogFileReader::LogFileReader(const LogFileQuery &query)
    : m_query(query)
{
}

LogFileReader::~LogFileReader() = default;

void LogFileReader::forget()
{
    m_state.reset();
    m_stamp.reset();
    m_file.clear();
    m_db.reset();
}

bool LogFileReader::open(const QString &file)
{
    m_db = openLogFileReadOnly(file);
    if (!m_db)
        return false;
    m_file = file;
    return true;
}

LogFileReader::Outcome LogFileReader::update(const QString &file, LogRows *rows)
{
    Stamp now;
    const bool stamped = Stamp::of(file, &now);
    const bool held = m_db && m_state && m_stamp && file == m_file && stamped && m_stamp->sameFile(now)
                      && rows->size() == m_state->rowsHanded;
    Outcome outcome = Outcome::Failed;
    qint64 version = -1;
    if (held) {
        ReadTransaction transaction(m_db.get());
        queryInteger(m_db.get(), QStringLiteral("PRAGMA data_version"), &version);
        if (version >= 0 && version == m_state->dataVersion && now == *m_stamp)
            return Outcome::Unchanged;
        ++m_changeChecks;
        switch (readAdded(rows)) {
        case Check::Same:
            outcome = Outcome::Unchanged;
            break;
        case Check::Added:
            outcome = Outcome::Appended;
            break;
        case Check::ReadWhole:
            outcome = readWhole(rows);
            break;
        }
    } else {
        forget();
        if (open(file)) {
            ReadTransaction transaction(m_db.get());
            queryInteger(m_db.get(), QStringLiteral("PRAGMA data_version"), &version);
            outcome = readWhole(rows);
        } else {
            rows->clear();
        }
    }
    if (outcome == Outcome::Failed) {
        forget();
        return outcome;
    }
    m_state->dataVersion = version;
    m_stamp = std::make_unique<Stamp>(now);
    // A file replaced between the look at it and its opening: read it whole next time.
    Stamp after;
    if (!held && (!stamped || !Stamp::of(file, &after) || !after.sameFile(now)))
        m_state.reset();
    // What SQLite cached while reading is not needed until the file changes again.
    sqlite3_db_release_memory(m_db.get());
    return outcome;
}

LogFileReader::Outcome LogFileReader::readWhole(LogRows *rows)
{
    auto state = std::make_unique<State>();
    const QString &table = m_query.table;
    qint64 maxRowid = 0;
    // The records are counted as they are read, in the same state of the file.
    state->appendable = queryInteger(m_db.get(), QStringLiteral("PRAGMA schema_version"), &state->schemaVersion)
                        && queryInteger(m_db.get(), QStringLiteral("select ifnull(max(rowid), 0) from %1").arg(table), &maxRowid)
                        && recordAt(m_db.get(), table, maxRowid, &state->lastRecord);
    state->maxRowid = maxRowid;
    qint64 indexes = 1;
    {
        const SqliteStatement st = prepareStatement(m_db.get(), QStringLiteral("select count(*) from sqlite_master where type = 'index' and tbl_name = ?1"));
        const QByteArray name = table.toUtf8();
        if (st && sqlite3_bind_text(st.get(), 1, name.constData(), int(name.size()), SQLITE_STATIC) == SQLITE_OK
            && sqlite3_step(st.get()) == SQLITE_ROW)
            indexes = sqlite3_column_int64(st.get(), 0);
    }
    state->indexed = indexes != 0;
    // The rows held go before the file is read again: a day of readings held twice, old
    // and new, would double the memory at every reload.
    {
        LogRows none;
        rows->swap(none);
    }
    const SqliteStatement st = prepareStatement(m_db.get(), QStringLiteral("select * from %1 order by %2 desc").arg(table, m_query.timeColumn));
    if (!st)
        return Outcome::Failed;
    for (int c = 0; c < sqlite3_column_count(st.get()); ++c) {
        if (QString::fromUtf8(sqlite3_column_name(st.get(), c)).compare(m_query.timeColumn, Qt::CaseInsensitive) == 0) {
            state->timeIndex = c;
            break;
        }
    }
    LogRowReader reader(m_query.columns, m_query.eventColumn, state->timeIndex);
    if (!reader.readAll(st.get(), rows)) {
        rows->clear();
        return Outcome::Failed;
    }
    state->top = reader.firstKey();
    state->count = rows->size();
    state->appendable = state->appendable && reader.firstKeyType() == SQLITE_TEXT;
    state->placeable = !state->indexed && state->timeIndex >= 0 && state->timeIndex < m_query.columns
                       && state->timeIndex != m_query.eventColumn && reader.keysAscii()
                       && comparesBytes(m_db.get(), table, m_query.timeColumn);
    state->rowsHanded = rows->size();
    m_state = std::move(state);
    ++m_wholeReads;
    return Outcome::Reloaded;
}

LogFileReader::Check LogFileReader::readAdded(LogRows *rows)
{
    State &s = *m_state;
    if (!s.appendable)
        return Check::ReadWhole;
    const QString &table = m_query.table;
    const QString &time = m_query.timeColumn;
    qint64 schema = -1;
    qint64 count = -1;
    QByteArray last;
    if (!queryInteger(m_db.get(), QStringLiteral("PRAGMA schema_version"), &schema) || schema != s.schemaVersion
        || !queryInteger(m_db.get(), QStringLiteral("select count(*) from %1").arg(table), &count)
        || !recordAt(m_db.get(), table, s.maxRowid, &last) || last != s.lastRecord)
        return Check::ReadWhole;

    // The records past the last one held: how many, how many of them would not come
    // before every row held in the page's order, how many times they have, and how
    // many of those are no text.
    qint64 added = 0;
    qint64 newMaxRowid = 0;
    qint64 notNewer = 0;
    qint64 times = 0;
    qint64 notText = 0;
    {
        const SqliteStatement st = prepareStatement(
            m_db.get(), QStringLiteral("select count(*), ifnull(max(rowid), 0), ifnull(sum(typeof(%2) <> 'text' or %2 <= ?1), 0), "
                                 "count(distinct %2), ifnull(sum(typeof(%2) <> 'text'), 0) from %1 where rowid > ?2")
                      .arg(table, time));
        if (!st)
            return Check::ReadWhole;
        sqlite3_bind_text(st.get(), 1, s.top.constData(), int(s.top.size()), SQLITE_STATIC);
        sqlite3_bind_int64(st.get(), 2, s.maxRowid);
        if (sqlite3_step(st.get()) != SQLITE_ROW)
            return Check::ReadWhole;
        added = sqlite3_column_int64(st.get(), 0);
        newMaxRowid = sqlite3_column_int64(st.get(), 1);
        notNewer = sqlite3_column_int64(st.get(), 2);
        times = sqlite3_column_int64(st.get(), 3);
        notText = sqlite3_column_int64(st.get(), 4);
    }
    // Every record held is still there, and the others are all past the last one.
    if (count != s.count + added)
        return Check::ReadWhole;
    if (added == 0)
        return Check::Same;
    // Equal times come in the table's order from a sort, in both the whole query and the
    // query of the added records; through an index they might not.
    if (s.indexed && times != added)
        return Check::ReadWhole;
    // Records older than the newest held (a clock set back) are placed among the rows
    // when their times compare as the rows' do.
    const bool older = notNewer != 0;
    if (older && (!s.placeable || notText != 0))
        return Check::ReadWhole;

    LogRows fresh;
    LogRowReader reader(m_query.columns, m_query.eventColumn, s.timeIndex);
    {
        const SqliteStatement st = prepareStatement(
            m_db.get(), QStringLiteral("select * from %1 where rowid > ?1 order by %2 desc").arg(table, time));
        if (!st)
            return Check::ReadWhole;
        sqlite3_bind_int64(st.get(), 1, s.maxRowid);
        if (!reader.readAll(st.get(), &fresh) || fresh.size() != added || reader.firstKeyType() != SQLITE_TEXT
            || (older && !reader.keysAscii()))
            return Check::ReadWhole;
    }
    if (!recordAt(m_db.get(), table, newMaxRowid, &last))
        return Check::ReadWhole;

    // Newer than every row held, they go on top in their own order. Otherwise each goes
    // after the rows held whose times are not older: the whole read sorts equal times in
    // the table's order, where every added record comes after those held.
    QVector<int> places(fresh.size(), 0);
    if (older) {
        const int t = s.timeIndex;
        LogRows::const_iterator from = rows->cbegin();
        for (int j = 0; j < fresh.size(); ++j) {
            const QString &when = fresh.at(j).at(t);
            from = std::partition_point(from, rows->cend(), [&](const QVector<QString> &row) {
                return !(row.at(t) < when);
            });
            places[j] = int(from - rows->cbegin());
        }
    }
    placeRows(rows, &fresh, places);
    s.count = count;
    s.maxRowid = newMaxRowid;
    s.lastRecord = last;
    if (!older || s.top < reader.firstKey())
        s.top = reader.firstKey();
    s.placeable = s.placeable && reader.keysAscii();
    s.rowsHanded = rows->size();
    ++m_appendReads;
    return Check::Added;
}
