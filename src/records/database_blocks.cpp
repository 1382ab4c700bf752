/*
 * Feeds query results to a mail merge block by block, converting each value from UTF-8 to the
 * program's code page. open starts the query and takes the column names; loadNextBlock then fills
 * the store until it returns false, and rewind starts the query afresh for another copy. False can
 * mean the end or a lost query, which failure tells apart.
 */
#include "records/database_blocks.h"

#include "platform/dialog_ui.h"
#include "records/csv_characters.h"
#include "records/database_url.h"
#include "text/codepage.h"
#include "text/utf8.h"

namespace orv {
// foreign is set but never cleared, so the caller starts it at false.
std::string programText(std::string_view utf8, bool& foreign) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t position = 0; position < utf8.size();) {
        const std::optional<char32_t> character = decodeUtf8(utf8, position);
        // Steps over a single byte after a failed decode; without this the loop would never end.
        if (!character) ++position;
        const std::optional<unsigned char> byte = character ? unicodeToCp1252(*character) : std::nullopt;
        // A NUL byte (SQLite text may hold one) would end the value in the files.
        if (!byte || *byte == '\0') {
            foreign = true;
            text += ForeignCharacter;
        } else if (*byte == '\r') {
            // position is already past the "\r". In "a\r\nb" the "\r" is dropped and the "\n"
            // follows by itself; in "a\rb" it becomes "\n".
            if (position >= utf8.size() || utf8[position] != '\n') text += '\n';
        } else {
            text += static_cast<char>(*byte);
        }
    }
    return text;
}

std::string programText(std::string_view utf8) {
    bool foreign = false;
    return programText(utf8, foreign);
}

CsvRow recordRowOf(const DatabaseRow& values, int& valuesWithForeignCharacters) {
    CsvRow row;
    for (std::size_t c = 0; c < values.size(); ++c) {
        if (c >= EditableFieldCount) {
            // Only values that hold something count as left out; NULL and empty ones lose nothing.
            if (values[c] && !values[c]->empty()) ++row.valuesLeftOut;
            continue;
        }
        bool foreign = false;
        std::string value = values[c] ? programText(*values[c], foreign) : std::string();
        if (foreign) ++valuesWithForeignCharacters;
        // Counted before the cut, so a break in the part cut off counts too. The breaks themselves
        // stay in the value until putRow replaces them.
        if (value.find('\n') != std::string::npos) ++row.valuesWithLineBreaks;
        // Cutting after the conversion is exact, since each character is now one byte: 300
        // characters become 254 and count once.
        if (value.size() > static_cast<std::size_t>(ControlTextLimit)) {
            value.resize(ControlTextLimit);
            ++row.valuesCut;
        }
        row.values.push_back(std::move(value));
    }
    return row;
}

bool DatabaseBlocks::start() {
    StartedQuery started = startDatabaseQuery(url_, sql_);
    query_ = std::move(started.query);
    if (!query_) failure_ = programText(started.failure);
    return query_ != nullptr;
}

std::optional<std::string> DatabaseBlocks::open(FormModel& form) {
    if (!start()) return failure_;
    DatabaseRow names;
    for (const std::string& name : query_->columnNames()) names.emplace_back(name);
    // The names are no values: what of them does not fit is not counted.
    FitReport ignored;
    takeDesignations(recordRowOf(names, ignored.foreignCharacters), form, ignored);
    return std::nullopt;
}

// Later copies bring the same values again, so counting stops here. A failed start shows as false
// from the next loadNextBlock, with failure_ set.
void DatabaseBlocks::rewind() {
    countingFits_ = false;
    static_cast<void>(start());
}

bool DatabaseBlocks::loadNextBlock(RecordStore& store) {
    if (!query_) return false;
    std::vector<DatabaseRow> fetched;
    fetched.reserve(BlockRows);
    const bool any = query_->fetch(BlockRows, fetched);
    if (const auto& lost = query_->failure()) {
        failure_ = programText(*lost);
        // The rows fetched with the failure are dropped, and without a query every further call
        // returns false at once.
        query_.reset();
        return false;
    }
    if (!any) return false;
    FitReport ignored;
    FitReport& report = countingFits_ ? report_ : ignored;
    std::vector<CsvRow> rows;
    rows.reserve(fetched.size());
    for (const DatabaseRow& values : fetched) rows.push_back(recordRowOf(values, report.foreignCharacters));
    putBlock(rows, store, report);
    return true;
}

}  // namespace orv
