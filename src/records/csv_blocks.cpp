/*
 * Feeds the rows of a CSV file into the record store block by block, holding only a piece of the
 * file and the rows not yet handed on. open has to come first: it passes over the file twice, to
 * judge the format and then to count the rows with a reader set to that format. loadNextBlock then
 * fills the store until it returns false, and rewind starts another copy from the first row.
 */
#include "records/csv_blocks.h"

#include <algorithm>
#include <iterator>

namespace orv {
namespace {

// Bytes read at a time: memory stays the same however long the file is.
constexpr std::size_t PieceBytes = std::size_t{64} * 1024;

}  // namespace

std::optional<std::string> CsvBlocks::open(FormModel& form) {
    CsvFormatJudge judge;
    for (std::uint64_t offset = 0;;) {
        const FileContent piece = files_.readPart(path_, offset, PieceBytes);
        if (!piece.content) return piece.failure;
        if (piece.content->empty()) break;
        judge.read(*piece.content);
        offset += piece.content->size();
    }
    encoding_ = judge.encoding();
    separator_ = judge.separator();
    textStart_ = judge.byteOrderMarkLength();

    rewind();
    std::int64_t rows = 0;
    std::vector<CsvRow> read;
    while (!atEnd_) {
        readPiece(read);
        if (rows == 0 && firstRowNamesFields_ && !read.empty()) takeDesignations(read.front(), form, report_);
        rows += static_cast<std::int64_t>(read.size());
        read.clear();
    }
    if (failure_) return failure_;
    report_.foreignCharacters = reader_->valuesWithForeignCharacters();
    // A header and 40 rows give 41 - 1 = 40 records; an empty file gives 0, not -1.
    recordRows_ = std::max<std::int64_t>(0, rows - (firstRowNamesFields_ ? 1 : 0));
    rewind();
    // Set after rewind, which clears it.
    countingFits_ = true;
    return std::nullopt;
}

void CsvBlocks::rewind() {
    reader_.emplace(encoding_, separator_);
    offset_ = textStart_;
    atEnd_ = false;
    headerSkipped_ = !firstRowNamesFields_;
    pending_.clear();
    countingFits_ = false;
}

bool CsvBlocks::readPiece(std::vector<CsvRow>& rows) {
    const FileContent piece = files_.readPart(path_, offset_, PieceBytes);
    if (!piece.content) {
        failure_ = piece.failure;
        atEnd_ = true;
        return false;
    }
    if (piece.content->empty()) {
        reader_->finish(rows);
        atEnd_ = true;
        return false;
    }
    reader_->read(*piece.content, rows);
    offset_ += piece.content->size();
    return true;
}

bool CsvBlocks::loadNextBlock(RecordStore& store) {
    for (;;) {
        // Tested before the loop can end, so that a header completed only by finish, at the end of
        // the file, is dropped too.
        if (!headerSkipped_ && !pending_.empty()) {
            pending_.erase(pending_.begin());
            headerSkipped_ = true;
        }
        if (pending_.size() >= static_cast<std::size_t>(BlockRows) || atEnd_) break;
        readPiece(pending_);
    }
    if (pending_.empty()) {
        // Fits are counted over the first copy only.
        countingFits_ = false;
        return false;
    }
    // One piece can complete more rows than a block takes; the rest stay pending for the next
    // call.
    const auto blockEnd = pending_.begin() + std::min<std::ptrdiff_t>(BlockRows, std::ssize(pending_));
    const std::vector<CsvRow> block(std::make_move_iterator(pending_.begin()), std::make_move_iterator(blockEnd));
    pending_.erase(pending_.begin(), blockEnd);
    FitReport ignored;
    putBlock(block, store, countingFits_ ? report_ : ignored);
    return true;
}

}  // namespace orv
