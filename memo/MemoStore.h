#pragma once

#include <QHash>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// One row of the memo table `user`.
struct MemoRow
{
    QString UserId;
    QString Name; // the viewer's name when first met
    QString Real; // the name the user gave the viewer
    QString Mode; // the category
};

// The viewer memo database over SQLite's C API: the table `user` (UserId, Name, Real, Mode) in a
// file that must exist. The file is opened read-write and never created; the table is never created
// either, but an index on UserId is added to it so that lookups stay quick however many viewers it
// holds. Statements are prepared once per connection with bound parameters and reset after each
// use. Every failure raises AppError with SQLite's message.
//
// The memo is never written without SQLite's journal beside it, which a cut commit needs to be
// undone: where its folder lets no file be created (or the file is read-only) the memo is opened
// read-only. Then its rows are read once per opening, insert() stores nothing and update() raises
// AppError saying why.
class MemoStore
{
public:
    explicit MemoStore(QString path);
    ~MemoStore();
    MemoStore(const MemoStore &) = delete;
    MemoStore &operator=(const MemoStore &) = delete;

    const QString &path() const { return m_path; }
    bool isOpen() const { return m_db != nullptr; }
    // Opened read-only (see above); false until the file is opened.
    bool readOnly() const { return m_db != nullptr && m_readOnly; }
    // Why changes to a read-only memo are not saved, naming the file and the setting for another place.
    QString readOnlyMessage() const;

    // The first row stored for the id (in insertion order), if any. Opens the file when needed.
    std::optional<MemoRow> find(const QString &userId);
    // A new row: Name = Real = name, Mode = mode.
    void insert(const QString &userId, const QString &name, const QString &mode);
    // Sets Real and Mode of every row of the id; adds a row (Name left empty) when there is none.
    void update(const QString &userId, const QString &real, const QString &mode);

    // Inserts until commit() go into one transaction; rollback() drops them. Without an open
    // transaction both do nothing.
    void begin();
    void commit();
    void rollback();

    // Releases the file; the next operation opens it again.
    void close();

private:
    struct Statement;
    void open();
    sqlite3_stmt *prepare(std::unique_ptr<Statement> &slot, const char *sql);
    void exec(const char *sql);
    // One write with the texts bound to ?1, ?2, ... in turn.
    void write(std::unique_ptr<Statement> &slot, const char *sql, std::initializer_list<QString> texts);
    [[noreturn]] void fail(const QString &what) const;
    // Read-only: every row, the first of each id, read once per opening.
    const MemoRow *firstRowOf(const QString &userId);

    QString m_path;
    sqlite3 *m_db = nullptr;
    bool m_inTransaction = false;
    bool m_readOnly = false;
    std::optional<QHash<QString, MemoRow>> m_rows;
    std::unique_ptr<Statement> m_find;
    std::unique_ptr<Statement> m_insert;
    std::unique_ptr<Statement> m_update;
    std::unique_ptr<Statement> m_add;
};
