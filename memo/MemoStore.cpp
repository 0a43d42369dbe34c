#include "memo/MemoStore.h"

#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

struct MemoStore::Statement
{
    sqlite3_stmt *stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

namespace {
// Clears a statement's bindings and state on every path out of one use.
class StatementUse
{
public:
    explicit StatementUse(sqlite3_stmt *stmt) : m_stmt(stmt) {}
    ~StatementUse()
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    StatementUse(const StatementUse &) = delete;
    StatementUse &operator=(const StatementUse &) = delete;

private:
    sqlite3_stmt *m_stmt;
};

void bindText(sqlite3_stmt *stmt, int index, const QString &text)
{
    sqlite3_bind_text16(stmt, index, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt *stmt, int col)
{
    const void *p = sqlite3_column_text16(stmt, col);
    if (!p)
        return QString();
    return QString::fromUtf16(static_cast<const char16_t *>(p), sqlite3_column_bytes16(stmt, col) / 2);
}

MemoRow rowAt(sqlite3_stmt *stmt)
{
    return MemoRow{columnText(stmt, 0), columnText(stmt, 1), columnText(stmt, 2), columnText(stmt, 3)};
}

// SQLite makes its journal beside the database; this process (its effective user) must be able to
// create a file in that folder.
bool folderTakesNewFiles(const QString &file)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// The file is an SQLite database in WAL mode (its header's read and write versions are 2) and has
// no shared-memory and WAL files beside it to read it through.
bool walWithoutSharedMemory(const QString &file)
{
    QFile db(file);
    if (!db.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = db.read(20);
    const bool wal = header.size() == 20 && header.startsWith("SQLite format 3") && header[18] == 2 && header[19] == 2;
    return wal &&
           !(QFileInfo::exists(file + QStringLiteral("-shm")) && QFileInfo::exists(file + QStringLiteral("-wal")));
}
} // namespace

MemoStore::MemoStore(QString path) : m_path(std::move(path)) {}

MemoStore::~MemoStore()
{
    close();
}

void MemoStore::fail(const QString &what) const
{
    QString message = QStringLiteral("メモデータベース %1: %2").arg(m_path, what);
    if (m_db)
        message += QStringLiteral(" (%1)").arg(QString::fromUtf8(sqlite3_errmsg(m_db)));
    throw AppError(message);
}

void MemoStore::open()
{
    if (m_db)
        return;
    // Without create: a file that has gone is an error, never a new empty database. Without a
    // journal on disk a cut commit would leave the file malformed, so no journal: no writing.
    const QString file = QFileInfo(m_path).absoluteFilePath();
    const bool journalImpossible = !folderTakesNewFiles(file);
    // A WAL memo is read through its shared-memory file, which SQLite makes beside it. Where none
    // exists and none can be made, the file is read as it stands (immutable): whatever the last
    // writer left in a WAL file is not seen then, but the memo reads.
    const bool immutable = journalImpossible && walWithoutSharedMemory(file);
    const QByteArray name = immutable ? QUrl::fromLocalFile(file).toEncoded() + "?immutable=1" : file.toUtf8();
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &db,
                                   (journalImpossible ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                                       SQLITE_OPEN_NOMUTEX | (immutable ? SQLITE_OPEN_URI : 0),
                                   nullptr);
    if (rc != SQLITE_OK) {
        const QString why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        throw AppError(QStringLiteral("メモデータベース %1 を開けません (%2)").arg(m_path, why));
    }
    sqlite3_busy_timeout(db, 2000);
    m_db = db;
    m_readOnly = journalImpossible || sqlite3_db_readonly(m_db, "main") == 1;
    // Lookups by UserId would otherwise scan the whole table. Any reader of the table keeps working
    // with the index; a missing table is left for the lookup to report.
    if (!m_readOnly)
        sqlite3_exec(m_db, "CREATE INDEX IF NOT EXISTS lanternwick_user_UserId ON user (UserId)", nullptr, nullptr,
                     nullptr);
}

QString MemoStore::readOnlyMessage() const
{
    return QStringLiteral("メモデータベース %1 には書き込めないため、メモの変更は保存されません"
                          "（フォルダーに新しいファイルを作れないか、ファイルが読み取り専用です）。"
                          "実行ファイルの INI ファイルの [SQlite3] DB で別の場所を指定できます。")
        .arg(QDir::toNativeSeparators(m_path));
}

void MemoStore::close()
{
    if (m_inTransaction && m_db)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_inTransaction = false;
    m_readOnly = false;
    m_rows.reset();
    m_find.reset();
    m_insert.reset();
    m_update.reset();
    m_add.reset();
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

sqlite3_stmt *MemoStore::prepare(std::unique_ptr<Statement> &slot, const char *sql)
{
    open();
    if (slot)
        return slot->stmt;
    auto s = std::make_unique<Statement>();
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s->stmt, nullptr) != SQLITE_OK)
        fail(QStringLiteral("SQL を準備できません"));
    slot = std::move(s);
    return slot->stmt;
}

void MemoStore::exec(const char *sql)
{
    open();
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QString::fromLatin1(sql));
}

const MemoRow *MemoStore::firstRowOf(const QString &userId)
{
    if (!m_rows) {
        // No index can be added to a read-only file: one pass over the table serves every lookup.
        Statement all;
        if (sqlite3_prepare_v2(m_db, "SELECT UserId, Name, Real, Mode FROM user ORDER BY rowid", -1, &all.stmt,
                               nullptr) != SQLITE_OK)
            fail(QStringLiteral("SQL を準備できません"));
        QHash<QString, MemoRow> rows;
        int rc;
        while ((rc = sqlite3_step(all.stmt)) == SQLITE_ROW) {
            MemoRow row = rowAt(all.stmt);
            if (!rows.contains(row.UserId))
                rows.insert(row.UserId, std::move(row));
        }
        if (rc != SQLITE_DONE)
            fail(QStringLiteral("読み出しに失敗しました"));
        m_rows = std::move(rows);
    }
    const auto it = m_rows->constFind(userId);
    return it == m_rows->cend() ? nullptr : &*it;
}

std::optional<MemoRow> MemoStore::find(const QString &userId)
{
    open();
    if (m_readOnly) {
        const MemoRow *row = firstRowOf(userId);
        return row ? std::optional<MemoRow>(*row) : std::nullopt;
    }
    // rowid order makes the first of several rows of one id the same on every run.
    sqlite3_stmt *stmt =
        prepare(m_find, "SELECT UserId, Name, Real, Mode FROM user WHERE UserId = ?1 ORDER BY rowid LIMIT 1");
    StatementUse use(stmt);
    bindText(stmt, 1, userId);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE)
        return std::nullopt;
    if (rc != SQLITE_ROW)
        fail(QStringLiteral("読み出しに失敗しました"));
    return rowAt(stmt);
}

void MemoStore::write(std::unique_ptr<Statement> &slot, const char *sql, std::initializer_list<QString> texts)
{
    sqlite3_stmt *stmt = prepare(slot, sql);
    StatementUse use(stmt);
    int index = 0;
    for (const QString &text : texts)
        bindText(stmt, ++index, text);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        fail(QStringLiteral("書き込みに失敗しました"));
}

void MemoStore::insert(const QString &userId, const QString &name, const QString &mode)
{
    open();
    if (m_readOnly)
        return;
    write(m_insert, "INSERT INTO user (UserId, Name, Real, Mode) VALUES (?1, ?2, ?2, ?3)", {userId, name, mode});
}

void MemoStore::update(const QString &userId, const QString &real, const QString &mode)
{
    open();
    if (m_readOnly)
        throw AppError(readOnlyMessage());
    write(m_update, "UPDATE user SET Real = ?2, Mode = ?3 WHERE UserId = ?1", {userId, real, mode});
    if (sqlite3_changes(m_db) > 0)
        return;
    // No row yet: a new one, its first-seen name left unset.
    write(m_add, "INSERT INTO user (UserId, Real, Mode) VALUES (?1, ?2, ?3)", {userId, real, mode});
}

void MemoStore::begin()
{
    if (m_inTransaction)
        return;
    exec("BEGIN");
    m_inTransaction = true;
}

void MemoStore::commit()
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        fail(QStringLiteral("書き込みに失敗しました"));
    }
}

void MemoStore::rollback()
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}
