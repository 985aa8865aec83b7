/*
 * Opens the audio output with ALSA pointed at a card that does not exist, and checks that it still
 * opens, with one traced warning and no ALSA lines on standard error. The environment picks the
 * driver, a file takes standard error, and a sink collects the traced lines.
 */
#include "platform/media/SdlAudioOutput.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "support/TempDir.h"

namespace {

// Standard error of this process, written to a file until the capture ends.
class StderrCapture {
public:
    // Redirects the descriptor rather than a C++ stream, so lines that a C library writes itself
    // are caught too.
    explicit StderrCapture(const std::filesystem::path& file) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~StderrCapture() { end(); }
    // The destructor calls this again; saved_ at -1 makes the second call do nothing.
    void end() {
        if (saved_ < 0) {
            return;
        }
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

private:
    int saved_ = -1;
};

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A machine without a sound card: ALSA is asked for a card that no machine has, whether or not
// this one has a real one.
TEST(SdlAudioOutputTest, WithoutASoundDeviceTheGameGoesSilentWithOneWarningAndNoLinesOfTheAudioLibrary) {
    testsupport::TempDir dir;
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "no_such_card", 1);
    std::vector<std::string> traced;
    auto previous = platform::DebugOutput::setSink([&](std::string_view l) { traced.emplace_back(l); });

    bool opened = false;
    {
        StderrCapture capture(dir.path() / "stderr.txt");
        platform::media::SdlAudioOutput output;
        opened = output.open(8);
        output.close();
        capture.end();
    }
    // The sink refers to traced, so the old one goes back before that vector ends.
    platform::DebugOutput::setSink(std::move(previous));
    unsetenv("ALSA_CARD");
    // The dummy driver stays set for whatever runs later in this process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    EXPECT_TRUE(opened) << "the dummy driver takes over, so the game runs on without sound";
    EXPECT_EQ(readAll(dir.path() / "stderr.txt").find("ALSA lib"), std::string::npos)
        << readAll(dir.path() / "stderr.txt");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0].rfind("Sound is off", 0), 0u) << traced[0];
}

} // namespace
