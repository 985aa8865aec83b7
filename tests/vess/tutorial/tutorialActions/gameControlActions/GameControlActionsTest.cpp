// The game-control steps through the step runner, with their rows as the game root installs them:
// what each step that ends at once tells the game, the timed steps on the virtual clock (and a
// reset under them, whose timer must not end a step of the next run), and the HUD parts.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/tutorial/TutorialManagerFixture.h"
#include "vess/tutorial/tutorialActions/gameControlActions/GameControlActionRows.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace {

using r51core::utils::MiscUtils;
using tutorialtest::TutorialManagerFixture;
using vess::events::TutorialEvent;
using vess::tutorial::tutorialActions::gameControlActions::GameControlActionRows;

// Plays short tutorials made of game-control steps through the tutorial manager and checks what
// the game is told and how far the tutorial gets. Each definition closes with a "hold" step, so
// the tutorial is still playing once the tested steps are done and the number of completed steps
// shows its progress. Set-up installs the rows in the manager's table, sets a stage and records
// chosen events from the tutorial and global buses in one list, which keeps their order across
// both. Timed steps move only when a test advances the virtual clock.
class GameControlSteps : public TutorialManagerFixture {
protected:
    void SetUp() override {
        TutorialManagerFixture::SetUp();
        GameControlActionRows::installStepRows(manager().stepTable());
        r51core::device::StageReference::setStage(stage.get());
        // Makes a handler for one bus and one event type. It writes "bus type" and adds the data
        // when the event is a TutorialEvent with a string, as in "tutorial pause_doober
        // form_paper". Other events fail the cast and leave the short form.
        auto record = [this](const char* bus, const std::string& type) {
            return [this, bus, type](platform::Event& e) {
                std::string line = std::string(bus) + " " + type;
                if (const auto* t = dynamic_cast<const TutorialEvent*>(&e); t && t->data.isString()) {
                    line += " " + t->data.asString();
                }
                posted.push_back(line);
            };
        };
        for (const char* type : {"resume_ink_animation", "pause_doober", "resume_doober", "init_quests"}) {
            listeners.push_back(manager().addEventListener(type, record("tutorial", type)));
        }
        auto& global = r51core::managers::GlobalEventManager::instance();
        for (const char* type : {"pause_reward_anim", "resume_reward_anim", "show_help_button_highlight"}) {
            listeners.push_back(global.addEventListener(type, record("global", type)));
        }
    }
    void TearDown() override {
        // The reset comes first, so that a step still running is dropped while its rows and the
        // stage exist. The stage reference is cleared before the fixture, which owns the stage,
        // goes away.
        manager().reset();
        GameControlActionRows::uninstallStepRows(manager().stepTable());
        MiscUtils::enableStage();
        r51core::device::StageReference::setStage(nullptr);
        TutorialManagerFixture::TearDown();
    }
    // The definition of the tutorial `key` of those steps (each "<type>:<tag>=<value>,..."), then a
    // waiting step.
    static std::string tutorial(const std::string& key, const std::vector<std::string>& steps) {
        // For example "time_out:time=1500" becomes a step of type time_out with a time tag holding
        // 1500. The texts go in unescaped, so a key, tag or value must not hold characters that
        // XML reserves.
        std::string xml = "<t key=\"" + key + "\">";
        for (const auto& s : steps) {
            const auto colon = s.find(':');
            xml += "<s><type>" + s.substr(0, colon) + "</type>";
            if (colon != std::string::npos) {
                std::string rest = s.substr(colon + 1);
                // Takes one pair off the front at each turn: "name=world_hud,visible=0" gives the
                // name tag, then the visible tag. A comma parts the pairs, so a value cannot
                // contain one.
                while (!rest.empty()) {
                    const auto comma = rest.find(',');
                    const std::string pair = rest.substr(0, comma);
                    const auto eq = pair.find('=');
                    const std::string tag = pair.substr(0, eq);
                    xml += "<" + tag + ">" + pair.substr(eq + 1) + "</" + tag + ">";
                    rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
                }
            }
            xml += "</s>";
        }
        return xml + "<s><type>hold</type></s></t>";
    }
    // A start-up on `definitions` (the loader keeps the first it served, so one test serves one
    // set), then the launch of `key`.
    void run(const std::string& definitions, const std::string& key) {
        startUp(definitions);
        ASSERT_TRUE(manager().tryLaunchingTutorial(key));
    }
    void play(const std::vector<std::string>& steps) { run(tutorial("gc", steps), "gc"); }
    // The tutorial has reached its closing waiting step.
    [[nodiscard]] bool atTheEnd(int steps) const {
        // Both halves are needed: the count alone would not show that the tutorial is still
        // waiting in its closing step.
        return manager().isTutorialPlaying() && manager().numberOfStepsCompleted() == steps;
    }
    // Input can be held off in two places, the stage's own flag and the one in MiscUtils, and
    // counts as on only when neither blocks it.
    [[nodiscard]] bool inputOn() const { return stage->mouseChildren() && !MiscUtils::isStageDisabled(); }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::vector<std::string> posted;
};

TEST_F(GameControlSteps, TheStepsThatEndAtOnceTellTheGameTheirMomentAndTheTutorialGoesOn) {
    auto& hub = vess::managers::DavaveIslandManager::instance();
    // Set beforehand, so that the step that clears the flag has something to change.
    hub.setVisitedDavave(true);
    // The mastery star step posts a pause for "1" and a resume for "0"; "abc" is no number and
    // also resumes.
    play({"resume_ink_animation",
          "toggle_mastery_star_reward_paused:enable=1",
          "toggle_mastery_star_reward_paused:enable=0",
          "toggle_mastery_star_reward_paused:enable=abc",
          "pause_doober:name=form_paper",
          "resume_doober:name=form_paper",
          "init_quests",
          "help_button_highlight_event",
          "rate_this_app",
          "set_visited_davave_flag",
          "pause_combo_meter_action",
          "resume_combo_meter_action",
          "hog_hud_click:enable=1",
          "zoom_out:toggle=1",
          "reset_scene_to_original",
          "toggle_tutorial_mode_on_worldhud:enable=1",
          "deregister_overlay:building_name=no_such_building",
          "toggle_upgraded_island:toggle=1",
          "toggle_character_bld_visibility:visible=0",
          "toggle_ui_visibility:name=no_such_part,visible=0",
          "davave_overlays:visible=1"});
    EXPECT_TRUE(atTheEnd(21)) << "no step of them waits, with or without a scene, a HUD or a map";
    // Steps whose events are not listened for leave no entry, so the list is shorter than the 21
    // steps.
    EXPECT_EQ(posted, (std::vector<std::string>{"tutorial resume_ink_animation", "global pause_reward_anim",
                                                "global resume_reward_anim", "global resume_reward_anim",
                                                "tutorial pause_doober form_paper",
                                                "tutorial resume_doober form_paper", "tutorial init_quests",
                                                "global show_help_button_highlight"}));
    EXPECT_FALSE(hub.visitedDavave());
    EXPECT_TRUE(inputOn()) << "the upgraded island's switch holds input off only within its step";
}

TEST_F(GameControlSteps, ATimeOutHoldsAllInputOffForItsTimeAndNoTimeEndsOnTheNextTimerTurn) {
    struct Case {
        const char* step;
        // The time the step should last. A missing or unreadable value gives 0, and a fraction is
        // cut off, so "20.9" lasts 20.
        double ms;
    } cases[] = {
        {"time_out:time=1500", 1500},
        {"time_out", 0},
        {"time_out:time=abc", 0},
        {"time_out:time=20.9", 20},
    };
    // The tutorials are joined into one set, since the loader keeps the first it served; each case
    // then launches its own by key.
    std::string definitions;
    for (const auto& c : cases) {
        definitions += tutorial(c.step, {c.step});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        run(definitions, c.step);
        EXPECT_FALSE(inputOn());
        EXPECT_FALSE(atTheEnd(1));
        // With 1500 the clock goes to 1499, where the step must still hold, and the next 1 ends
        // it. With 0 there is no earlier moment to look at, but the step still has to wait for
        // that 1 ms and not end within its own start.
        if (c.ms > 0) {
            time.advance(c.ms - 1);
            EXPECT_FALSE(atTheEnd(1)) << "1 ms early";
            EXPECT_FALSE(inputOn());
        }
        time.advance(1);
        EXPECT_TRUE(atTheEnd(1));
        EXPECT_TRUE(inputOn());
        manager().reset();
    }
}

// A soft restart under a timed step: input (or the scene's taps) come back at once, and the timer,
// cancelled, ends no step of the tutorial that runs when it would have fired.
TEST_F(GameControlSteps, AResetUnderATimedStepCancelsItsTimer) {
    const std::string definitions = tutorial("time_out", {"time_out:time=1500"}) +
                                    tutorial("pause_hog_play", {"pause_hog_play:time=1500"}) +
                                    tutorial("next", {"hold"});
    for (const char* step : {"time_out", "pause_hog_play"}) {
        SCOPED_TRACE(step);
        run(definitions, step);
        // A third of the step's time passes before the reset. The later 1500 brings the total to
        // 2000, well past the moment the old timer was due.
        time.advance(500);
        manager().reset();
        EXPECT_TRUE(inputOn());
        run(definitions, "next");
        time.advance(1500);
        EXPECT_EQ(manager().numberOfStepsCompleted(), 0) << "the old timer ended the next run's step";
        manager().reset();
    }
}

TEST_F(GameControlSteps, HidingTheWorldHudBeforeItsDisplayIsReadyEndsTheStepAndHidesItOnceReady) {
    auto hud = vess::ui::huds::WorldHUD::instance();
    // The HUD must start out enabled and without a ready display, or the hiding would not have to
    // be put off.
    ASSERT_FALSE(hud->displayReady());
    ASSERT_TRUE(hud->enabled());
    play(
        {"toggle_ui_visibility:name=world_hud,visible=0", "toggle_ui_visibility:name=kingdom_btn,visible=0"});
    EXPECT_TRUE(atTheEnd(2));
    EXPECT_TRUE(hud->enabled()) << "not before the display is ready";
    // Sent by hand in place of the display's own signal, which is what the postponed hiding waits
    // for.
    platform::Event ready(vess::ui::huds::WorldHudUISprite::ALL_READY);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(ready);
    EXPECT_FALSE(hud->enabled());
    // Only once: a later "ready" of a HUD shown again hides nothing.
    hud->setEnabled(true);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(ready);
    EXPECT_TRUE(hud->enabled());
    // The HUD is a shared instance whose enabled state would otherwise carry over into the next
    // test.
    vess::ui::huds::WorldHUD::resetInstance();
}

TEST_F(GameControlSteps, ShowingTheWorldHudEnablesItAndAMissingVisibleShows) {
    auto hud = vess::ui::huds::WorldHUD::instance();
    // Hidden first, so that the step, which has no visible tag, has to do the enabling itself.
    hud->setEnabled(false);
    play({"toggle_ui_visibility:name=world_hud"});
    EXPECT_TRUE(atTheEnd(1));
    EXPECT_TRUE(hud->enabled());
    vess::ui::huds::WorldHUD::resetInstance();
}

} // namespace
