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

// Until the splash and the HUD exist, the game shows the bare GPU stage: white all over, whatever
// becomes of the start (here it has no launch configuration to fetch and stops at its popup).
void expectBareWhiteStage(const std::string& png) {
    auto img = platform::render::PixelImage::loadPng(png);
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 200);
    int off = 0;
    for (int y = 0; y < img.height; y += 7) {
        for (int x = 0; x < img.width; x += 7) {
            off += near(img.at(x, y), 0xFFFFFFFF) ? 0 : 1;
        }
    }
    EXPECT_EQ(off, 0) << "pixels that are not white";
}

} // namespace

TEST(VessProgramTest, HeadlessRunShowsTheBareWhiteStage) {
    ASSERT_TRUE(std::filesystem::exists(vessProgram())) << "build the vess target first";
    testsupport::TempDir dir;
    std::string shot = (dir.path() / "out.png").string();
    // Enough frames for the one-time initialisation, 50 ms after the root is on the stage.
    int rc = run({"--headless", "--frames", "30", "--screenshot", shot, "--size", "320x200", "--storage-dir",
                  dir.str()},
                 {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    ASSERT_EQ(rc, 0);
    expectBareWhiteStage(shot);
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
    int rc = run({"--frames", "30", "--screenshot", shot, "--size", "320x200", "--storage-dir", dir.str()},
                 {std::string("DISPLAY=") + display, "SDL_VIDEODRIVER=x11", "WAYLAND_DISPLAY="});
    ASSERT_EQ(rc, 0);
    expectBareWhiteStage(shot);
}
