// The reward box's experience and silver and its sheet of reward tiles, on the generated
// scene-finish art, with the sounds recorded, on the virtual clock.
#include "vess/HOG/ui/sceneComplete/SceneCompleRewardBox.h"

#include <memory>
#include <string>
#include <vector>

#include "SceneCompleteFixture.h"
#include "backend/VO/SceneResultVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "vess/HOG/ui/sceneComplete/FinishSceneRewardTile.h"
#include "vess/HOG/ui/sceneComplete/ResultImages.h"
#include "vess/crafts/ui/components/rewards/RewardsItem.h"
#include "vess/ui/base/HTileSheet.h"

namespace {

using backend::VO::SceneResultVO;
using backend::VO::SceneRewardVO;
using backend::VO::SceneVO;
using scenecompletetest::Strings;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::HOG::ui::sceneComplete::FinishSceneRewardTile;
using vess::HOG::ui::sceneComplete::SceneCompleRewardBox;

// Builds the result that getGemReward scales by. The four bonuses are added together and divided
// by twenty times the base, so base 1000 with bonuses of 500 gives a factor of 1 + 500 / 20000.
// Fields not set here, such as the score, keep their defaults.
std::shared_ptr<SceneResultVO> firstModule(int base, int time, int hint, int chain, int mascot) {
    auto r = std::make_shared<SceneResultVO>();
    r->baseScore = base;
    r->timeBonus = time;
    r->hintBonus = hint;
    r->chainBonus = chain;
    r->hiddenGribbetBonus = mascot;
    return r;
}

// The rewards text is a comma-separated list of key*amount pairs, as in "xp*20,silver*50". An
// empty text means the module gives nothing.
std::shared_ptr<SceneVO> scene(const std::string& rewards) {
    auto s = std::make_shared<SceneVO>();
    s->rewards = rewards;
    return s;
}

// The key has to match one registered through material(), which supplies the category and the
// picture behind the tile.
std::shared_ptr<SceneRewardVO> reward(const std::string& key) {
    auto r = std::make_shared<SceneRewardVO>();
    r->rewardTypeKey = key;
    r->amount = 1;
    return r;
}

class SceneCompleRewardBoxTest : public scenecompletetest::SceneCompleteFixture {
protected:
    std::shared_ptr<SceneCompleRewardBox> box(SceneCompleRewardBox::Rewards rewards,
                                              std::shared_ptr<SceneResultVO> first,
                                              SceneCompleRewardBox::Scenes scenes) {
        // The box receives a bare pointer to the sound recorder. The fixture's shared pointer
        // keeps the recorder alive for the whole test.
        return r51core::assets::WaitingForAssetsSprite::create<SceneCompleRewardBox>(
            holder, std::move(rewards), std::move(first), std::move(scenes), sounds.get());
    }
    // A bare sprite without named areas is enough here, since these tests read the row and the
    // sums but never wait for the tile sheet.
    std::shared_ptr<platform::Sprite> holder = std::make_shared<platform::Sprite>();
};

TEST_F(SceneCompleRewardBoxTest, SilverIsScaledByTheFirstModulesBonusesAndCutTowardZero) {
    // One box serves all the cases, because getGemReward takes the result as an argument. The null
    // result given at creation plays no part in the sums.
    auto b = box({}, nullptr, {});
    struct Case {
        const char* name;
        std::int64_t silver;
        std::shared_ptr<SceneResultVO> result;
        std::int64_t expected;
    };
    // The wide case doubles 2000000000 (1 + 20 / 20), which passes the 32-bit limit of 2147483647,
    // so the sum must stay in 64 bits. With a bonus of -1 the exact value is 99.995, which must
    // come out as 99 and not be rounded to 100. A zero base must skip the division.
    const std::vector<Case> cases = {
        {"100 x (1 + 500 / 20000) = 102.5", 100, firstModule(1000, 200, 100, 150, 50), 102},
        {"no bonuses", 100, firstModule(1000, 0, 0, 0, 0), 100},
        {"base 0 leaves it unscaled", 100, firstModule(0, 200, 100, 0, 0), 100},
        {"no result", 70, nullptr, 70},
        {"wide: large amounts do not wrap", 2000000000, firstModule(1, 20, 0, 0, 0), 4000000000},
        {"a negative bonus is cut toward zero, not down", 100, firstModule(1000, -1, 0, 0, 0), 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(b->getGemReward(c.silver, c.result.get()), c.expected);
    }
}

TEST_F(SceneCompleRewardBoxTest, TheRowShowsSilverThenExperienceEachWithItsSoundAndNothingForZero) {
    struct Case {
        const char* name;
        SceneCompleRewardBox::Scenes scenes;
        std::vector<SceneCompleRewardBox::RowItem> row;
        Strings played;
    };
    const auto coins = SceneCompleRewardBox::COINS_SOUND;
    const auto xp = SceneCompleRewardBox::XP_SOUND;
    // In the first case silver adds up to 100 and is scaled to 102, while experience adds up to 25
    // and is not scaled. The silver of 10 becomes 10.25 and is cut back to 10, so the same bonuses
    // leave it looking unchanged.
    const std::vector<Case> cases = {
        {"both, summed over the played modules",
         {scene("xp*20,silver*50"), scene("xp*5,silver*50")},
         {{"silver", 102}, {"xp", 25}},
         {coins, xp}},
        {"no silver: no item, no coins", {scene("xp*20")}, {{"xp", 20}}, {xp}},
        {"no experience", {scene("silver*10")}, {{"silver", 10}}, {coins}},
        {"nothing", {scene("")}, {}, {}},
    };
    // Served before the first box is made, so that the reward items find their art when they ask
    // for it.
    serveLibrariesOf({VessAssetDescriptorEnum::rewardItemHolder()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One recorder is shared by all the cases. Only the played list is cleared; the created
        // list keeps growing, and the check after the loop counts on that.
        sounds->played.clear();
        auto b = box({}, firstModule(1000, 200, 100, 150, 50), c.scenes);
        // No time is pumped before this, so the box has to be ready as soon as it is created. Only
        // the items in its row load later.
        ASSERT_TRUE(b->isAllReady());
        EXPECT_EQ(b->rowItems(), c.row);
        EXPECT_EQ(sounds->played, c.played);
        // Each is a reward item: its picture and "+amount".
        ASSERT_TRUE(b->row());
        // With nothing to show the row still exists and simply has no children.
        ASSERT_EQ(b->row()->numChildren(), static_cast<int>(c.row.size()));
        for (std::size_t i = 0; i < c.row.size(); ++i) {
            auto item = std::dynamic_pointer_cast<vess::crafts::ui::components::rewards::RewardsItem>(
                b->row()->getChildAt(static_cast<int>(i)));
            ASSERT_TRUE(item);
            // Waits at most 100 steps of 10 ms, one virtual second, for the item's art. The loop
            // ends quietly if the item never gets ready, and the checks below then judge it as it
            // is.
            for (int k = 0; k < 100 && !item->isAllReady(); ++k) {
                pump(10);
            }
            EXPECT_EQ(item->reward()->itemKey, c.row[i].first);
            EXPECT_EQ(item->label(), "+" + std::to_string(c.row[i].second));
        }
        // Ends this box before the next case uses the same holder and recorder.
        b->dispose();
    }
    // Each box prepares its two sounds, coins first, whether or not it plays them, so the total
    // over all the cases is even.
    EXPECT_EQ(sounds->created.size() % 2, 0u);
    EXPECT_EQ(sounds->created[0], coins) << "the sounds are prepared when the box is made";
}

TEST_F(SceneCompleRewardBoxTest, InkBottleSoundsByPlace) {
    struct Case {
        int place;
        bool ink;
        const char* sound;
    };
    // Places count from zero while the sound files count from one, so place 0 plays number 1. An
    // empty name means silence: that is the answer for a fourth or later place, for a negative
    // place, and for a reward that is not ink even at a place that has a sound.
    const std::vector<Case> cases = {
        {0, true, "$CATALOG$/sounds/UI/BV_UI_HOGScoreInkBottle_1.mp3"},
        {1, true, "$CATALOG$/sounds/UI/BV_UI_HOGScoreInkBottle_2.mp3"},
        {2, true, "$CATALOG$/sounds/UI/BV_UI_HOGScoreInkBottle_3.mp3"},
        {3, true, ""},
        {4, true, ""},
        {1, false, ""},
        {-1, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.place) + (c.ink ? " ink" : " not ink"));
        EXPECT_EQ(FinishSceneRewardTile::inkSoundFor(c.place, c.ink), c.sound);
    }
}

class RewardSheetTest : public scenecompletetest::SceneCompleteFixture {
protected:
    // The base set-up runs first because the calls after it register answers with the fixture's
    // transport. Of the three materials, "broken" has a picture address that answers 404.
    void SetUp() override {
        SceneCompleteFixture::SetUp();
        serveLibrariesOf({VessAssetDescriptorEnum::sceneFinishRewardTile()});
        material("ink_a", "ink");
        material("amber", "collectible");
        material("broken", "collectible", false);
    }
    // The box gets no scenes, so its row stays empty and plays neither coins nor experience.
    // Whatever lands in the played list therefore comes from the tiles, which lets the tests
    // compare that list exactly.
    std::shared_ptr<SceneCompleRewardBox> openBox(SceneCompleRewardBox::Rewards rewards) {
        auto b = r51core::assets::WaitingForAssetsSprite::create<SceneCompleRewardBox>(
            holder, std::move(rewards), firstModule(1000, 0, 0, 0, 0), SceneCompleRewardBox::Scenes{},
            sounds.get());
        stage->addChild(b);
        return b;
    }
    // Gives an empty list until the sheet exists. Only rendered tiles are included, so rewards on
    // a later page may be absent, and a tile of another type would appear as null.
    std::vector<std::shared_ptr<FinishSceneRewardTile>> tiles(const SceneCompleRewardBox& b) const {
        std::vector<std::shared_ptr<FinishSceneRewardTile>> out;
        if (b.tileSheet()) {
            for (const auto& t : b.tileSheet()->renderedTiles()) {
                out.push_back(std::dynamic_pointer_cast<FinishSceneRewardTile>(t));
            }
        }
        return out;
    }
    // The result view's reward area: its label, the row's area and the tiles' area.
    std::shared_ptr<platform::Sprite> holder = [] {
        auto h = std::make_shared<platform::Sprite>();
        auto area = [&h](const char* name, double y, double height) {
            auto s = std::make_shared<platform::Sprite>();
            s->setName(name);
            s->graphics()->beginFill(0x808080);
            s->graphics()->drawRect(0, 0, 420, height);
            s->graphics()->endFill();
            s->setX(10);
            s->setY(y);
            h->addChild(s);
        };
        area("label_mc", 4, 26);
        area("area_mc", 34, 60);
        area("tileArea_mc", 96, 120);
        return h;
    }();
};

TEST_F(RewardSheetTest, TheSheetComesHalfASecondLaterWithEveryModulesRewardsInOrder) {
    auto b = openBox({{reward("ink_a"), reward("amber")}, {reward("ink_a")}});
    // The two pumps bracket the delay: nothing at 490 ms, the sheet at 510 ms.
    pump(490, 10);
    EXPECT_FALSE(b->tileSheet());
    pump(20, 10);
    ASSERT_TRUE(b->tileSheet());
    pump(500, 10);
    auto t = tiles(*b);
    ASSERT_EQ(t.size(), 3u);
    // The index runs on across the modules: the first module's two rewards take 0 and 1, and the
    // second module's reward takes 2.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(t[static_cast<std::size_t>(i)]);
        EXPECT_EQ(t[static_cast<std::size_t>(i)]->sheetIndex(), i);
    }
    EXPECT_EQ(t[1]->data().get("rewardTypeKey").asString(), "amber");
}

TEST_F(RewardSheetTest, ThreeRewardsKeepTheSpacingFiveMakeTwoPagesWithBulletsAndEvenGaps) {
    auto three = openBox({{reward("amber"), reward("amber"), reward("amber")}});
    pump(1500, 10);
    ASSERT_TRUE(three->tileSheet());
    // Page count and spacing are results of the layout, so they are read only after it has been
    // validated.
    validate();
    EXPECT_EQ(three->tileSheet()->numPages(), 1);
    EXPECT_EQ(three->tileSheet()->hCardSpacing(), SceneCompleRewardBox::PADDING_X);

    // The five rewards are split over two modules, so the page count must come from the joined
    // list. Four fit on a page and the fifth opens the second.
    auto five =
        openBox({{reward("amber"), reward("amber"), reward("amber")}, {reward("amber"), reward("amber")}});
    pump(1500, 10);
    ASSERT_TRUE(five->tileSheet());
    validate();
    EXPECT_EQ(five->tileSheet()->numPages(), 2);
    EXPECT_TRUE(five->tileSheet()->showPageIndicators());
    EXPECT_EQ(five->tileSheet()->explicitWidth(), 420)
        << "wider than 0.9 of the tiles' area: the area's width";
    EXPECT_EQ(five->tileSheet()->x(), 10) << "at the area's left edge";
    // Four tiles leave five gaps, counting the one at each end, and the width left over is shared
    // equally among them.
    EXPECT_EQ(five->tileSheet()->hCardSpacing(), (420 - SceneCompleRewardBox::DEFAULT_TILE_WIDTH * 4) / 5);
}

TEST_F(RewardSheetTest, ClipsShowEveryQuarterSecondAndPicturesPopEveryHalfSecondWithTheirInkSounds) {
    // The fifth reward falls on the second page, which is why the checks below stop at four tiles.
    auto b = openBox({{reward("ink_a"), reward("ink_a"), reward("amber"), reward("ink_a"), reward("ink_a")}});
    pump(SceneCompleRewardBox::SHEET_DELAY_MS + 10, 10);
    ASSERT_TRUE(b->tileSheet());
    pump(100, 10); // the pictures arrive
    auto t = tiles(*b);
    ASSERT_GE(t.size(), 4u) << "a page of four at once";
    EXPECT_TRUE(t[0]->clip()->visible());
    EXPECT_FALSE(t[1]->clip()->visible());
    // This brings the clock to about 860 ms, 360 ms after the sheet came: past the second clip's
    // quarter second but short of the third's half second.
    pump(250, 10);
    EXPECT_TRUE(t[1]->clip()->visible());
    EXPECT_FALSE(t[2]->clip()->visible());
    // Ink at 0 and 1 play sounds 1 and 2; the collectible at 2 and the ink at 3 play none.
    pump(3000, 10);
    EXPECT_EQ(sounds->played, (Strings{"$CATALOG$/sounds/UI/BV_UI_HOGScoreInkBottle_1.mp3",
                                       "$CATALOG$/sounds/UI/BV_UI_HOGScoreInkBottle_2.mp3"}));
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(t[i]->imageHolder()->visible());
        EXPECT_DOUBLE_EQ(t[i]->imageHolder()->scaleX(), 1);
        EXPECT_EQ(t[i]->clip()->currentFrame(), t[i]->clip()->totalFrames()) << "played to its last frame";
    }
}

TEST_F(RewardSheetTest, AMaterialPictureThatFailsShowsTheFailureImageAndStillPops) {
    auto b = openBox({{reward("broken")}});
    pump(2500, 10);
    auto t = tiles(*b);
    // A failed picture must not cost the reward its tile. The holder's scale of 1 below shows that
    // the pop ran to its end with the failure image inside.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(t[0]->imageFailed());
    ASSERT_TRUE(t[0]->image());
    EXPECT_TRUE(t[0]->imageHolder()->contains(t[0]->image().get()));
    EXPECT_DOUBLE_EQ(t[0]->imageHolder()->scaleX(), 1);
}

TEST_F(RewardSheetTest, ADisposedBoxBuildsNoSheetAndADisposedTileNeverPops) {
    auto b = openBox({{reward("amber")}});
    // Disposed before the half second is over, so the pending delay has to be dropped with the
    // box.
    b->dispose();
    pump(2000, 10);
    EXPECT_FALSE(b->tileSheet());

    auto c = openBox({{reward("amber"), reward("ink_a"), reward("ink_a")}});
    pump(SceneCompleRewardBox::SHEET_DELAY_MS + 20, 10);
    // These pointers keep the tiles alive after the box is disposed, so the silence must come from
    // cancelled timers and not from the tiles being destroyed. The ink at places 1 and 2 would
    // otherwise be heard during the pump.
    auto t = tiles(*c);
    ASSERT_EQ(t.size(), 3u);
    c->dispose();
    pump(3000, 10);
    EXPECT_EQ(sounds->played, Strings{}) << "the timers and the tweens went with the tiles";
}

} // namespace
