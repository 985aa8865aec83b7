// Input scripts: every line checked before anything plays, and the pointer lines played on a stage
// a frame at a time.
#include "platform/desktop/InputScript.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "support/TempDir.h"

using platform::desktop::InputScript;
using platform::desktop::ScriptPlayer;
using platform::desktop::ScriptStep;

namespace {

// Fails with an empty optional and the reason in `error`. The name "s.script" is only a label that
// heads the messages, since the text comes from a string. The last argument admits "console" as a
// text verb on top of the built-in ones.
std::optional<std::vector<ScriptStep>> parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    return InputScript::parse(in, "s.script", error, {"console"});
}

} // namespace

TEST(InputScriptTest, ReadsEveryVerbWithItsLineSkippingCommentsAndBlanks) {
    std::string error;
    auto steps = parse("# a comment\n"
                       "tap 10 20\n"
                       "\n"
                       "drag 1 2 3 4 500\r\n"
                       "  move 5 6\n"
                       "press 7 8\n"
                       "release 9 10\n"
                       "wheel 11 12 -3\n"
                       "wait 250.5\n"
                       "shot after_find\n"
                       "console   scene theater_scene1  \n"
                       "key escape\n",
                       error);
    // Fatal, because everything below dereferences the result.
    ASSERT_TRUE(steps) << error;
    // A step carries either numbers or text: the pointer verbs and wait leave `text` empty, while
    // shot, console and key leave `args` empty.
    struct Expected {
        const char* verb;
        std::vector<double> args;
        const char* text;
        int line;
    };
    const std::vector<Expected> expected = {
        {"tap", {10, 20}, "", 2},
        {"drag", {1, 2, 3, 4, 500}, "", 4},
        {"move", {5, 6}, "", 5},
        {"press", {7, 8}, "", 6},
        {"release", {9, 10}, "", 7},
        {"wheel", {11, 12, -3}, "", 8},
        {"wait", {250.5}, "", 9},
        {"shot", {}, "after_find", 10},
        // The rest of the line, without the spaces around it.
        {"console", {}, "scene theater_scene1", 11},
        {"key", {}, "escape", 12},
    };
    // Checked before the loop, which indexes the steps by the expected list's positions.
    ASSERT_EQ(steps->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*steps)[i].verb, expected[i].verb) << i;
        EXPECT_EQ((*steps)[i].args, expected[i].args) << i;
        EXPECT_EQ((*steps)[i].text, expected[i].text) << i;
        EXPECT_EQ((*steps)[i].line, expected[i].line) << i;
    }
}

TEST(InputScriptTest, RejectsTheFirstBadLineNamingIt) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"tap 10", "s.script:1: bad line: tap 10"},
        {"tap 10 20 30", "s.script:1: bad line: tap 10 20 30"},
        {"tap ten 20", "s.script:1: bad line: tap ten 20"},
        {"wait 100\ntap -1 5", "s.script:2: bad line: tap -1 5"},
        {"wait -5", "s.script:1: bad line: wait -5"},
        {"drag 1 2 3 4", "s.script:1: bad line: drag 1 2 3 4"},
        // The wheel's units may point either way, its point may not.
        {"wheel -1 2 3", "s.script:1: bad line: wheel -1 2 3"},
        {"shot", "s.script:1: bad line: shot"},
        {"shot a b", "s.script:1: bad line: shot a b"},
        {"shot ../up", "s.script:1: bad line: shot ../up"},
        {"shot a\\b", "s.script:1: bad line: shot a\\b"},
        {"shot ..", "s.script:1: bad line: shot .."},
        {"console", "s.script:1: bad line: console"},
        {"console   ", "s.script:1: bad line: console   "},
        {"key", "s.script:1: bad line: key"},
        {"key enter", "s.script:1: bad line: key enter"},
        {"key escape escape", "s.script:1: bad line: key escape escape"},
        {"swipe 1 2", "s.script:1: unknown line: swipe 1 2"},
        {"TAP 1 2", "s.script:1: unknown line: TAP 1 2"},
        {"tap 1 2\n\n# fine\nscene_end", "s.script:4: unknown line: scene_end"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the comparison.
        std::string error;
        EXPECT_FALSE(parse(c.script, error)) << c.script;
        EXPECT_EQ(error, c.error);
    }
}

TEST(InputScriptTest, TextVerbsAreOnlyThoseTheProgramNames) {
    // Parsed without a list of text verbs, which makes console an unknown line here, not a bad one
    // as it is when named but given no text.
    std::istringstream in("console help\n");
    std::string error;
    EXPECT_FALSE(InputScript::parse(in, "gallery.script", error));
    EXPECT_EQ(error, "gallery.script:1: unknown line: console help");

    // A file that cannot be opened fails before there is any line to name, so the message gives
    // the path alone and replaces the one left in `error`.
    testsupport::TempDir dir;
    EXPECT_FALSE(InputScript::load((dir.path() / "none.script").string(), error));
    EXPECT_EQ(error, "cannot read script " + (dir.path() / "none.script").string());
}

namespace {

// The pointer events a stage dispatches, with the time the player had moved by then.
class ScriptPlayerTest : public ::testing::Test {
protected:
    // Declared ahead of `player`, whose initialiser dereferences it: members are initialised in
    // the order they are declared.
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(640, 480);
    double elapsed = 0;
    // One entry for each frame the player asks for, so its size is the number of frames played.
    std::vector<double> advances;
    std::vector<std::string> seen;
    std::vector<platform::ListenerHandle> handles;
    // Time is simulated: the callback only records the step and adds it to `elapsed`, and no loop
    // runs.
    ScriptPlayer player{*stage,
                        [this](double ms) {
                            advances.push_back(ms);
                            elapsed += ms;
                        },
                        1000.0 / 60};

    void SetUp() override {
        using platform::MouseEvent;
        for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP,
                                 MouseEvent::MOUSE_WHEEL}) {
            handles.push_back(stage->addEventListener(type, [this](platform::Event& e) {
                const auto& m = static_cast<MouseEvent&>(e);
                // Gives entries such as "mouseWheel 11,12 -3 @50": type, rounded point, the delta
                // for the wheel only, and the rounded time. Rounding turns frame ends of 16.67 and
                // 33.33 ms into 17 and 33.
                seen.push_back(e.type() + " " + std::to_string(std::lround(m.stageX)) + "," +
                               std::to_string(std::lround(m.stageY)) +
                               (e.type() == MouseEvent::MOUSE_WHEEL ? " " + std::to_string(m.delta) : "") +
                               " @" + std::to_string(std::lround(elapsed)));
            }));
        }
    }
    // Parses without text verbs, so a console line fails here. The expectation inside the loop
    // also requires the player to handle each step itself, which rules out shot lines.
    void play(const std::string& line) {
        std::istringstream in(line);
        std::string error;
        auto steps = InputScript::parse(in, "p.script", error);
        ASSERT_TRUE(steps) << error;
        for (const auto& s : *steps) {
            EXPECT_TRUE(player.play(s)) << line;
        }
    }
};

} // namespace

// The first drag move shares the press's frame, so both read @17; the next two come at 33 and 50,
// and the release waits for a frame of its own at 67.
TEST_F(ScriptPlayerTest, ATapIsOneFrameAndADragMovesEveryFrameOfItsLength) {
    play("tap 100 50\ndrag 0 0 60 30 50\n");
    const std::vector<std::string> expected = {
        "mouseMove 100,50 @0", "mouseDown 100,50 @0", "mouseUp 100,50 @0",
        // Three frames of 16.7 ms in 50 ms: a third of the way each.
        "mouseMove 0,0 @17", "mouseDown 0,0 @17", "mouseMove 20,10 @17", "mouseMove 40,20 @33",
        "mouseMove 60,30 @50", "mouseUp 60,30 @67"};
    EXPECT_EQ(seen, expected);
    EXPECT_NEAR(elapsed, 5 * 1000.0 / 60, 1e-9) << "the tap's frame, three drag frames and the release's";
}

// A press, a release and a wheel turn each move the pointer to their point first, within the same
// frame, hence a mouseMove ahead of each. Four lines take four frames, the last starting after
// three of them, at 50 ms.
TEST_F(ScriptPlayerTest, TheWheelAndThePartsOfATapAreEachOneFrame) {
    play("move 5 6\npress 7 8\nrelease 9 10\nwheel 11 12 -3\n");
    const std::vector<std::string> expected = {
        "mouseMove 5,6 @0", "mouseMove 7,8 @17",   "mouseDown 7,8 @17",      "mouseMove 9,10 @33",
        "mouseUp 9,10 @33", "mouseMove 11,12 @50", "mouseWheel 11,12 -3 @50"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(advances.size(), 4u);
}

// Both events come before the player advances, so both are stamped @0 and a single advance
// follows.
TEST_F(ScriptPlayerTest, AKeyIsTheBackKeyDownAndUpInOneFrame) {
    std::vector<std::string> keys;
    for (const char* type : {platform::KeyboardEvent::KEY_DOWN, platform::KeyboardEvent::KEY_UP}) {
        handles.push_back(stage->addEventListener(type, [&](platform::Event& e) {
            e.preventDefault(); // the back key's default would quit the loop of the test
            keys.push_back(e.type() + " " + std::to_string(static_cast<platform::KeyboardEvent&>(e).keyCode) +
                           " @" + std::to_string(std::lround(elapsed)));
        }));
    }
    play("key escape\n");
    const std::string back = std::to_string(platform::Keyboard::BACK);
    EXPECT_EQ(keys, (std::vector<std::string>{"keyDown " + back + " @0", "keyUp " + back + " @0"}));
    EXPECT_EQ(advances.size(), 1u);
}

// Two whole frames cover 33.33 of the 40 ms, and the third advance is the remaining 6.67 ms, so a
// wait lasts exactly what the script says.
TEST_F(ScriptPlayerTest, AWaitMovesInWholeFramesAndAShortLastOne) {
    play("wait 40\n");
    ASSERT_EQ(advances.size(), 3u);
    EXPECT_DOUBLE_EQ(advances[0], 1000.0 / 60);
    EXPECT_DOUBLE_EQ(advances[1], 1000.0 / 60);
    // Compared with a tolerance because the remainder comes out of floating-point arithmetic.
    EXPECT_NEAR(advances[2], 40 - 2000.0 / 60, 1e-9);
    EXPECT_TRUE(seen.empty());

    // Built by hand because the fixture's `play` expects each step to be handled, while for these
    // two the player returns false.
    ScriptStep shot{"shot", {}, "x", 1};
    ScriptStep console{"console", {}, "help", 2};
    EXPECT_FALSE(player.play(shot)) << "the caller's";
    EXPECT_FALSE(player.play(console)) << "the caller's";
}
