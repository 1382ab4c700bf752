#include "records/sqlite_query.h"

#include "text/translate.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <string_view>

#include "platform/regular_file.h"
#include "text/codepage.h"

namespace orv {
namespace {

struct CloseDatabase {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
struct FinishStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

constexpr std::string_view UriScheme = "file:";
// How long a read waits for another program's write to end before it
// gives up on the lock.
constexpr int LockWaitMilliseconds = 5000;

// Whether SQL text after the first statement holds another: blanks,
// semicolons and comments are none.
bool holdsStatement(sqlite3* database, const char* rest) {
    while (rest && *rest) {
        sqlite3_stmt* prepared = nullptr;
        const char* after = nullptr;
        const int prepare = sqlite3_prepare_v2(database, rest, -1, &prepared, &after);
        const Statement statement(prepared);
        if (prepare != SQLITE_OK || statement || after == rest) return true;
        rest = after;
    }
    return false;
}

class SqliteQuery : public DatabaseQuery {
public:
    SqliteQuery(Database database, Statement statement)
        : database_(std::move(database)), statement_(std::move(statement)) {
        const int columns = sqlite3_column_count(statement_.get());
        for (int c = 0; c < columns; ++c) names_.emplace_back(sqlite3_column_name(statement_.get(), c));
    }

    const std::vector<std::string>& columnNames() const override { return names_; }
    const std::optional<std::string>& failure() const override { return failure_; }

    bool fetch(std::size_t most, std::vector<DatabaseRow>& rows) override {
        std::size_t fetched = 0;
        while (fetched < most && !done_) {
            const int step = sqlite3_step(statement_.get());
            if (step == SQLITE_ROW) {
                rows.push_back(currentRow());
                ++fetched;
                continue;
            }
            if (step != SQLITE_DONE) failure_ = sqlite3_errmsg(database_.get());
            done_ = true;
        }
        return fetched > 0;
    }

private:
    DatabaseRow currentRow() const {
        sqlite3_stmt* statement = statement_.get();
        DatabaseRow row(names_.size());
        for (std::size_t c = 0; c < names_.size(); ++c) {
            const int column = static_cast<int>(c);
            if (sqlite3_column_type(statement, column) == SQLITE_NULL) continue;
            // Numbers as SQLite writes them as text.
            const auto* text = sqlite3_column_text(statement, column);
            const int bytes = sqlite3_column_bytes(statement, column);
            row[c].emplace(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
        }
        return row;
    }

    Database database_;
    Statement statement_;
    std::vector<std::string> names_;
    std::optional<std::string> failure_;
    bool done_ = false;
};

}  // namespace

StartedQuery startSqliteQuery(const std::string& path, const std::string& sql) {
    // SQLite would wait in opening a pipe for a writer; a missing file is
    // left to SQLite's own reason.
    if (struct stat info{}; ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return {nullptr, cp1252ToUtf8(notRegularReason(info.st_mode))};
    }
    sqlite3* opened = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file stays missing. SQLite may be
    // built to read a name beginning with "file:" as a URI (Debian's is);
    // "./" keeps it a name, so a "?" in it is part of the file's name.
    const std::string name = path.starts_with(UriScheme) ? "./" + path : path;
    const int status = sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    Database database(opened);
    if (status != SQLITE_OK) {
        return {nullptr, database ? sqlite3_errmsg(database.get()) : sqlite3_errstr(status)};
    }
    sqlite3_extended_result_codes(database.get(), 1);
    sqlite3_busy_timeout(database.get(), LockWaitMilliseconds);
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    const int prepare = sqlite3_prepare_v2(database.get(), sql.c_str(), static_cast<int>(sql.size()), &prepared, &rest);
    Statement statement(prepared);
    if (prepare != SQLITE_OK) return {nullptr, sqlite3_errmsg(database.get())};
    if (!statement) return {nullptr, trUtf8(u8"Die Abfrage enthält keine Anweisung.")};
    if (holdsStatement(database.get(), rest))
        return {nullptr, trUtf8(u8"Die Abfrage enthält mehr als eine Anweisung.")};
    if (!sqlite3_stmt_readonly(statement.get()))
        return {nullptr, trUtf8(u8"Die Anweisung würde die Datenbank ändern.")};
    return {std::make_unique<SqliteQuery>(std::move(database), std::move(statement)), ""};
}

}  // namespace orv
