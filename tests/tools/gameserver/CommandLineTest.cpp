/*
 * Runs the game server as a separate process and checks its command line from outside. The first
 * two tests send its standard output down a pipe, read the port it reports there, talk to it over
 * HTTP, then stop it with SIGTERM and reap it. The last one starts it with arguments it must
 * refuse and looks only at the exit status.
 */
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ServerHarness.h"

// POSIX leaves it to the program to declare this; it passes the test's own environment on to the
// server.
extern char** environ;

namespace toolstest {
namespace {

// The program itself: it reports its port on one line, serves, and ends cleanly on SIGTERM.
TEST(GameServerCommandLine, reportsItsPortServesAndStopsOnSigterm) {
    testsupport::TempDir data;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, descriptor 1 becomes the pipe's write end, and the read end, which only the
    // test uses, is closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string content = sharedContent().string(), dataDir = data.str();
    // Port 0 lets the system pick a free port, so the real number is known only from the line the
    // server prints.
    std::vector<std::string> args = {VESS_GAMESERVER_PATH,
                                     "--port",
                                     "0",
                                     "--data-dir",
                                     dataDir,
                                     "--content-dir",
                                     content,
                                     "--required-version",
                                     "2.1",
                                     "--latest-version",
                                     "2.3"};
    // These pointers lead into the strings of args, so args must stay unchanged until the spawn;
    // the list has to end in a null pointer.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself instead of setting errno, so 0 means success.
    ASSERT_EQ(posix_spawn(&pid, VESS_GAMESERVER_PATH, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The test must give up its copy of the write end, or fgets would wait forever for the end of
    // file if the server died without printing.
    close(out[1]);

    FILE* f = fdopen(out[0], "r");
    char line[256] = {};
    ASSERT_TRUE(fgets(line, sizeof line, f));
    int port = 0;
    ASSERT_EQ(std::sscanf(line, "listening on http://localhost:%d/\n", &port), 1) << line;
    // sscanf returns 1 as soon as the number is read, whatever follows it, so the whole line is
    // compared as well.
    EXPECT_EQ(std::string(line), "listening on http://localhost:" + std::to_string(port) + "/\n");

    Launch l(port, "dev-cli");
    EXPECT_EQ(l.batch(1, {{"user.getUserStats", {}}}).get("rets")->items().size(), 1u);
    // The version switches reach the desktop build's keys of the configuration reply.
    httplib::Client http("127.0.0.1", port);
    auto res = http.Post("/pages/getConfigForMobile?device_id=dev-cli-versions", "", "text/plain");
    ASSERT_TRUE(res);
    auto config = nlohmann::json::parse(res->body);
    // A missing key falls back to an empty string, which fails these checks too.
    EXPECT_EQ(config.value("desktopGameVersion", ""), "2.1");
    EXPECT_EQ(config.value("desktopLatestGameVersion", ""), "2.3");
    EXPECT_FALSE(config.value("desktopUpdateUrl", "").empty());
    EXPECT_FALSE(config.value("FORCE_UPDATE_HEADER", "").empty());

    ASSERT_EQ(kill(pid, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A process that SIGTERM kills by default has no exit status; this holds only if the server
    // handles the signal and exits by itself.
    EXPECT_TRUE(WIFEXITED(status)) << "killed by a signal instead of stopping";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Closes the pipe's read end too, and only after the exit, so that anything the server prints
    // while stopping still has a reader.
    fclose(f);
}

// Started with no player option, the program's new players have played nothing (the intro, the
// welcome and the tutorial are theirs to play); each mode named on the command line gives its own.
TEST(GameServerCommandLine, newPlayersHavePlayedNothingUnlessAModeSaysOtherwise) {
    struct Case {
        std::vector<std::string> option;
        const char* newUserField;
        const char* interactiveField;
    };
    // The first two rows expect the same values: giving no option must equal "new".
    const Case cases[] = {
        {{}, "1", "0"},
        {{"--new-players", "new"}, "1", "0"},
        {{"--new-players", "returning"}, "6", "4294967295"},
        {{"--new-players", "features"}, "6", "0"},
    };
    std::string content = sharedContent().string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option.empty() ? "no option" : c.option.back());
        // Every case uses the same device id, so each needs its own data directory to keep the
        // player of one case out of the next.
        testsupport::TempDir data;
        std::string dataDir = data.str();
        std::vector<std::string> args = {VESS_GAMESERVER_PATH, "--port", "0", "--data-dir", dataDir,
                                         "--content-dir",      content};
        args.insert(args.end(), c.option.begin(), c.option.end());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, VESS_GAMESERVER_PATH, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        FILE* f = fdopen(out[0], "r");
        char line[256] = {};
        int port = 0;
        // No assertion that would leave the test here: without a line the port stays 0, the
        // failure is recorded below, and the process is still stopped and reaped.
        if (fgets(line, sizeof line, f) != nullptr) {
            std::sscanf(line, "listening on http://localhost:%d/\n", &port);
        }
        if (port > 0) {
            Launch l(port, "dev-cli-new-player");
            EXPECT_EQ(l.config.value("tutorialNewUser", ""), c.newUserField);
            EXPECT_EQ(l.config.value("tutorialInteractive", ""), c.interactiveField);
        } else {
            ADD_FAILURE() << "the server did not report its port: " << line;
        }
        kill(pid, SIGTERM);
        // The server must be gone before this round ends, when the temporary directory it works in
        // is destroyed.
        waitpid(pid, nullptr, 0);
        fclose(f);
    }
}

TEST(GameServerCommandLine, refusesIncompleteOrBadArguments) {
    // The first row names its type because the list's element type is deduced from it; bare braces
    // have none. The rows run from no arguments at all to a content directory that does not exist.
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{},
          {"--port", "0"},
          {"--port", "x", "--data-dir", "/tmp", "--content-dir", "/tmp"},
          {"--port", "0", "--data-dir", "/tmp", "--content-dir", "/tmp", "--new-players", "maybe"},
          {"--port", "0", "--data-dir", "/tmp", "--content-dir", "/tmp", "--required-version"},
          {"--port", "0", "--data-dir", "/tmp", "--content-dir", "/tmp", "--load-profile", "ADVANCED"},
          {"--port", "0", "--data-dir", "/tmp", "--content-dir", "/nonexistent-content"}}) {
        std::vector<std::string> args = {VESS_GAMESERVER_PATH};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Sends the child's error output to /dev/null, which keeps its complaints out of the test
        // log.
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, VESS_GAMESERVER_PATH, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        // No signal is sent: the program has to end by itself, and the wait lasts until it does.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 0) << extra.size();
    }
}

} // namespace
} // namespace toolstest
