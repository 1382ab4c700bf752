#include "records/sqlite_query.h"

#include "text/translate.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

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

bool onlyBlanks(const char* text) {
    return std::all_of(text, text + std::char_traits<char>::length(text),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0 || c == ';'; });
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
    sqlite3* opened = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file stays missing; no URI is
    // read from the name, so a "?" in it is part of the file's name.
    const int status = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    Database database(opened);
    if (status != SQLITE_OK) {
        return {nullptr, database ? sqlite3_errmsg(database.get()) : sqlite3_errstr(status)};
    }
    sqlite3_extended_result_codes(database.get(), 1);
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    const int prepare = sqlite3_prepare_v2(database.get(), sql.c_str(), static_cast<int>(sql.size()), &prepared, &rest);
    Statement statement(prepared);
    if (prepare != SQLITE_OK) return {nullptr, sqlite3_errmsg(database.get())};
    if (!statement) return {nullptr, trUtf8(u8"Die Abfrage enthält keine Anweisung.")};
    if (rest && !onlyBlanks(rest)) return {nullptr, trUtf8(u8"Die Abfrage enthält mehr als eine Anweisung.")};
    if (!sqlite3_stmt_readonly(statement.get()))
        return {nullptr, trUtf8(u8"Die Anweisung würde die Datenbank ändern.")};
    return {std::make_unique<SqliteQuery>(std::move(database), std::move(statement)), ""};
}

}  // namespace orv
