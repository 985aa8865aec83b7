// The social meter page on the art the content generator writes: the bar, the level marks, the
// rewards reached, the scene tile's label and play button, and the help button, for ink below and
// at the last level; the scene tile's countdown on the runtime's clock, with its resyncs.
#include "vess/ui/popups/views/SocialMeterView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../PopupArtFixture.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/amf/Value.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/HOG/SceneFlowDouble.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/ScopedMessageCenter.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/tiles/PlaySocialSceneTile.h"

namespace {

using platform::amf::Value;
using vess::ui::popups::SocialMeterView;

// Stands in for the message center and records requests to friends as "key type", for instance
// "ink_social 15", so that a test can compare key and type in one string. The counts are fixed at
// zero and plain popups are ignored.
class AskedFriends final : public vess::managers::IMessageCenter {
public:
    [[nodiscard]] std::int32_t getNumRequest() const override { return 0; }
    [[nodiscard]] std::int32_t numberOfFriends() const override { return 0; }
    void showPopup(const std::string&) override {}
    void showRequestFromFriendPopup(const std::string& key, std::int32_t type) override {
        asked.push_back(key + " " + std::to_string(type));
    }
    std::vector<std::string> asked;
};

// Each scene a start asked for, with its start's flags.
std::vector<std::string> startsOf(const hogtest::SceneFlowDouble& flow) {
    std::vector<std::string> out;
    // `started` and `startFlags` run in parallel: entry i of both belongs to the same start, and
    // one start can list several scenes that share its flags.
    for (std::size_t i = 0; i < flow.started.size(); ++i) {
        const auto& flags = flow.startFlags[i];
        for (const auto& scene : flow.started[i]) {
            // A null scene is written as "(none)" rather than dereferenced, so it shows up in the
            // comparison. A named one reads like "social_scene1 view unchecked".
            out.push_back((scene ? backend::VO::textOf(scene->name) : std::string("(none)")) +
                          (flags.switchView ? " view" : "") +
                          (flags.checkRequirements ? " checked" : " unchecked"));
        }
    }
    return out;
}

// Prepares art, texts, rules and managers for a page test. A test sets the ink with holdInk before
// it builds the page, then reads the result from the page's accessors or from the clip by child
// name.
class SocialMeterViewTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        using vess::datatypes::VessAssetDescriptorEnum;
        // A failed ASSERT leaves SetUp early and the test body is skipped, but TearDown still
        // runs, so TearDown has to cope with members that were not set.
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::socialMeterAssets()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::playSocialSceneTile()));
        r51core::managers::I18nManager::instance().parse(
            "<texts><social><SOCIAL_METER_TITLE>Ink meter</SOCIAL_METER_TITLE>"
            "<SOCIAL_METER_MESSAGE_2>You have %X% ink</SOCIAL_METER_MESSAGE_2>"
            "<SOCIAL_METER_INK_LEVEL_TEXT>At %X% ink</SOCIAL_METER_INK_LEVEL_TEXT>"
            "<SOCIAL_METER_PLAY_NOW_TEXT>Play now!</SOCIAL_METER_PLAY_NOW_TEXT></social></texts>");
        // The levels 50, 100 and 150, each with its reward.
        std::vector<std::shared_ptr<backend::VO::RuleVO>> rules;
        // Adds one row of the "social" group to `rules`, captured by reference. The rows become
        // visible to the managers only when putTable hands over the whole list.
        auto rule = [&rules](const std::string& key, const std::string& value) {
            auto row = std::make_shared<backend::VO::RuleVO>();
            row->group = "social";
            row->key = key;
            row->value = value;
            rules.push_back(row);
        };
        rule("meter_reward_levels", "50,100,150");
        // The reward keys end in the level itself, so a change to the list of levels above needs
        // matching keys here.
        rule("meter_level_reward_50", "silver*10");
        rule("meter_level_reward_100", "silver*20");
        rule("meter_level_reward_150", "silver*30");
        putTable("RuleVO", rules);
        // The managers are initialised after the rule table is in place, so the levels and rewards
        // can be looked up from the start.
        vess::managers::RuleManager::instance().initialize();
        vess::managers::DavaveIslandManager::instance().initialize();
    }
    void TearDown() override {
        // The holder is null in tests that build only a tile, and in the tap test, which clears
        // it. Where it is set, it is disposed while the island manager and the popup queue are
        // still in their test state.
        if (holder_) {
            holder_->dispose();
        }
        vess::managers::DavaveIslandManager::instance().reset();
        queue().killAll();
        PopupArtFixture::TearDown();
    }
    // Replaces the whole table of one record type and then tells that type's listeners. Calling it
    // again for the same type drops the earlier rows instead of adding to them.
    template <class T>
    static void putTable(std::string_view type, const std::vector<std::shared_ptr<T>>& rows) {
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        // The first table put creates the registry's data; later calls reuse it, so tables of
        // other types stay.
        if (!registry.staticData()) {
            registry.initialize([] {});
        }
        // The registry keeps lists of a common record type, so the typed rows are copied pointer
        // by pointer into a new list.
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        for (const auto& row : rows) {
            list->push_back(row);
        }
        (*registry.staticData())[std::string(type)] = list;
        // Listeners run after the new list is stored, so a listener that reads the table back
        // finds the new rows.
        registry.callListeners(type);
    }
    // Makes `amount` the ink held. The inventory is reset first so that nothing from an earlier
    // call remains; the ink then arrives as a one-item array, in the form of an inventory record.
    static void holdInk(double amount) {
        auto& inventory = vess::managers::UserInventoryManager::instance();
        inventory.reset();
        Value item = Value::object();
        item.set("item_type", Value("material"));
        item.set("item_type_key", Value("ink_social"));
        item.set("amount", Value(amount));
        inventory.addInventory(Value::array({item}));
    }
    // Builds the page directly on the stage, outside the popup queue, and waits until its clip
    // exists. Set the ink before calling this.
    std::shared_ptr<SocialMeterView> open() {
        holder_ = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::PopupPageHolderView>();
        holder_->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<SocialMeterView>());
        stage->addChild(holder_);
        // The sub view is looked up afresh on each call, because the page may not exist yet when
        // the pumping starts.
        auto page = [this] { return std::dynamic_pointer_cast<SocialMeterView>(holder_->subView()); };
        // EXPECT is used since ASSERT cannot leave a function that returns a value. Callers
        // therefore check the returned page themselves before using it.
        EXPECT_TRUE(pumpUntil([&] { return page() && page()->clip(); })) << "the page was never built";
        validate();
        return page();
    }
    // Follows a path such as "inkAsset/indicator_1/on_state" one name at a time and returns the
    // last object's own visible flag. The flags of its parents are not consulted, so a visible
    // child of a hidden parent still counts as visible.
    static bool visible(const std::shared_ptr<platform::DisplayObjectContainer>& in,
                        const std::string& path) {
        std::shared_ptr<platform::DisplayObject> at = in;
        std::size_t from = 0;
        while (at) {
            const auto slash = path.find('/', from);
            auto* container = dynamic_cast<platform::DisplayObjectContainer*>(at.get());
            // On the last name `slash` is npos, and the huge count that results makes substr take
            // the rest of the path. A parent that is no container gives null, which ends the walk.
            at = container ? container->getChildByName(path.substr(from, slash - from)) : nullptr;
            if (slash == std::string::npos) {
                break;
            }
            from = slash + 1;
        }
        // A missing child fails here with its path. Without this, a misspelt name would return
        // false and pass for a hidden object.
        EXPECT_TRUE(at) << path;
        return at && at->visible();
    }
    // Reads a text field exactly one group below `in`. A missing group or field gives "(none)",
    // which keeps it apart from a field that is there but empty.
    static std::string text(const std::shared_ptr<platform::DisplayObjectContainer>& in,
                            const std::string& group, const std::string& name) {
        auto parent = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(in->getChildByName(group));
        auto field =
            parent ? std::dynamic_pointer_cast<platform::TextField>(parent->getChildByName(name)) : nullptr;
        return field ? field->text() : "(none)";
    }

    // Has to stay declared before `installed`, whose initialiser dereferences it. Members are
    // destroyed in reverse order, so the recorder also outlives the object that refers to it.
    std::shared_ptr<AskedFriends> friends = std::make_shared<AskedFriends>();
    messagecentertest::ScopedMessageCenter installed{*friends};
    std::shared_ptr<vess::ui::popups::PopupPageHolderView> holder_;
};

TEST_F(SocialMeterViewTest, BelowTheLastLevelTheReachedLevelsAreMarkedAndTheSceneWaits) {
    holdInk(120);
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->inkValue(), 120);
    EXPECT_EQ(page->rewardIndex(), 2);
    const auto& clip = page->clip();
    auto bar = std::dynamic_pointer_cast<platform::MovieClip>(
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip->getChildByName("inkAsset"))
            ->getChildByName("ink"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->currentFrame(), 82) << "ceil(101 x 120 / 150) + 1 = 82 of 101";
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // 120 ink passes the levels 50 and 100 but not 150, so marks 1 and 2 show their on state
        // and mark 3 its off state. Both states are checked, as showing both at once would also be
        // wrong.
        const bool reached = n <= 2;
        EXPECT_EQ(visible(clip, "inkAsset/indicator_" + std::to_string(n) + "/on_state"), reached);
        EXPECT_EQ(visible(clip, "inkAsset/indicator_" + std::to_string(n) + "/off_state"), !reached);
    }
    EXPECT_EQ(text(clip, "inkAsset", "threshold_3_text"), "150");
    EXPECT_TRUE(visible(clip, "rewardAsset/item_1_complete"));
    EXPECT_TRUE(visible(clip, "rewardAsset/item_2_complete"));
    EXPECT_EQ(text(clip, "rewardAsset", "item_2_threshold"), "At 100 ink");
    // The last level's line still names its threshold here; once the meter is full the same field
    // invites the player to play.
    EXPECT_EQ(text(clip, "rewardAsset", "item_3_threshold"), "At 150 ink");
    EXPECT_EQ(text(clip, "textAsset", "message_2"), "You have 120 ink");
    ASSERT_TRUE(page->sceneTile());
    EXPECT_FALSE(page->sceneTile()->canPlay());
    EXPECT_EQ(page->getTitle(), "Ink meter");
}

TEST_F(SocialMeterViewTest, AtTheLastLevelEveryMarkIsOnAndTheSceneCanBePlayed) {
    // Exactly the last level, which already counts as reached.
    holdInk(150);
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->rewardIndex(), 3);
    const auto& clip = page->clip();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(visible(clip, "inkAsset/indicator_" + std::to_string(n) + "/on_state")) << n;
    }
    EXPECT_EQ(text(clip, "rewardAsset", "item_3_threshold"), "Play now!");
    ASSERT_TRUE(page->sceneTile());
    EXPECT_TRUE(page->sceneTile()->canPlay());
}

// The page as the hub shows it, inside a popup of the queue, so that closing the popups disposes the
// page and its tile before the tile's play goes on.
TEST_F(SocialMeterViewTest, ATapOnTheFullMetersTileClosesThePageAndStartsItsSceneUnchecked) {
    // The scene manager is initialised before its tables are put, so it is already set up when
    // putTable calls the listeners. The location and scene object tables stay empty because the
    // test needs one named scene and nothing else.
    auto& scenes = vess::managers::hog::HogStaticDataManager::instance();
    scenes.initialize();
    putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{});
    putTable("SceneObjectVO", std::vector<std::shared_ptr<backend::VO::SceneObjectVO>>{});
    auto scene = std::make_shared<backend::VO::SceneVO>();
    scene->name = "social_scene1";
    putTable("SceneVO", std::vector<std::shared_ptr<backend::VO::SceneVO>>{scene});
    // The name has to match the scene row above, and the time left is positive, so the tile has a
    // scene to start and a countdown to show.
    vess::managers::DavaveIslandManager::instance().setNextSocialSceneInfo("social_scene1", 7200);
    hogtest::SceneFlowDouble flow;
    vess::ui::huds::WorldHUD::setSceneFlow(&flow);
    // The HUD keeps a plain pointer to the local `flow`. This guard clears it on any way out,
    // including an ASSERT that returns early, and being declared after `flow` it is destroyed
    // first.
    struct Unset {
        ~Unset() { vess::ui::huds::WorldHUD::setSceneFlow(nullptr); }
    } unset;
    holdInk(150);

    holder_ = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::PopupPageHolderView>();
    holder_->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<SocialMeterView>());
    queue().displayPopup(host(holder_));
    auto page = [this] { return std::dynamic_pointer_cast<SocialMeterView>(holder_->subView()); };
    // Waits for the play button as well as the page, because the lines below use the tile and its
    // button without further checks.
    ASSERT_TRUE(pumpUntil([&] { return page() && page()->sceneTile() && page()->sceneTile()->playButton(); }))
        << "the page and its tile were never built";
    // This shared pointer keeps the tile alive after the page has closed, so that its disposed
    // state can still be read at the end.
    auto tile = page()->sceneTile();
    ASSERT_TRUE(tile->canPlay());
    EXPECT_TRUE(tile->playButton()->visible());
    ASSERT_EQ(queue().numStaged(), 1);

    tile->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    // The click alone is not enough: the popups need time to close before the scene start is
    // expected.
    pump(1000, 100);
    EXPECT_EQ(startsOf(flow), (std::vector<std::string>{"social_scene1 view unchecked"}));
    EXPECT_EQ(queue().numStaged(), 0) << "the page closed";
    EXPECT_TRUE(tile->isDisposed());
    // The closed popup has already taken the page down, so the holder is cleared and TearDown does
    // not dispose it again.
    holder_.reset();
}

TEST_F(SocialMeterViewTest, HelpClosesThePopupsAndAsksFriendsForInk) {
    holdInk(0);
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->rewardIndex(), 0);
    ASSERT_TRUE(page->helpButton());
    // The request is expected as soon as the dispatch returns, with no pumping in between.
    page->helpButton()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_EQ(friends->asked, (std::vector<std::string>{"ink_social 15"}));
}

// The scene tile on its own, fed by the hub sync as the game feeds it: a tile that finds no time
// left asks the hub at once; `answer` is the sync's reply.
class SocialSceneCountdownTest : public SocialMeterViewTest {
protected:
    // Creates a tile with zero seconds left, which puts it straight into the resyncing state. Each
    // test thus begins with an open question to the hub and chooses the countdown through
    // `answer`. The tile is not held by the fixture, so the test has to dispose it.
    std::shared_ptr<vess::ui::PlaySocialSceneTile> makeTile() {
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><DAYS>days</DAYS><HOURS>hours</HOURS><HOUR>hour</HOUR></generic></texts>");
        vess::managers::DavaveIslandManager::instance().setNextSocialSceneInfo("social_scene1", 0);
        auto tile =
            r51core::assets::WaitingForAssetsSprite::create<vess::ui::PlaySocialSceneTile>(nullptr, false);
        tile->setData(Value::object());
        stage->addChild(tile);
        EXPECT_TRUE(pumpUntil([&] { return tile->resyncing(); })) << "no time left: the tile asks the hub";
        return tile;
    }
    // Applies a hub record with the next scene's name and its seconds left, through the same
    // manager that handles the hub's sync. It does not wait for a tile to ask, so a test can also
    // send an answer late.
    static void answer(const std::string& scene, double secondsLeft) {
        Value record = Value::object();
        record.set("socialSceneName", Value(scene));
        record.set("socialSceneTimeLeft", Value(secondsLeft));
        vess::managers::DavaveInfoSyncManager::instance().applyHubRecord(record);
    }
    // Advances the clock by n seconds in steps of one whole second.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) {
            pump(1000, 1000);
        }
    }
};

TEST_F(SocialSceneCountdownTest, TheTextFollowsTheClockSecondBySecond) {
    struct Step {
        int after; // seconds since the sync's answer
        const char* text;
    };
    struct Case {
        double start;
        std::vector<Step> steps;
    };
    // The cases cross the limits of the wording. From 86402, one second leaves 86401, still "2
    // days", and the next leaves 86400, "24 hours". From 3602, the third second leaves 3599 and
    // the text drops to "< 1 hour".
    const std::vector<Case> cases = {
        {86402, {{1, "2 days"}, {2, "24 hours"}}},
        {3602, {{1, "1 hours"}, {2, "1 hours"}, {3, "< 1 hour"}}},
        {3, {{1, "< 1 hour"}, {2, "< 1 hour"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        auto tile = makeTile();
        answer("social_scene2", c.start);
        ASSERT_TRUE(tile->countingDown());
        EXPECT_FALSE(tile->resyncing());
        // Read before any time is pumped, so the full starting value is still there.
        EXPECT_EQ(tile->secondsLeft(), static_cast<std::int64_t>(c.start));
        int at = 0;
        for (const auto& step : c.steps) {
            // Steps give their time from the answer onward, so only the difference to the previous
            // step is pumped: going from 1 to 2 pumps one second, not two.
            seconds(step.after - at);
            at = step.after;
            EXPECT_EQ(tile->countdownField()->text(), step.text) << step.after << " s on";
        }
        // Ends this tile before the next case makes its own; otherwise it would remain on the
        // stage counting down and react to the next answer too.
        tile->dispose();
    }
}

TEST_F(SocialSceneCountdownTest, AtZeroTheTileAsksOnceAndShowsTheSceneTheHubNamesNext) {
    auto tile = makeTile();
    // Two seconds are enough to see both sides of the end: after one the tile still counts, after
    // two it has run out, emptied its text and asked the hub.
    answer("social_scene2", 2);
    seconds(1);
    EXPECT_FALSE(tile->resyncing());
    seconds(1);
    EXPECT_TRUE(tile->resyncing()) << "the countdown ran out";
    EXPECT_FALSE(tile->countingDown());
    EXPECT_EQ(tile->countdownField()->text(), "");
    seconds(3);
    EXPECT_TRUE(tile->resyncing()) << "one ask until it is answered, no countdown meanwhile";
    EXPECT_FALSE(tile->countingDown());

    // The answer ends the wait and starts a new countdown from its own time. One second later 7199
    // remain, which reads "1 hours".
    answer("social_scene3", 7200);
    EXPECT_FALSE(tile->resyncing());
    EXPECT_TRUE(tile->countingDown());
    EXPECT_EQ(tile->secondsLeft(), 7200);
    seconds(1);
    EXPECT_EQ(tile->countdownField()->text(), "1 hours");
    tile->dispose();
}

// A sync that still reports no time left is asked again a second later, and so on each second.
TEST_F(SocialSceneCountdownTest, ASyncStillReportingNoTimeLeftIsAskedAgainEverySecond) {
    auto tile = makeTile();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The answer clears the resyncing state even though no time is left, which is what makes
        // the next ask visible as a change. Three rounds show that the retry repeats.
        answer("social_scene1", 0);
        EXPECT_FALSE(tile->resyncing());
        // Small steps of 10 ms keep the two checks close to the limit: at 500 ms the tile must
        // still be waiting, and at 1010 ms it must have asked again.
        pump(500, 10);
        EXPECT_FALSE(tile->resyncing()) << "not before the second is up";
        pump(510, 10);
        EXPECT_TRUE(tile->resyncing());
    }
    tile->dispose();
}

TEST_F(SocialSceneCountdownTest, ALateAnswerAfterTheTileIsGoneIsDropped) {
    auto tile = makeTile();
    tile->dispose();
    // The stage holds its own reference, so the tile is removed from it as well; dropping the
    // local pointer alone would keep the tile alive.
    if (tile->parent()) {
        tile->parent()->removeChild(tile.get());
    }
    // A weak pointer lets the test look at the tile afterwards without extending its life.
    std::weak_ptr<vess::ui::PlaySocialSceneTile> weak = tile;
    tile.reset();
    answer("social_scene2", 100);
    // Either outcome is accepted: the tile is destroyed, or something still holds it and it is not
    // counting. The lock is evaluated only when the tile has not expired.
    EXPECT_TRUE(weak.expired() || !weak.lock()->countingDown()) << "a disposed tile starts no countdown";
    // Lets the clock run on, so that a timer or callback left behind by the tile would fire within
    // the test.
    seconds(2);
}

} // namespace
