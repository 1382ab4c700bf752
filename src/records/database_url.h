#pragma once

#include <optional>
#include <string>

#include "records/database_query.h"

// A database by its URL: SQLite, named "sqlite:PATH", or PostgreSQL, named
// by a connection URI ("postgresql://user@host:port/db?..."). The password
// comes from the database client's own places (PGPASSWORD, ~/.pgpass),
// never from the URL. Texts here are UTF-8.

namespace orv {

// Connects and starts the query; the first rows may already be on their
// way.
[[nodiscard]] StartedQuery startDatabaseQuery(const std::string& url, const std::string& sql);

// The URL as it may be shown: without a password in it.
std::string shownDatabase(const std::string& url);
// The reason to refuse a URL before connecting (an unknown kind, a
// password written into it); nothing when it can be tried.
std::optional<std::string> refusedDatabaseUrl(const std::string& url);
// The file of a SQLite URL, which the run reads like any input; nothing
// for a database on a server.
std::optional<std::string> databaseFileOf(const std::string& url);

}  // namespace orv
