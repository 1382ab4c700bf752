#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "temporary_folder.h"

namespace orv::testing {

// A PostgreSQL server of the test's own, started by postgres_server.sh in
// a temporary folder (as the unprivileged user nobody when the tests run as
// root); stopped and removed when the object goes, also after a failed
// test.
class PostgresServer {
public:
    PostgresServer() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanti-pg-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        std::unique_ptr<FILE, int (*)(FILE*)> started(::popen((script("start") + " 2>&1").c_str(), "r"), ::pclose);
        std::string said;
        for (char line[512]; started && std::fgets(line, sizeof line, started.get());) said += line;
        const int status = started ? ::pclose(started.release()) : -1;
        running_ = status == 0;
        if (!running_) reason_ = said;
        // The shell may warn before it, e.g. of a locale the machine lacks.
        const std::size_t address = said.find("postgresql://");
        if (address != std::string::npos) url_ = said.substr(address, said.find('\n', address) - address);
    }
    ~PostgresServer() {
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    bool running() const { return running_; }
    // Why it is not running.
    const std::string& reason() const { return reason_; }

    // The connection URI of a database of the server.
    std::string url(const std::string& database = "postgres") const {
        const std::string standard = "/postgres?";
        std::string url = url_;
        url.replace(url.find(standard), standard.size(), "/" + database + "?");
        return url;
    }
    // Runs SQL statements through psql; false when one failed.
    [[nodiscard]] bool sql(const std::string& statements) const {
        const std::filesystem::path file = folder_ / "statements.sql";
        writeFile(file, statements);
        return std::system((script("psql") + " -f " + file.string() + " >/dev/null").c_str()) == 0;
    }
    // Stops the server at once, as a crash or a pulled cable would end it.
    void stop() {
        if (!running_) return;
        running_ = false;
        static_cast<void>(std::system(script("stop").c_str()));
    }

private:
    std::string script(const std::string& command) const {
        return std::string("bash ") + ORVANTI_TESTS_DIR + "/postgres_server.sh " + command + " " + folder_.string();
    }

    std::filesystem::path folder_;
    std::string url_;
    bool running_ = false;
    std::string reason_;
};

}  // namespace orv::testing
