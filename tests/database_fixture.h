#pragma once

#include <cstdlib>
#include <string>

#include "temporary_folder.h"

namespace orv::testing {

// A SQLite database file made by the sqlite3 program from statements.
inline bool makeSqliteFile(const std::string& path, const std::string& statements) {
    writeFile("make.sql", statements);
    return std::system(("sqlite3 -bail " + path + " <make.sql").c_str()) == 0;
}

// Customers 1..count: a name, a town with an umlaut or none (NULL every
// third row), a whole number and a decimal one.
inline std::string customerTable(int count) {
    return "CREATE TABLE kunden (nr INTEGER, name TEXT, ort TEXT, betrag REAL);\n"
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(count) +
           ")\n"
           "INSERT INTO kunden SELECT i, 'Name ' || i, CASE i % 3 WHEN 0 THEN NULL ELSE 'Köln ' || i END, "
           "i / 4.0 FROM n;\n";
}

}  // namespace orv::testing
