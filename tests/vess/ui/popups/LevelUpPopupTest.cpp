// The level-up popup on the art the content generator writes, opened the way the player state opens
// it (the popup queue's level-up call): the reward tiles in notation order with the refill last,
// their titles, numbers and pictures; the share label by the Facebook sign-in; what each way of
// closing does (the story, the sounds, the quest flow told once, the back key included).
#include "vess/ui/popups/LevelUpPopup.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "../../managers/SocialNetworksDouble.h"
#include "PngWriter.h"
#include "PopupArtFixture.h"
#include "backend/VO/LevelTypeVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Keyboard.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/device/BackKeyHandler.h"
#include "vess/device/ExitConfirmation.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"
#include "vess/ui/popups/managers/PopupBackKeyContext.h"
#include "vess/ui/popups/views/LevelUpPopupView.h"
#include "vess/ui/tiles/LevelUpPopupTile.h"
#include "vess/vaz/PostedStories.h"

namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::LevelUpPopupTile;
using vess::ui::popups::LevelUpPopup;
using vess::ui::popups::LevelUpPopupView;
using vess::ui::popups::PopupCloseButton;
using Lines = std::vector<std::string>;

// Dispatches a bubbling click straight at the target. No stage position or hit test is involved,
// so it works wherever the object lies and whatever covers it.
void click(platform::DisplayObject& target) {
    platform::MouseEvent e(platform::MouseEvent::CLICK, true);
    target.dispatchEvent(e);
}

// Answers for the time since the audio manager was last reset, so the tests that expect silence
// reset it before opening the popup.
bool soundMade(const char* name) {
    return vess::audio::AudioManager::instance().IsAudioCreated(name);
}

// The reward is a comma-separated list of key*amount, such as "silver*250,amber*2"; an empty
// string means no rewards of the level's own.
std::shared_ptr<backend::VO::LevelTypeVO> level(int number, const std::string& reward) {
    auto row = std::make_shared<backend::VO::LevelTypeVO>();
    row->level = number;
    row->reward = reward;
    return row;
}

// The quest flow's steps, each logged after the story posts that left the game before it.
struct Others {
    // Collects the posted stories on its own, apart from log_; catchUp() merges them in.
    vaztest::PostedStories posts;

    // Pulls in the waiting posts before adding the step, which is what keeps the order true. A
    // story posted before the flow moves on gives the post line first and "callNextFunction"
    // second; without the pull the post would be appended after the step.
    void note(const std::string& step) {
        catchUp();
        log_.push_back(step);
    }
    // Catches up here too, so that posts made after the last step are not missed.
    [[nodiscard]] const Lines& log() {
        catchUp();
        return log_;
    }
    // The catch-up before the clear moves seen_ past the old posts. Without it they would turn up
    // in the next case's log.
    void clear() {
        catchUp();
        log_.clear();
    }

private:
    // Copies only the lines from seen_ onwards, so each post enters the log once however often
    // this is called. With three posts and seen_ at 2, just the third is added.
    void catchUp() {
        const auto all = posts.lines();
        for (; seen_ < all.size(); ++seen_) {
            log_.push_back(all[seen_]);
        }
    }
    Lines log_;
    // Index of the first post not yet merged. It counts posts, not log lines, and is not reset by
    // clear().
    std::size_t seen_ = 0;
};

// What a reward tile shows.
struct Tile {
    std::string key, title, number;
    // True only when the tile has a picture with bitmap data, so a failed load counts as false.
    bool picture;
    // Compares all four fields, so comparing two vectors of tiles checks their number, order and
    // contents at once. The operator below lets a failure print them readably.
    bool operator==(const Tile&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Tile& t) {
        return out << t.key << "|" << t.title << "|" << t.number << "|" << t.picture;
    }
};

// Overrides just the overlay answer, reporting it hidden; the rest comes from the base context.
struct OverlayHidden : vess::device::NoBackKeyContext {
    [[nodiscard]] bool isLoadingOverlayHidden() const override { return true; }
};

// Swallows the exit question: nothing is shown and the callback is never called, so a back press
// that reached it would go unanswered.
struct NoExitAlert : vess::device::IExitAlert {
    void show(const std::string&, const std::string&, const std::string&, const std::string&,
              std::function<void(int)>) override {}
    void close() override {}
};

class LevelUpPopupTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::levelUpView()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::levelupRewardTile()));
        social = socialtest::SocialNetworksDouble::install();
        // Records name themselves through the text store, as the game root wires it.
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        // The first two popup texts fill title_tf and info_tf, the third is the share label when
        // signed in, and AWESOME is the label when not. Amber's title sits in the material group
        // as amber_title, while silver and the refill are found by plain key in the generic group.
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><LEVEL_UP_POPUP1>Level up!</LEVEL_UP_POPUP1>"
            "<LEVEL_UP_POPUP2>A new level.</LEVEL_UP_POPUP2><LEVEL_UP_POPUP3>Share</LEVEL_UP_POPUP3>"
            "<AWESOME>Awesome</AWESOME><silver>Coins</silver>"
            "<refilled_fuel_icon>Energy refill</refilled_fuel_icon></generic>"
            "<material><amber_title>Amber</amber_title></material></texts>");
        // Amber is a material with a picture of its own name; silver is none.
        auto amber = std::make_shared<backend::VO::MaterialTypeVO>();
        amber->key = "amber";
        amber->image_path = "amber_picture";
        questtest::prepareStaticData();
        questtest::putTable("MaterialTypeVO",
                            std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>>{amber});
        vess::managers::MaterialManager::instance().initialize();
        servePicture(amber->imagePath());
        // The refill has no record in the table above, so its path is spelled out here.
        servePicture("$CATALOG$/img/materials/$UISCALE$/refilled_fuel_icon.jxr");
        // The quest manager's flow, with a pending step that logs each release and waits again.
        vess::quests::managers::QuestManager::instance().initialize();
        flow_ = vess::quests::managers::QuestManager::instance().questFlowUIController();
        ASSERT_TRUE(flow_);
        // The step puts itself back each time it runs, so a second release of the flow would be
        // logged as well. That is how the tests can tell once from twice. It is a member because
        // the lambda has to pass itself on by name.
        step_ = [this] {
            others->note("callNextFunction");
            flow_->setNextFunctioninFlow(step_);
        };
        flow_->setNextFunctioninFlow(step_);
    }
    void TearDown() override {
        backend::VO::TextLookup::setProvider(previousTexts_);
        // A test may end with its popup still up, as the queueing one does, so the queue is
        // emptied before the social double goes and the base fixture tears down.
        queue().killAll();
        socialtest::SocialNetworksDouble::uninstall();
        PopupArtFixture::TearDown();
    }
    void servePicture(const std::string& path) {
        // The address comes from the catalog through an image descriptor, so tokens such as
        // $CATALOG$ are resolved there and not repeated in the test. The answer is a PNG whatever
        // the path's extension says.
        const auto url = r51core::assets::AssetsCatalog::instance().getAssetURL(
            *VessAssetDescriptorEnum::makeDescriptorForImageLoad(path, true));
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder("reward", 40, 40));
        http->serve(url, platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
    }
    // Opened as the player state opens it, and waited for with its tiles and their pictures.
    std::shared_ptr<LevelUpPopupView> open(std::shared_ptr<backend::VO::LevelTypeVO> row) {
        popups_.showLevelUpPopup(row);
        std::shared_ptr<LevelUpPopupView> view;
        // Layout is validated on every turn, and the view is looked up afresh each time, so it
        // stays null until a level-up popup is the last one staged.
        const bool ready = pumpUntil(
            [&] {
                validate();
                auto popup = std::dynamic_pointer_cast<LevelUpPopup>(queue().lastStagedPopup());
                view = popup ? std::dynamic_pointer_cast<LevelUpPopupView>(popup->display()) : nullptr;
                if (!view || !view->isAllReady()) {
                    return false;
                }
                for (const auto& tile : view->rewardTiles()) {
                    // A spinner goes away whether the picture came or failed, so an unserved
                    // picture such as silver's does not hold up the wait. With no tiles the loop
                    // passes at once.
                    if (!tile->isAllReady() || tile->spinner()) {
                        return false;
                    }
                }
                return true;
            },
            5000);
        // An EXPECT, since ASSERT can't be used in a function that returns a value. After a
        // timeout the view may be null or half loaded, which is why the callers assert on it
        // before use.
        EXPECT_TRUE(ready) << "the view with its tiles";
        validate();
        return view;
    }
    // Missing art, a missing child and a child that is no text field all give "(none)", so the
    // comparison fails with a readable value instead of crashing, and an empty field stays
    // distinct from an absent one.
    [[nodiscard]] static std::string textOf(const platform::DisplayObjectContainer* art, const char* name) {
        auto tf = art ? std::dynamic_pointer_cast<platform::TextField>(art->getChildByName(name)) : nullptr;
        return tf ? tf->text() : "(none)";
    }
    // Counts the flow's steps alone; story posts in the same log are left out.
    [[nodiscard]] int flowSteps() const {
        const auto& log = others->log();
        return static_cast<int>(std::count(log.begin(), log.end(), "callNextFunction"));
    }
    // Staged, or also waiting in the queue.
    [[nodiscard]] static bool levelUpShown() { return queue().isTypeActive<LevelUpPopup>(false, false); }
    [[nodiscard]] static bool levelUpAround() { return queue().isTypeActive<LevelUpPopup>(true, false); }

public:
    // Public because the closing lambdas run inside a test class derived from this one and reach
    // it through a base reference, which protected access would not allow. The key goes through
    // the stage, where the handler below is attached.
    void pressBack() { stage->handleKey(true, platform::Keyboard::BACK); }

protected:
    backend::VO::TextLookup::Provider previousTexts_;
    std::shared_ptr<Others> others = std::make_shared<Others>();
    std::shared_ptr<socialtest::SocialNetworksDouble> social;
    vess::quests::managers::QuestFlowUISequenceController* flow_ = nullptr;
    std::function<void()> step_;
    vess::ui::popups::GamePopupQueue& popups_ = vess::ui::popups::GamePopupQueue::instance();
    // The order of these members matters. Context refers to overlay, exit to alert, and handler to
    // context and exit; members are built from top to bottom and destroyed in reverse, so each
    // outlives what refers to it. They also use the stage while the fixture is being constructed,
    // before SetUp runs.
    OverlayHidden overlay;
    vess::ui::popups::PopupBackKeyContext context{overlay};
    NoExitAlert alert;
    vess::device::ExitConfirmation exit{*stage, alert};
    vess::device::BackKeyHandler handler{*stage, context, exit};
};

TEST_F(LevelUpPopupTest, TheRowShowsTheLevelsRewardsInOrderThenTheRefillWithoutANumber) {
    struct Case {
        const char* name;
        std::shared_ptr<backend::VO::LevelTypeVO> row;
        const char* levelShown;
        std::vector<Tile> tiles;
    };
    const Tile refill{"refilled_fuel_icon", "Energy refill", "", true};
    // The first row gives three tiles: "silver*250,amber*2" becomes +250 and +2, then the refill.
    // An empty reward still shows the refill, but a null record shows level 0 and no tiles at all,
    // not even that one.
    const std::vector<Case> cases = {
        // Silver has no material: its title comes from the generic texts, its picture (not served)
        // from the materials folder by key, and it fails.
        {"two rewards",
         level(7, "silver*250,amber*2"),
         "7",
         {{"silver", "Coins", "+250", false}, {"amber", "Amber", "+2", true}, refill}},
        {"no reward", level(3, ""), "3", {refill}},
        {"no level record", nullptr, "0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's popup, which open() could otherwise take for the new one,
        // since it looks at the last staged popup.
        queue().killAll();
        auto view = open(c.row);
        ASSERT_TRUE(view && view->art());
        EXPECT_EQ(textOf(view->art().get(), "level_number"), c.levelShown);
        EXPECT_EQ(textOf(view->art().get(), "title_tf"), "Level up!");
        EXPECT_EQ(textOf(view->art().get(), "info_tf"), "A new level.");
        std::vector<Tile> shown;
        for (const auto& tile : view->rewardTiles()) {
            EXPECT_EQ(tile->parent(), view->rewardRow().get());
            // Any part of a tile may be absent. The fallback text keeps that visible in the
            // comparison, and the picture counts only once it holds bitmap data.
            shown.push_back({tile->item()->itemKey,
                             tile->titleField() ? tile->titleField()->text() : "(none)",
                             tile->numberField() ? tile->numberField()->text() : "(none)",
                             tile->picture() && tile->picture()->bitmapData()});
            EXPECT_EQ(tile->spinner(), nullptr) << "gone whether the picture came or failed";
        }
        EXPECT_EQ(shown, c.tiles);
        // The checks below need a row to measure, and front() on an empty vector is undefined.
        if (c.tiles.empty()) {
            continue;
        }
        // The run of tiles is centred in the holder, both ways.
        auto holder = view->art()->getChildByName("rewardTilesHolder");
        // Both boxes are measured in the view's coordinates so that their centres can be compared.
        // A holder at x 100 and 400 wide has its centre at 300, so a run 320 wide must start
        // within 1 of 140.
        const auto box = holder->getBounds(view.get());
        const auto run = view->rewardRow()->getBounds(view.get());
        EXPECT_NEAR(run.x + run.width / 2, box.x + box.width / 2, 1);
        EXPECT_NEAR(run.y + run.height / 2, box.y + box.height / 2, 1);
        EXPECT_DOUBLE_EQ(view->rewardTiles().front()->tileWidth(), 100) << "the tile is as wide as its art";
    }
}

TEST_F(LevelUpPopupTest, TheShareLabelFollowsTheFacebookSignInAndBothPostTheStory) {
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn);
        // Each pass starts signed out; only the second adds the sign-in, before the popup opens.
        social->authenticated.clear();
        if (signedIn) {
            social->authenticated.insert(1);
        }
        others->clear();
        // Forgets the sounds of the pass before, so the silence checked below is this popup's own.
        vess::audio::AudioManager::instance().reset();
        auto view = open(level(5, "silver*10"));
        ASSERT_TRUE(view && view->shareLabel());
        EXPECT_EQ(view->shareLabel()->text(), signedIn ? "Share" : "Awesome");
        click(*view->shareBtn());
        pump(500, 10);
        // Exact equality checks three things: the story carries the level's number, it leaves
        // before the flow goes on, and the flow goes on once. It is the same under either label.
        EXPECT_EQ(others->log(), (Lines{"bonus_levelup 5|level_5", "callNextFunction"})) << "posted, then on";
        EXPECT_FALSE(levelUpAround());
        EXPECT_FALSE(soundMade(vess::ui::VessButton::CLICK_SOUND)) << "sharing makes no sound";
        EXPECT_FALSE(soundMade(PopupCloseButton::CLOSE_SOUND));
    }
}

TEST_F(LevelUpPopupTest, EveryWayOfClosingLetsTheQuestFlowGoOnOnce) {
    struct Case {
        const char* name;
        std::shared_ptr<backend::VO::LevelTypeVO> row;
        std::function<void(LevelUpPopupTest&, LevelUpPopupView&)> close;
        // Empty in every case here, even for the share button, because without a level record
        // there is no story to post.
        Lines posts; // besides the flow's step
        // True just for the cases that click the close button; a kill, the back key and sharing
        // leave it silent.
        bool closeSound;
    };
    const std::vector<Case> cases = {
        {"the close button",
         level(4, "silver*10"),
         [](LevelUpPopupTest&, LevelUpPopupView& v) { click(*v.closeButton()->sprite()); },
         {},
         true},
        // The shell's back key kills the popup without asking its view.
        {"the back key",
         level(4, "silver*10"),
         [](LevelUpPopupTest& t, LevelUpPopupView&) { t.pressBack(); },
         {},
         false},
        {"a kill of every popup",
         level(4, "silver*10"),
         [](LevelUpPopupTest&, LevelUpPopupView&) { queue().killActivePopups(); },
         {},
         false},
        {"share without a level record",
         nullptr,
         [](LevelUpPopupTest&, LevelUpPopupView& v) { click(*v.shareBtn()); },
         {},
         false},
        {"two taps on close",
         level(4, "silver*10"),
         [](LevelUpPopupTest&, LevelUpPopupView& v) {
             // Holding the sprite in its own pointer keeps it alive for the second click, even if
             // the first has already begun taking the popup apart.
             auto art = v.closeButton()->sprite();
             click(*art);
             click(*art);
         },
         {},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        others->clear();
        vess::audio::AudioManager::instance().reset();
        auto view = open(c.row);
        ASSERT_TRUE(view && view->closeButton() && view->shareBtn());
        // Checked before closing; the reset above means the sound can only come from this opening.
        EXPECT_TRUE(soundMade(LevelUpPopup::LEVEL_UP_SOUND)) << "played as it showed";
        c.close(*this, *view);
        pump(500, 10);
        validate();
        EXPECT_FALSE(levelUpAround());
        // Exactly one step is expected in every case, so two taps on close must not release the
        // flow twice.
        Lines expected = c.posts;
        expected.emplace_back("callNextFunction");
        EXPECT_EQ(others->log(), expected);
        EXPECT_EQ(soundMade(PopupCloseButton::CLOSE_SOUND), c.closeSound);
    }
}

TEST_F(LevelUpPopupTest, QueuedBehindAnotherPopupItWaitsAndSoDoesTheFlow) {
    // Queued behind another popup, it shows only when that one goes, and tells the flow only then.
    auto other = host(std::make_shared<platform::Sprite>());
    queue().displayPopup(other);
    pump(100, 10);
    popups_.showLevelUpPopup(level(2, "silver*10"));
    pump(300, 10);
    // Around but not shown means that it is waiting in the queue, and the flow must not have moved
    // yet.
    EXPECT_TRUE(levelUpAround());
    EXPECT_FALSE(levelUpShown());
    EXPECT_EQ(flowSteps(), 0);
    other->closePopup();
    // The next popup need not be staged within the closing call, so its appearance is waited for.
    ASSERT_TRUE(pumpUntil([] { return levelUpShown(); }, 3000));
    // Being shown does not release the flow either: the count is still 0, and the step comes with
    // closing, as the tests above check.
    EXPECT_EQ(flowSteps(), 0);
}

} // namespace
