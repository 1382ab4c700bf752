/*
 * Reads the journal forward in layers. readPiece loads the next block, readRawLine cuts lines out
 * of the blocks, readLine checks that key and booking lines alternate, and readEntry returns the
 * pairs. The position in the piece and the pending key line carry over between calls, so going
 * back to the start takes a new reader.
 */
#include "ledger/journal_reader.h"

#include <algorithm>
#include <utility>

namespace orv {
namespace {

// Bytes read at a time: memory stays the same however long the journal is.
constexpr std::size_t PieceBytes = std::size_t{64} * 1024;

// A booking made without key fields has an empty key line.
bool isKeyLine(const std::string& line) { return line.empty() || line.front() == ' '; }

}  // namespace

std::optional<std::string> JournalReader::open() {
    // The piece stays loaded for the reading that follows, so a second call would skip its
    // contents. An empty file is no failure.
    if (!readPiece() && failure_) return failure_;
    return std::nullopt;
}

bool JournalReader::readPiece() {
    if (atEnd_) return false;
    FileContent piece = files_.readPart(path_, offset_, PieceBytes);
    if (!piece.content) failure_ = std::move(piece.failure);
    if (!piece.content || piece.content->empty()) {
        atEnd_ = true;
        return false;
    }
    piece_ = std::move(*piece.content);
    position_ = 0;
    offset_ += piece_.size();
    return true;
}

bool JournalReader::readRawLine(std::string& line) {
    line.clear();
    // One byte more than is kept: a CR that ends the line is dropped.
    const std::size_t room = keptBytes_ + 1;
    // Counts the whole line, while the kept text may be shorter.
    std::uint64_t length = 0;
    char lastByte = 0;
    bool endedByLineFeed = false;
    for (;;) {
        if (position_ == piece_.size() && !readPiece()) {
            // A failed read drops the partial line. Length 0 at the end means the file closed with
            // a line feed, which starts no further line.
            if (failure_ || length == 0) return false;
            break;  // a last line without its end
        }
        const std::size_t lineFeed = piece_.find('\n', position_);
        const std::size_t end = lineFeed == std::string::npos ? piece_.size() : lineFeed;
        if (end > position_) {
            if (line.size() < room) line.append(piece_, position_, std::min(end - position_, room - line.size()));
            length += end - position_;
            // Remembered across pieces, as a CR may end one piece and its line feed begin the
            // next.
            lastByte = piece_[end - 1];
        }
        if (lineFeed == std::string::npos) {
            position_ = end;
            continue;
        }
        position_ = lineFeed + 1;
        endedByLineFeed = true;
        break;
    }
    // Only a line held whole still has its CR at the end: with 5 bytes kept, "abcde" and CR fill
    // the room of 6.
    if (endedByLineFeed && lastByte == '\r' && line.size() == length) line.pop_back();
    if (line.size() > keptBytes_) line.resize(keptBytes_);
    ++linesRead_;
    return true;
}

bool JournalReader::readLine(std::string& line) {
    if (!readRawLine(line)) {
        // After a failed read the key line is not judged, as its booking may lie in the unread
        // part.
        if (!failure_ && pendingKeyLine_ != 0) noteDamage(pendingKeyLine_);
        pendingKeyLine_ = 0;
        return false;
    }
    if (isKeyLine(line)) {
        if (pendingKeyLine_ != 0) noteDamage(pendingKeyLine_);
        pendingKeyLine_ = linesRead_;
    } else {
        if (pendingKeyLine_ == 0) noteDamage(linesRead_);
        pendingKeyLine_ = 0;
    }
    return true;
}

bool JournalReader::readEntry(std::string& key, std::string& booking) {
    bool keyRead = false;
    for (std::string line; readLine(line);) {
        if (isKeyLine(line)) {
            // A later key line replaces an earlier one, so a booking is paired with the nearest
            // key before it.
            key = std::move(line);
            keyRead = true;
        } else if (keyRead) {
            booking = std::move(line);
            return true;
        }
    }
    return false;
}

void JournalReader::noteDamage(std::uint64_t line) {
    if (firstDamagedLine_ == 0) firstDamagedLine_ = line;
}

}  // namespace orv
