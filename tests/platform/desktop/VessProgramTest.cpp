// Runs the built `vess` program (beside this test program in bin/) headless and, when an X server
// is given in VESS_TEST_DISPLAY, in a real window.
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/PixelImage.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

std::filesystem::path vessProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vess";
}

// Runs the program with `args`, the environment changed by `env` ("NAME=value" sets, "NAME="
// removes). Returns the exit status, or -1 when it did not exit normally.
int run(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<std::string> envs;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const auto& change : env) {
            replaced = replaced || entry.rfind(change.substr(0, change.find('=') + 1), 0) == 0;
        }
        if (!replaced) {
            envs.push_back(entry);
        }
    }
    for (const auto& change : env) {
        if (change.back() != '=') {
            envs.push_back(change);
        }
    }
    std::string program = vessProgram().string();
    std::vector<char*> argv{program.data()};
    std::vector<std::string> copy = args;
    for (auto& a : copy) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : envs) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool near(std::uint32_t got, std::uint32_t expected, int tolerance = 4) {
    for (int s = 0; s < 32; s += 8) {
        if (std::abs(static_cast<int>((got >> s) & 0xFF) - static_cast<int>((expected >> s) & 0xFF)) >
            tolerance) {
            return false;
        }
    }
    return true;
}

// The placeholder at 320x200: the emblem is scaled by 200/640 about the centre (160, 100).
void expectPlaceholder(const std::string& png) {
    auto img = platform::render::PixelImage::loadPng(png);
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 200);
    struct Case {
        int x, y;
        std::uint32_t argb;
        const char* what;
    };
    const Case cases[] = {
        {5, 5, 0xFF1F3B4D, "backdrop"},    {314, 194, 0xFF1F3B4D, "backdrop"},
        {160, 100, 0xFFF4EBD9, "diamond"}, {189, 100, 0xFFE8B04A, "ring"},
        {160, 71, 0xFFE8B04A, "ring"},     {180, 100, 0xFF1F3B4D, "between the ring and the diamond"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(near(img.at(c.x, c.y), c.argb)) << c.what << " at " << c.x << "," << c.y;
    }
}

} // namespace

TEST(VessProgramTest, HeadlessRunWritesThePlaceholderPicture) {
    ASSERT_TRUE(std::filesystem::exists(vessProgram())) << "build the vess target first";
    testsupport::TempDir dir;
    std::string shot = (dir.path() / "out.png").string();
    int rc = run({"--headless", "--frames", "3", "--screenshot", shot, "--size", "320x200", "--storage-dir",
                  dir.str()},
                 {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    ASSERT_EQ(rc, 0);
    expectPlaceholder(shot);
}

TEST(VessProgramTest, BadOptionsExitWithUsage) {
    ASSERT_TRUE(std::filesystem::exists(vessProgram()));
    EXPECT_EQ(run({"--frames", "none"}, {}), 2);
    testsupport::TempDir dir;
    EXPECT_EQ(
        run({"--headless", "--frames", "1", "--screenshot", (dir.path() / "no" / "x.png").string()}, {}), 1);
}

// Needs an X server: scripts/test.sh starts Xvfb and sets VESS_TEST_DISPLAY.
TEST(VessWindowTest, WindowRunUnderXWritesTheSamePicture) {
    const char* display = std::getenv("VESS_TEST_DISPLAY");
    if (display == nullptr || *display == '\0') {
        GTEST_SKIP() << "no X server (VESS_TEST_DISPLAY is not set)";
    }
    ASSERT_TRUE(std::filesystem::exists(vessProgram()));
    testsupport::TempDir dir;
    std::string shot = (dir.path() / "window.png").string();
    int rc = run({"--frames", "5", "--screenshot", shot, "--size", "320x200", "--storage-dir", dir.str()},
                 {std::string("DISPLAY=") + display, "SDL_VIDEODRIVER=x11", "WAYLAND_DISPLAY="});
    ASSERT_EQ(rc, 0);
    expectPlaceholder(shot);
}
