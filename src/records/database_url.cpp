/*
 * Sorts a database URL by its prefix and hands the query to the SQLite or the PostgreSQL side.
 * startDatabaseQuery asks refusedDatabaseUrl first, so a refused URL starts no query and its
 * reason comes back in place of one. Passwords are looked for both through libpq's parsing and in
 * the raw text; shownDatabase works on the text alone. Nothing is kept between calls.
 */
#include "records/database_url.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "records/postgres_query.h"
#include "records/sqlite_query.h"
#include "text/translate.h"

namespace orv {
namespace {

constexpr std::string_view SqlitePrefix = "sqlite:";
constexpr std::string_view PostgresSchemes[] = {"postgresql://", "postgres://"};

bool isPostgres(const std::string& url) {
    for (const std::string_view scheme : PostgresSchemes) {
        if (url.starts_with(scheme)) return true;
    }
    return false;
}

constexpr std::string_view PasswordParameter = "password=";

// The URI without its "password=..." parameters.
std::string withoutPasswordParameter(const std::string& uri) {
    const auto query = uri.find('?');
    if (query == std::string::npos) return uri;
    std::string kept;
    for (auto start = query + 1; start <= uri.size();) {
        // The last parameter has no '&' after it: npos becomes the text's size, and start then
        // passes that size, which ends the loop.
        const auto end = std::min(uri.find('&', start), uri.size());
        const std::string parameter = uri.substr(start, end - start);
        if (!parameter.starts_with(PasswordParameter)) kept += (kept.empty() ? "" : "&") + parameter;
        start = end + 1;
    }
    // "?password=x&a=b" becomes "?a=b"; when nothing is kept, the '?' goes as well.
    return uri.substr(0, query) + (kept.empty() ? "" : "?" + kept);
}

// Where the ":password" of the authority's "user:password@" stands.
std::optional<std::pair<std::size_t, std::size_t>> authorityPassword(const std::string& uri) {
    const auto authority = uri.find("//") + 2;
    const auto authorityEnd = std::min(uri.find_first_of("/?", authority), uri.size());
    const auto at = uri.rfind('@', authorityEnd);
    if (at == std::string::npos || at < authority) return std::nullopt;
    const auto colon = uri.find(':', authority);
    // A colon after the '@', such as the port's, is no password's; npos, for no colon, is greater
    // than any position and ends here too.
    if (colon >= at) return std::nullopt;
    return std::pair{colon, at};
}

// A password as the URI's text writes it, whether libpq can read the URI
// or not.
bool writesPassword(const std::string& uri) {
    if (authorityPassword(uri)) return true;
    const auto query = uri.find('?');
    // Goes from the '?' to each '&' in turn; without a '?' the loop does not run.
    for (auto start = query; start != std::string::npos; start = uri.find('&', start + 1)) {
        if (std::string_view(uri).substr(start + 1).starts_with(PasswordParameter)) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> refusedDatabaseUrl(const std::string& url) {
    if (url.starts_with(SqlitePrefix)) {
        if (url.size() == SqlitePrefix.size()) return trUtf8(u8"Nach sqlite: fehlt der Pfad der Datenbankdatei.");
        return std::nullopt;
    }
    if (!isPostgres(url))
        return trUtf8(u8"Die Adresse der Datenbank beginnt weder mit sqlite: noch mit postgresql://.");
    // Also read as text: a URI libpq cannot read may still hold one, which
    // libpq's reason would quote.
    if (uriHoldsPassword(url) || writesPassword(url)) {
        return trUtf8(
            u8"Das Passwort gehört nicht in die Adresse der Datenbank; es wird aus PGPASSWORD oder ~/.pgpass gelesen.");
    }
    return std::nullopt;
}

std::optional<std::string> databaseFileOf(const std::string& url) {
    if (!url.starts_with(SqlitePrefix) || url.size() == SqlitePrefix.size()) return std::nullopt;
    return url.substr(SqlitePrefix.size());
}

StartedQuery startDatabaseQuery(const std::string& url, const std::string& sql) {
    if (auto refused = refusedDatabaseUrl(url)) return {nullptr, std::move(*refused)};
    // Empty paths and unknown kinds were refused above, so no file here means PostgreSQL.
    if (const auto file = databaseFileOf(url)) return startSqliteQuery(*file, sql);
    return startPostgresQuery(url, sql);
}

std::string shownDatabase(const std::string& url) {
    if (!isPostgres(url)) return url;
    // The parameters go first, because the positions found next must fit the shortened text they
    // are erased from. The '@' stays: "ann:pw@host" becomes "ann@host".
    std::string shown = withoutPasswordParameter(url);
    if (const auto password = authorityPassword(shown)) {
        shown.erase(password->first, password->second - password->first);
    }
    return shown;
}

}  // namespace orv
