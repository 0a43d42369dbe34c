#include "MemoFiles.h"

#include <sqlite3.h>

void writeMemoFile(const QString &path, int count, const std::function<SeedRow(int)> &row)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "CREATE TABLE user (UserId TEXT, Name TEXT, Real TEXT, Mode TEXT); BEGIN", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO user VALUES (?1, ?2, ?3, '知り合い')", -1, &st, nullptr);
    for (int i = 0; i < count; ++i) {
        const SeedRow r = row(i);
        const QByteArray texts[] = {r.userId.toUtf8(), r.name.toUtf8(), r.real.toUtf8()};
        for (int c = 0; c < 3; ++c)
            sqlite3_bind_text(st, c + 1, texts[c].constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
