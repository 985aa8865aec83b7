// The friends ladder in the whole game against the local server: opened as the console's
// `ladder` does, its strip over the generated friends, its slides, its tiles' help and hover, the
// visit from a tile's picture, the action button and a resize while it is up.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/Game.h"
#include "r51core/backend/Communication/ExternalInterfaceController.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/events/FriendsEvent.h"
#include "vess/friendladder/FriendInviteTile.h"
#include "vess/friendladder/FriendTile.h"
#include "vess/friendladder/FriendsPanel.h"
#include "vess/friendladder/FriendsPanelView.h"
#include "vess/friendladder/HelpingCommands.h"
#include "vess/friendladder/HelpingFixture.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/messagecenter/ui/views/friends/help/HelpOutcome.h"
#include "vess/messagecenter/ui/views/friends/help/SocialDooberComponent.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace helpingtest {
namespace {

using vess::friendladder::FriendInviteTile;
using vess::friendladder::FriendsPanel;
using vess::friendladder::FriendsPanelView;
using vess::friendladder::FriendTile;
using vess::friendladder::HelpingCommands;
using vess::messagecenter::friends::help::HelpOutcome;
using vess::messagecenter::friends::help::SocialDooberComponent;

// Notes the ladder's announcements while the whole game runs. A case calls startUp() first and
// then, in most cases, openLadder(); both can fail fatally, so they are wrapped in
// ASSERT_NO_FATAL_FAILURE, since an ASSERT inside a helper leaves only that helper.
class Ladder : public HelpingOnLocalServer {
protected:
    // The announced types in order of arrival, repeats included, so count() can tell one
    // announcement from two.
    std::vector<std::string> events;
    std::vector<platform::ScopedListener> listeners;

    void SetUp() override {
        HelpingOnLocalServer::SetUp();
        // The listeners go on the bus before a case calls startUp(), so an announcement made
        // during the start is counted too.
        auto& bus = r51core::managers::GlobalEventManager::instance();
        for (const char* type : {FriendsPanelView::FRIEND_LADDER_SHOWN, FriendsPanel::FRIENDS_PANEL_READY,
                                 FriendTile::DEFAULT_FRIEND_TILE_READY}) {
            listeners.push_back(
                bus.addEventListener(type, [this, type](platform::Event&) { events.push_back(type); }));
        }
    }
    void TearDown() override {
        // The callbacks write into this fixture's events, so they are taken off before the base
        // class tears the game down.
        listeners.clear();
        HelpingOnLocalServer::TearDown();
    }
    // Asks for the instance on every call instead of keeping it, because one case replaces the
    // panel with resetInstance().
    static std::shared_ptr<FriendsPanel> panel() { return FriendsPanel::instance(); }
    static FriendsPanelView& view() { return *panel()->panelView(); }
    [[nodiscard]] int count(const std::string& type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), type));
    }
    // Opened and fully up, its first page's tiles ready.
    void openLadder() {
        // Only the start of the answer is checked, so this accepts any "ladder: " reply; the wait
        // below decides whether the ladder really came up.
        EXPECT_EQ(HelpingCommands::ladder().rfind("ladder: ", 0), 0U);
        ASSERT_TRUE(runUntil([&] {
            const auto tiles = view().friendTiles();
            return view().activeFlag() && !tiles.empty() && tiles.front()->isAllReady();
        })) << "the ladder up with its first tiles";
    }
};

TEST_F(Ladder, SlidesUpOnTheHudLayerWithTheDefaultFriendFirstAndAnInviteTileEveryFourth) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_EQ(panel()->parent(), vess::ui::LayerEnum::hudLayer().get()) << "beside the world HUD";
    EXPECT_FALSE(view().visible()) << "hidden until opened";
    ASSERT_NO_FATAL_FAILURE(openLadder());
    EXPECT_EQ(count(FriendsPanelView::FRIEND_LADDER_SHOWN), 1);
    EXPECT_DOUBLE_EQ(view().panelArt()->y(), view().shownY());
    // The art hangs two points past the bottom: with a height of 150 in an app 600 high, shownY is
    // 600 - 148 = 452 and the art ends at 602.
    EXPECT_DOUBLE_EQ(view().shownY(), r51core::Game::appHeight() - (view().panelArt()->height() - 2))
        << "the lowest two points below the edge";
    const auto& tiles = view().getTileSheet()->renderedTiles();
    ASSERT_GE(tiles.size(), 4U);
    // The strip mixes friend tiles and invite tiles, so a cast tells which kind stands at a place.
    const auto first = std::dynamic_pointer_cast<FriendTile>(tiles[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getFriend()->socialId, "2");
    EXPECT_EQ(first->name(), "2") << "tiles take their friend's user id as name";
    EXPECT_TRUE(std::dynamic_pointer_cast<FriendInviteTile>(tiles[3])) << "three friends, then an invite";
    EXPECT_EQ(count(FriendTile::DEFAULT_FRIEND_TILE_READY), 1);
    // The others by level, highest first.
    const auto second = std::dynamic_pointer_cast<FriendTile>(tiles[1]);
    const auto third = std::dynamic_pointer_cast<FriendTile>(tiles[2]);
    ASSERT_TRUE(second && third);
    // The default friend is left out of this comparison, as it holds the first place whatever its
    // level.
    EXPECT_GE(second->getFriendDetails()->level, third->getFriendDetails()->level);
    ASSERT_TRUE(panel()->friendTilesData());
    EXPECT_EQ(panel()->noOfFriends(), static_cast<int>(panel()->friendTilesData()->size()));
}

TEST_F(Ladder, ShowMeWhileShownChangesNothingAndTheCloseButtonSlidesItDownToAFreshStrip) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openLadder());
    // Strip and first tile are kept for comparison: the same ones must be there while the ladder
    // is shown, and another strip once it has slid down.
    const auto strip = view().getTileSheet();
    ASSERT_FALSE(strip->renderedTiles().empty());
    const auto tile = strip->renderedTiles().front();
    panel()->showMe();
    EXPECT_EQ(view().getTileSheet(), strip);
    EXPECT_EQ(view().getTileSheet()->renderedTiles().front(), tile) << "the list is not rebuilt";
    EXPECT_EQ(HelpingCommands::ladder(), "ladder: already shown");

    platform::MouseEvent click(platform::MouseEvent::CLICK);
    view().checkButton()->dispatchEvent(click);
    // Closing changes the state in steps: expansionMode is already false during the slide, while
    // activeFlag and visible() fall by its end. So activeFlag alone does not tell an open ladder
    // from a closing one.
    EXPECT_TRUE(view().activeFlag()) << "active while it slides down";
    panel()->showMe();
    EXPECT_FALSE(view().expansionMode()) << "showMe while it slides down does nothing";
    EXPECT_EQ(view().getTileSheet()->renderedTiles().front(), tile);
    ASSERT_TRUE(runUntil([&] { return !view().visible(); }));
    EXPECT_FALSE(view().activeFlag());
    EXPECT_DOUBLE_EQ(view().panelArt()->y(), view().originalYValue());
    EXPECT_NE(view().getTileSheet(), strip) << "a new strip after the slide down";
    EXPECT_TRUE(view().getTileSheet()->renderedTiles().empty());
}

// The friends' details come whenever a network gets ready, so they may arrive at any moment of the
// ladder's life. Each moment below gets them once: the ladder then stands up with its first page
// of tiles, every one of them on the strip, and a tile the refresh let go helps nobody.
TEST_F(Ladder, DetailsArrivingAtAnyMomentOfItsSlidesLeaveTheLadderUpWithItsTiles) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    // Dispatches on the global bus directly, so the moment of arrival is chosen by the case and
    // not by a network.
    const auto deliverDetails = [] {
        vess::events::FriendsEvent event(vess::events::FriendsEvent::FRIEND_DETAILS_RECEIVED);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
    };
    // True once the ladder has settled after a refresh. At least three friend tiles are asked for
    // because the first page holds three friends and an invite; an empty or half-built strip
    // therefore keeps the wait going.
    const auto upWithTiles = [] {
        const auto tiles = view().friendTiles();
        if (!view().activeFlag() || tiles.size() < 3) {
            return false;
        }
        const auto& strip = *view().getTileSheet();
        for (const auto& tile : strip.renderedTiles()) {
            // The cast gives access to isDisposed(). A tile that is disposed, not ready or whose
            // sprite hangs on another parent means the refresh is not finished.
            const auto* widget = dynamic_cast<const vess::ui::UIComponentSprite*>(tile.get());
            if (!widget || widget->isDisposed() || !tile->isAllReady() || !tile->sprite() ||
                tile->sprite()->parent() != strip.container().get()) {
                return false;
            }
        }
        // Nothing but the strip's own tiles stands on it.
        return strip.container()->numChildren() == static_cast<int>(strip.renderedTiles().size());
    };
    // Brings the ladder back to hidden so that the next moment starts from the same state. The
    // wait matters: showMe during the slide down does nothing, so opening too early would be lost.
    const auto closeLadder = [&] {
        if (view().visible()) {
            panel()->hideMe();
        }
        ASSERT_TRUE(runUntil([] { return !view().visible(); }));
    };
    // Y grows downwards, from shownY at the top of the slide to originalYValue at its bottom. The
    // margin of 5 at both ends keeps a slide that has barely begun or is nearly done from
    // counting: between 552 and 700, y must lie between 557 and 695.
    const auto halfway = [] {
        const double y = view().panelArt()->y();
        return y < view().originalYValue() - 5 && y > view().shownY() + 5;
    };
    // A named state of the ladder and the steps that lead to it; the loop below delivers the
    // details right after reach() returns.
    struct Moment {
        const char* name;
        std::function<void()> reach;
    };
    // The order counts: the first moment replaces the panel, and the later ones run on that new
    // panel with its art already loaded.
    const Moment moments[] = {
        {"before the ladder's art is in",
         [] {
             // A restart's new ladder, put beside the HUD as the UI shell does, opened at once.
             FriendsPanel::resetInstance();
             // The new instance has no place on the screen until it is added to the HUD layer.
             vess::ui::LayerEnum::hudLayer()->addComponent(FriendsPanel::instance());
             EXPECT_FALSE(view().panelArt()) << "its art is still on its way";
             (void)HelpingCommands::ladder();
         }},
        {"as it starts to slide up", [] { (void)HelpingCommands::ladder(); }},
        {"halfway up",
         [&] {
             (void)HelpingCommands::ladder();
             // halfway() reads the art's position, so the art must exist before the wait starts.
             ASSERT_TRUE(view().panelArt());
             ASSERT_TRUE(runUntil(halfway));
         }},
        {"once it is up",
         [&] {
             (void)HelpingCommands::ladder();
             ASSERT_TRUE(runUntil(upWithTiles));
         }},
        {"halfway down, opened again after",
         [&] {
             (void)HelpingCommands::ladder();
             ASSERT_TRUE(runUntil(upWithTiles));
             panel()->hideMe();
             ASSERT_TRUE(runUntil(halfway));
             // Here the details also arrive on the way down, and the ladder must still finish
             // hiding; the loop delivers them again once it has been reopened.
             deliverDetails();
             ASSERT_TRUE(runUntil([] { return !view().visible(); }));
             (void)HelpingCommands::ladder();
         }},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.name);
        moment.reach();
        // An ASSERT that fails inside reach() ends only that lambda, so the case has to stop
        // itself.
        if (HasFatalFailure()) {
            return;
        }
        // Taken before the delivery to keep hold of the tiles about to be replaced. The list may
        // be empty when no tiles were made yet, and then the loop over old tiles has nothing to
        // check.
        const auto before = view().friendTiles();
        deliverDetails();
        ASSERT_TRUE(runUntil(upWithTiles)) << "the ladder up with its first tiles";
        EXPECT_EQ(view().friendTiles().front()->getFriend()->socialId, FriendTile::DEFAULT_FRIEND_ID);
        // Counted before the old tiles are poked and compared only after the ladder has closed,
        // which leaves time for a stray help call to reach the server.
        const int helpsBefore = countOf("socialHelp.helpMeter");
        for (const auto& old : before) {
            ASSERT_TRUE(old->isDisposed()) << "the refresh makes new tiles";
            // Calls the handlers directly, as a late click or hover would, and each must do
            // nothing on a disposed tile.
            old->onFillMeter();
            old->onMouseOver();
            old->onVisitClicked();
        }
        EXPECT_EQ(SocialDooberComponent::liveCount(), 0U) << "no animation over a tile let go";
        EXPECT_TRUE(view().activeFlag()) << "no visit from a tile let go";
        closeLadder();
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(countOf("socialHelp.helpMeter"), helpsBefore);
    }
}

TEST_F(Ladder, PageBackFromTheFirstPageStaysAndPageOnMovesFourPlaces) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openLadder());
    const auto& strip = view().getTileSheet();
    // Already on page 0, so paging back must not go negative.
    view().shiftToPrevPage();
    EXPECT_EQ(strip->currentPage(), 0);
    view().shiftToNextPage();
    EXPECT_EQ(strip->currentPage(), 1) << "121 friends and their invite tiles fill many pages";
    // Two pages of four places each make 8, so the second page must be filled without waiting for
    // a frame.
    EXPECT_GE(strip->renderedTiles().size(), 8U) << "the new page's tiles are made at once";
}

TEST_F(Ladder, ShowMeWhileSlidingUpRebuildsTheListAndSlidesOn) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    (void)HelpingCommands::ladder();
    EXPECT_TRUE(view().visible());
    EXPECT_FALSE(view().activeFlag()) << "not active while it slides up";
    // Unlike on a ladder that is up or sliding down, showMe is not ignored here: it restarts the
    // slide, and the slide it cuts short must not announce FRIEND_LADDER_SHOWN as well.
    panel()->showMe();
    ASSERT_TRUE(runUntil([&] { return view().activeFlag(); }));
    EXPECT_EQ(count(FriendsPanelView::FRIEND_LADDER_SHOWN), 1) << "the restarted slide ends once";
}

TEST_F(Ladder, ATapOnATilesPictureVisitsThatFriendAndSlidesTheLadderDown) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openLadder());
    const auto tiles = view().friendTiles();
    ASSERT_GE(tiles.size(), 2U);
    const auto second = tiles[1];
    // The id is read before the tap, since the visit changes the view and hides the ladder.
    const auto userId = second->getFriendDetails()->userId;
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    second->imageHolder()->dispatchEvent(click);
    ASSERT_TRUE(
        runUntil([] { return viewIs(vess::managers::islands::FriendIslandManager::FRIEND_ISLAND_VIEW); }, 60))
        << "the friend's hub";
    EXPECT_EQ(vess::managers::islands::FriendIslandManager::instance().currentFriendUserId(),
              std::to_string(userId));
    EXPECT_TRUE(runUntil([&] { return !view().visible(); }));
    // A visit is noted apart from help: the helped and notices counts stay at 0.
    EXPECT_EQ(HelpOutcome::status(), "helping: helped 0, notices 0, visited " + std::to_string(userId));
}

TEST_F(Ladder, ATilesHelpButtonsShowWhileHoveredAndAHelpOfTheDefaultFriendSendsNoNotice) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openLadder());
    const auto tile = view().friendTiles().front();
    ASSERT_TRUE(tile->isDefaultFriend());
    EXPECT_FALSE(tile->fillButton()->visible()) << "hidden until hovered";
    tile->onMouseOver();
    EXPECT_TRUE(tile->fillButton()->visible());
    EXPECT_TRUE(tile->speedButton()->visible()) << "shown on hover, enabled or not";
    EXPECT_FALSE(tile->nameField()->visible());
    tile->update();
    EXPECT_TRUE(tile->fillButton()->visible()) << "a hovered tile keeps its buttons through updates";
    tile->onMouseOut();
    EXPECT_FALSE(tile->fillButton()->visible());
    EXPECT_TRUE(tile->nameField()->visible());
    tile->setTutorialMode(true);
    EXPECT_TRUE(tile->speedButton()->visible()) << "the tutorial's highlight shows them too";
    tile->setTutorialMode(false);

    // Filling is tried only after the tile says it is allowed, so a failure further down concerns
    // the help itself.
    ASSERT_TRUE(tile->getFillHelpStatus()) << "the default friend's meter may be filled";
    EXPECT_TRUE(tile->marker()->visible());
    tile->onFillMeter();
    // The button is switched off at once, before the server's answer, so a second click cannot
    // send the same help again.
    EXPECT_FALSE(tile->fillUpEnabled());
    ASSERT_TRUE(runUntil([] { return HelpOutcome::helped() == 1; }));
    EXPECT_EQ(HelpOutcome::notices(), 0) << "the default friend hears of no help";
    // Checked at the server as well as in HelpOutcome, so a request sent without being counted
    // would show.
    EXPECT_EQ(countOf("appRequest.sendRequest"), 0);
    // "friend_status_changed" asks for the statuses again.
    ASSERT_TRUE(runUntil([&] { return countOf("friends.fetchHelpStatus") >= 2; }));
}

TEST_F(Ladder, AFailedSpeedAllGivesTheButtonBackAndTheTilesTheirStatus) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openLadder());
    ASSERT_TRUE(view().speedAllEnabled()) << "a generated friend crafts";
    // Set only after the ladder is up, so the start runs normally and the failure meets the click
    // below.
    fault("socialHelp.helpCraft");
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    view().speedAllButton()->dispatchEvent(click);
    EXPECT_FALSE(view().speedAllEnabled());
    for (const auto& tile : view().friendTiles()) {
        // All tiles lose their speed-up along with the common button while the call is under way.
        EXPECT_FALSE(tile->speedUpEnabled());
    }
    ASSERT_TRUE(runUntil([&] { return view().speedAllEnabled(); }));
    for (const auto& tile : view().friendTiles()) {
        // Each tile is compared with its own status and not with true: a friend with nothing to
        // speed up must stay switched off after the failure.
        EXPECT_EQ(tile->speedUpEnabled(), tile->getSpeedHelpStatus()) << tile->name();
    }
}

TEST_F(Ladder, TheActionButtonHidesTheLadderAndLeavesFullScreen) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openLadder());
    // The start may already have made external calls, so the case looks for exactly one more and
    // reads the last.
    const auto callsBefore = r51core::backend::ExternalInterfaceController::instance().calls().size();
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    view().actionButton()->dispatchEvent(click);
    const auto& calls = r51core::backend::ExternalInterfaceController::instance().calls();
    ASSERT_EQ(calls.size(), callsBefore + 1);
    EXPECT_EQ(calls.back().functionName, FriendsPanelView::SEND_GIFTS_TAB_CALL);
    // The ladder begins to close within the click itself; its disappearance is awaited on the next
    // line.
    EXPECT_FALSE(view().expansionMode());
    EXPECT_TRUE(runUntil([&] { return !view().visible(); }));
}

TEST_F(Ladder, AResizeWhileShownKeepsThePanelFlushWithTheNewBottomEdge) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openLadder());
    // A window made larger: the screen's size, then the stage's resize.
    runtime->stage().setFullScreenSize(1024, 700);
    runtime->stage().resize(1024, 700);
    // The hidden position is the bottom edge itself, so it equals the new height of 700.
    EXPECT_DOUBLE_EQ(view().originalYValue(), 700);
    // Checked without a wait, so the panel must be moved during the resize and not by a slide; art
    // 150 high would stand at 700 - 148 = 552.
    EXPECT_DOUBLE_EQ(view().panelArt()->y(), 700 - (view().panelArt()->height() - 2));
}

} // namespace
} // namespace helpingtest
