/*
 * Checks how a command line becomes DesktopOptions, which combinations are refused and with what
 * words, and where the application folder is looked for by default. parse() returns an empty
 * result on bad input and puts the reason into the string passed to it, so the tests check the
 * result before they read any option from it. Options also affect each other: a script turns
 * headless on unless a window is asked for.
 */
#include "platform/desktop/DesktopOptions.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/TempDir.h"

using platform::desktop::DesktopOptions;

TEST(DesktopOptionsTest, ParsesEveryOption) {
    std::string error;
    auto o = DesktopOptions::parse({"--headless", "--frames", "3", "--screenshot", "out.png", "--size",
                                    "320x200", "--app-dir", "/opt/app", "--storage-dir", "/tmp/s", "--dpi",
                                    "160", "--console", "--debug-overlay", "--verbose"},
                                   error);
    // ASSERT and not EXPECT, because reading options from an empty result would be undefined
    // behaviour.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 3);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->width, 320);
    EXPECT_EQ(o->height, 200);
    EXPECT_EQ(o->appDir, "/opt/app");
    EXPECT_EQ(o->storageDir, "/tmp/s");
    EXPECT_EQ(o->dpi, 160);
    EXPECT_TRUE(o->console);
    EXPECT_TRUE(o->debugOverlay);
    EXPECT_TRUE(o->verbose);

    // A script plays without a window.
    auto scripted = DesktopOptions::parse({"--script", "play.script"}, error);
    ASSERT_TRUE(scripted) << error;
    EXPECT_EQ(scripted->script, "play.script");
    EXPECT_TRUE(scripted->headless);
    EXPECT_FALSE(scripted->window);
    // ...unless the run is to be watched in a window, in either order.
    for (const auto& args : {std::vector<std::string>{"--script", "play.script", "--window"},
                             std::vector<std::string>{"--window", "--script", "play.script"}}) {
        // Trying both orders shows that the outcome doesn't depend on which flag is read first.
        auto shown = DesktopOptions::parse(args, error);
        ASSERT_TRUE(shown) << error;
        EXPECT_FALSE(shown->headless);
        EXPECT_TRUE(shown->window);
    }

    auto defaults = DesktopOptions::parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->headless);
    EXPECT_FALSE(defaults->console);
    EXPECT_FALSE(defaults->debugOverlay);
    EXPECT_FALSE(defaults->verbose);
    EXPECT_EQ(defaults->script, "");
    // Here 0 can only mean that no limit was given, since an explicit "--frames 0" is refused.
    EXPECT_EQ(defaults->frames, 0);
    EXPECT_EQ(defaults->width, 960);
    EXPECT_EQ(defaults->height, 640);
}

TEST(DesktopOptionsTest, RejectsBadArgumentsWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // A number must use up its whole text, so "3x" fails though it starts with a digit. In "0x10"
    // the width is 0, which is no valid size, and "10x" has no height. An empty value counts as a
    // missing one. A bare word such as "game.xml" is refused like an unknown option, as there are
    // no positional arguments.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames takes a positive whole number, not \"0\""},
        {{"--frames", "3x"}, "--frames takes a positive whole number, not \"3x\""},
        {{"--frames", "-1"}, "--frames takes a positive whole number, not \"-1\""},
        {{"--size", "960"}, "--size takes WIDTHxHEIGHT in pixels, not \"960\""},
        {{"--size", "0x10"}, "--size takes WIDTHxHEIGHT in pixels, not \"0x10\""},
        {{"--size", "10x"}, "--size takes WIDTHxHEIGHT in pixels, not \"10x\""},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--script"}, "--script needs a value"},
        {{"--dpi", "0"}, "--dpi takes a whole number from 1 to 2000, not \"0\""},
        {{"--window"}, "--window shows a script's run: it needs --script"},
        {{"--window", "--script", "a.script", "--headless"}, "--window and --headless exclude each other"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"game.xml"}, "unknown option \"game.xml\""},
    };
    for (const auto& c : cases) {
        // New for each case, so a reason left by the case before can't make this one pass.
        std::string error;
        EXPECT_FALSE(DesktopOptions::parse(c.args, error));
        EXPECT_EQ(error, c.reason);
    }
}

// The text is compared whole, line breaks and indentation included, so a new or renamed option has
// to be changed here too.
TEST(DesktopOptionsTest, UsageNamesTheProgramItIsGiven) {
    EXPECT_EQ(DesktopOptions::usage("atlas"),
              "usage: atlas [--headless] [--frames N] [--screenshot FILE] "
              "[--size WxH] [--app-dir DIR]\n"
              "             [--storage-dir DIR] [--dpi N] [--console] [--debug-overlay] "
              "[--script FILE [--window]]\n"
              "             [--verbose]");
}

TEST(DesktopOptionsTest, DefaultAppDirIsBesideTheProgram) {
    testsupport::TempDir tmp;
    auto root = std::filesystem::path(tmp.path());
    // Only bin is made. The first check expects <root>/app although no such folder exists, so the
    // fallback is returned without a test for its existence.
    std::filesystem::create_directories(root / "bin");
    // Build tree: <root>/app next to <root>/bin.
    EXPECT_EQ(DesktopOptions::defaultAppDir((root / "bin" / "vess").string()), (root / "app").string());
    // Installed: <prefix>/share/vess wins when it exists.
    std::filesystem::create_directories(root / "share" / "vess");
    // The program path is the same as before; only the new share folder changes the answer.
    EXPECT_EQ(DesktopOptions::defaultAppDir((root / "bin" / "vess").string()),
              (root / "share" / "vess").string());
}
