#include "records/postgres_query.h"

#include "text/translate.h"

#include <libpq-fe.h>

#include <array>
#include <cstring>

namespace orv {
namespace {

// Every statement of the session runs in a read-only transaction, so the
// server refuses whatever would write, whatever the query says.
constexpr char ReadOnlySession[] = " -c default_transaction_read_only=on";
// The query runs inside a transaction block of its own: a DO block or a
// procedure cannot end it there, so none can begin a writing one.
constexpr char ReadOnlyBlock[] = "BEGIN READ ONLY";
constexpr const char8_t* NoRows = trKey(u8"Die Anweisung gibt keine Zeilen.");

struct CloseConnection {
    void operator()(PGconn* connection) const { PQfinish(connection); }
};
struct ClearResult {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Connection = std::unique_ptr<PGconn, CloseConnection>;
using Result = std::unique_ptr<PGresult, ClearResult>;

// libpq's messages end with a line break and indent their further lines
// with a tab, which a terminal or message box would not show as such.
std::string reasonOf(const char* message) {
    std::string reason = message ? message : "";
    for (auto tab = reason.find("\n\t"); tab != std::string::npos; tab = reason.find("\n\t", tab)) {
        reason.erase(++tab, 1);
    }
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
    return reason;
}

// The value of one connection option as the URI gives it.
std::optional<std::string> uriOption(const std::string& uri, const char* keyword) {
    char* failure = nullptr;
    PQconninfoOption* options = PQconninfoParse(uri.c_str(), &failure);
    if (failure) PQfreemem(failure);
    if (!options) return std::nullopt;
    std::optional<std::string> value;
    for (const PQconninfoOption* option = options; option->keyword; ++option) {
        if (std::strcmp(option->keyword, keyword) == 0 && option->val) value = option->val;
    }
    PQconninfoFree(options);
    return value;
}

class PostgresQuery : public DatabaseQuery {
public:
    explicit PostgresQuery(Connection connection) : connection_(std::move(connection)) {}

    // The first result: the columns, and the first row if there is one;
    // the server's reason when it refused the query.
    std::optional<std::string> start() {
        Result first(PQgetResult(connection_.get()));
        const ExecStatusType status = PQresultStatus(first.get());
        if (status != PGRES_SINGLE_TUPLE && status != PGRES_TUPLES_OK) {
            if (status == PGRES_COMMAND_OK) return trUtf8(NoRows);
            return reasonOf(first ? PQresultErrorMessage(first.get()) : PQerrorMessage(connection_.get()));
        }
        for (int c = 0; c < PQnfields(first.get()); ++c) names_.emplace_back(PQfname(first.get(), c));
        if (status == PGRES_SINGLE_TUPLE) {
            waiting_ = std::move(first);
        } else {
            finish();
        }
        return std::nullopt;
    }

    const std::vector<std::string>& columnNames() const override { return names_; }
    const std::optional<std::string>& failure() const override { return failure_; }

    bool fetch(std::size_t most, std::vector<DatabaseRow>& rows) override {
        std::size_t fetched = 0;
        while (fetched < most && !done_) {
            Result result = waiting_ ? std::move(waiting_) : Result(PQgetResult(connection_.get()));
            const ExecStatusType status = PQresultStatus(result.get());
            if (status == PGRES_SINGLE_TUPLE) {
                rows.push_back(rowOf(*result));
                ++fetched;
                continue;
            }
            if (status != PGRES_TUPLES_OK) {
                failure_ = reasonOf(result ? PQresultErrorMessage(result.get()) : PQerrorMessage(connection_.get()));
            }
            finish();
        }
        return fetched > 0;
    }

private:
    DatabaseRow rowOf(const PGresult& result) const {
        DatabaseRow row(names_.size());
        for (std::size_t c = 0; c < names_.size(); ++c) {
            const int column = static_cast<int>(c);
            if (PQgetisnull(&result, 0, column)) continue;
            row[c].emplace(PQgetvalue(&result, 0, column), static_cast<std::size_t>(PQgetlength(&result, 0, column)));
        }
        return row;
    }

    // The results after the last row are read, so the connection is idle.
    void finish() {
        done_ = true;
        while (Result rest{PQgetResult(connection_.get())}) {
        }
    }

    Connection connection_;
    Result waiting_;
    std::vector<std::string> names_;
    std::optional<std::string> failure_;
    bool done_ = false;
};

}  // namespace

bool uriHoldsPassword(const std::string& uri) { return uriOption(uri, "password").has_value(); }

StartedQuery startPostgresQuery(const std::string& uri, const std::string& sql) {
    const std::string options = uriOption(uri, "options").value_or("") + ReadOnlySession;
    // The URI first: the keywords after it win over what it says.
    const std::array<const char*, 5> keywords = {"dbname", "client_encoding", "options", "fallback_application_name",
                                                 nullptr};
    const std::array<const char*, 5> values = {uri.c_str(), "UTF8", options.c_str(), "orvanti", nullptr};
    Connection connection(PQconnectdbParams(keywords.data(), values.data(), 1));
    if (!connection) return {nullptr, trUtf8(u8"Kein Speicher für die Verbindung.")};
    if (PQstatus(connection.get()) != CONNECTION_OK) return {nullptr, reasonOf(PQerrorMessage(connection.get()))};
    if (const Result begun(PQexec(connection.get(), ReadOnlyBlock)); PQresultStatus(begun.get()) != PGRES_COMMAND_OK) {
        return {nullptr, reasonOf(begun ? PQresultErrorMessage(begun.get()) : PQerrorMessage(connection.get()))};
    }
    // The extended protocol takes one statement only. A statement that
    // gives no rows (COPY to a file, DO, SET) is refused before it runs.
    PGconn* session = connection.get();
    const auto failed = [session](const Result& result, ExecStatusType expected) -> std::optional<std::string> {
        if (PQresultStatus(result.get()) == expected) return std::nullopt;
        return reasonOf(result ? PQresultErrorMessage(result.get()) : PQerrorMessage(session));
    };
    if (auto refused = failed(Result(PQprepare(session, "", sql.c_str(), 0, nullptr)), PGRES_COMMAND_OK)) {
        return {nullptr, std::move(*refused)};
    }
    const Result described(PQdescribePrepared(session, ""));
    if (auto refused = failed(described, PGRES_COMMAND_OK)) return {nullptr, std::move(*refused)};
    if (PQnfields(described.get()) == 0) return {nullptr, trUtf8(NoRows)};
    if (!PQsendQueryPrepared(session, "", 0, nullptr, nullptr, nullptr, 0) || !PQsetSingleRowMode(session)) {
        return {nullptr, reasonOf(PQerrorMessage(connection.get()))};
    }
    auto query = std::make_unique<PostgresQuery>(std::move(connection));
    if (auto refused = query->start()) return {nullptr, std::move(*refused)};
    return {std::move(query), ""};
}

}  // namespace orv
