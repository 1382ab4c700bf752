#pragma once

#include "records/database_query.h"

// A query on a SQLite database file, opened read-only: the file is never
// made, and a statement that would write is refused before it runs.

namespace orv {

[[nodiscard]] StartedQuery startSqliteQuery(const std::string& path, const std::string& sql);

}  // namespace orv
