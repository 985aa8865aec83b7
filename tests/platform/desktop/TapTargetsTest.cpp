// What a script's "tap_on NAME" finds on the display list and on the GPU layer under it, and the
// line played through the same pointer path as "tap X Y".
#include "platform/desktop/TapTargets.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/InputScript.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"

using platform::desktop::InputScript;
using platform::desktop::ScriptPlayer;
using platform::desktop::TapTargets;

namespace {

std::shared_ptr<platform::Sprite> box(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<platform::Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    s->graphics()->beginFill(0xFF0000);
    s->graphics()->drawRect(0, 0, w, h);
    return s;
}

std::shared_ptr<platform::gpu::Quad> quad(const std::string& name, double x, double y, double w, double h) {
    auto q = std::make_shared<platform::gpu::Quad>(w, h);
    q->setName(name);
    q->setX(x);
    q->setY(y);
    return q;
}

// A popup with two buttons both called "ok" over a GPU map of two islands that show record keys
// (their names are the renderer's own, as in the game).
class TapTargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        popup->setName("popup");
        popup->setX(100);
        popup->setY(100);
        okA->addChild(box("label", 0, 0, 40, 20));
        popup->addChild(okA);
        popup->addChild(panel);
        panel->addChild(okB);
        stage->addChild(popup);

        map->addChild(isle1);
        map->addChild(isle2);
        gpuStage->addChild(map);
    }
    [[nodiscard]] TapTargets targets() const {
        return TapTargets(*stage, gpuStage, {}, [this](const platform::gpu::DisplayObject& o) {
            return &o == isle1.get()   ? std::vector<std::string>{"qel", "qel_cottage"}
                   : &o == isle2.get() ? std::vector<std::string>{"duskfen"}
                                       : std::vector<std::string>{};
        });
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(640, 480);
    std::shared_ptr<platform::gpu::Stage> gpuStage = std::make_shared<platform::gpu::Stage>(640, 480);
    std::shared_ptr<platform::Sprite> popup = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> okA = box("ok", 0, 0, 40, 20);
    std::shared_ptr<platform::Sprite> panel = box("panel", 0, 100, 200, 100);
    std::shared_ptr<platform::Sprite> okB = box("ok", 20, 20, 60, 40);
    std::shared_ptr<platform::gpu::Sprite> map = std::make_shared<platform::gpu::Sprite>();
    std::shared_ptr<platform::gpu::Quad> isle1 = quad("islandRenderer-qel", 0, 300, 100, 50);
    std::shared_ptr<platform::gpu::Quad> isle2 = quad("islandRenderer-duskfen", 300, 300, 100, 100);
};

} // namespace

TEST_F(TapTargetsTest, FindsTheCentreOfWhatANameOrAKeyOrAPathNames) {
    struct Case {
        const char* name;
        double x, y;
    };
    const Case cases[] = {
        // okB is drawn after okA: of two equal names the top-most wins.
        {"ok", 150, 240},
        // A child is over its parent: "label" inside okA, not okA itself.
        {"label", 120, 110},
        {"panel", 200, 250},
        {"panel/ok", 150, 240},
        {"popup/ok", 150, 240},
        // The ancestor need not be the parent; each earlier part is further up.
        {"popup/panel/ok", 150, 240},
        // On the GPU layer by record key, and by its own name.
        {"qel", 50, 325},
        {"qel_cottage", 50, 325},
        {"duskfen", 350, 350},
        {"islandRenderer-duskfen", 350, 350},
    };
    const auto t = targets();
    for (const auto& c : cases) {
        const auto at = t.find(c.name);
        ASSERT_TRUE(at) << c.name;
        EXPECT_DOUBLE_EQ(at->x, c.x) << c.name;
        EXPECT_DOUBLE_EQ(at->y, c.y) << c.name;
    }
    for (const char* missing : {"nothing", "panel/label", "ok/popup", "map/qel", "duskfen/qel"}) {
        EXPECT_FALSE(t.find(missing)) << missing;
    }
}

TEST_F(TapTargetsTest, HiddenEmptyAndCoveredLayersAreSkippedAsTheyAreDrawn) {
    okB->setVisible(false);
    EXPECT_DOUBLE_EQ(targets().find("ok")->y, 110) << "the visible one below";
    panel->setVisible(false);
    okB->setVisible(true);
    EXPECT_FALSE(targets().find("panel/ok")) << "inside a hidden parent";
    popup->setAlpha(0);
    EXPECT_FALSE(targets().find("ok"));

    isle2->setVisible(false);
    EXPECT_FALSE(targets().find("duskfen"));
    isle1->setAlpha(0);
    EXPECT_FALSE(targets().find("qel"));

    // An object with nothing drawn has no centre to tap.
    stage->addChild(std::make_shared<platform::Sprite>())->setName("empty");
    EXPECT_FALSE(targets().find("empty"));

    // The display list is drawn over the GPU layer, so its match is the top-most.
    popup->setAlpha(1);
    isle1->setAlpha(1);
    isle1->setName("ok");
    EXPECT_DOUBLE_EQ(targets().find("ok")->y, 110);
    popup->setVisible(false);
    EXPECT_DOUBLE_EQ(targets().find("ok")->y, 325);
}

TEST(TapTargetsNames, MalformedNamesAreRefused) {
    struct Case {
        const char* name;
        std::vector<std::string> parts;
    };
    const Case good[] = {{"playBtn", {"playBtn"}}, {"a/b", {"a", "b"}}, {"a/b/c", {"a", "b", "c"}}};
    for (const auto& c : good) {
        EXPECT_EQ(TapTargets::parts(c.name), c.parts) << c.name;
    }
    for (const char* bad : {"", "/", "a/", "/b", "a//b", "a b"}) {
        EXPECT_FALSE(TapTargets::parts(bad)) << bad;
    }
}

TEST(InputScriptTapOn, ReadsOneNameAndRefusesTheRest) {
    struct Case {
        const char* line;
        const char* name;  // what a good line looks for
        const char* error; // "" when the line is good
    };
    const Case cases[] = {
        {"tap_on playBtn", "playBtn", ""},
        {"tap_on popup/ok", "popup/ok", ""},
        {"  tap_on   qel_cottage  ", "qel_cottage", ""},
        {"tap_on", "", "s.script:1: bad line: tap_on"},
        {"tap_on a b", "", "s.script:1: bad line: tap_on a b"},
        {"tap_on a//b", "", "s.script:1: bad line: tap_on a//b"},
        {"tap_on /b", "", "s.script:1: bad line: tap_on /b"},
        {"tap_on a/", "", "s.script:1: bad line: tap_on a/"},
        {"tapon a", "", "s.script:1: unknown line: tapon a"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.line);
        std::string error;
        const auto steps = InputScript::parse(in, "s.script", error);
        EXPECT_EQ(error, c.error) << c.line;
        if (std::string(c.error).empty()) {
            ASSERT_TRUE(steps) << c.line;
            ASSERT_EQ(steps->size(), 1u);
            EXPECT_EQ(steps->front().verb, "tap_on");
            EXPECT_EQ(steps->front().text, c.name);
        } else {
            EXPECT_FALSE(steps) << c.line;
        }
    }
}

// The line is looked up as it comes and taps through the stage's pointer path, as "tap X Y" does;
// a name that finds nothing plays nothing and says what it looked for.
TEST_F(TapTargetsTest, APlayedTapOnTapsTheFoundCentreOrFailsNamingWhatItLookedFor) {
    std::vector<std::string> seen;
    std::vector<platform::ListenerHandle> handles;
    for (const char* type : {platform::MouseEvent::MOUSE_MOVE, platform::MouseEvent::MOUSE_DOWN,
                             platform::MouseEvent::MOUSE_UP}) {
        handles.push_back(stage->addEventListener(type, [&](platform::Event& e) {
            const auto& m = static_cast<platform::MouseEvent&>(e);
            seen.push_back(e.type() + " " + std::to_string(std::lround(m.stageX)) + "," +
                           std::to_string(std::lround(m.stageY)));
        }));
    }
    int frames = 0;
    ScriptPlayer player(
        *stage, [&](double) { ++frames; }, 1000.0 / 60);
    std::istringstream in("tap_on later\ntap_on later\n");
    std::string error;
    const auto steps = InputScript::parse(in, "t.script", error);
    ASSERT_TRUE(steps) << error;

    EXPECT_TRUE(player.play((*steps)[0])) << "without a finder nothing is found";
    EXPECT_EQ(player.error(), "no visible object named or showing \"later\"");

    const auto t = targets();
    player.setTargets(&t);
    EXPECT_TRUE(player.play((*steps)[0]));
    EXPECT_EQ(player.error(), "no visible object named or showing \"later\"");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(frames, 0) << "a failed line moves no time";

    // What appears between lines is found by the next one.
    stage->addChild(box("later", 10, 10, 20, 20));
    EXPECT_TRUE(player.play((*steps)[1]));
    EXPECT_FALSE(player.error());
    const std::vector<std::string> expected = {"mouseMove 20,20", "mouseDown 20,20", "mouseUp 20,20"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(frames, 1) << "one frame, as a tap";
}
