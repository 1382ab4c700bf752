#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A query of the user's, run as given on a database the program only
// reads, its rows fetched a few at a time. Texts here are UTF-8, as the
// databases give them.

namespace orv {

// A value as the database writes it as text; nothing for NULL.
using DatabaseValue = std::optional<std::string>;
using DatabaseRow = std::vector<DatabaseValue>;

class DatabaseQuery {
public:
    virtual ~DatabaseQuery() = default;

    // The names of the result's columns, in order.
    virtual const std::vector<std::string>& columnNames() const = 0;
    // Appends at most `most` further rows; false when none is left or the
    // database failed, which failure() then says.
    [[nodiscard]] virtual bool fetch(std::size_t most, std::vector<DatabaseRow>& rows) = 0;
    // The database's own reason why the rows ended early.
    virtual const std::optional<std::string>& failure() const = 0;
};

struct StartedQuery {
    std::unique_ptr<DatabaseQuery> query;
    std::string failure;  // the database's reason when there is no query
};
}  // namespace orv
