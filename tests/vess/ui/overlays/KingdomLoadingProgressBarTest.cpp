/*
 * Drives the kingdom loading bar through its life: its asset arrives, a list of files is attached,
 * a delay runs out, and the bar either shows and updates or stays hidden. The fixture supplies a
 * file listing, an encoded clip library for the bar and a stage, all on a virtual clock. Progress
 * comes from which listed files are already in the device's cache, so tests move it by storing
 * parts. The bar is a singleton that refuses a second list while active, so it must be removed or
 * disposed before it can be attached again.
 */
#include "vess/ui/overlays/KingdomLoadingProgressBar.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/amf/ByteArray.h"
#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/media/ClipLibraryFixture.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/AssetsDescriptorManager.h"
#include "r51core/assets/loading/AssetsStorage.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace {

using platform::net::FakeHttpResponse;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::overlays::KingdomLoadingProgressBar;

// The bar's library: "LoadingBar" under its label on a root frame, with its three children.
std::string barLibrary() {
    cliptest::Library lib;
    cliptest::Symbol root, bar;
    auto background = cliptest::Placement::shape("backgroundBar");
    background.width = 200;
    background.height = 20;
    auto progress = cliptest::Placement::shape("progress");
    progress.x = 18;
    progress.width = 20;
    progress.height = 20;
    bar.placements = {background, progress, cliptest::Placement::textField("percentText", "")};
    root.frames = 2;
    root.labels = {{2, "LoadingBar"}};
    // The clip refers to symbol 1, which is the bar because the library lists root first. It is
    // placed on frame 2, the frame that carries the label.
    root.placements = {cliptest::Placement::clip(1, "LoadingBar", 2, 2)};
    lib.symbols = {root, bar};
    auto bytes = lib.encode();
    return {bytes.begin(), bytes.end()};
}

// Six listed files of 512 KB: 3 MB in all.
constexpr int PARTS = 6;
std::string partId(int i) {
    return "$CATALOG$/swf/kingdom/$UISCALE$/part" + std::to_string(i) + ".swf";
}
// Ids keep their placeholders; the descriptor manager resolves them to listed files, so tests and
// the bar name a part in the same way.
std::vector<std::string> allParts() {
    std::vector<std::string> ids;
    for (int i = 0; i < PARTS; ++i) {
        ids.push_back(partId(i));
    }
    return ids;
}

class KingdomLoadingProgressBarTest : public assettest::AssetFixture {
protected:
    void SetUp() override {
        setLaunch(1);
        std::string rows;
        for (int i = 0; i < PARTS; ++i) {
            // Each part is listed under both scales, so the ids resolve whichever UI scale is in
            // force. The size of 512 is in kilobytes.
            for (const char* scale : {"1x", "2x"}) {
                rows += std::string("<a><k>swf/kingdom/") + scale + "/part" + std::to_string(i) +
                        ".swf</k><r>1</r><s>512</s></a>";
            }
        }
        startPipeline(rows);
        r51core::assets::AssetsContentManager::instance().activate(true);
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><loading_text>Loading %percentage%</loading_text>"
            "<one_moment>One moment</one_moment></generic></texts>");
        stage = std::make_shared<platform::Stage>(960, 640);
        r51core::device::StageReference::setStage(stage.get());
        // Serves the library at the address the catalog gives for the bar's own descriptor, so the
        // bar loads it by its normal route.
        http->serve(
            r51core::assets::AssetsCatalog::instance().getAssetURL(*VessAssetDescriptorEnum::loadingBar()),
            FakeHttpResponse::ok(barLibrary()));
    }
    // The stage reference holds a plain pointer, so it is cleared before the fixture's stage is
    // destroyed.
    void TearDown() override { r51core::device::StageReference::setStage(nullptr); }

    // The bar with its asset in.
    KingdomLoadingProgressBar& arrived() {
        // Asking for the instance makes the bar if there is none and starts its asset loading; the
        // pump then lets the reply come in. The reference is good until the bar is disposed.
        auto& bar = KingdomLoadingProgressBar::instance();
        pump(200);
        EXPECT_TRUE(bar.bar());
        return bar;
    }
    // The first `count` parts already in the device's file cache.
    void storeParts(int count) {
        for (int i = 0; i < count; ++i) {
            auto ad = r51core::assets::AssetsDescriptorManager::instance().makeAssetDescriptor(partId(i));
            // The stored length is checked against the one expected: a short file is dropped.
            (void)r51core::assets::AssetsStorage::storeContent(
                ad, std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>(16, 7)), false, 16);
        }
        pump(100);
    }
    // Sends the frame events straight to the clip, so a test sets the exact number of frames
    // without moving the clock or firing the timer.
    void frames(KingdomLoadingProgressBar& bar, int n) {
        for (int i = 0; i < n; ++i) {
            platform::Event event(platform::Event::ENTER_FRAME);
            bar.bar()->dispatchEvent(event);
        }
    }
    [[nodiscard]] std::string text(KingdomLoadingProgressBar& bar) const {
        auto field = std::dynamic_pointer_cast<platform::TextField>(bar.bar()->getChildByName("percentText"));
        // The marker text makes a missing field show up as a failed comparison instead of a null
        // access.
        return field ? field->text() : "<none>";
    }
    [[nodiscard]] double progressX(KingdomLoadingProgressBar& bar) const {
        return bar.bar()->getChildByName("progress")->x();
    }

    std::shared_ptr<platform::Stage> stage;
};

TEST_F(KingdomLoadingProgressBarTest, ShowsOnlyWhenMoreThanOneMegabyteRemainsAfterTwoSeconds) {
    struct Case {
        // Parts stay stored from one case to the next, so these counts must not decrease: a case
        // with fewer parts after one with more would find too much in the cache.
        int storedAtTimer;
        bool shown;
        std::string firstUpdate;
        double slide; // of the 164-point track
    } cases[] = {
        {0, true, "Loading 0%", 0},
        {3, true, "Loading 50%", 0.5}, // 1.5 MB remain
        {4, false, "", 0},             // exactly 1 MB remains: not more
        {5, false, "", 0},             // 0.5 MB remain
    };
    auto& bar = arrived();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedAtTimer);
        storeParts(c.storedAtTimer);
        bar.attachProgressBarToStage(allParts());
        // Read after attaching, so the slide is measured from where this attachment leaves the
        // progress piece.
        const double startX = progressX(bar);
        EXPECT_EQ(bar.bar()->parent(), stage.get());
        EXPECT_FALSE(bar.bar()->visible());
        // The bar counts as 200 wide, its background's width, so on the 960-wide stage it sits at
        // 380.
        EXPECT_EQ(bar.bar()->x(), (stage->width() - 200) / 2);
        // Stops one millisecond short of the delay, so the next step of 1 ms pins the decision to
        // the exact moment.
        time.advance(KingdomLoadingProgressBar::ARMING_DELAY_MS - 1);
        EXPECT_FALSE(bar.bar()->visible());
        time.advance(1);
        EXPECT_EQ(bar.bar()->visible(), c.shown);
        EXPECT_EQ(bar.isUpdating(), c.shown);
        // Armed and hidden for good: still on the stage until removed.
        EXPECT_EQ(bar.bar()->parent(), stage.get());
        if (c.shown) {
            // Nothing is written before the 20th frame: the text is the one left from before.
            const auto earlier = text(bar);
            frames(bar, KingdomLoadingProgressBar::FRAMES_PER_UPDATE - 1);
            EXPECT_EQ(text(bar), earlier);
            EXPECT_DOUBLE_EQ(progressX(bar), startX);
            // This is the 20th frame, the first to write. With three parts stored, 1536 of 3072 KB
            // are in, giving 50% and a slide of 0.5 * 164 = 82 points.
            frames(bar, 1);
            EXPECT_EQ(text(bar), c.firstUpdate);
            EXPECT_DOUBLE_EQ(progressX(bar),
                             startX + c.slide * KingdomLoadingProgressBar::PROGRESS_BAR_WIDTH);
        }
        // Removal also ends the active state; without it the next case's list would be ignored.
        bar.removeProgressBar();
        EXPECT_EQ(bar.bar()->parent(), nullptr);
        EXPECT_FALSE(bar.isUpdating());
    }
}

TEST_F(KingdomLoadingProgressBarTest, AtFullTheTextIsOneMomentAndTheBarStopsAtItsEnd) {
    auto& bar = arrived();
    bar.attachProgressBarToStage(allParts());
    const double startX = progressX(bar);
    time.advance(KingdomLoadingProgressBar::ARMING_DELAY_MS);
    ASSERT_TRUE(bar.isUpdating());
    // The parts are stored only after the timer has fired. Stored earlier, nothing would remain at
    // the decision and the bar would never start updating.
    storeParts(PARTS);
    // Two update periods, so that a second update at full shows the piece resting at the end of
    // its track and not sliding further.
    frames(bar, 2 * KingdomLoadingProgressBar::FRAMES_PER_UPDATE);
    EXPECT_EQ(text(bar), "One moment");
    EXPECT_DOUBLE_EQ(progressX(bar), startX + KingdomLoadingProgressBar::PROGRESS_BAR_WIDTH);
}

TEST_F(KingdomLoadingProgressBarTest, ArmingIsIgnoredBeforeTheAssetAndWhileActiveAndRemovalDisarms) {
    auto& bar = KingdomLoadingProgressBar::instance();
    // Before the asset: nothing, and nothing is remembered.
    bar.attachProgressBarToStage(allParts());
    EXPECT_FALSE(bar.isActive());
    pump(200);
    ASSERT_TRUE(bar.bar());
    // The asset is in now, but the earlier request is not replayed: the bar waits for a new one.
    EXPECT_EQ(bar.bar()->parent(), nullptr);

    // Removed before the timer: the timer finds no list.
    bar.attachProgressBarToStage(allParts());
    bar.removeProgressBar();
    EXPECT_FALSE(bar.isActive());
    // Waits twice the delay, so a timer that had merely been postponed would still be caught.
    time.advance(KingdomLoadingProgressBar::ARMING_DELAY_MS * 2);
    EXPECT_FALSE(bar.bar()->visible());
    EXPECT_FALSE(bar.isUpdating());

    // A second list while active is ignored; after removal a new list starts from zero.
    bar.attachProgressBarToStage({partId(0), partId(1), partId(2), partId(3)});
    bar.attachProgressBarToStage(allParts());
    // Four parts give 2048 KB; had the second list been taken or added, the total would be 3072 or
    // more.
    EXPECT_DOUBLE_EQ(bar.totalKB(), 4 * 512);
    bar.removeProgressBar();
    EXPECT_DOUBLE_EQ(bar.totalKB(), 0);
    bar.attachProgressBarToStage({partId(5)});
    // Only the new part counts: 512 KB, with nothing carried over from the 2048 KB before removal.
    EXPECT_DOUBLE_EQ(bar.totalKB(), 512);
    time.advance(KingdomLoadingProgressBar::ARMING_DELAY_MS);
    EXPECT_FALSE(bar.bar()->visible()); // half a megabyte
}

// Disposal is tried in both states that leave something pending: at 500 ms the delay timer has not
// fired, and at 2500 ms the frame updates are running.
TEST_F(KingdomLoadingProgressBarTest, NoPendingCallbackReachesADisposedBar) {
    struct Case {
        const char* when;
        double before; // ms between arming and disposal
    } cases[] = {{"timer pending", 500}, {"updating", 2500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        auto& bar = arrived();
        bar.attachProgressBarToStage(allParts());
        time.advance(c.before);
        EXPECT_EQ(bar.isUpdating(), c.before > KingdomLoadingProgressBar::ARMING_DELAY_MS);
        // Keeps the clip alive past the disposal, so that its visibility and text can still be
        // watched for late changes.
        auto clip = bar.bar();
        bar.dispose();
        EXPECT_EQ(clip->parent(), nullptr);
        // The expected value differs by case, hidden while the timer is pending and visible while
        // updating, so it is recorded here and not fixed.
        const auto before = clip->visible();
        auto field = std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("percentText"));
        ASSERT_TRUE(field);
        const auto shownText = field->text();
        // Passes the point where the pending timer would fire; the 40 frames that follow would be
        // two updates for a bar still listening.
        time.advance(KingdomLoadingProgressBar::ARMING_DELAY_MS * 2);
        platform::Event event(platform::Event::ENTER_FRAME);
        for (int i = 0; i < 40; ++i) {
            clip->dispatchEvent(event);
        }
        EXPECT_EQ(clip->visible(), before);
        EXPECT_EQ(field->text(), shownText);
        // The next use makes a new bar.
        EXPECT_NE(&KingdomLoadingProgressBar::instance(), &bar);
    }
}

TEST_F(KingdomLoadingProgressBarTest, OnlyInstanceMakesIt) {
    // The general factory refuses this class with an error, which leaves instance() as the one way
    // to get a bar; repeated calls return the same object until it is disposed.
    EXPECT_THROW((void)r51core::assets::WaitingForAssetsSprite::create<KingdomLoadingProgressBar>(),
                 platform::Error);
    EXPECT_EQ(&KingdomLoadingProgressBar::instance(), &KingdomLoadingProgressBar::instance());
}

} // namespace
