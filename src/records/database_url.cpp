#include "records/database_url.h"

#include <algorithm>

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

// The URI without its "password=..." parameters.
std::string withoutPasswordParameter(const std::string& uri) {
    const auto query = uri.find('?');
    if (query == std::string::npos) return uri;
    std::string kept;
    for (auto start = query + 1; start <= uri.size();) {
        const auto end = std::min(uri.find('&', start), uri.size());
        const std::string parameter = uri.substr(start, end - start);
        if (!parameter.starts_with("password=")) kept += (kept.empty() ? "" : "&") + parameter;
        start = end + 1;
    }
    return uri.substr(0, query) + (kept.empty() ? "" : "?" + kept);
}

}  // namespace

std::optional<std::string> refusedDatabaseUrl(const std::string& url) {
    if (url.starts_with(SqlitePrefix)) {
        if (url.size() == SqlitePrefix.size()) return trUtf8(u8"Nach sqlite: fehlt der Pfad der Datenbankdatei.");
        return std::nullopt;
    }
    if (!isPostgres(url))
        return trUtf8(u8"Die Adresse der Datenbank beginnt weder mit sqlite: noch mit postgresql://.");
    if (uriHoldsPassword(url)) {
        return trUtf8(
            u8"Das Passwort gehört nicht in die Adresse der Datenbank; es wird aus PGPASSWORD oder ~/.pgpass gelesen.");
    }
    return std::nullopt;
}

StartedQuery startDatabaseQuery(const std::string& url, const std::string& sql) {
    if (auto refused = refusedDatabaseUrl(url)) return {nullptr, std::move(*refused)};
    if (url.starts_with(SqlitePrefix)) return startSqliteQuery(url.substr(SqlitePrefix.size()), sql);
    return startPostgresQuery(url, sql);
}

std::string shownDatabase(const std::string& url) {
    if (!isPostgres(url)) return url;
    std::string shown = withoutPasswordParameter(url);
    // "user:password@" of the authority.
    const auto authority = shown.find("//") + 2;
    const auto authorityEnd = std::min(shown.find_first_of("/?", authority), shown.size());
    const auto at = shown.rfind('@', authorityEnd);
    if (at != std::string::npos && at >= authority) {
        const auto colon = shown.find(':', authority);
        if (colon < at) shown.erase(colon, at - colon);
    }
    return shown;
}

}  // namespace orv
