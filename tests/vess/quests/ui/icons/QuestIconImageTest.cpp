// Quest pictures on the virtual clock: the own picture, the default one when it fails, both failing,
// both keys, no key, and the tier-2 countdown on and off the stage.
#include "vess/quests/ui/icons/QuestIconImage.h"

#include <gtest/gtest.h>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/ServerClock.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "vess/quests/ui/icons/QuestIconArtFixture.h"
#include "vess/quests/ui/icons/T2QuestIconImage.h"

namespace questtest {
namespace {

using vess::quests::ui::icons::QuestIconImage;
using vess::quests::ui::icons::T2QuestIconImage;

// "pic_a" of "a1" is 84 x 84, the default 40 x 40; "a2" names a picture the server lacks.
class QuestIconImages : public QuestIconArtFixture {
protected:
    // The clock provider reads this field on each call, so adding 60 moves server time on by a
    // minute. It is separate from the virtual clock that run() advances: a test that wants a
    // countdown to change has to move both.
    double now = 1000; // server seconds
    // Whatever provider was installed before SetUp, handed back by setProvider and put back in
    // TearDown.
    backend::VO::ServerClock::Provider previousClock;

    void SetUp() override {
        QuestIconArtFixture::SetUp();
        // The lambda holds this fixture by pointer, so it must not stay installed after the test
        // object is gone.
        previousClock = backend::VO::ServerClock::setProvider([this] { return std::optional<double>(now); });
        auto timed = islandtest::island("frostfen", 2, 3);
        timed->startTime = 0;
        // 1000 + 18000 + 1800 = 20800, which leaves exactly 5 hours 30 minutes while `now` is
        // 1000.
        timed->endTime = static_cast<std::int32_t>(now + 5 * 3600 + 30 * 60);
        putWorld({islandtest::island("davave", 1, 0), islandtest::island("qel", 1, 2), timed});
        auto a1 = macroQuest("a1", "qel", "t");
        a1->image_url = "pic_a";
        auto a2 = macroQuest("a2", "qel", "t");
        a2->image_url = "pic_gone";
        putQuests({questTask("t", "play_scene", "s")}, {a1, a2, macroQuest("a3", "qel", "t")});
        startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel", "frostfen"}));
        // The served widths tell the pictures apart: 84 for the quest's own, 64 for a kingdom's
        // and 40 for the default, so a single number in Seen shows which one arrived.
        servePicture(questPicture("pic_a.jxr"));
        // Width 0 makes servePicture answer 404, so the request is made and fails instead of
        // finding no address.
        servePicture(questPicture("pic_gone.jxr"), 0);
        servePicture("$CATALOG$/img/quests/questBook/$UISCALE$/qel.jxr", 64, 48);
    }
    void TearDown() override {
        // Restored before the base fixture is taken down, while `now` still exists for anyone who
        // asks the time.
        backend::VO::ServerClock::setProvider(previousClock);
        QuestIconArtFixture::TearDown();
    }

    // What the two callbacks reported. A width of 0 means the complete callback never ran, because
    // a call without bitmap data writes -1.
    struct Seen {
        int completes = 0;
        int errors = 0;
        double width = 0;
    };
    // The callbacks keep a reference to `seen`, so it has to outlive the picture; the tests
    // declare it first for that reason.
    std::shared_ptr<QuestIconImage> image(const std::string& macro, const std::string& island, Seen& seen) {
        return r51core::assets::WaitingForAssetsSprite::create<QuestIconImage>(
            macro, island,
            [&seen](const std::shared_ptr<platform::Bitmap>& bmp) {
                ++seen.completes;
                seen.width = bmp && bmp->bitmapData() ? bmp->bitmapData()->width() : -1;
            },
            [&seen] { ++seen.errors; });
    }
};

struct PictureCase {
    const char* name;
    const char* macro;
    const char* island;
    std::optional<std::string> defaultRule;
    // Expected number of calls to each callback. At most one of the two is 1, so a fallback that
    // reported the first failure and then the default's arrival would be caught.
    int completes, errors;
    double width;
    // Expected showsDefault(): true as soon as the default was tried, also when it failed as well.
    bool fellBack;
};

class QuestIconPictures : public QuestIconImages, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(QuestIconPictures, OwnPictureOrDefaultOrError) {
    const auto& c = GetParam();
    putIconRules(c.defaultRule, std::string("8000"));
    servePicture(questPicture("quest_default.jxr"), 40, 40);
    // Also a 404, for the row in which the picture and its default both fail.
    servePicture(questPicture("missing_default.jxr"), 0);
    Seen seen;
    auto picture = image(c.macro, c.island, seen);
    // None of these pictures has a delay, so 50 frames of 10 ms cover the first request and the
    // fallback that may follow it.
    run(500);
    EXPECT_EQ(seen.completes, c.completes);
    EXPECT_EQ(seen.errors, c.errors);
    EXPECT_DOUBLE_EQ(seen.width, c.width);
    EXPECT_EQ(picture->showsDefault(), c.fellBack);
    // Holds for every row: neither a failure nor a missing path hides the icon.
    EXPECT_TRUE(picture->visible());
    if (c.completes > 0) {
        ASSERT_GT(picture->numChildren(), 0);
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::Bitmap>(picture->getChildAt(0))) << "at the bottom";
    }
    picture->dispose();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuestIconPictures,
    ::testing::Values(
        PictureCase{"OwnPicture", "a1", "", std::string("quest_default.jxr"), 1, 0, 84, false},
        PictureCase{"BothKeysTheQuestWins", "a1", "qel", std::string("quest_default.jxr"), 1, 0, 84, false},
        PictureCase{"TheKingdomsBookPicture", "", "qel", std::string("quest_default.jxr"), 1, 0, 64, false},
        PictureCase{"MissingFallsBackToTheDefault", "a2", "", std::string("quest_default.jxr"), 1, 0, 40,
                    true},
        PictureCase{"DefaultFailingToo", "a2", "", std::string("missing_default.jxr"), 0, 1, 0, true},
        // The rule missing reads "null": a path that fails like any other.
        PictureCase{"NoDefaultRule", "a2", "", std::nullopt, 0, 1, 0, true},
        // A rule that names another folder loads nothing from there: the error at once.
        PictureCase{"ADefaultOutsideTheFolder", "a2", "", std::string("../../secret.jxr"), 0, 1, 0, true},
        // A quest without image_url has no path: nothing loads, nothing is called.
        PictureCase{"NoPathNoCallback", "a3", "", std::string("quest_default.jxr"), 0, 0, 0, false}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST_F(QuestIconImages, NoKeyAtAllIsAProgrammingError) {
    Seen seen;
    // Creation itself throws, so there is no picture to dispose of here.
    EXPECT_THROW((void)image("", "", seen), platform::ArgumentError);
}

TEST_F(QuestIconImages, Tier2CountdownRefreshesEachMinuteOnlyWhileOnTheStage) {
    putIconRules(std::string("quest_default.jxr"), std::string("8000"));
    // Slow: the overlay waits for the picture.
    servePicture("$CATALOG$/img/quests/questBook/$UISCALE$/frostfen.jxr", 64, 48, 300);
    // No quest key, only the island's, so the picture comes from the quest book folder and the end
    // time from "frostfen".
    auto onStage = r51core::assets::WaitingForAssetsSprite::create<T2QuestIconImage>("", "frostfen");
    stage->addChild(onStage);
    auto offStage = r51core::assets::WaitingForAssetsSprite::create<T2QuestIconImage>("", "frostfen");
    // 100 ms is short of the 300 ms the picture takes; the 400 ms run further down passes it.
    run(100);
    ASSERT_TRUE(onStage->overlay());
    EXPECT_FALSE(onStage->overlay()->visible()) << "before the picture";
    EXPECT_EQ(onStage->timeText(), "5H 30Mins");
    EXPECT_EQ(offStage->timeText(), "5H 30Mins") << "written at creation";
    run(400);
    EXPECT_TRUE(onStage->overlay()->visible());
    EXPECT_EQ(onStage->getChildAt(onStage->numChildren() - 1), onStage->overlay()) << "on top";

    // Server time goes to 1060, which leaves 19740 seconds, or 5 hours 29 minutes. The run then
    // gives the minute refresh time to fire; without it the text would not be rewritten.
    now += 60;
    run(60000);
    EXPECT_EQ(onStage->timeText(), "5H 29Mins");
    EXPECT_EQ(offStage->timeText(), "5H 30Mins") << "off the stage: never again";

    // Once off the stage the loop has ended for good, also after coming back.
    stage->removeChild(onStage.get());
    // From here a live countdown would write 5H 28Mins, and 5H 27Mins after the next minute. The
    // text staying at 5H 29Mins shows that neither refresh happened.
    now += 60;
    run(60000);
    stage->addChild(onStage);
    now += 60;
    run(60000);
    EXPECT_EQ(onStage->timeText(), "5H 29Mins");
    onStage->dispose();
    offStage->dispose();
}

TEST_F(QuestIconImages, Tier2OverlayShowsAtOnceWhenThePictureFails) {
    putIconRules(std::string("quest_default.jxr"), std::string("8000"));
    servePicture("$CATALOG$/img/quests/questBook/$UISCALE$/frostfen.jxr", 0);
    // The default takes long: the overlay does not wait for it.
    servePicture(questPicture("quest_default.jxr"), 40, 40, 60000);
    auto picture = r51core::assets::WaitingForAssetsSprite::create<T2QuestIconImage>("", "frostfen");
    // Long enough for the 404, far short of the 60000 ms of the default.
    run(5000);
    ASSERT_TRUE(picture->overlay());
    // True although the default has not arrived: the flag tells that the fallback began, not that
    // it finished.
    EXPECT_TRUE(picture->showsDefault());
    EXPECT_TRUE(picture->overlay()->visible());
    picture->dispose();
    // Passes the 60000 ms at which the default is delivered, so the answer comes in after
    // dispose() and must be ignored.
    run(60000); // the late default reaches nothing
}

} // namespace
} // namespace questtest
