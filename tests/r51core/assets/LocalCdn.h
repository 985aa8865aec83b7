#pragma once
// The local game server's CDN over a world that vess-contentgen writes, both started as the
// programs themselves from the test program's own folder.

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/CachedFolder.h"
#include "support/TempDir.h"

extern char** environ;

namespace assettest {

inline std::filesystem::path binDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Starts a program; with `stdoutFd`, its standard output comes through a pipe.
inline pid_t spawnProgram(const std::vector<std::string>& args, int* stdoutFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int out[2] = {-1, -1};
    if (stdoutFd != nullptr) {
        if (pipe(out) != 0)
            return -1;
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
    }
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, copy[0].c_str(), &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (stdoutFd != nullptr) {
        close(out[1]);
        *stdoutFd = out[0];
    }
    return pid;
}

class LocalCdn {
public:
    [[nodiscard]] static bool programsBuilt() {
        return std::filesystem::exists(binDir() / "vess-gameserver") &&
               std::filesystem::exists(binDir() / "vess-contentgen");
    }

    // Generates the world and starts the server on a free port; `error()` says what failed.
    LocalCdn() {
        if (!writeWorld()) {
            error_ = "vess-contentgen failed";
            return;
        }
        int fd = -1;
        // Returning players, asked for by name: the program's own default is a first-time player,
        // and these tests play no tutorial.
        server_ = spawnProgram({(binDir() / "vess-gameserver").string(), "--port", "0", "--data-dir",
                                data_.str(), "--content-dir", content_.str(), "--new-players", "returning"},
                               &fd);
        if (server_ <= 0) {
            error_ = "vess-gameserver did not start";
            return;
        }
        out_ = fdopen(fd, "r");
        char line[256] = {};
        if (out_ == nullptr || fgets(line, sizeof line, out_) == nullptr ||
            std::sscanf(line, "listening on http://localhost:%d/", &port_) != 1) {
            error_ = std::string("vess-gameserver said: ") + line;
        }
    }
    ~LocalCdn() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            int status = 0;
            waitpid(server_, &status, 0);
        }
        if (out_ != nullptr)
            fclose(out_);
    }
    LocalCdn(const LocalCdn&) = delete;
    LocalCdn& operator=(const LocalCdn&) = delete;

    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] const std::filesystem::path& content() const { return content_.path(); }
    [[nodiscard]] std::string base() const { return "http://localhost:" + std::to_string(port_) + "/cdn0"; }
    // The downloaded catalogue's path below the CDN, from the server's manifest.
    [[nodiscard]] std::string catalogPath() const {
        std::ifstream in(content() / "server" / "manifest.json", std::ios::binary);
        std::string manifest{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto key = manifest.find("\"catalogAssetsXml\"");
        if (key == std::string::npos)
            return {};
        auto q1 = manifest.find('"', manifest.find(':', key) + 1);
        return manifest.substr(q1 + 1, manifest.find('"', q1 + 1) - q1 - 1);
    }

private:
    // The generator takes seconds and writes the same files for the same build and day: the world is
    // generated once (shared with the script cases' servers) and each CDN serves its own copy, which
    // its test may change.
    bool writeWorld() {
        const auto generator = binDir() / "vess-contentgen";
        auto generate = [&](const std::filesystem::path& into, const std::vector<std::string>& day) {
            std::vector<std::string> args{generator.string(), "--out", into.string()};
            args.insert(args.end(), day.begin(), day.end());
            pid_t gen = spawnProgram(args, nullptr);
            int status = 0;
            return gen > 0 && waitpid(gen, &status, 0) == gen && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0;
        };
        const auto cached = testsupport::cachedFolder(
            "vess-contentgen", generator, [&](const std::filesystem::path& into, std::int64_t day) {
                return generate(into, {"--today", testsupport::utcDayText(day)});
            });
        if (cached.empty()) {
            return generate(content_.path(), {});
        }
        testsupport::copyCachedFolder(cached, content_.path());
        return true;
    }

    testsupport::TempDir content_, data_;
    pid_t server_ = -1;
    FILE* out_ = nullptr;
    int port_ = 0;
    std::string error_;
};

} // namespace assettest
