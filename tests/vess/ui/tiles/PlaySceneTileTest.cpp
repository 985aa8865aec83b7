// The scene tiles on the generated context-menu art and served scene data: the state each tile
// takes (lock, thumbnail, "NEW", tooltip) and what its tap opens, the stars, chains, the two unlock
// events, and the flippable tile's faces, rewards and glow.
#include "vess/ui/tiles/PlaySceneTile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PngWriter.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/events/hog/SceneClickableEvent.h"
#include "vess/events/hog/SceneUnlockEvent.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/tiles/PlaySceneFlippableTile.h"
#include "vess/ui/tiles/SceneTileFixture.h"

namespace {

using platform::amf::Value;
using vess::testing::location;
using vess::testing::row;
using vess::testing::scene;
using vess::ui::PlaySceneFlippableTile;
using vess::ui::PlaySceneTile;
using vess::ui::PlaySceneTileData;
using vess::ui::PlaySceneTileShared;
using State = PlaySceneTileShared::State;
using Tap = PlaySceneTileShared::TapResult;

// Tiles on served scene data. The order matters: `loadHall` first, then the unlocks, quests and
// scores, and `tileOf` last, since a tile takes its state from what is seeded when it is made.
// Later changes reach it only through events or by putting it on the stage again.
class PlaySceneTileTest : public scenetiletest::SceneTileFixture {
protected:
    // Building "b" of island "isle" holds location "hall" with scenes of every kind; "c1" and "c2" a
    // chain; the mastery thresholds 100 to 500 make a score of 250 level 2.5.
    void loadHall() {
        // The link from scene to island goes by keys: the scenes name location "hall", the
        // location names building "b", and this base type puts "b" on "isle".
        auto base = std::make_shared<backend::VO::StructureBaseTypeVO>();
        base->key = "b";
        base->island_key = "isle";
        islands->baseTypes["b"] = base;
        std::vector<Value> rewards;
        std::vector<Value> items;
        // Six rewards, all for "plain", are two more than a flippable tile shows, so its limit of
        // four can be seen. Each reward names an item by key and needs the item row of the same
        // key beside it.
        for (int i = 0; i < 6; ++i) {
            const std::string key = "ink" + std::to_string(i);
            rewards.push_back(vess::testing::sceneReward(Value("plain"), Value(key)));
            items.push_back(
                row("TransactionItemTypeVO", {{"key", Value(key)}, {"item_type", Value("server_stat")}}));
        }
        // The kinds cover the intro choices. "c1" points on to "c2" and "c2" back to its root,
        // which makes the chain, while "lone" is of a related kind with no link. "odd" has a kind
        // for which no intro exists.
        loadScenes(
            {{"LocationVO", {location("hall", "b")}},
             {"SceneVO",
              {scene("plain", {{"location", Value("hall")}, {"kind", Value("regular")}}),
               scene("silhouette", {{"location", Value("hall")}, {"kind", Value("std")}}),
               scene("rev",
                     {{"location", Value("hall")}, {"kind", Value("regular")}, {"theme", Value("revisit")}}),
               scene("tfour",
                     {{"location", Value("hall")}, {"kind", Value("regular")}, {"theme", Value("winter")}}),
               scene(
                   "c1",
                   {{"location", Value("hall")}, {"kind", Value("lsd_timed")}, {"transition", Value("c2")}}),
               scene(
                   "c2",
                   {{"location", Value("hall")}, {"kind", Value("lsd_timed")}, {"root_scene", Value("c1")}}),
               scene("lone", {{"location", Value("hall")}, {"kind", Value("lsd_keyword")}}),
               scene("odd", {{"location", Value("hall")}, {"kind", Value("inkling")}})}},
             {"SceneRewardVO", rewards},
             {"TransactionItemTypeVO", items},
             {"RuleVO",
              {vess::testing::rule("mastery", "1", Value(100.0)),
               vess::testing::rule("mastery", "2", Value(200.0)),
               vess::testing::rule("mastery", "3", Value(300.0)),
               vess::testing::rule("mastery", "4", Value(400.0)),
               vess::testing::rule("mastery", "5", Value(500.0))}}});
    }
    template <class T = PlaySceneTile>
    std::shared_ptr<T> tileOf(const std::string& name, PlaySceneTileData data = {}) {
        // `data` is the function's own copy: the scene is filled in by name, and the caller's
        // other settings, such as `showGlow`, are kept. A test that needs a different scene record
        // has to build its tile by hand.
        data.sceneVO = sceneNamed(name);
        EXPECT_TRUE(data.sceneVO) << name;
        auto tile = r51core::assets::WaitingForAssetsSprite::create<T>(data);
        tile->render(Value(name));
        stage->addChild(tile);
        // The art and the thumbnail's answer arrive while the loop runs, so the parts of the tile
        // can be asked for only after this.
        pump(500);
        made.push_back(tile);
        return tile;
    }
    void TearDown() override {
        // Tiles listen on the global event bus, so they are disposed here before the fixture goes
        // and can't react to the events of a later test.
        for (const auto& t : made) {
            t->dispose();
        }
        made.clear();
        SceneTileFixture::TearDown();
    }
    std::vector<std::shared_ptr<PlaySceneTileShared>> made;
};

TEST_F(PlaySceneTileTest, EachTileTakesTheStateItsUnlocksQuestsAndRevisitsGiveAndItsTapFollows) {
    loadHall();
    // A row gives the world before the tile is made (the unlocks, the quests, whether the building
    // is there), then what the tile should make of it. `revisitStatus` is not set from the row but
    // compared with what the manager answers, as a check that the row's premise holds.
    struct Row {
        const char* name;
        const char* scene;
        bool playerUnlocked;
        bool buildingUnlocked;
        const char* revisitStatus;
        const char* nextUnlockTarget; // "" for no next unlock quest
        const char* storyTask;        // "" for no active story quest
        bool buildingKnown;
        State state;
        bool lockShown;
        bool thumbShown;
        bool newShown;
        bool tooltip;
        Tap tap;
        std::vector<std::string> popups;
    };
    // A scene is Unlocked when both the player's unlock and the building's are there, or when it
    // is tier-4. Otherwise it is Locked if the next unlock quest aims at it, and Hidden if not. A
    // player's unlock in a locked building therefore gives Hidden. A Locked tile asks for more
    // quests only while no story quest is active. A Hidden one asks only if its building can be
    // found, and a revisit scene not yet reached never does.
    const std::vector<Row> rows = {
        {"the next unlock quest's target, no story quest",
         "plain",
         false,
         true,
         "",
         "plain",
         "",
         true,
         State::Locked,
         true,
         true,
         false,
         false,
         Tap::CompleteMoreQuests,
         {"complete more quests isle"}},
        {"the next unlock quest's target, a craft story quest",
         "plain",
         false,
         true,
         "",
         "plain",
         "craft_item",
         true,
         State::Locked,
         true,
         true,
         false,
         false,
         Tap::Nothing,
         {}},
        {"the next unlock quest's target, a scene story quest",
         "plain",
         false,
         true,
         "",
         "plain",
         "unlock_scene",
         true,
         State::Locked,
         true,
         true,
         false,
         false,
         Tap::Nothing,
         {}},
        {"another scene is the quest's target",
         "plain",
         false,
         true,
         "",
         "silhouette",
         "",
         true,
         State::Hidden,
         false,
         false,
         false,
         true,
         Tap::CompleteMoreQuests,
         {"complete more quests isle"}},
        {"hidden, no building to ask",
         "plain",
         false,
         true,
         "",
         "",
         "",
         false,
         State::Hidden,
         false,
         false,
         false,
         true,
         Tap::Nothing,
         {}},
        {"unlocked by the player, building locked",
         "plain",
         true,
         false,
         "",
         "",
         "",
         true,
         State::Hidden,
         false,
         false,
         false,
         true,
         Tap::CompleteMoreQuests,
         {"complete more quests isle"}},
        {"unlocked",
         "plain",
         true,
         true,
         "",
         "",
         "",
         true,
         State::Unlocked,
         false,
         true,
         false,
         false,
         Tap::Intro,
         {"intro plain"}},
        {"tier-4, whatever the unlocks",
         "tfour",
         false,
         false,
         "",
         "",
         "",
         true,
         State::Unlocked,
         false,
         true,
         false,
         false,
         Tap::Intro,
         {"intro tfour"}},
        {"revisit not reached",
         "rev",
         false,
         true,
         "scene_invisible",
         "",
         "",
         true,
         State::Hidden,
         false,
         false,
         false,
         true,
         Tap::Nothing,
         {}},
        {"revisit unlocked, never played",
         "rev",
         true,
         true,
         "scene_unlocked",
         "",
         "",
         true,
         State::Unlocked,
         false,
         true,
         true,
         false,
         Tap::Intro,
         {"intro rev"}},
    };
    // The player's unlocks only grow: the rows of one scene go from locked to unlocked.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.playerUnlocked) {
            unlockScene(r.scene);
        }
        islands->unlockedBuildings["b"] = r.buildingUnlocked;
        // Emptied for each row, since a building left from the row before would give the "no
        // building to ask" row a popup.
        islands->entities.clear();
        if (r.buildingKnown) {
            islands->entities["b"] = std::make_shared<scenetiletest::FakeBuilding>("b", "isle", 1);
        }
        // Scenes that are not revisits have no status at all, which `value_or` turns into the
        // empty string of their rows.
        EXPECT_EQ(vess::kingdomrevisits::KingdomRevisitsManager::instance()
                      .getSceneStatus(*sceneNamed(r.scene))
                      .value_or(""),
                  r.revisitStatus);
        scenetiletest::seedQuestLines(r.nextUnlockTarget, r.storyTask);
        // The popups are collected across tiles, so the list is emptied to hold only what this
        // row's tap opens.
        clearIntros();
        auto tile = tileOf(r.scene);
        ASSERT_TRUE(tile->art());
        EXPECT_EQ(tile->state(), r.state);
        // Hidden counts as locked too: only Unlocked lets the scene be played.
        EXPECT_EQ(tile->isSceneLocked(), r.state != State::Unlocked);
        EXPECT_EQ(tile->lockClip()->visible(), r.lockShown);
        // The lock rests on its first frame in every state, shown or not, because it plays only
        // when an unlock is announced.
        EXPECT_EQ(tile->lockClip()->currentFrame(), 1);
        ASSERT_TRUE(tile->part("newMC"));
        EXPECT_EQ(tile->part("newMC")->visible(), r.newShown);
        // In these rows the tooltip goes with Hidden alone. A Locked tile shows its lock instead
        // and has none.
        EXPECT_EQ(!tile->tooltipText().empty(), r.tooltip);
        // No thumbnail is served: it fails, and the tile keeps no picture, spinner or dim lock.
        EXPECT_FALSE(tile->thumbnail());
        EXPECT_FALSE(tile->loader());
        EXPECT_DOUBLE_EQ(tile->lockClip()->alpha(), 1);
        static_cast<void>(r.thumbShown);
        tile->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
        EXPECT_EQ(tile->lastTapResult(), r.tap);
        EXPECT_EQ(introLines(), r.popups);
    }
}

TEST_F(PlaySceneTileTest, AThumbnailShowsOnlyWhenTheTileShowsItsImageAndAReloadReplacesIt) {
    loadHall();
    for (const char* name : {"plain", "silhouette"}) {
        // The address is built through the catalogue, which fills in the placeholders, so that the
        // served picture answers the very request the tile makes. "silhouette" is served too: its
        // picture must be invisible because of the tile's state and not for want of a file.
        const auto url = r51core::assets::AssetsCatalog::instance().getAssetURL(
            *vess::datatypes::VessAssetDescriptorEnum::makeDescriptorForImageLoad(
                std::string("$CATALOG$/img/scenes/context/$UISCALE$/") + name + ".jxr", true));
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder(name, 64, 48));
        http->serve(url, platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
    }
    unlockScene("plain");
    islands->unlockedBuildings["b"] = true;
    auto shown = tileOf("plain");
    ASSERT_TRUE(shown->thumbnail());
    EXPECT_TRUE(shown->thumbnail()->visible());
    EXPECT_TRUE(shown->thumbnail()->bitmapData());
    EXPECT_FALSE(shown->loader()) << "the spinner goes when the picture comes";
    // Off the stage and back: one picture again, the earlier one gone.
    const auto first = shown->thumbnail();
    // Coming back to the stage loads the picture again. `first` keeps the old bitmap alive, so the
    // comparison can't be fooled by a new object at the same place in memory, and its missing
    // parent shows that it was taken off.
    stage->removeChild(shown.get());
    stage->addChild(shown);
    pump(300);
    ASSERT_TRUE(shown->thumbnail());
    EXPECT_NE(shown->thumbnail(), first);
    EXPECT_EQ(first->parent(), nullptr);

    auto hidden = tileOf("silhouette"); // locked, and no quest reveals it
    ASSERT_EQ(hidden->state(), State::Hidden);
    // The picture is loaded even for a hidden scene and only its visibility differs, so the check
    // for a thumbnail has to come before the one for its being shown.
    ASSERT_TRUE(hidden->thumbnail());
    EXPECT_FALSE(hidden->thumbnail()->visible());
}

TEST_F(PlaySceneTileTest, StarsFillToTheMasteryLevelTheNextOneByItsFraction) {
    loadHall();
    unlockScene("plain");
    islands->unlockedBuildings["b"] = true;
    auto tile = tileOf("plain");
    std::vector<std::shared_ptr<platform::MovieClip>> stars;
    for (int i = 1; i <= 5; ++i) {
        stars.push_back(tile->starClip(i));
        ASSERT_TRUE(stars.back());
        // Frame 1 is an empty star and frame 11 a full one, which leaves ten steps for a fraction.
        ASSERT_EQ(stars.back()->totalFrames(), 11);
    }
    struct Row {
        const char* name;
        double level;
        std::vector<int> frames;
        int darkened; // the star (1 to 5) with the darken filter, 0 for none
    };
    // At 2.5 the first two stars are full, the third stands at 1 + 0.5 x 10 = 6 and the rest are
    // empty. Only a partly filled star is darkened. At 0.96 the sum is 10.6, which rounds to 11,
    // so that star counts as full and stays undarkened. A level that is not a number gives five
    // empty stars.
    const std::vector<Row> rows = {
        {"two and a half", 2.5, {11, 11, 6, 1, 1}, 3},
        {"mastered", 5, {11, 11, 11, 11, 11}, 0},
        {"never played", 0, {1, 1, 1, 1, 1}, 0},
        {"a fraction that rounds to full", 0.96, {11, 1, 1, 1, 1}, 0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), {1, 1, 1, 1, 1}, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The same five clips serve every row, so a call must also undo the last one: after
        // "mastered" the stars go back to frame 1, and the filter of the third star from the first
        // row has to be gone.
        PlaySceneTileShared::setStars(stars, r.level);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(stars[i]->currentFrame(), r.frames[i]) << "star " << i + 1;
            const auto filters = stars[i]->filters();
            // The darken filter is known by its kind, "colorMatrix". The test for an empty list
            // comes first, since `front()` on an empty vector is undefined.
            EXPECT_EQ(!filters.empty() && filters.front()->kind() == "colorMatrix", r.darkened == i + 1)
                << "star " << i + 1;
        }
    }
    // A missing star is skipped.
    PlaySceneTileShared::setStars({stars[0], nullptr, stars[2]}, 3);
    // A star's place in the list decides its level, not the number of clips present: the third is
    // full at level 3 although the second is missing. It stood at frame 1 after the last row, so
    // the change comes from this call.
    EXPECT_EQ(stars[2]->currentFrame(), 11);

    // The tile reads its stars from the player's mastery.
    giveScores({{"silhouette", 250}});
    // The score was given before the tile was made. 250 lies halfway between the thresholds 200
    // and 300, hence level 2.5: two full stars and the third at frame 6. The scene is still
    // locked, so its stars do not depend on the unlock.
    auto played = tileOf("silhouette");
    EXPECT_EQ(played->starClip(2)->currentFrame(), 11);
    EXPECT_EQ(played->starClip(3)->currentFrame(), 6);
    EXPECT_EQ(played->starClip(4)->currentFrame(), 1);
}

TEST_F(PlaySceneTileTest, AChainOpensTheTwoLayerIntroInOrderAndOtherKindsTheStandardOneOrNothing) {
    loadHall();
    islands->unlockedBuildings["b"] = true;
    struct Row {
        const char* scene;
        Tap tap;
        std::vector<std::string> popups;
    };
    // What decides is the link and not only the kind: "c1" leads on to "c2" and gets the intro of
    // both, root first, while "lone" has no link and gets the standard one. "odd" opens nothing
    // though it is unlocked.
    const std::vector<Row> rows = {
        {"c1", Tap::ChainIntro, {"chain intro c1 c2"}},
        {"lone", Tap::Intro, {"intro lone"}},
        {"plain", Tap::Intro, {"intro plain"}},
        {"silhouette", Tap::Intro, {"intro silhouette"}},
        {"odd", Tap::Nothing, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.scene);
        // Only the row's own scene is unlocked. For "c1" the chain's intro still lists "c2", which
        // the player does not have yet.
        unlockScene(r.scene);
        clearIntros();
        auto tile = tileOf(r.scene);
        tile->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
        EXPECT_EQ(tile->lastTapResult(), r.tap);
        EXPECT_EQ(introLines(), r.popups);
    }
    EXPECT_TRUE(traced("kind \"inkling\" has no intro")) << "the empty list is logged";
    // Each kind's icon, the others hidden.
    auto chain = tileOf("c1");
    // The timed chain scene and the silhouette scene differ only in kind as far as the icons go,
    // and a tile shows the icon of its own kind while the others stay hidden.
    EXPECT_TRUE(chain->part("lsdIcon")->visible());
    EXPECT_FALSE(chain->part("normalIcon")->visible());
    EXPECT_FALSE(chain->part("stdIcon")->visible());
    auto silhouette = tileOf("silhouette");
    EXPECT_TRUE(silhouette->part("stdIcon")->visible());
    EXPECT_FALSE(silhouette->part("lsdIcon")->visible());
}

TEST_F(PlaySceneTileTest, TheDropEndPlaysEveryLockedTilesUnlockAndTheUnlockEventFreesOnlyItsScene) {
    loadHall();
    islands->unlockedBuildings["b"] = true;
    // The quest data holds one target at a time, so it is seeded anew before each tile. The first
    // tile keeps the Locked state it took when made, although the quest has moved on to
    // "silhouette".
    scenetiletest::seedQuestLines("plain", "");
    auto first = tileOf("plain");
    scenetiletest::seedQuestLines("silhouette", "");
    auto second = tileOf("silhouette");
    // An unlocked tile beside the two locked ones, to show that the drop's end leaves it alone.
    unlockScene("lone");
    auto open = tileOf("lone");
    ASSERT_EQ(first->state(), State::Locked);
    ASSERT_EQ(second->state(), State::Locked);
    int clickable = 0;
    std::shared_ptr<backend::VO::SceneVO> madeClickable;
    // The handler writes to the two locals above by reference. The listener is declared after them
    // and so stops listening before they go.
    platform::ScopedListener listener = r51core::managers::GlobalEventManager::instance().addEventListener(
        vess::events::hog::SceneClickableEvent::MAKE_CLICKABLE, [&](platform::Event& e) {
            ++clickable;
            madeClickable = static_cast<vess::events::hog::SceneClickableEvent&>(e).sceneVO;
        });

    auto& bus = r51core::managers::GlobalEventManager::instance();
    // This event names no scene, so each tile that is Locked when it comes plays its unlock,
    // whichever scene the drop was for.
    bus.dispatchEvent(
        platform::Event(vess::events::hog::SceneUnlockEvent::SCENE_UNLOCKED_DROP_ANIMATION_COMPLETE));
    EXPECT_TRUE(first->lockClip()->isPlaying());
    EXPECT_TRUE(second->lockClip()->isPlaying());
    pump(1000);
    for (const auto& tile : {first, second}) {
        // The lock has played out, is hidden and stands on its first frame again, and the flag has
        // stopped on its last frame. The state is an intermediate one: the tile looks opened but
        // does not yet let the scene be played.
        EXPECT_EQ(tile->state(), State::UnlockPlayed);
        EXPECT_FALSE(tile->lockClip()->visible());
        EXPECT_EQ(tile->lockClip()->currentFrame(), 1);
        ASSERT_TRUE(tile->flagAnimation());
        EXPECT_EQ(tile->flagAnimation()->parent(), tile->art().get());
        EXPECT_EQ(tile->flagAnimation()->currentFrame(), tile->flagAnimation()->totalFrames());
        EXPECT_FALSE(tile->flagAnimation()->isPlaying());
        EXPECT_TRUE(tile->isSceneLocked()) << "locked until the server's unlock";
    }
    EXPECT_EQ(open->state(), State::Unlocked);
    // A second drop end finds no Locked tile.
    bus.dispatchEvent(
        platform::Event(vess::events::hog::SceneUnlockEvent::SCENE_UNLOCKED_DROP_ANIMATION_COMPLETE));
    // The tiles are now in UnlockPlayed, so a repeated drop end must not start the lock again.
    EXPECT_FALSE(first->lockClip()->isPlaying());
    // While the unlock has played, a tap asks for quests.
    clearIntros();
    // The building is added only for this tap: without one, the tile has nothing to ask for quests
    // and the tap would open nothing.
    islands->entities["b"] = std::make_shared<scenetiletest::FakeBuilding>("b", "isle", 1);
    first->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_EQ(introLines(), std::vector<std::string>{"complete more quests isle"});

    // This event does name its scene, and only the tile of that scene moves on. The player's
    // unlocks are not touched in this test, so the event alone takes the tile from UnlockPlayed to
    // Unlocked.
    bus.dispatchEvent(
        vess::events::hog::SceneUnlockEvent(vess::events::hog::SceneUnlockEvent::SCENE_UNLOCKED, "plain"));
    EXPECT_EQ(first->state(), State::Unlocked);
    EXPECT_FALSE(first->isSceneLocked());
    EXPECT_EQ(second->state(), State::UnlockPlayed);
    // Becoming playable is announced once and carries the tile's own scene record. The tile that
    // stayed in UnlockPlayed announces nothing.
    EXPECT_EQ(clickable, 1);
    EXPECT_EQ(madeClickable, first->sceneVO());
    clearIntros();
    first->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_EQ(introLines(), std::vector<std::string>{"intro plain"});

    // A tile that has left the stage hears no more unlocks.
    stage->removeChild(second.get());
    bus.dispatchEvent(vess::events::hog::SceneUnlockEvent(vess::events::hog::SceneUnlockEvent::SCENE_UNLOCKED,
                                                          "silhouette"));
    // The event named this tile's scene, so the state would be Unlocked if the tile were still
    // listening.
    EXPECT_EQ(second->state(), State::UnlockPlayed);
}

TEST_F(PlaySceneTileTest, AFlippedTileLoadsTheFirstFourRewardsOnceAndGlowsOnlyWhenUnlocked) {
    loadHall();
    islands->unlockedBuildings["b"] = true;
    unlockScene("plain");
    PlaySceneTileData glowing;
    // The glow is only a wish: the same data is given to the locked tile further down, which
    // ignores it.
    glowing.showGlow = true;
    auto tile = tileOf<PlaySceneFlippableTile>("plain", glowing);
    ASSERT_TRUE(tile->art());
    EXPECT_FALSE(tile->isFlipped());
    EXPECT_TRUE(tile->part("frontSprHolder")->visible());
    EXPECT_FALSE(tile->part("rewards_mc")->visible());
    // Exactly one filter: the glow takes the place of the drop shadow and is not added to it. The
    // size is asserted first because `front()` needs an element.
    ASSERT_EQ(tile->art()->filters().size(), 1U);
    EXPECT_EQ(tile->art()->filters().front()->kind(), "glow");
    EXPECT_TRUE(tile->part("inkHolder")->visible());

    tile->flipTile();
    EXPECT_TRUE(tile->isFlipped());
    EXPECT_FALSE(tile->part("frontSprHolder")->visible());
    EXPECT_FALSE(tile->part("stars_mc")->visible());
    EXPECT_FALSE(tile->part("hidden_bg")->visible());
    EXPECT_TRUE(tile->part("rewards_mc")->visible());
    // Four of the scene's six rewards are asked for, and only at the first flip, not when the tile
    // is made.
    EXPECT_EQ(tile->rewardIconsRequested(), 4);
    // `flipTile` turns the tile to the other side and `setIsFlipped` names the side wanted. Front
    // and then back again shows the rewards a second time, and the count must stay at 4.
    tile->flipTile();
    tile->setIsFlipped(true);
    EXPECT_EQ(tile->rewardIconsRequested(), 4) << "loaded once";
    // The limit must be applied to a copy or while reading. The scene record is shared, and
    // cutting its list to four would lose two rewards for everyone else who reads it.
    EXPECT_EQ(tile->sceneVO()->material_rewards.size(), 6U) << "the scene's own list stays whole";
    ASSERT_EQ(tile->rewardHolders().size(), 4U);

    // Locked: the drop shadow stays, no ink holder, no rewards on the back.
    auto locked = tileOf<PlaySceneFlippableTile>("silhouette", glowing);
    ASSERT_TRUE(locked->isSceneLocked());
    ASSERT_EQ(locked->art()->filters().size(), 1U);
    EXPECT_EQ(locked->art()->filters().front()->kind(), "dropShadow");
    EXPECT_FALSE(locked->part("inkHolder")->visible());
    locked->setIsFlipped(true);
    EXPECT_EQ(locked->rewardIconsRequested(), 0);
}

TEST_F(PlaySceneTileTest, ATier4SceneOfTheActiveKingdomTakesTheTier4ArtAndShowsTheThemePicture) {
    loadHall();
    // The active tier-4 island, whose theme picture its scene tiles carry.
    activateTierFour("winter");
    auto active = tileOf("tfour");
    EXPECT_TRUE(active->uses4Art());
    // The tile asks for the kingdom's theme picture.
    pump(100);
    // The fake network keeps each request, so the theme picture can be checked by its having been
    // asked for, although nothing is served for it.
    const auto& asked = http->requests();
    // Art and thumbnail requests are in the same list, so any match will do. Only the two stable
    // pieces of the address are compared, since what lies between and before them depends on the
    // catalogue.
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const platform::net::HttpRequest& r) {
        return r.url.find("/img/themes/") != std::string::npos &&
               r.url.find("/winter.jxr") != std::string::npos;
    }));
    // The same name in another record is not the kingdom's scene.
    PlaySceneTileData copy;
    // A copy with equal contents but another identity. The tile is built by hand because `tileOf`
    // would replace the copy with the named record.
    copy.sceneVO = std::make_shared<backend::VO::SceneVO>(*sceneNamed("tfour"));
    auto other = r51core::assets::WaitingForAssetsSprite::create<PlaySceneTile>(copy);
    other->render(Value("tfour"));
    stage->addChild(other);
    pump(500);
    // Tiles built outside `tileOf` must be added here, or TearDown would not dispose them.
    made.push_back(other);
    EXPECT_FALSE(other->uses4Art());
    // No unlock was given to this scene: the tier-4 theme opens it even though the art is the
    // ordinary one. State and art are decided separately.
    EXPECT_EQ(other->state(), State::Unlocked);
}

TEST_F(PlaySceneTileTest, AQuestGlowReplacesTheShadowAndADisposedTileIgnoresLateEvents) {
    loadHall();
    islands->unlockedBuildings["b"] = true;
    unlockScene("plain");
    // The quest's glow has to be seeded before the tile is made. It names "plain" alone, so the
    // "silhouette" tile made next carries no filter.
    scenetiletest::seedGlow("play_scene", "plain");
    auto tile = tileOf("plain");
    ASSERT_EQ(tile->art()->filters().size(), 1U);
    EXPECT_EQ(tile->art()->filters().front()->kind(), "glow");
    auto plainTile = tileOf("silhouette");
    EXPECT_TRUE(plainTile->art()->filters().empty());

    scenetiletest::seedQuestLines("c1", "");
    auto locked = tileOf("c1");
    // The premise of the rest: a Locked tile is the one that would react to both events below, as
    // the drop end test shows.
    ASSERT_EQ(locked->state(), State::Locked);
    // The tile stays in `made`, so TearDown disposes it again and `dispose` has to bear a second
    // call.
    locked->dispose();
    auto& bus = r51core::managers::GlobalEventManager::instance();
    bus.dispatchEvent(
        platform::Event(vess::events::hog::SceneUnlockEvent::SCENE_UNLOCKED_DROP_ANIMATION_COMPLETE));
    bus.dispatchEvent(
        vess::events::hog::SceneUnlockEvent(vess::events::hog::SceneUnlockEvent::SCENE_UNLOCKED, "c1"));
    // The same second that let an unlock play out in full above, so a reaction that was merely
    // delayed would show as well.
    pump(1000);
    EXPECT_EQ(locked->state(), State::Locked);
}

} // namespace
