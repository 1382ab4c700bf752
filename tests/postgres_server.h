#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "temporary_folder.h"

namespace orv::testing {

// A PostgreSQL server of the test's own: a cluster made by initdb in a
// temporary folder, listening only on a Unix socket there. Run as root (as
// CI runs the tests), the server runs as the unprivileged user "nobody",
// which owns the folder. Stopped and removed when the object goes, also
// after a failed test.
class PostgresServer {
public:
    static constexpr const char* SuperUser = "orvanti";

    PostgresServer() {
        const std::optional<std::string> binaries = postgresBinaries();
        if (!binaries) {
            reason_ = "no PostgreSQL server (Debian: postgresql)";
            return;
        }
        bin_ = *binaries;
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanti-pg-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        if (::geteuid() == 0) {
            asServer_ = "runuser -u nobody -- ";
            if (!run("chown nobody " + folder_.string())) return;
        }
        const std::string data = (folder_ / "data").string();
        if (!run(asServer_ + bin_ + "/initdb -A trust -U " + SuperUser + " -E UTF8 --locale=C.UTF-8 -D " + data + " >" +
                 (folder_ / "initdb.log").string() + " 2>&1")) {
            reason_ = "initdb failed: " + readFile(folder_ / "initdb.log");
            return;
        }
        running_ = start();
        if (!running_) reason_ = "the server did not start: " + readFile(folder_ / "server.log");
    }
    ~PostgresServer() {
        stop();
        if (folder_.empty()) return;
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
        return "postgresql://" + std::string(SuperUser) + "@/" + database + "?host=" + folder_.string();
    }
    // Runs SQL statements through psql; false when one failed.
    [[nodiscard]] bool sql(const std::string& statements) const {
        const std::filesystem::path script = folder_ / "script.sql";
        writeFile(script, statements);
        return run(bin_ + "/psql -X -q -v ON_ERROR_STOP=1 -h " + folder_.string() + " -U " + SuperUser +
                   " -d postgres -f " + script.string() + " >/dev/null");
    }
    // Stops the server at once, as a crash or a pulled cable would end it.
    void stop() {
        if (!running_) return;
        running_ = false;
        static_cast<void>(run(asServer_ + bin_ + "/pg_ctl -D " + (folder_ / "data").string() +
                              " -m immediate -w stop >/dev/null 2>&1"));
    }

private:
    static bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

    static std::optional<std::string> postgresBinaries() {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen("pg_config --bindir 2>/dev/null", "r"), ::pclose);
        char line[512] = {};
        if (!pipe || !std::fgets(line, sizeof line, pipe.get())) return std::nullopt;
        std::string bin(line);
        while (!bin.empty() && bin.back() == '\n') bin.pop_back();
        if (!std::filesystem::exists(std::filesystem::path(bin) / "postgres")) return std::nullopt;
        return bin;
    }

    bool start() const {
        return run(asServer_ + bin_ + "/pg_ctl -D " + (folder_ / "data").string() + " -l " +
                   (folder_ / "server.log").string() + " -w -o \"-k " + folder_.string() +
                   " -c listen_addresses='' -F\" start >/dev/null 2>&1");
    }

    std::string bin_;
    std::filesystem::path folder_;
    std::string asServer_;
    bool running_ = false;
    std::string reason_;
};

}  // namespace orv::testing
