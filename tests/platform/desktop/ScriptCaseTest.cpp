// The script cases' header lines against made-up runs: a check that cannot fail would let every
// script's case pass, so each kind is shown holding and broken.
#include "platform/desktop/scriptcases/ScriptCase.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/PixelImage.h"
#include "support/TempDir.h"

namespace {

class ScriptCaseTest : public ::testing::Test {
protected:
    // A script of `header` lines and one wait.
    scriptcases::ScriptCase script(const std::string& header) {
        const auto path = dir.path() / "case.script";
        std::ofstream(path) << "# A made-up case.\n" << header << "wait 10\n";
        return scriptcases::ScriptCase(path);
    }
    // A 480 x 320 shot named `name`, black with a white 10 x 10 square at 100, 100.
    void shot(const std::string& name) {
        platform::render::PixelImage img;
        img.width = 480;
        img.height = 320;
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                img.argb.push_back(x >= 100 && x < 110 && y >= 100 && y < 110 ? 0xFFFFFFFF : 0xFF000000);
            }
        }
        ASSERT_TRUE(img.savePng((dir.path() / (name + ".png")).string()));
    }

    testsupport::TempDir dir;
};

TEST_F(ScriptCaseTest, EachCheckHoldsOnItsRunAndNamesItsLineWhenBroken) {
    const std::string out = "startup\nscene a finished: total 12\ntally a: total 12\n";
    struct Case {
        const char* header;
        const char* fails; // empty: holds
    };
    const Case cases[] = {
        {"", ""},
        {"# exit: 3\n", "exit code 0, not 3"},
        {"# expect: startup\n# then: scene a finished: total 12\n", ""},
        {"# expect: tally a: total 12\n# expect: startup\n", ":3: expect: startup: not printed after line 3"},
        {"# expect: startup\n# then: tally a: total 12\n", ":3: then: tally a: total 12: the next line is"},
        {"# expect: start\n", "not printed"}, // a whole line, not a part of one
        {"# expect-match: scene [a-z]+ finished: total [0-9]+\n", ""},
        {"# first-match: start.*\n# last: tally a: total 12\n", ""},
        {"# last-match: scene .*\n", "the last line is \"tally a: total 12\""},
        {"# absent: ollowdeep\n# stderr-absent: UIblocker\n", ""},
        {"# absent: finished\n", "absent: finished: printed"},
        {"# stderr: {script}:9: bad line\n", ""},
        {"# stderr: other.script:9: bad line\n", "not on standard error"},
        {"# finish: a above 11\n", ""},
        {"# finish: a above 12\n", "the total is not above 12"},
        {"# finish: b\n", "finish: b: scene a finished: total 12"},
        {"# shot: square\n", ""},
        {"# shot: round\n", "no such shot"},
        // Plain comments that read like header lines are no checks.
        {"# tapped: every tap finds what it names\n", ""},
    };
    shot("square");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const auto header = script(c.header);
        ASSERT_EQ(header.error(), "");
        const std::string err = (dir.path() / "case.script").string() + ":9: bad line\n";
        const auto failed = header.failures(0, out, err, dir.path());
        if (std::string(c.fails).empty()) {
            EXPECT_TRUE(failed.empty()) << failed.front();
        } else {
            ASSERT_EQ(failed.size(), 1U);
            EXPECT_NE(failed.front().find(c.fails), std::string::npos) << failed.front();
        }
    }
}

// Pictures: against a golden within its tolerance and share, and a rectangle's share of a colour.
TEST_F(ScriptCaseTest, PicturesHoldWithinTheirToleranceAndShare) {
    shot("square");
    std::filesystem::create_directories(dir.path() / "golden");
    std::filesystem::copy_file(dir.path() / "square.png", dir.path() / "golden" / "square.png");
    shot("other");
    {
        // The golden with its square moved 20 pixels right: 200 pixels differ, 0.13 % of the shot.
        auto img = platform::render::PixelImage::loadPng((dir.path() / "other.png").string());
        for (int y = 100; y < 110; ++y) {
            for (int x = 100; x < 130; ++x) {
                img.argb[static_cast<std::size_t>(y * img.width + x)] = x >= 120 ? 0xFFFFFFFF : 0xFF000000;
            }
        }
        ASSERT_TRUE(img.savePng((dir.path() / "other.png").string()));
    }
    struct Case {
        const char* header;
        bool holds;
    };
    const Case cases[] = {
        {"# golden: square golden/square.png 8 0%\n", true},
        {"# golden: other golden/square.png 8 1%\n", true},
        {"# golden: other golden/square.png 8 0%\n", false},
        {"# golden: square golden/none.png 8 1%\n", false},
        {"# pixels: square 100 100 10 10 FFFFFF 4 all\n", true},
        {"# pixels: square 100 100 11 10 FFFFFF 4 all\n", false},
        {"# pixels: square 0 0 50 50 FFFFFF 4 none\n", true},
        {"# pixels: square 95 100 10 10 FFFFFF 4 above 49%\n", true},
        {"# pixels: square 95 100 10 10 FFFFFF 4 above 50%\n", false},
        {"# pixels: square 95 100 10 10 FFFFFF 4 below 51%\n", true},
        {"# pixels: square 95 100 10 10 FFFFFF 4 below 50%\n", false},
        {"# pixels: square 475 0 10 10 FFFFFF 4 none\n", false},                    // leaves the shot
        {"# args: --size 960x640\n# pixels: square 0 0 1 1 000000 4 all\n", false}, // not the run's size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const auto header = script(c.header);
        ASSERT_EQ(header.error(), "");
        EXPECT_EQ(header.failures(0, "", "", dir.path()).empty(), c.holds);
    }
}

// A header line that does not read is an error naming its line, before any run; the run's options
// come from the header.
TEST_F(ScriptCaseTest, ABadHeaderLineIsAnErrorAndTheOptionsComeFromTheHeader) {
    for (const char* bad : {"# frames: many\n", "# golden: shot golden/shot.png 8\n",
                            "# pixels: shot 1 2 3 FFFFFF 4 all\n", "# pixels: shot 1 2 3 4 FFFFFF 4 most\n",
                            "# finish: a over 3\n", "# expect-match: (unclosed\n", "# args: --size big\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(script(bad).error().find("case.script:2: "), std::string::npos) << script(bad).error();
    }
    const auto header =
        script("# server: --new-players new --tracking\n# frames: 900\n# args: --size 960x640\n");
    EXPECT_EQ(header.serverOptions(), (std::vector<std::string>{"--new-players", "new", "--tracking"}));
    const auto args = header.runArguments("APP", "STORE");
    EXPECT_EQ(std::vector<std::string>(args.end() - 4, args.end()),
              (std::vector<std::string>{"--frames", "900", "--size", "960x640"}));
}

} // namespace
