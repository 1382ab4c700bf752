// The rooms of src/ and the edges between them: every include and every link
// of a room's library runs down the allowed table, the table has no cycle, no
// file is tied to another in both directions, and only the Qt services
// include Qt.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Rooms = std::set<std::string>;

// The rooms each room may include besides itself; see ARCHITECTURE.md.
const std::map<std::string, Rooms>& allowedEdges() {
    static const Rooms base = {"platform", "text"};
    static const auto above = [](Rooms lower, std::initializer_list<const char*> more) {
        lower.insert(more.begin(), more.end());
        return lower;
    };
    static const Rooms files = above(base, {"files"});
    static const Rooms sheets = above(files, {"sheets"});
    static const Rooms form = above(sheets, {"form"});
    static const Rooms records = above(form, {"records"});
    static const Rooms ledger = above(records, {"ledger"});
    // Barcodes use only the base rooms, though fields see them beside ledger.
    static const Rooms barcodes = above(ledger, {"barcodes"});
    static const Rooms fields = above(barcodes, {"fields"});
    static const Rooms print = above(fields, {"print"});
    static const Rooms printouts = above(print, {"printouts"});
    static const std::map<std::string, Rooms> edges = {
        {"text", {}},      {"platform", {"text"}}, {"platform/qt", base}, {"files", base},    {"sheets", files},
        {"form", sheets},  {"records", form},      {"ledger", records},   {"barcodes", base}, {"fields", barcodes},
        {"print", fields}, {"printouts", print},   {"shell", printouts},
    };
    return edges;
}

// The plain C libraries besides the toolkit, each for one file of its room.
struct ClientLibrary {
    const char* header;
    const char* room;
};
constexpr ClientLibrary ClientLibraries[] = {
    {"zint.h", "barcodes"},
    {"sqlite3.h", "records"},
    {"libpq-fe.h", "records"},
    {"expat.h", "sheets"},
};

struct Include {
    std::string name;
    bool quoted;
    int line;
};

// A file as the tests see it: its path with forward slashes, the room taken from that path, and
// its includes in the order they stand.
struct SourceFile {
    std::string path;  // relative to src/
    std::string room;
    std::vector<Include> includes;
};

fs::path sourceRoot() { return ORVANTI_SOURCE_DIR; }

// The first folder of the path is the room, with the Qt services split off: "platform/qt/a.cpp"
// gives "platform/qt", "platform/a.h" gives "platform". A path without a folder gives an empty
// name, which is in no table entry and so fails the tests.
std::string roomOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return "";
    const std::string first = path.substr(0, slash);
    if (first == "platform" && path.rfind("platform/qt/", 0) == 0) return "platform/qt";
    return first;
}

// Reads the text line by line without a preprocessor, so an include inside an #if counts whether
// or not the condition holds.
std::vector<Include> includesOf(const fs::path& file) {
    std::vector<Include> includes;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::istringstream words(text);
        std::string hash, rest;
        words >> hash;
        if (hash == "#include") {
            words >> rest;
        } else if (hash == "#" && (words >> rest) && rest == "include") {
            words >> rest;
        } else {
            continue;
        }
        // An #include with nothing after it leaves rest empty and is dropped here, before front()
        // is called on it.
        if (rest.size() < 3) continue;
        const char close = rest.front() == '"' ? '"' : '>';
        const auto end = rest.find(close, 1);
        // An include through a macro name has no closing mark and is left out.
        if (end == std::string::npos) continue;
        includes.push_back({rest.substr(1, end - 1), rest.front() == '"', line});
    }
    return includes;
}

std::vector<SourceFile> sourceFiles() {
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot())) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        // generic_string puts forward slashes on any platform, which roomOf and the prefix test
        // for the Qt services depend on.
        const std::string path = fs::relative(entry.path(), sourceRoot()).generic_string();
        files.push_back({path, roomOf(path), includesOf(entry.path())});
    }
    return files;
}

// Tells Qt by its naming: a capital Q as in "QString" or "QtCore/QString", or a lower-case q with
// ".h" as in "qstring.h". The ending is needed so that the standard <queue> does not count.
bool isQtHeader(const std::string& name) {
    const bool lowerCaseQtHeader = name.front() == 'q' && name.ends_with(".h");
    return name.front() == 'Q' || lowerCaseQtHeader || name.rfind("qpa/", 0) == 0;
}

std::string where(const SourceFile& file, const Include& include) {
    return file.path + ":" + std::to_string(include.line) + " includes " + include.name;
}

// A cycle of the graph as "a -> b -> a", or empty.
std::string findCycle(const std::map<std::string, Rooms>& graph) {
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::string cycle;
    const std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        const auto next = graph.find(node);
        if (next != graph.end()) {
            for (const std::string& to : next->second) {
                if (to == node) continue;
                if (state[to] == 1) {
                    for (auto at = std::find(path.begin(), path.end(), to); at != path.end(); ++at)
                        cycle += *at + " -> ";
                    cycle += to;
                    return true;
                }
                if (state[to] == 0 && visit(to)) return true;
            }
        }
        path.pop_back();
        state[node] = 2;
        return false;
    };
    for (const auto& [node, edges] : graph) {
        if (state[node] == 0 && visit(node)) return cycle;
    }
    return "";
}

TEST(IncludeEdges, EveryFileLiesInAKnownRoom) {
    for (const SourceFile& file : sourceFiles()) {
        EXPECT_TRUE(allowedEdges().contains(file.room)) << file.path << " lies outside every room of the table";
    }
}

TEST(IncludeEdges, RoomsIncludeOnlyDownTheAllowedEdges) {
    for (const SourceFile& file : sourceFiles()) {
        const auto allowed = allowedEdges().find(file.room);
        if (allowed == allowedEdges().end()) continue;
        for (const Include& include : file.includes) {
            if (!include.quoted) continue;
            EXPECT_TRUE(fs::is_regular_file(sourceRoot() / include.name))
                << where(file, include) << ": quoted includes name a file of src/ from src/";
            const std::string to = roomOf(include.name);
            EXPECT_TRUE(to == file.room || allowed->second.contains(to))
                << where(file, include) << ": " << file.room << " may not use " << to;
        }
    }
}

TEST(IncludeEdges, OnlyTheQtServicesIncludeQt) {
    for (const SourceFile& file : sourceFiles()) {
        if (file.room == "platform/qt") continue;
        for (const Include& include : file.includes) {
            // Quoted names are left to the test of the allowed edges, which wants them to be files
            // of src/.
            EXPECT_FALSE(!include.quoted && isQtHeader(include.name)) << where(file, include);
        }
    }
}

TEST(IncludeEdges, OneFileOfItsRoomIncludesEachClientLibrary) {
    for (const ClientLibrary& library : ClientLibraries) {
        std::vector<std::string> including;
        for (const SourceFile& file : sourceFiles()) {
            for (const Include& include : file.includes) {
                if (include.name != library.header) continue;
                including.push_back(file.path);
                EXPECT_EQ(file.room, library.room) << where(file, include);
            }
        }
        EXPECT_LE(including.size(), 1u) << library.header << " is included by " << including.front() << " and "
                                        << including.back();
    }
}

TEST(IncludeEdges, TheRoomTableHasNoCycle) { EXPECT_EQ(findCycle(allowedEdges()), ""); }

// A file and its header count as one; no two of them use each other, even
// through others.
TEST(IncludeEdges, NoFilesUseEachOther) {
    std::map<std::string, Rooms> uses;
    for (const SourceFile& file : sourceFiles()) {
        // Dropping the extension joins header and source: "form/a.h" and "form/a.cpp" both become
        // "form/a", and their includes gather in one set.
        const std::string unit = fs::path(file.path).replace_extension().generic_string();
        for (const Include& include : file.includes) {
            if (include.quoted) uses[unit].insert(fs::path(include.name).replace_extension().generic_string());
        }
    }
    EXPECT_EQ(findCycle(uses), "");
}

// The words of a CMake file without its comments, each parenthesis a word
// of its own.
std::vector<std::string> cmakeWords(std::istream& in) {
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        for (const char bracket : {'(', ')'}) {
            // The bracket moves to at + 1 with a blank behind it, so the search goes on at at + 3;
            // from at it would find the same bracket for ever. "a(b)" ends as the words a, (, b
            // and ).
            for (auto at = line.find(bracket); at != std::string::npos; at = line.find(bracket, at + 3)) {
                line.replace(at, 1, std::string(" ") + bracket + " ");
            }
        }
        std::istringstream split(line);
        for (std::string word; split >> word;) words.push_back(word);
    }
    return words;
}

// The room of a library the build names orvanti_<room>; the Qt services
// are orvanti_qt. Empty for a library of no room.
std::string roomOfLibrary(const std::string& library) {
    constexpr std::string_view Prefix = "orvanti_";
    // Names such as Qt6::Core, and keywords such as PUBLIC, come out empty here, which lets the
    // caller drop them without a list of its own.
    if (!library.starts_with(Prefix)) return "";
    const std::string room = library.substr(Prefix.size());
    return room == "qt" ? "platform/qt" : room;
}

// What a room's CMakeLists.txt links: the LINKS of orvanti_room and the
// room libraries among the arguments of target_link_libraries after its
// target.
std::vector<std::string> linkedRooms(std::istream& in) {
    std::vector<std::string> linked;
    std::string command;
    std::string previous;
    bool inLinks = false;
    int argument = 0;
    for (const std::string& word : cmakeWords(in)) {
        // The word before an opening parenthesis is the command's name, which is why each pass
        // ends by storing its word in previous.
        if (word == "(") {
            command = previous;
            argument = 0;
        } else if (word == ")") {
            command.clear();
            inLinks = false;
        } else if (command == "orvanti_room") {
            // SOURCES ends a list of links as LINKS starts one; words before either, such as the
            // room's own name, are passed over. Links in this form are room names already and need
            // no translation.
            if (word == "LINKS" || word == "SOURCES") {
                inLinks = word == "LINKS";
            } else if (inLinks) {
                linked.push_back(word);
            }
        } else if (command == "target_link_libraries" && ++argument > 1) {
            if (const std::string room = roomOfLibrary(word); !room.empty()) linked.push_back(room);
        }
        previous = word;
    }
    return linked;
}

TEST(IncludeEdges, TheLinksOfACMakeFileAreReadFromBothForms) {
    // The comment in the first line names shell as a link, so the test fails if comments are not
    // cut off. The expected rooms stand in the order of the text.
    std::istringstream text(
        "# orvanti_room(comment LINKS shell)\n"
        "orvanti_room(print\n    SOURCES\n        a.cpp\n    LINKS ledger text\n)\n"
        "target_link_libraries(orvanti_qt PUBLIC orvanti_platform Qt6::Core ${CMAKE_DL_LIBS})\n"
        "target_link_libraries(orvanti_print PRIVATE orvanti_qt)\n");
    EXPECT_EQ(linkedRooms(text), (std::vector<std::string>{"ledger", "text", "platform", "platform/qt"}));
}

// Rooms not yet built link nothing; the links of the others run down the
// table too, so that the build itself refuses a wrong include.
TEST(IncludeEdges, RoomLibrariesLinkOnlyDownTheAllowedEdges) {
    for (const auto& [room, allowed] : allowedEdges()) {
        std::ifstream in(sourceRoot() / room / "CMakeLists.txt");
        if (!in) continue;
        for (const std::string& linked : linkedRooms(in)) {
            // A room's own name is not in its set, so a library that links itself fails too,
            // unlike an include within the room.
            EXPECT_TRUE(allowed.contains(linked)) << room << " links " << linked;
        }
    }
}

}  // namespace
