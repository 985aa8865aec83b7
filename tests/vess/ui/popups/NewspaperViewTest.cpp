// The newspaper page on the art the content generator writes: the banner strip turning by time
// (wrapping) and by a hand's first move (not wrapping), the 2000 ms loader, the gap with its floor,
// the top-right panel, the ad zone's rule; the daily-bonus ladder with its collect call, its busy
// flag, failure and retry and tomorrow's highlight.
#include "vess/ui/popups/views/NewspaperView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "PopupArtFixture.h"
#include "PopupsUp.h"
#include "backend/VO/DailyRewardVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/NewspaperVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/TextLookup.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/I18nManager.h"
#include "vess/UserState.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/PopupQueue.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/nativeExtensions/RecordedAds.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"
#include "vess/ui/tiles/NewspaperLeftBannerTile.h"
#include "vess/ui/tiles/NewspaperRewardBannerTile.h"

namespace {

using platform::MouseEvent;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::managers::NewspaperManager;
using vess::ui::NewspaperLeftBannerTile;
using vess::ui::NewspaperRewardBannerTile;
using vess::ui::popups::NewspaperView;
using Lines = std::vector<std::string>;

// The newspaper manager's closing of every popup, recorded beside the ad layer's calls.
struct Doubles : vess::managers::IPopupQueue {
    nativetest::RecordedAds ads;
    // open() turns this into the ad gate rules, so a test has to set it before opening the page.
    bool adsEnabled = false;
    // These three exist to satisfy the interface and leave no trace in the log.
    void showSmallPopup(const std::string&, const std::string&) override {}
    void showBuyMoreGoldPopup(std::function<void()>) override {}
    void showLevelUpPopup(const std::shared_ptr<backend::VO::LevelTypeVO>&) override {}
    // Written to the same list as the ad layer's calls, which keeps the order between closing the
    // popups and showing or hiding a zone.
    void killActivePopups() override { ads.calls->push_back("kill all"); }
    // "show ZONE", "hide ZONE" and "kill all", in order.
    [[nodiscard]] Lines log() const {
        Lines out;
        for (const auto& c : *ads.calls) {
            if (c == "kill all") {
                out.push_back(c);
            } else if (c.rfind("showZone(", 0) == 0) {
                // The prefix is 9 characters long, and the zone ends at the first comma: in
                // "showZone(home,1,2)" the comma is at 13, so 13 - 9 = 4 characters give "home".
                out.push_back("show " + c.substr(9, c.find(',') - 9));
            } else if (c.rfind("hideZone(", 0) == 0) {
                // The 10 is the 9-character prefix plus the closing bracket: "hideZone(home)" has
                // 14 characters, leaving 4 for "home". Calls of other kinds are left out of the
                // log.
                out.push_back("hide " + c.substr(9, c.size() - 10));
            }
        }
        return out;
    }
};

// The title serves as the image address too, so one short string tells the banners apart. The
// category decides whether a record goes to the strip or to the top-right panel.
std::shared_ptr<backend::VO::NewspaperVO> banner(const std::string& category, const std::string& title,
                                                 const std::string& action = "take_to_davave") {
    auto b = std::make_shared<backend::VO::NewspaperVO>();
    b->category = category;
    b->text_title = title;
    b->image_url = title;
    b->action_type = action;
    return b;
}

std::shared_ptr<backend::VO::RuleVO> rule(const std::string& key, const std::string& value) {
    auto r = std::make_shared<backend::VO::RuleVO>();
    r->group = "game";
    r->key = key;
    r->value = value;
    return r;
}

// An empty picture makes a material without an image, the case the "bare" entry stands for in the
// ladder.
std::shared_ptr<backend::VO::MaterialTypeVO> material(const std::string& key, const std::string& picture) {
    auto m = std::make_shared<backend::VO::MaterialTypeVO>();
    m->key = key;
    m->image_path = picture;
    return m;
}

// The horizontal stage position is the one coordinate set. A turn is judged from the press
// position against the move position, so both events of a gesture need a meaningful value.
void mouse(platform::DisplayObject& target, const char* type, double stageX) {
    MouseEvent e(type, true);
    e.stageX = stageX;
    target.dispatchEvent(e);
}

// A missing field becomes a visible "(none)", so a comparison fails with a readable message
// instead of dereferencing null.
std::string textOf(const std::shared_ptr<platform::TextField>& field) {
    return field ? field->text() : "(none)";
}

// A test sets the day with setDay, opens the page, lets virtual time pass with run and then reads
// the page. The day must be set before open(), because the tiles are built from the player's
// state. Ad calls, popup closing and the collect call end in recorders, so nothing leaves the
// test.
class NewspaperViewTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        doubles->ads.start({NewspaperView::adZone()});
        // The queue gets a bare pointer while the fixture keeps ownership, so TearDown has to
        // install null before the double is destroyed.
        vess::managers::PopupQueue::install(doubles.get());
        tutorialtest::setReturningPlayersTutorialProgress();
        // The provider is global to the program. The previous one is kept here and put back in
        // TearDown, so later tests look up texts as before.
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><COLLECTED>Collected</COLLECTED><COLLECT>Collect</COLLECT>"
            "<TOMORROW>Tomorrow</TOMORROW><DAYS>days</DAYS></generic>"
            "<material><amber_title>Amber</amber_title><bare_title>Bare</bare_title></material></texts>");
        questtest::prepareStaticData();
        // The table has to be filled before the material manager is initialized below, and the
        // ladder's reward list names these same two keys.
        questtest::putTable("MaterialTypeVO", std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>>{
                                                  material("amber", "amber"), material("bare", "")});
        vess::managers::MaterialManager::instance().initialize();
        servePicture("$CATALOG$/img/materials/$UISCALE$/amber.jxr");
        servePicture(NewspaperRewardBannerTile::HIGHLIGHT_URL);
        // The hub's first update has come, so the ladder is built.
        vess::managers::DavaveInfoSyncManager::instance().applyHubRecord(platform::amf::Value::object());
        // Instead of calling a server, the sender counts the request and parks both callbacks,
        // leaving the moment and the outcome of the reply to the test. The lambda holds the
        // fixture's this, so it must be removed in TearDown.
        NewspaperRewardBannerTile::setRedeemSender(
            [this](r51core::backend::VO::ReplyCallback ok, r51core::backend::VO::ReplyCallback fail) {
                ++sent;
                pendingOk = std::move(ok);
                pendingFail = std::move(fail);
            });
    }
    void TearDown() override {
        // A test that has disposed of its page and cleared the pointer is skipped here; otherwise
        // the page goes first, while the managers and the ad recorder it uses are still installed.
        if (view) {
            view->dispose();
        }
        NewspaperRewardBannerTile::setRedeemSender(nullptr);
        NewspaperManager::instance().reset();
        vess::managers::PopupQueue::install(nullptr);
        vess::ui::overlays::WorldLoadingScreen::resetInstance();
        backend::VO::TextLookup::setProvider(previousTexts_);
        PopupArtFixture::TearDown();
    }

    void servePicture(const std::string& path) {
        // The address is resolved through the catalog from the templated path, so the picture is
        // served where a load of that same path will look for it.
        const auto url = r51core::assets::AssetsCatalog::instance().getAssetURL(
            *VessAssetDescriptorEnum::makeDescriptorForImageLoad(path, true));
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder("picture", 40, 40));
        // The string is built from the iterator range because PNG data contains zero bytes, at
        // which a C string would end.
        http->serve(url, platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
    }

    // The static data and the player's day, then the page on the stage, waited for with its tiles.
    void open(std::vector<std::shared_ptr<backend::VO::NewspaperVO>> banners,
              const std::string& swipeTimer = "5", double height = 640, double artDelayMs = 0) {
        questtest::putTable("NewspaperVO", banners);
        // The reward list has one comma-separated entry per day, seven in all. The second,
        // "amber*5", carries an amount and shows as "Amber x5"; the third is the material without
        // a picture.
        questtest::putTable("RuleVO",
                            std::vector<std::shared_ptr<backend::VO::RuleVO>>{
                                rule("newspaper_swipe_timer", swipeTimer),
                                rule("daily_bonus_reward_list", "amber,amber*5,bare,amber,amber,amber,amber"),
                                nativetest::RecordedAds::gateRules(doubles->adsEnabled)[0],
                                nativetest::RecordedAds::gateRules(doubles->adsEnabled)[1]});
        // The managers are initialized after the tables are written and before the page is
        // created, so each opened page sees its own banners and timer, even when one test opens
        // several.
        vess::managers::RuleManager::instance().initialize();
        NewspaperManager::instance().initialize();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::newspaper(), artDelayMs));
        view = r51core::assets::WaitingForAssetsSprite::create<NewspaperView>();
        view->setViewBounds({0, 0, 960, height});
        stage->addChild(view);
        // With delayed art the page cannot be ready yet. Returning here lets the test watch the
        // loader first and call waitBuilt() itself.
        if (artDelayMs > 0) {
            return;
        }
        waitBuilt();
    }
    void waitBuilt() {
        ASSERT_TRUE(pumpUntil(
            [&] {
                // Validation runs on every poll, because pumping alone does not run the layout
                // passes the page needs to progress.
                validate();
                // The sheet is checked for null here because the loop below goes through its
                // tiles. A ready page is not enough: each tile loads its own pictures and must be
                // ready as well.
                if (!view->isAllReady() || !view->dailyRewardSheet()) {
                    return false;
                }
                for (const auto& tile : view->dailyRewardSheet()->renderedTiles()) {
                    if (!tile->isAllReady()) {
                        return false;
                    }
                }
                return true;
            },
            5000));
        // A little more time and one more layout pass let the last loads settle before a test
        // reads positions. This time also counts towards the banner countdown.
        pump(200);
        validate();
    }
    // Virtual time in steps, with the layout passes a frame runs.
    void run(double ms) {
        // Time moves in whole steps of 100, so a length in between is rounded up: run(250) pumps
        // 300.
        for (double t = 0; t < ms; t += 100) {
            pump(100);
            validate();
        }
    }
    [[nodiscard]] int page() const { return view->bannerSheet()->currentPage(); }
    // The index starts at zero, so day(2) is the third day. An index past the rendered tiles
    // throws, and a tile of another class gives null.
    [[nodiscard]] std::shared_ptr<NewspaperRewardBannerTile> day(int index) const {
        return std::dynamic_pointer_cast<NewspaperRewardBannerTile>(
            view->dailyRewardSheet()->renderedTiles().at(static_cast<std::size_t>(index)));
    }
    // The comeback count starts at one: 3 makes the tile at index 2 today's. Redeemed says whether
    // that day's reward has already been collected.
    void setDay(int comeback, bool redeemed) {
        vess::UserState::instance().comebackCount = comeback;
        vess::UserState::instance().dailyBonusRedeemed(redeemed);
    }

    backend::VO::TextLookup::Provider previousTexts_;
    std::shared_ptr<Doubles> doubles = std::make_shared<Doubles>();
    std::shared_ptr<NewspaperView> view;
    int sent = 0;
    // Filled by the redeem sender and replaced at each new request, so a test may call them only
    // after sent has gone up.
    r51core::backend::VO::ReplyCallback pendingOk, pendingFail;
};

// Four records, three of them for the strip. The top-right one sits between them to show that it
// is filtered out without disturbing the order of the rest.
std::vector<std::shared_ptr<backend::VO::NewspaperVO>> threeBanners() {
    return {banner("top_left_corner", "a"), banner("top_right_corner", "panel", "take_to_social_lobby"),
            banner("top_left_corner", "b"), banner("top_left_corner", "c")};
}

TEST_F(NewspaperViewTest, TheStripTurnsByTimeWrappingAndHoldsFromAPressUntilTheFirstMove) {
    setDay(1, true);
    open(threeBanners());
    ASSERT_EQ(view->stripBanners().size(), 3u) << "the strip holds the top-left banners only, in order";
    EXPECT_EQ(page(), 0);
    ASSERT_TRUE(view->countdownRunning());
    std::vector<int> pages;
    // Sampled half-way between turns, so that each turn's scroll has ended.
    run(2500);
    // With a 5 second timer the turns fall at about 5, 10, 15 and 20 seconds, and the samples at
    // 7.5, 12.5, 17.5 and 22.5. That reads pages 1, 2, 0, 1, where the 0 is the wrap.
    for (int i = 0; i < 4; ++i) {
        run(5000);
        pages.push_back(page());
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 0, 1})) << "after the last banner comes the first";

    // A press holds the banner however long the pointer stays down.
    auto& strip = *view->bannerSheet();
    mouse(strip, MouseEvent::MOUSE_DOWN, 300);
    EXPECT_FALSE(view->countdownRunning());
    // Longer than two full countdowns, so a countdown that had survived the press would have
    // turned the page by now.
    run(12000);
    EXPECT_EQ(page(), 1);
    // The first move decides; later moves of the gesture do nothing.
    mouse(strip, MouseEvent::MOUSE_MOVE, 250);
    mouse(strip, MouseEvent::MOUSE_MOVE, 100);
    run(1000);
    EXPECT_EQ(page(), 2) << "a leftward move turns to the next banner at once, one banner only";
    EXPECT_TRUE(view->countdownRunning());
}

TEST_F(NewspaperViewTest, TurningByHandStopsAtTheEndsAndAReleaseOnlyRestartsTheCountdown) {
    setDay(1, true);
    open(threeBanners());
    auto& strip = *view->bannerSheet();
    struct Step {
        const char* what;
        double moveTo; // < 0: a release without a move
        int expected;
    };
    // The rows build on each other, since each gesture starts from the page the last one left: 0,
    // 0, 1, 2, 2, 2, 2, 1. Every press is at 300, so 400 is a rightward move, 200 a leftward one
    // and 300 no movement. Reordering rows changes the expected pages.
    const Step steps[] = {{"rightward on the first banner keeps the first", 400, 0},
                          {"leftward turns on", 200, 1},
                          {"leftward turns on", 200, 2},
                          {"leftward on the last keeps the last", 200, 2},
                          {"a move to the pressed place does not turn", 300, 2},
                          {"a release without a move does not turn", -1, 2},
                          {"rightward turns back", 400, 1}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        mouse(strip, MouseEvent::MOUSE_DOWN, 300);
        if (s.moveTo < 0) {
            mouse(strip, MouseEvent::MOUSE_UP, 300);
        } else {
            mouse(strip, MouseEvent::MOUSE_MOVE, s.moveTo);
        }
        // Long enough for the scroll to end, and well short of the 5 second countdown, so a page
        // change seen here comes from the hand.
        run(1000);
        EXPECT_EQ(page(), s.expected);
        EXPECT_TRUE(view->countdownRunning()) << "restarted from its full length";
        EXPECT_FALSE(view->gestureActive());
    }
    // The countdown restarted at the last gesture: a full length from there, not earlier.
    run(3500);
    // 1000 ms of the last row plus 3500 make 4500, still below 5000. The next 1500 bring it to
    // 6000, past the restarted countdown, and the page turns once.
    EXPECT_EQ(page(), 1);
    run(1500);
    EXPECT_EQ(page(), 2);
}

TEST_F(NewspaperViewTest, OneBannerOrNoTimerNeverTurnsByTime) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<backend::VO::NewspaperVO>> banners;
        const char* timer;
    };
    // The first row has a valid timer but nothing to turn to; the other two have three banners and
    // a timer that is not positive.
    const Case cases[] = {{"one banner", {banner("top_left_corner", "a")}, "5"},
                          {"no timer", threeBanners(), "0"},
                          {"a negative timer", threeBanners(), "-3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setDay(1, true);
        open(c.banners, c.timer);
        EXPECT_FALSE(view->countdownRunning());
        // More than two turns at the usual 5 seconds, so a countdown running unnoticed would show
        // as a changed page.
        run(11000);
        EXPECT_EQ(page(), 0);
        mouse(*view->bannerSheet(), MouseEvent::MOUSE_DOWN, 300);
        mouse(*view->bannerSheet(), MouseEvent::MOUSE_MOVE, 100);
        run(1000);
        EXPECT_EQ(page(), c.banners.size() == 1 ? 0 : 1)
            << "by hand it still turns when there is more than one";
        // Elsewhere a gesture restarts the countdown; where there was none to begin with, the
        // gesture must not start one.
        EXPECT_FALSE(view->countdownRunning());
        view->dispose();
        // Clearing the pointer as well keeps TearDown from disposing of the last row's page a
        // second time.
        view.reset();
    }
}

TEST_F(NewspaperViewTest, ArtWithinTwoSecondsShowsNoSpinner) {
    setDay(1, true);
    open(threeBanners(), "5", 640, 1500);
    // The art comes at 1500, and 1900 is still inside the 2000 ms delay, so no spinner is due yet
    // in either respect.
    run(1900);
    EXPECT_FALSE(view->loaderShown());
    waitBuilt();
    // This carries the clock well past 2000 ms since opening, where a delay left running would
    // have put the spinner up.
    run(1000);
    EXPECT_FALSE(view->loaderShown()) << "the delay was cancelled when the art came";
}

TEST_F(NewspaperViewTest, ArtLaterThanTwoSecondsShowsTheSpinnerUntilItArrives) {
    setDay(1, true);
    open(threeBanners(), "5", 640, 3500);
    run(1900);
    EXPECT_FALSE(view->loaderShown());
    // 1900 + 300 = 2200 ms crosses the limit, while the art is not due until 3500.
    run(300);
    EXPECT_TRUE(view->loaderShown()) << "past 2000 ms the large spinner is on the stage";
    // About 1300 ms of the art's delay remain, which fits within the 5000 that waitBuilt allows.
    waitBuilt();
    EXPECT_FALSE(view->loaderShown()) << "taken off when the art arrived";
}

TEST_F(NewspaperViewTest, OnAShortScreenTheGapStopsAtItsFloorAndTheHeaderDividerGoes) {
    setDay(1, true);
    open(threeBanners(), "5", 640);
    auto divider = view->frame()->getChildByName("header_divider");
    ASSERT_TRUE(divider);
    EXPECT_GT(view->gap(), 2);
    EXPECT_TRUE(divider->visible());
    // Bottom up: the ad place at the bottom, then the daily strip, the divider and the banners, a gap apart.
    EXPECT_DOUBLE_EQ(view->adPlaceholder()->y() + view->adPlaceholder()->height(), 640);
    // The lower edge of the divider plus one gap is the top of the daily strip. The tolerance
    // absorbs rounding in the layout's fractions.
    EXPECT_NEAR(view->divider()->y() + view->divider()->height() + view->gap(), view->dailyRewardSheet()->y(),
                0.01);
    EXPECT_DOUBLE_EQ(view->bannerSheet()->y(), view->topRightPanel()->y());
    view->dispose();

    // At 300 high the content leaves too little room to share out, so the gap is exactly its floor
    // of 2, where at 640 it was larger.
    open(threeBanners(), "5", 300);
    // Fetched again because the earlier pointer belongs to the page that was just disposed of.
    divider = view->frame()->getChildByName("header_divider");
    EXPECT_DOUBLE_EQ(view->gap(), 2);
    EXPECT_FALSE(divider->visible());
}

TEST_F(NewspaperViewTest, TheTopRightPanelFollowsItsLinkOrHidesWithoutARecord) {
    setDay(1, true);
    open(threeBanners());
    ASSERT_TRUE(view->topRightBanner());
    EXPECT_TRUE(view->topRightPanel()->visible());
    // Building the page has already logged ad calls; clearing them leaves just what the click
    // causes.
    doubles->ads.calls->clear();
    MouseEvent click(MouseEvent::CLICK, true);
    view->topRightPanel()->dispatchEvent(click);
    EXPECT_EQ(doubles->log(), Lines{"kill all"}) << "the link closes every popup before it runs";
    view->dispose();

    // With no top-right record the panel has nothing to show or follow, so the banner is null and
    // the panel hidden.
    open({banner("top_left_corner", "a")});
    EXPECT_FALSE(view->topRightBanner());
    EXPECT_FALSE(view->topRightPanel()->visible());
}

TEST_F(NewspaperViewTest, ATapAnywhereOnABannerFollowsItsLinkEveryTime) {
    setDay(1, true);
    open(threeBanners());
    auto tile =
        std::dynamic_pointer_cast<NewspaperLeftBannerTile>(view->bannerSheet()->renderedTiles().at(0));
    ASSERT_TRUE(tile && tile->goButton() && tile->titleField());
    doubles->ads.calls->clear();
    // Two taps, because the link must not be used up by the first one.
    for (int i = 0; i < 2; ++i) {
        MouseEvent click(MouseEvent::CLICK, true);
        tile->dispatchEvent(click);
    }
    EXPECT_EQ(doubles->log(), (Lines{"kill all", "kill all"}));
    // With its children closed to the mouse, a tap on the button or the title arrives at the tile
    // itself, so one listener covers the whole banner.
    EXPECT_FALSE(tile->mouseChildren()) << "its parts never take the tap themselves";
}

TEST_F(NewspaperViewTest, TheAdZoneShowsOnlyWithAdsOnAndTheNewspaperTutorialPlayed) {
    struct Case {
        // Whether ads are on, whether the newspaper tutorial has been played, and whether some
        // tutorial is running now.
        bool ads, played, playing;
        Lines log;
    };
    const std::string zone = NewspaperView::adZone();
    // With ads on, the hide comes when the page goes even if the zone was not shown. With ads off,
    // neither call is made, whatever the tutorials say.
    const Case cases[] = {{true, true, false, {"show " + zone, "hide " + zone}},
                          {true, false, false, {"hide " + zone}},
                          {true, true, true, {"hide " + zone}},
                          {false, true, false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ads) + std::to_string(c.played) + std::to_string(c.playing));
        doubles->adsEnabled = c.ads;
        if (c.played) {
            tutorialtest::setReturningPlayersTutorialProgress();
        } else {
            tutorialtest::setReturningPlayerWithout({"davave_island_newspaper"});
        }
        // Declared outside the branch so that the running tutorial lasts until the end of the row,
        // past the opening and disposal of the page, and is gone before the next row.
        std::optional<tutorialtest::TutorialTestRun> playing;
        if (c.playing) {
            playing.emplace("newspaper_test_tutorial");
        }
        // Cleared after the tutorial setup and before opening, so the log and the traces checked
        // below belong to this row's page alone.
        doubles->ads.calls->clear();
        traces.clear();
        setDay(1, true);
        open(threeBanners());
        view->dispose();
        view.reset();
        EXPECT_EQ(doubles->log(), c.log) << "shown when built, hidden when the page goes";
        EXPECT_EQ(traced("burstly has been disabled by AB tests"), !c.ads);
    }
}

TEST_F(NewspaperViewTest, TheCloseButtonHidesTheAdZoneAndClosesEveryPopup) {
    // A real queue is needed here, since the test puts up a popup and expects the close button to
    // take it down.
    startQueue();
    setDay(1, true);
    open(threeBanners());
    ASSERT_TRUE(view->closeButton());
    vess::ui::popups::GamePopupQueue::instance().showSmallPopup("up", "OK");
    // Confirms that a popup is really up; without it the empty list at the end would prove
    // nothing.
    ASSERT_EQ(popuptest::popupsUp(), Lines{"small up"});
    doubles->ads.calls->clear();
    view->onCloseButton();
    // No "kill all" is expected in this log: the close button does not go through the recorded
    // queue, so the closing is checked on the real one below.
    EXPECT_EQ(doubles->log(), (Lines{"hide " + NewspaperView::adZone()}));
    EXPECT_EQ(popuptest::popupsUp(), Lines{});
}

// What one daily tile shows.
struct Day {
    std::string title;
    std::string name;
    bool tick;
    double alpha;
    // All four members are compared, the alpha exactly, so 0.6 has to be the very value the tile
    // sets.
    bool operator==(const Day&) const = default;
    // Lets the test library print a differing day as readable text instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Day& d) {
        return out << d.title << "|" << d.name << "|" << d.tick << "|" << d.alpha;
    }
};

TEST_F(NewspaperViewTest, TheLadderOnTheThirdDayAndCollectingIt) {
    setDay(3, false);
    open(threeBanners());
    ASSERT_EQ(view->dailyRewardSheet()->renderedTiles().size(), 7u);
    // Reads the tiles anew on each call, so the same lambda serves before and after collecting.
    auto days = [&] {
        std::vector<Day> out;
        for (int i = 0; i < 7; ++i) {
            auto t = day(i);
            out.push_back({textOf(t->titleField()), textOf(t->nameField()), t->tick() && t->tick()->visible(),
                           t->alpha()});
        }
        return out;
    };
    // With today at index 2, earlier days are collected and dimmed, index 3 is tomorrow, and later
    // ones count from today: index 4 is 4 - 2 = 2 days, index 6 is 4 days.
    EXPECT_EQ(days(), (std::vector<Day>{{"Collected", "Amber", true, 0.6},
                                        {"Collected", "Amber x5", true, 0.6},
                                        {"Collect", "Bare", false, 1},
                                        {"Tomorrow", "Amber", false, 1},
                                        {"2 days", "Amber", false, 1},
                                        {"3 days", "Amber", false, 1},
                                        {"4 days", "Amber", false, 1}}));
    // The names run against intuition: today's open reward uses "collectedBG", and a day still to
    // come uses "collectBG".
    EXPECT_EQ(day(2)->background()->name(), "collectedBG") << "today's uncollected reward stands out";
    EXPECT_EQ(day(3)->background()->name(), "collectBG");
    EXPECT_TRUE(day(0)->tick()->parent() == day(0).get()) << "the tick of a past day with its picture";
    EXPECT_TRUE(day(2)->tick()->parent() == day(2).get()) << "and on a material without a picture";

    // Only today's tile sends, once while the call is pending.
    MouseEvent click(MouseEvent::CLICK, true);
    // One collected day and one still to come: neither may send a request, although both receive
    // the same click.
    day(1)->dispatchEvent(click);
    day(3)->dispatchEvent(click);
    EXPECT_EQ(sent, 0);
    day(2)->dispatchEvent(click);
    day(2)->dispatchEvent(click);
    EXPECT_EQ(sent, 1) << "a second tap while the call is pending sends nothing";
    EXPECT_TRUE(day(2)->busy());
    // A failure leaves it as it was, and a new tap asks again.
    pendingFail(nullptr);
    EXPECT_FALSE(day(2)->busy());
    EXPECT_EQ(textOf(day(2)->titleField()), "Collect");
    day(2)->dispatchEvent(click);
    EXPECT_EQ(sent, 2);
    // An empty reply is enough: the tile takes the success callback itself as the sign that the
    // reward was redeemed.
    pendingOk(std::make_shared<r51core::backend::VO::TransportVO>());
    run(500);
    EXPECT_TRUE(vess::UserState::instance().isDailyBonusRedeemed());
    EXPECT_EQ(days()[2], (Day{"Collected", "Bare", true, 0.6}));
    EXPECT_EQ(day(2)->background()->name(), "collectedBG") << "the background it was built with";
    for (int i = 0; i < 7; ++i) {
        // After collecting, the highlight belongs to tomorrow's tile alone, index 3; today's tile
        // must not carry one.
        EXPECT_EQ(day(i)->highlight() != nullptr, i == 3) << "tile " << i + 1;
    }
    ASSERT_TRUE(day(3)->highlight());
    EXPECT_EQ(day(3)->highlight()->parent(), day(3).get());
    day(2)->dispatchEvent(click);
    EXPECT_EQ(sent, 2) << "a collected day takes no more taps";
}

TEST_F(NewspaperViewTest, BeyondTheListTheLastDayIsTodayAndARedeemedDayStartsWithTomorrowsHighlight) {
    // Day 12 is past the seven entries, so the last tile stands for today and the others count
    // back from it: reward_days runs from -6 at index 0 to -1 at index 5.
    setDay(12, false);
    open(threeBanners());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(day(i)->reward()->reward_days, i - 6);
    }
    EXPECT_EQ(textOf(day(6)->titleField()), "Collect");
    view->dispose();

    // The day is already redeemed when the page opens, so the highlight on index 2, tomorrow for
    // day 2, has to come from building the ladder and not from a collect call.
    setDay(2, true);
    open(threeBanners());
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(day(i)->highlight() != nullptr, i == 2) << "tile " << i + 1;
    }
}

} // namespace
