// Runs the built programs of bin/ (the game, its local server and its generator) from a test
// program beside them, and reads what they printed.
#pragma once

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "support/CachedFolder.h"
#include "support/TempDir.h"

extern char** environ;

namespace scriptcases {

inline std::filesystem::path vessProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vess";
}

// Whether the local game server and the content generator are built beside the game.
inline bool serverToolsBuilt() {
    const auto bin = vessProgram().parent_path();
    return std::filesystem::exists(bin / "vess-gameserver") &&
           std::filesystem::exists(bin / "vess-contentgen");
}

// Starts a program with its standard output on a pipe (or /dev/null when `out` is null).
inline pid_t spawnWithOutput(std::vector<std::string> args, FILE** out) {
    int fds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out != nullptr && pipe(fds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (out != nullptr) {
        close(fds[1]);
        *out = fdopen(fds[0], "r");
    }
    return pid;
}

// The generated world, made once a day per build of the generator and shared by every test's
// server, which only reads it: the generator takes seconds and writes the same files for the same
// day. Empty when it failed.
inline std::filesystem::path generatedContent() {
    const auto generator = vessProgram().parent_path() / "vess-contentgen";
    return testsupport::cachedFolder(
        "vess-contentgen", generator, [&](const std::filesystem::path& into, std::int64_t day) {
            // The day the theatre's schedule is placed around, as the generator takes it by default.
            pid_t gen = spawnWithOutput(
                {generator.string(), "--out", into.string(), "--today", testsupport::utcDayText(day)},
                nullptr);
            int status = 0;
            return gen > 0 && waitpid(gen, &status, 0) == gen && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0;
        });
}

// Runs vess with `args`, its standard output and error into `out` and `err`; returns its exit
// status, or -1 when it did not exit normally.
inline int runScript(const std::vector<std::string>& args, std::string& out, std::string& err,
                     const std::string& workDir = {}) {
    testsupport::TempDir dir;
    const std::string outFile = (dir.path() / "out.txt").string();
    const std::string errFile = (dir.path() / "err.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!workDir.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    }
    std::vector<std::string> all{vessProgram().string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, all[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    auto slurp = [](const std::string& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    out = slurp(outFile);
    err = slurp(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string lastLineOf(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == '\n') {
        t.pop_back();
    }
    return t.substr(t.rfind('\n') == std::string::npos ? 0 : t.rfind('\n') + 1);
}

// A scene run's finish line, which the tally's line follows last, once the tally stands on its
// final page: "tally NAME: total N" after "scene NAME finished: total N", the same name and N.
// A run that does not end so gives what it ended on instead.
inline std::string finishLineOf(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == '\n') {
        t.pop_back();
    }
    const std::string last = lastLineOf(t);
    t.resize(t.size() - last.size());
    const std::string before = lastLineOf(t);
    const auto name = before.substr(0, before.find(" finished: total "));
    const auto total = before.substr(before.rfind(' ') + 1);
    if (before.rfind("scene ", 0) != 0 || last != "tally " + name.substr(6) + ": total " + total) {
        return "no tally line after a finish line, but: " + before + " / " + last;
    }
    return before;
}

// Runs vess with `args`; returns its exit status and sets `lastLine` to its last output line.
inline int runCapturing(const std::vector<std::string>& args, std::string& lastLine) {
    std::vector<std::string> all{vessProgram().string()};
    all.insert(all.end(), args.begin(), args.end());
    FILE* out = nullptr;
    pid_t pid = spawnWithOutput(all, &out);
    if (pid <= 0) {
        return -1;
    }
    char line[4096];
    while (out != nullptr && fgets(line, sizeof line, out) != nullptr) {
        lastLine = line;
    }
    if (out != nullptr) {
        fclose(out);
    }
    if (!lastLine.empty() && lastLine.back() == '\n') {
        lastLine.pop_back();
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace scriptcases
