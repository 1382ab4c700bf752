#pragma once

#include "records/database_query.h"

// A query on a PostgreSQL server, the connection URI read as libpq reads
// it. The session is read-only, and the rows come one by one as the server
// sends them, so memory stays the same however many there are.

namespace orv {

[[nodiscard]] StartedQuery startPostgresQuery(const std::string& uri, const std::string& sql);

// Whether the URI gives a password, which belongs in libpq's own places.
[[nodiscard]] bool uriHoldsPassword(const std::string& uri);

}  // namespace orv
