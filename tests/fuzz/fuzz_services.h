/*
 * Lets the program run without a disk or a person at the dialogs. A fuzz target fills the public
 * maps and queues first and then drives the program, which reads them back through the FileSystem
 * and FakeUi interfaces. Writes land in the same map that reads use, so a file saved during a run
 * can be loaded again in that run. The state lives in the objects alone, and a fresh pair starts
 * empty.
 */
#pragma once

#include <deque>
#include <map>
#include <string>

#include "fakes/fake_ui.h"
#include "platform/file_system.h"

// Services for the fuzz targets: files held in memory, every message box
// and file dialog answered at once.

namespace orv::fuzzing {

// Paths are plain map keys, compared byte for byte and not normalised. Writes and stored settings
// report success every time, by returning no error text.
class MemoryFileSystem : public FileSystem {
public:
    std::map<std::string, std::string> files;
    std::map<std::pair<std::string, std::string>, std::string> settings;

    bool exists(const std::string& path) const override { return files.count(path) != 0; }
    // A file of exactly sizeLimit bytes is still read; one byte more is refused, with the third
    // member set to tell this from a missing file.
    FileContent readAll(const std::string& path, std::size_t sizeLimit) const override {
        const auto found = files.find(path);
        if (found == files.end()) return {std::nullopt, "missing"};
        if (found->second.size() > sizeLimit) return {std::nullopt, "too large", true};
        return {found->second, ""};
    }
    FileContent readPart(const std::string& path, std::uint64_t offset, std::size_t length) const override {
        const auto found = files.find(path);
        if (found == files.end()) return {std::nullopt, "missing"};
        // Reading at or past the end gives empty content, not an error. The check also keeps
        // substr from throwing on an offset beyond the size.
        if (offset >= found->second.size()) return {std::string(), ""};
        return {found->second.substr(offset, length), ""};
    }
    std::optional<FileIdentity> identityOf(const std::string& path) const override {
        const auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        // Built from the size alone, so new content of the same length gives the same identity.
        return FileIdentity{found->second.size()};
    }
    [[nodiscard]] std::optional<std::string> replaceFile(const std::string& path, std::string_view content) override {
        files[path] = std::string(content);
        return std::nullopt;
    }
    [[nodiscard]] std::optional<std::string> appendToFile(const std::string& path, std::string_view content) override {
        // A missing file is created empty by the lookup and then appended to.
        files[path] += content;
        return std::nullopt;
    }
    std::string currentDirectory() const override { return "/"; }
    // Accepts any folder but changes nothing: currentDirectory stays "/".
    [[nodiscard]] bool setCurrentDirectory(const std::string&) override { return true; }
    // The empty braces give an empty optional, not an empty list of entries.
    std::optional<std::vector<DirectoryEntry>> listDirectory(const std::string&) const override { return {}; }
    bool isDirectory(const std::string&) const override { return false; }
    std::optional<std::string> driveFolder(char) const override { return std::nullopt; }
    std::optional<std::string> setting(const std::string& group, const std::string& key) const override {
        const auto found = settings.find({group, key});
        if (found == settings.end()) return std::nullopt;
        return found->second;
    }
    [[nodiscard]] std::optional<std::string> storeSetting(const std::string& group, const std::string& key,
                                                          const std::optional<std::string>& value) override {
        if (value) {
            settings[{group, key}] = *value;
        } else {
            // No value means the setting is removed, so a later read finds none.
            settings.erase({group, key});
        }
        return std::nullopt;
    }
    std::optional<std::string> findIgnoringCase(const std::string& path) const override {
        // Only the exact spelling is found here.
        if (exists(path)) return path;
        return std::nullopt;
    }
};

// Answers questions from its lists, then with the first button; file
// dialogs likewise, then cancelled.
class AnsweringUi : public testing::FakeUi {
public:
    // Taken strictly in order, whatever the question, so a target must queue its answers in the
    // order the program asks.
    std::deque<int> answers;
    std::deque<std::string> fileChoices;

    int messageBox(MessageIcon, const std::string&, int, const std::string&) override { return next(answers, 1); }
    std::string chooseFile(FileDialogMode, const std::string&, const std::string&) override {
        return next(fileChoices, std::string());
    }

private:
    template <typename T>
    static T next(std::deque<T>& queue, T otherwise) {
        if (queue.empty()) return otherwise;
        // The value is moved out before pop_front destroys the element.
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

}  // namespace orv::fuzzing
