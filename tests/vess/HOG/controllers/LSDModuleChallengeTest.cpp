/*
 * Plays a special scene's challenge from its settings to its end. Each test builds one from a
 * kind, a settings string and a set of objects, then drives it with finds, zooms, time-outs and an
 * end call. The fake HUD writes down what it is asked to mark, and the tutorial manager, a shared
 * singleton, is set up anew because both the roll and the end depend on it. The rules and the
 * scene record must be loaded before a challenge is made. An end shows twice: in the callback
 * given to endModule() and as MODULE_ENDED on the bus.
 */
#include "vess/HOG/controllers/LSDModuleChallenge.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/TextLookup.h"
#include "platform/codec/Xml.h"
#include "platform/codec/XmlNode.h"
#include "platform/core/Random.h"
#include "platform/gpu/Sprite.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/hog/HogFixture.h"
#include "vess/managers/hog/triggers/TimedSpecialObjectTrigger.h"
#include "vess/managers/hog/triggers/TriggerFixture.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"

namespace vess::testing {
namespace {

using HOG::controllers::LSDModuleChallenge;
using Strings = std::vector<std::string>;

// The tutorial manager on the special scenes' tutorials, one waiting step each and saved at their
// end, with its saves going to a sender the test answers. `unplayed` are the keys whose progress bit
// is clear; a key left out of `defined` is not in the table, so its launch is refused.
class SpecialSceneTutorials {
public:
    // Keys in the order the tutorials started, counted since start() or the last clear; a start
    // event without a key adds an empty string.
    Strings launched;
    // Each save adds one entry to both lists, so the same index in each belongs to the same
    // request.
    std::vector<r51core::backend::VO::ReplyCallback> confirms, refusals;

    // Can be called again within a test, as the case loops do: it resets the manager, then sets
    // progress, sender, step and definitions, and listens last.
    void start(const std::set<std::string>& unplayed,
               const Strings& defined = {LSDModuleChallenge::LSD_SCENE_TUTORIAL,
                                         LSDModuleChallenge::LSD_SCENE_END_TUTORIAL, "std_scene_tutorial"}) {
        auto& manager = tutorial();
        manager.reset();
        // A set bit means played. All bits start set and each unplayed key clears its own, so a
        // mask of 4 would turn the last hex digit from F to B.
        std::uint32_t interactive = 0xFFFFFFFFu;
        for (const auto& key : unplayed) {
            interactive &=
                ~static_cast<std::uint32_t>(vess::tutorial::datatypes::TutorialEnum::getTutorialMask(key));
        }
        manager.setTutorialStatus(std::to_string(interactive), "6");
        // A case may have changed this state on the singleton, so it is put back before the next
        // one.
        manager.lsdTutorialState = vess::tutorial::TutorialManager::LSD_NOT_TRIGGERED;
        // Nothing is sent. Both answers are kept, and a save stays open until the test calls one
        // of them.
        manager.setSender([this](const std::string&, r51core::backend::VO::ReplyCallback ok,
                                 r51core::backend::VO::ReplyCallback fail, std::vector<Value>) {
            confirms.push_back(std::move(ok));
            refusals.push_back(std::move(fail));
        });
        // The step does nothing and does not move on, so a tutorial keeps playing until
        // endTutorial() is called.
        manager.stepTable().add("wait", [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
        std::string xml = "<tutorials>";
        for (const auto& key : defined) {
            xml += "<t key=\"" + key + "\" saveState=\"1\"><s><type>wait</type></s></t>";
        }
        auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
        parser->parse(platform::Xml::parse(xml + "</tutorials>"));
        manager.takeDefinitions(parser);
        // Cleared after the definitions are in, so the lists hold only what happens from here on.
        launched.clear();
        confirms.clear();
        refusals.clear();
        started = manager.addEventListener(
            std::string(vess::events::TutorialEvent::TUTORIAL_START_EVENT), [this](platform::Event& e) {
                launched.push_back(static_cast<vess::events::TutorialEvent&>(e).tutorialKey.value_or(""));
            });
    }
    // Starts `key` as its trigger would.
    void play(const std::string& key) { ASSERT_TRUE(tutorial().tryLaunchingTutorial(key)) << key; }
    // The playing tutorial ends and its save is answered.
    void finish() {
        // Ending the tutorial is what asks for the save, so the callback used below exists only
        // after this call.
        tutorial().endTutorial();
        ASSERT_FALSE(confirms.empty());
        // Copied out before the call: the answer can lead to another save, and the vector may move
        // its elements while the callback runs.
        auto ok = confirms.back();
        ok(nullptr);
    }
    static vess::tutorial::TutorialManager& tutorial() { return vess::tutorial::TutorialManager::instance(); }

private:
    platform::ScopedListener started;
};

class LSDModuleChallengeTest : public HogFixture {
protected:
    std::shared_ptr<FakeTopHud> hud = std::make_shared<FakeTopHud>();
    SpecialSceneTutorials tutorials;
    // The provider reads this map at each lookup, so a test can change titles up to the moment it
    // makes a challenge.
    std::map<std::string, std::string> titles;
    // The provider that was in place before, kept so that TearDown() can put it back.
    backend::VO::TextLookup::Provider hogTexts;
    std::vector<bool> ends; // the `nextModule` of every end
    // Counts the event on the bus, next to the callback's own list in ends; an end has to reach
    // both.
    int moduleEnded = 0;
    platform::ScopedListener endedListener;

    void SetUp() override {
        HogFixture::SetUp();
        managers::hog::HOGEventManager::instance().reset();
        // With no tutorial unplayed, the special scene is not forced and the roll alone decides.
        tutorials.start({});
        // Titles by record name; a name without one is its own title.
        hogTexts = backend::VO::TextLookup::setProvider([this](const std::string& key, const std::string&) {
            // Cuts the ending off the key: "cup_1_title" gives "cup_1", which is the record's name
            // and the key of the titles map.
            const std::string name = key.substr(0, key.size() - std::string("_title").size());
            const auto it = titles.find(name);
            return it == titles.end() ? name : it->second;
        });
        std::vector<Value> rules;
        // The tiers share one rule, 100 for easy and 0 for the rest, and objects() marks its
        // objects easy, so the player's tier makes no difference here.
        for (const char* tier : {"none", "bronze", "silver", "gold", "platinum"}) {
            rules.push_back(rule("lsd_object", tier, Value("SI_EASY=100,SI_MEDIUM=0,SI_HARD=0")));
        }
        const char* factors[] = {"1", "1.25", "1.25", "1.5", "2"};
        // Levels 1 to 5 need totals of 100 to 500 and carry the timer factors 1, 1.25, 1.25, 1.5
        // and 2.
        for (int i = 0; i < 5; ++i) {
            rules.push_back(
                rule("lsd_time", "level_" + std::to_string(i + 1) + "_timer_factor", Value(factors[i])));
            rules.push_back(
                rule("mastery_lsd", "level" + std::to_string(i + 1), Value(std::to_string(100 * (i + 1)))));
        }
        load(
            {{"RuleVO", std::move(rules)},
             {"LocationVO", {location("attic", "house")}},
             {"SceneVO", {scene("attic1", {{"kind", Value("lsd_keyword")}, {"location", Value("attic")}})}}});
        // module() dereferences this record, so a failed load stops the test here.
        ASSERT_TRUE(data.getSceneVO("attic1"));
        endedListener = managers::hog::HOGEventManager::instance().addEventListener(
            events::hog::HogEvent::MODULE_ENDED, [this](platform::Event&) { ++moduleEnded; });
    }
    void TearDown() override {
        // The test's listener goes before the bus is reset, and the old text provider comes back
        // because the test's one points into this fixture, which is about to be destroyed.
        endedListener.reset();
        managers::hog::HOGEventManager::instance().reset();
        backend::VO::TextLookup::setProvider(hogTexts);
        SpecialSceneTutorials::tutorial().reset();
        HogFixture::TearDown();
    }

    // The module's record with its own settings string and kind.
    std::shared_ptr<backend::VO::SceneVO> module(const std::string& kind, const std::string& info) {
        // Works on a copy, so one case's kind and settings do not stay in the loaded record.
        auto vo = std::make_shared<backend::VO::SceneVO>(*data.getSceneVO("attic1"));
        vo->kind = kind;
        vo->lsd_info = info;
        return vo;
    }
    static LSDModuleChallenge::ObjectsToFind objects(const Strings& names) {
        LSDModuleChallenge::ObjectsToFind out;
        for (const auto& n : names) {
            auto vo = std::make_shared<backend::VO::SceneObjectVO>();
            // The map key is the bare name and the record adds "_1", the form in which the titles
            // are keyed.
            vo->name = n + "_1";
            vo->difficulty = std::string("easy");
            out[n] = vo;
        }
        return out;
    }
    // The first roll a seed gives, as the challenge draws it.
    static std::int32_t firstRoll(std::uint64_t seed) {
        // Seeds, draws once and seeds again, so the challenge's first draw gives the same number.
        // A draw of 0.412 becomes 42 after rounding up. It holds only if nothing else draws in
        // between.
        platform::Random::instance().seed(seed);
        const auto roll = static_cast<std::int32_t>(std::ceil(100 * platform::Random::instance().next()));
        platform::Random::instance().seed(seed);
        return roll;
    }
    static Strings specialNames(const LSDModuleChallenge& c) {
        Strings out;
        // A challenge that is not special has no list at all, which reads here like an empty one;
        // tests that care compare the pointer too.
        if (c.specialObjectsList()) {
            for (const auto& [name, waiting] : *c.specialObjectsList()) {
                out.push_back(name);
            }
        }
        return out;
    }
    void endModule(LSDModuleChallenge& c) {
        // Adds one entry for each run of the callback, so the size of ends shows a second end.
        c.endModule([this](bool next) { ends.push_back(next); });
    }
    // Announces a find before it is counted. The last argument is what the challenge is told when
    // it asks for the special object at the head of a tile; by default there is none.
    static void find(LSDModuleChallenge& c, const std::string& name,
                     std::optional<std::string> specialTileFirst = std::nullopt) {
        // A bare sprite with a name is enough, since the tests identify a found object by its
        // name.
        auto object = std::make_shared<platform::gpu::Sprite>();
        object->setName(name);
        c.beforeFind(*object, [specialTileFirst] { return specialTileFirst; });
    }
};

// The roll and its consequences, by settings string, kind, whether the special-object tutorial was
// played, and a probability set against the seed's first roll (`offset` added to it; none keeps
// the string's).
TEST_F(LSDModuleChallengeTest, SettingsAndRoll) {
    struct Case {
        const char* name;
        const char* kind;
        std::string info; // "%P" stands for the probability
        bool tutorialPlayed;
        std::optional<int> offset;
        bool special;
        std::size_t specials;
        bool hasTrigger;
    } cases[] = {
        {"probability equal to the roll wins", "lsd_keyword", "probability:%P,objCount:2", true, 0, true, 2,
         true},
        {"probability one below the roll loses", "lsd_keyword", "probability:%P,objCount:2", true, -1, false,
         0, false},
        {"probability 100 always wins", "lsd_keyword", "objCount:2,probability:100", true, {}, true, 2, true},
        {"probability 0 never wins", "lsd_keyword", "objCount:2,probability:0", true, {}, false, 0, false},
        {"before the tutorial every module is special",
         "lsd_keyword",
         "objCount:2,probability:0",
         false,
         {},
         true,
         2,
         true},
        {"a missing probability never wins", "lsd_keyword", "objCount:2", true, {}, false, 0, false},
        {"a missing objCount gives no special objects",
         "lsd_keyword",
         "probability:100",
         true,
         {},
         true,
         0,
         true},
        {"the last objCount counts",
         "lsd_keyword",
         "objCount:2,objCount:3;probability:100",
         true,
         {},
         true,
         3,
         true},
        {"timed: one special object per limit",
         "lsd_timed",
         "times:[20,15],probability:100",
         true,
         {},
         true,
         2,
         true},
        {"timed list written after a setting: not special",
         "lsd_timed",
         "probability:100,times:[20,15]",
         true,
         {},
         false,
         0,
         false},
        {"timed without a list: not special", "lsd_timed", "probability:100", true, {}, false, 0, false},
        {"combo: a trigger and no special objects", "lsd_combo_trigger", "combo:4,probability:%P", true, 0,
         true, 0, true},
        {"combo roll lost", "lsd_combo_trigger", "combo:4,probability:%P", true, -1, false, 0, false},
    };
    // Four objects with titles of their own cover the largest count asked for, three, so no case
    // runs short of candidates.
    const LSDModuleChallenge::ObjectsToFind chosen = objects({"cup", "key", "lamp", "rope"});
    // Three seeds, so that no case passes through one lucky draw.
    for (std::uint64_t seed : {3u, 11u, 42u}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            hud->calls.clear();
            logger->lines.clear();
            tutorials.start(c.tutorialPlayed ? std::set<std::string>{}
                                             : std::set<std::string>{LSDModuleChallenge::LSD_SCENE_TUTORIAL});
            // Comes after the tutorials are set up and right before the challenge is made, because
            // any draw in between would shift the roll.
            const std::int32_t roll = firstRoll(seed);
            std::string info = c.info;
            if (const auto at = info.find("%P"); at != std::string::npos) {
                // With a roll of 42, an offset of 0 writes "probability:42", which wins, and an
                // offset of -1 writes 41, which loses.
                info.replace(at, 2, std::to_string(roll + c.offset.value_or(0)));
            }
            LSDModuleChallenge challenge(c.kind, module(c.kind, info), chosen, hud.get());
            EXPECT_EQ(roll, challenge.roll());
            EXPECT_EQ(c.special, challenge.makeSpecial());
            // The trigger goes with being special, not with having special objects: a combo, or a
            // missing objCount, has a trigger and no names.
            EXPECT_EQ(c.hasTrigger, challenge.trigger() != nullptr);
            const Strings specials = specialNames(challenge);
            EXPECT_EQ(c.specials, specials.size());
            // An empty list and no list differ: a special combo has an empty one, a lost roll has
            // none.
            EXPECT_EQ(c.special, challenge.specialObjectsList() != nullptr);
            // The first special object is the one named, and the HUD marked them in that order.
            EXPECT_EQ(specials.empty() ? std::nullopt : std::optional<std::string>(specials.front()),
                      challenge.getSpecialObjectName());
            Strings marked;
            for (const auto& call : hud->calls) {
                // Takes the text between the first and the last space, so "timed cup 30" gives
                // "cup". With a single space the length wraps round to npos and the rest of the
                // string is taken.
                marked.push_back(call.substr(call.find(' ') + 1, call.rfind(' ') - call.find(' ') - 1));
            }
            // A combo names no object, so it must not have called the HUD at all by this point.
            EXPECT_EQ(std::string(c.kind) == "lsd_combo_trigger" ? Strings{} : specials, marked);
            // The log line must appear in exactly the timed cases that did not become special, and
            // in no other kind.
            const bool notTimedLogged = logger->contains("has no \"times\" list first");
            EXPECT_EQ(std::string(c.kind) == "lsd_timed" && !c.special, notTimedLogged);
        }
    }
}

TEST_F(LSDModuleChallengeTest, TimedLimitsFollowTheWholeMasteryLevel) {
    struct Case {
        std::int32_t total; // 100 a level
        Strings calls;
    } cases[] = {
        // level_4_timer_factor 1.5 at levels 3 and 3.7: 20 and 15 become 30 and 22 (22.5 cut).
        {300, {"timed 30", "timed 22"}},
        {370, {"timed 30", "timed 22"}},
        {0, {"timed 20", "timed 15"}},
        {450, {"timed 40", "timed 30"}},
    };
    // Totals are cut to whole levels and the factor is that of the next one: 450 is level 4, so
    // level 5's factor of 2 turns 20 and 15 into 40 and 30. A total of 0 uses the first factor, 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        giveRecords({{"attic1", c.total}});
        hud->calls.clear();
        LSDModuleChallenge challenge("lsd_timed", module("lsd_timed", "times:[20,15],probability:100"),
                                     objects({"cup", "key", "lamp"}), hud.get());
        ASSERT_EQ(2u, hud->calls.size());
        Strings seen;
        for (const auto& call : hud->calls) {
            // Keeps the first and last word, "timed cup 30" becoming "timed 30", because which
            // object gets which limit is left to chance.
            seen.push_back(call.substr(0, call.find(' ')) + " " + call.substr(call.rfind(' ') + 1));
        }
        EXPECT_EQ(c.calls, seen);
    }
}

TEST_F(LSDModuleChallengeTest, SharedTitlesAreNeverSpecial) {
    titles = {{"cup_1", "Cup"}, {"mug_1", "Cup"}, {"key_1", "Key"}, {"lamp_1", "Lamp"}};
    // The pick is random, so twenty seeds give a shared title many chances to slip in.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        platform::Random::instance().seed(seed);
        LSDModuleChallenge challenge("lsd_keyword", module("lsd_keyword", "objCount:4,probability:100"),
                                     objects({"cup", "mug", "key", "lamp"}), hud.get());
        Strings specials = specialNames(challenge);
        // Only the choice matters here, not the order in which it was drawn.
        std::sort(specials.begin(), specials.end());
        // Fewer than asked: only the two with a title of their own.
        EXPECT_EQ((Strings{"key", "lamp"}), specials) << "seed " << seed;
    }
}

TEST_F(LSDModuleChallengeTest, AMetChallengePlaysOnAndAnUnmetOneEndsTheScene) {
    titles.clear();
    {
        // The block ends this challenge's life before the second one is made.
        LSDModuleChallenge challenge("lsd_keyword", module("lsd_keyword", "objCount:2,probability:100"),
                                     objects({"cup", "key", "lamp"}), hud.get());
        const Strings specials = specialNames(challenge);
        ASSERT_EQ(2u, specials.size());
        find(challenge, specials[0]);
        // A find outside the special objects neither completes the challenge nor spoils it.
        find(challenge, "rock");
        EXPECT_FALSE(challenge.eligibleForNextModule());
        find(challenge, specials[1]);
        EXPECT_TRUE(challenge.eligibleForNextModule());
        endModule(challenge);
        EXPECT_EQ((std::vector<bool>{true}), ends);
        EXPECT_EQ(1, moduleEnded);
        // Once only.
        endModule(challenge);
        // The second call must not run the callback again; the list still holds one entry.
        EXPECT_EQ(1u, ends.size());
    }
    ends.clear();
    // Made without a HUD. Finding both objects changes nothing, since a challenge that is not
    // special cannot be met and the scene ends.
    LSDModuleChallenge notSpecial("lsd_keyword", module("lsd_keyword", "objCount:2,probability:0"),
                                  objects({"cup", "key"}));
    find(notSpecial, "cup");
    find(notSpecial, "key");
    endModule(notSpecial);
    EXPECT_EQ((std::vector<bool>{false}), ends);
}

TEST_F(LSDModuleChallengeTest, ATimeOutLeavesTheChallengeUnmetAndTheEndDisposesTheTrigger) {
    LSDModuleChallenge challenge("lsd_timed", module("lsd_timed", "times:[30,30],probability:100"),
                                 objects({"cup", "key"}), hud.get());
    ASSERT_EQ(2u, specialNames(challenge).size());
    find(challenge, "cup");
    // Plays the HUD's time-out while the second object is still to be found.
    hud->expire();
    // A find after the time-out comes too late: the object is found but the challenge stays unmet.
    find(challenge, "key");
    EXPECT_FALSE(challenge.eligibleForNextModule());
    EXPECT_EQ("cross", hud->calls.back());
    // The first challenge still lives on the same HUD. The check after the end therefore also
    // needs its trigger to have let go of the time-out event.
    LSDModuleChallenge second("lsd_timed", module("lsd_timed", "times:[30],probability:100"),
                              objects({"cup"}), hud.get());
    EXPECT_TRUE(hud->bus.hasEventListener(
        vess::managers::hog::triggers::ISpecialObjectHud::SPECIAL_OBJECT_TIME_EXPIRED));
    endModule(second);
    EXPECT_FALSE(hud->bus.hasEventListener(
        vess::managers::hog::triggers::ISpecialObjectHud::SPECIAL_OBJECT_TIME_EXPIRED));
    // The second challenge's object was not found, so its end reports false.
    EXPECT_EQ((std::vector<bool>{false}), ends);
}

TEST_F(LSDModuleChallengeTest, TheComboIsJudgedByTheFindsBeforeIt) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> bests; // the HUD's best multiplier after each find
        bool met;
    } cases[] = {{"reached before the last find", {2, 3, 3}, true},
                 {"reached on the last find", {2, 2, 3}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LSDModuleChallenge challenge("lsd_combo_trigger",
                                     module("lsd_combo_trigger", "combo:3,probability:100"),
                                     objects({"cup", "key", "lamp"}), hud.get());
        EXPECT_FALSE(challenge.isSpecialObject("cup"));
        // The find comes before the new best is reported, so it is judged by the value of the find
        // before it. With combo:3, bests of 2, 3, 3 let the third find see 3; with 2, 2, 3 it sees
        // only 2.
        for (auto best : c.bests) {
            find(challenge, "cup");
            challenge.afterFind(best);
        }
        EXPECT_EQ(c.met, challenge.eligibleForNextModule());
    }
}

TEST_F(LSDModuleChallengeTest, SpecialsComeBackFirstAfterAZoom) {
    LSDModuleChallenge challenge("lsd_keyword", module("lsd_keyword", "objCount:3,probability:100"),
                                 objects({"cup", "key", "lamp", "rope"}), hud.get());
    const Strings specials = specialNames(challenge);
    ASSERT_EQ(3u, specials.size());
    std::set<std::string> remaining(specials.begin(), specials.end());
    // Reads the set by reference, so changing it later changes what the next marking sees.
    const auto isRemaining = [&](const std::string& n) { return remaining.count(n) != 0; };
    // Back on the whole scene marks nothing.
    challenge.markForReoffer(4, isRemaining);
    EXPECT_EQ(std::nullopt, challenge.takeReofferedObject());
    // Into a quadrant: every special still remaining is marked, in the table's order; a find
    // clears its mark.
    challenge.markForReoffer(2, isRemaining);
    // Clears the first mark, so the list below starts with the second special object.
    find(challenge, specials[0]);
    // Each take hands out one object and uses up its mark, until nothing is left.
    EXPECT_EQ(specials[1], challenge.takeReofferedObject());
    EXPECT_EQ(specials[2], challenge.takeReofferedObject());
    EXPECT_EQ(std::nullopt, challenge.takeReofferedObject());
    // The second zoom marks only what still stands in the remaining list.
    remaining = {specials[2]};
    // The first two are no longer in the set, so only the third is marked, although all three were
    // special from the start.
    challenge.markForReoffer(0, isRemaining);
    EXPECT_EQ(specials[2], challenge.takeReofferedObject());
    EXPECT_EQ(std::nullopt, challenge.takeReofferedObject());
}

TEST_F(LSDModuleChallengeTest, FindingTheSpecialObjectEndsTheTutorialBeforeItTriggered) {
    struct Case {
        const char* name;
        bool playing;
        const char* state;
        bool foundIsTileFirst;
        int ended;
    } cases[] = {
        {"before it triggered", true, "", true, 1},
        {"already triggered", true, "TRIGGERED", true, 0},
        {"another object", true, "", false, 0},
        {"no tutorial", false, "", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tutorial has to be unplayed here, and the challenge is special in any case with a
        // probability of 100.
        tutorials.start({LSDModuleChallenge::LSD_SCENE_TUTORIAL});
        if (c.playing) {
            tutorials.play(LSDModuleChallenge::LSD_SCENE_TUTORIAL);
        }
        // An empty state means the value set by start() stays.
        if (*c.state != 0) {
            SpecialSceneTutorials::tutorial().lsdTutorialState = c.state;
        }
        LSDModuleChallenge challenge("lsd_keyword", module("lsd_keyword", "objCount:1,probability:100"),
                                     objects({"cup", "key"}), hud.get());
        // Can be dereferenced because a probability of 100 and an objCount of 1 leave exactly one
        // special object.
        const std::string special = *challenge.getSpecialObjectName();
        const std::string other = special == "cup" ? "key" : "cup";
        // The special object is named as the tile's first in each case; only the object actually
        // found differs.
        find(challenge, c.foundIsTileFirst ? special : other, special);
        // An end counts only if a tutorial was playing before, so the case without one does not
        // pass for an ended tutorial.
        EXPECT_EQ(c.ended, c.playing && !SpecialSceneTutorials::tutorial().isTutorialPlaying() ? 1 : 0);
    }
}

// The module's end waits for the tutorials: a running special-object tutorial once, the
// end-of-scene tutorial while unplayed; a launch refused ends the module at once, logged.
TEST_F(LSDModuleChallengeTest, TheEndWaitsForTheTutorials) {
    struct Case {
        const char* name;
        const char* playing;
        bool endTutorialPlayed;
        std::vector<bool> accepts; // answers to the launches, in turn
        int finishes;              // tutorial ends before the module ends
        Strings launched;
        bool logged;
    } cases[] = {
        {"nothing to wait for", "", true, {}, 0, {}, false},
        {"the special-object tutorial plays", "lsd_scene_tutorial", true, {}, 1, {}, false},
        {"another tutorial plays: no wait", "std_scene_tutorial", true, {}, 0, {}, false},
        {"the end tutorial is unplayed", "", false, {true}, 1, {"lsd_scene_end_tutorial"}, false},
        {"its launch is refused (not in the table)", "", false, {false}, 0, {}, true},
        {"both, one after the other",
         "lsd_scene_tutorial",
         false,
         {true},
         2,
         {"lsd_scene_end_tutorial"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ends.clear();
        moduleEnded = 0;
        logger->lines.clear();
        // Both are left unplayed so that play() can launch whichever the case names.
        std::set<std::string> unplayed = {"lsd_scene_tutorial", "std_scene_tutorial"};
        if (!c.endTutorialPlayed) {
            unplayed.insert(LSDModuleChallenge::LSD_SCENE_END_TUTORIAL);
        }
        // A refusal is brought about by leaving the end tutorial out of the definitions; the
        // challenge asks for it and the launch fails.
        Strings defined = {"lsd_scene_tutorial", "std_scene_tutorial"};
        if (c.accepts.empty() || c.accepts.front()) {
            defined.emplace_back(LSDModuleChallenge::LSD_SCENE_END_TUTORIAL);
        }
        tutorials.start(unplayed, defined);
        if (*c.playing != 0) {
            tutorials.play(c.playing);
            // Drops the launch made by the test itself, so only those of the challenge are
            // compared.
            tutorials.launched.clear();
        }
        LSDModuleChallenge challenge("lsd_keyword", module("lsd_keyword", "objCount:1,probability:100"),
                                     objects({"cup"}), hud.get());
        endModule(challenge);
        // Each pass ends the playing tutorial and confirms its save. With both to wait for, the
        // first pass lets the end tutorial start and the second ends that one, so the module must
        // still be open before each.
        for (int i = 0; i < c.finishes; ++i) {
            EXPECT_TRUE(ends.empty()) << "still waiting before end " << i;
            EXPECT_EQ(0, moduleEnded);
            tutorials.finish();
        }
        // The object was not found, so the end reports false whatever it waited for.
        EXPECT_EQ((std::vector<bool>{false}), ends);
        EXPECT_EQ(1, moduleEnded);
        EXPECT_EQ(c.launched, tutorials.launched);
        EXPECT_EQ(c.logged, logger->contains("could not be launched"));
        // A listener left on the manager would be called by tutorials of a later case.
        EXPECT_FALSE(SpecialSceneTutorials::tutorial().hasEventListener("end_tutorial"));
        // The unrelated tutorial is still playing after its case, since the module did not wait
        // for it; it ends here.
        SpecialSceneTutorials::tutorial().endTutorial();
    }
}

// A save the server refuses sends no "end_tutorial": the module ends when the save is given up,
// and the end tutorial is not launched again.
TEST_F(LSDModuleChallengeTest, ARefusedSaveOfTheEndTutorialEndsTheModuleOnceTheSaveIsGivenUp) {
    tutorials.start({LSDModuleChallenge::LSD_SCENE_END_TUTORIAL});
    LSDModuleChallenge challenge("lsd_keyword", module("lsd_keyword", "objCount:1,probability:100"),
                                 objects({"cup"}), hud.get());
    endModule(challenge);
    // Opens the first save, whose refusal the loop gives next.
    SpecialSceneTutorials::tutorial().endTutorial();
    // Runs once more than SAVE_RETRIES: the first try and then each retry.
    for (int attempt = 0; attempt <= vess::tutorial::TutorialManager::SAVE_RETRIES; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_TRUE(ends.empty()) << "still waiting while the save may come";
        // One more request per pass shows that each refusal led to a single new try.
        ASSERT_EQ(tutorials.refusals.size(), static_cast<std::size_t>(attempt + 1));
        // Copied for the same reason as in finish(): a retry adds to the vector.
        auto refuse = tutorials.refusals.back();
        refuse(nullptr);
        // Gives the clock a turn without moving it on, so that work due at once, such as the next
        // try, can run.
        time.advance(0);
    }
    EXPECT_EQ((std::vector<bool>{false}), ends);
    EXPECT_EQ(1, moduleEnded);
    // A single entry shows that giving up the save did not start the tutorial again.
    EXPECT_EQ((Strings{"lsd_scene_end_tutorial"}), tutorials.launched);
    EXPECT_TRUE(logger->contains("save failed"));
}

TEST_F(LSDModuleChallengeTest, TheEndMayDropTheChallenge) {
    auto challenge = std::make_unique<LSDModuleChallenge>(
        "lsd_timed", module("lsd_timed", "times:[30],probability:100"), objects({"cup"}));
    // The owner is emptied during the call, so the call goes through a plain pointer, which must
    // not be used afterwards.
    LSDModuleChallenge* raw = challenge.get();
    // Starts as true, so that false below proves the callback ran.
    bool next = true;
    // The scene flow drops the module's controller inside its end call.
    raw->endModule([&](bool n) {
        // Stored before the reset, because destroying the challenge may destroy this callback and
        // its captures with it.
        next = n;
        challenge.reset();
    });
    EXPECT_FALSE(challenge);
    EXPECT_FALSE(next);
    EXPECT_FALSE(hud->bus.hasEventListener(
        vess::managers::hog::triggers::ISpecialObjectHud::SPECIAL_OBJECT_TIME_EXPIRED));
}

} // namespace
} // namespace vess::testing
