#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/file_system.h"

// The customer journal read piece by piece, so that a journal of any length
// takes the same memory. An entry is a key line, which is empty or begins
// with a blank, followed by a booking line, which does not: a line that
// belongs to no such entry marks the journal as damaged there, and reading
// goes on with the next key line.

namespace orv {

class JournalReader {
public:
    // Of each line at most keptBytes are kept; the rest is read and passed
    // over.
    JournalReader(const FileSystem& files, std::string path, std::size_t keptBytes)
        : files_(files), path_(std::move(path)), keptBytes_(keptBytes) {}

    // Reads the first piece: the system's reason when the file cannot be read.
    [[nodiscard]] std::optional<std::string> open();
    // The next line in file order; false at the end or when a read failed.
    [[nodiscard]] bool readLine(std::string& line);
    // The next whole entry, passing over lines that belong to none; false
    // at the end or when a read failed.
    [[nodiscard]] bool readEntry(std::string& key, std::string& booking);

    // The first line, counted from 1, that belongs to no entry; 0 while
    // none was found.
    std::uint64_t firstDamagedLine() const { return firstDamagedLine_; }
    // Why a read after open failed; reading ends there.
    const std::optional<std::string>& failure() const { return failure_; }

private:
    // The next line as the file has it, its structure not yet judged.
    bool readRawLine(std::string& line);
    // Replaces the used piece with the next one; false at the end or on
    // failure.
    bool readPiece();
    void noteDamage(std::uint64_t line);

    const FileSystem& files_;
    const std::string path_;
    const std::size_t keptBytes_;
    std::string piece_;
    std::size_t position_ = 0;
    std::uint64_t offset_ = 0;
    bool atEnd_ = false;
    std::optional<std::string> failure_;

    std::uint64_t linesRead_ = 0;
    // The line number of a key line still waiting for its booking line.
    std::uint64_t pendingKeyLine_ = 0;
    std::uint64_t firstDamagedLine_ = 0;
};

}  // namespace orv
