// The out-of-energy popup on the art the content generator writes, with the trading post, the
// tracker, friends, the theatre and the workshop as recording doubles: the packs the rules name
// (and their defaults), the tracking of a purchase and of a close, the idle hint after the close,
// the ask tile; the need-more-gold popup's button.
#include "vess/ui/popups/OutOfEnergyPopup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PopupArtFixture.h"
#include "backend/VO/TradingRecipeVO.h"
#include "backend/seams/ITracker.h"
#include "platform/display/MouseEvent.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/SubTileEvent.h"
#include "vess/managers/IdlePopupRegistry.h"
#include "vess/managers/ScopedMessageCenter.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/managers/TradingPostManager.h"
#include "vess/tradingPost/ui/tiles/EnergyListSubTile.h"
#include "vess/tradingPost/ui/views/TradingPostMainPageView.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/BuyMoreGoldPopup.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/OutOfEnergyPopupView.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/tiles/EnergyRequestTile.h"

namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::popups::OutOfEnergyPopup;
using vess::ui::popups::OutOfEnergyPopupView;
using Lines = std::vector<std::string>;

// Writes price and amount in the "name*count" form of the static data: recipe("energy_6", 6, 25)
// costs "real_cash*6" and yields "energy*25".
std::shared_ptr<backend::VO::TradingRecipeVO> recipe(const std::string& key, int price, int energy) {
    auto r = std::make_shared<backend::VO::TradingRecipeVO>();
    r->key = key;
    r->category = "Energy";
    r->ingredients_list = "real_cash*" + std::to_string(price);
    r->trade_output = "energy*" + std::to_string(energy);
    return r;
}

// The trading post's energy trades, as its manager loads them from static data.
void loadTrades(const std::vector<std::shared_ptr<backend::VO::TradingRecipeVO>>& rows) {
    // The reset makes each call replace the earlier trades, so a test can take a trade away by
    // loading a shorter list.
    auto& post = vess::managers::TradingPostManager::instance();
    post.reset();
    post.onTradingRecipesData(rows);
}

// Keeps each tracked action as one line, "context action message", so a test compares both the
// content and the order of the calls.
struct Tracker : backend::seams::ITracker {
    Lines lines;
    [[nodiscard]] bool isInitialized() const override { return true; }
    void trackGameAction(const std::string& context, const std::string& action,
                         const std::string& message) override {
        lines.push_back(context + " " + action + " " + message);
    }
    // Left out of the lines, so that they hold game actions only.
    void trackNetworkMapping(const std::string&, const std::string&, std::int64_t, const std::string&,
                             const std::string&) override {}
};

// The friends' requests and the theatre, in one log.
struct Others : vess::managers::IMessageCenter {
    Lines log;
    [[nodiscard]] std::int32_t getNumRequest() const override { return 0; }
    [[nodiscard]] std::int32_t numberOfFriends() const override { return 0; }
    void showPopup(const std::string&) override {}
    void showRequestFromFriendPopup(const std::string& key, std::int32_t type) override {
        log.push_back("ask " + key + " " + std::to_string(type));
    }
};

// Holds the doubles and opens the popup for the tests. The packs in the row come from the trades
// loaded in SetUp, unless a test loads others before it calls open().
class OutOfEnergyPopupTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        // A returning player: the cart craft's tutorial, after which the idle hint may show, is played.
        tutorialtest::setReturningPlayersTutorialProgress();
        startQueue();
        serveArt();
        // serveArt() covers only the close button, the paper and the background, so the libraries
        // for the tiles are served separately.
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::askForItemTile()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::TPOBuySilverTile()));
        auto& seams = backend::seams::SeamRegistry::instance();
        // The base TearDown restores the registry's defaults, which takes this tracker out again.
        seams.set<backend::seams::ITracker>(tracker);
        // The workshop's slots popup, a plain game popup.
        slots().setSlotsPopupMaker([this] { return host(std::make_shared<platform::Sprite>()); });
        // energy_3 and energy_6 are the default packs. energy_9 is a known trade that the row must
        // not offer, which shows that packs are picked by key and not by taking whatever is
        // loaded.
        loadTrades({recipe("energy_3", 3, 10), recipe("energy_6", 6, 25), recipe("energy_9", 9, 40)});
    }
    // The maker captures this fixture and the craft manager is a singleton, so the maker must be
    // gone before the fixture is destroyed. The idle registry is emptied for the same reason: its
    // functions refer to a test's local variables.
    void TearDown() override {
        slots().setSlotsPopupMaker(nullptr);
        slots().reset();
        vess::managers::IdlePopupRegistry::instance().reset();
        PopupArtFixture::TearDown();
    }
    // Displays the popup and waits until its view is ready. The origin becomes the context of the
    // tracked lines; pass std::nullopt to leave it unset.
    std::shared_ptr<OutOfEnergyPopupView> open(std::optional<std::string> origin = "kingdom_loc:scene") {
        auto popup = r51core::ui::UIComponent::create<OutOfEnergyPopup>();
        if (origin) {
            popup->setTriggerOrigin(*origin);
        }
        queue().displayIndependantPopup(popup);
        std::shared_ptr<OutOfEnergyPopupView> view;
        // Runs at most 300 turns, each moving time on and then validating the widgets, since the
        // view needs both its art and a layout pass. The check comes before the pump, so a ready
        // popup is not run on any further.
        for (int i = 0; i < 300; ++i) {
            view = std::dynamic_pointer_cast<OutOfEnergyPopupView>(popup->display());
            if (view && view->isAllReady()) {
                break;
            }
            pump(10, 10);
            validate();
        }
        EXPECT_TRUE(view && view->isAllReady());
        return view;
    }
    static vess::crafts::ui::CraftViewManager& slots() {
        return vess::crafts::ui::CraftViewManager::instance();
    }
    // Lists the row from left to right: "ask" for the tile that asks friends, and for a pack the
    // tile's name, which is its trade key.
    [[nodiscard]] static Lines tiles(const OutOfEnergyPopupView& view) {
        Lines names;
        for (int i = 0; i < view.row()->numChildren(); ++i) {
            const auto child = view.row()->getChildAt(i);
            names.push_back(dynamic_cast<vess::ui::EnergyRequestTile*>(child.get()) ? "ask" : child->name());
        }
        return names;
    }

    std::shared_ptr<Tracker> tracker = std::make_shared<Tracker>();
    std::shared_ptr<Others> others = std::make_shared<Others>();
    // Declared after others because it is given a reference to it; members are destroyed in
    // reverse order, so it also goes first.
    messagecentertest::ScopedMessageCenter installed{*others};
};

TEST_F(OutOfEnergyPopupTest, TheRowAsksFriendsAndOffersTheRulesPacksOrTheirDefaults) {
    // No rules at all: the default trades.
    EXPECT_EQ(OutOfEnergyPopupView::smallPackKey(), "energy_3");
    EXPECT_EQ(OutOfEnergyPopupView::largePackKey(), "energy_6");
    auto view = open();
    EXPECT_EQ(tiles(*view), (Lines{"ask", "energy_3", "energy_6"}));
    // Clears the first popup and lets time pass, so that the next open() starts from an empty
    // screen.
    queue().killAll();
    pump(200, 10);
    // A pack whose trade the trading post does not know is left out.
    loadTrades({recipe("energy_3", 3, 10), recipe("energy_9", 9, 40)});
    // The large pack's key is still energy_6, which is no longer loaded. Its place stays empty and
    // energy_9 does not fill it.
    view = open();
    EXPECT_EQ(tiles(*view), (Lines{"ask", "energy_3"}));
}

TEST_F(OutOfEnergyPopupTest, APurchaseIsTrackedTwiceAndNoCloseLineFollows) {
    auto view = open();
    // Index 2 is the large pack: the ask tile is at 0, energy_3 at 1 and energy_6 at 2.
    const auto pack = std::dynamic_pointer_cast<vess::tradingPost::ui::tiles::EnergyListSubTile>(
        view->row()->getChildAt(2));
    ASSERT_TRUE(pack);
    // The trading post's tile comes with its own art, after the popup's.
    for (int i = 0; i < 300 && !pack->uiCreated(); ++i) {
        pump(10, 10);
    }
    ASSERT_TRUE(pack->uiCreated());
    // Both numbers come from the recipe's strings, 25 from "energy*25" and 6 from "real_cash*6".
    EXPECT_EQ(pack->energyAmount(), 25);
    EXPECT_EQ(pack->cost(), 6);
    // Sent by hand in place of a real trade; the view learns of a purchase from this event on the
    // tile.
    vess::events::SubTileEvent bought(vess::events::SubTileEvent::ENERGY_PURCHASE_SUCCESS, "energy_6",
                                      pack->data());
    pack->dispatchEvent(bought);
    EXPECT_TRUE(view->purchaseSucceeded());
    // Both lines carry the energy amount, 25, and not the price or the key. The first has a fixed
    // context, the second has the popup's trigger origin.
    EXPECT_EQ(tracker->lines, (Lines{"out_of_energy energy_pack 25", "kingdom_loc:scene energy_page 25"}));
    queue().killAll();
    pump(500, 10);
    EXPECT_EQ(tracker->lines.size(), 2u) << "no close line after a purchase";
}

TEST_F(OutOfEnergyPopupTest, ClosingTracksOnceStopsTheTheatreWaitingAndShowsTheIdleHintWhenItMay) {
    struct Case {
        const char* name;
        bool registered;
        bool mayShow;
        bool hintShown;
    };
    // In the first row mayShow is true but nothing is registered, so hint stays null and no popup
    // can appear. The other two rows differ only in what the registered condition returns.
    const Case cases[] = {{"no idle hint", false, true, false},
                          {"the hint may show", true, true, true},
                          {"the hint may not show", true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        queue().killAll();
        pump(200, 10);
        tracker->lines.clear();
        others->log.clear();
        vess::managers::IdlePopupRegistry::instance().reset();
        std::shared_ptr<r51core::popups::Popup> hint;
        if (c.registered) {
            // The maker keeps the popup it creates in hint, so the test can ask the queue about
            // that very object. Its class does not matter to the check.
            vess::managers::IdlePopupRegistry::instance().add(
                "com.tovrin.vess.ui.popups::VovidavuPopup",
                {[&] {
                     hint = r51core::ui::UIComponent::create<vess::ui::popups::BuyMoreGoldPopup>();
                     return hint;
                 },
                 [&] { return c.mayShow; }});
        }
        auto& theatre = vess::managers::T3SceneManager::instance();
        // Set before the popup opens, so that the check for false below proves that closing
        // cleared it.
        theatre.waitForEnergyTrade();
        auto view = open();
        view->onCloseClicked();
        pump(500, 10);
        EXPECT_EQ(tracker->lines, (Lines{"kingdom_loc:scene energy_page close"}));
        // Closed without a purchase: the theatre's scene no longer waits for a trade.
        EXPECT_FALSE(theatre.waitingForEnergy());
        // A null hint counts as not shown, which covers both the case without a registration and a
        // maker that was never called.
        EXPECT_EQ(hint && queue().isStaged(hint), c.hintShown);
    }
}

// Runs the same tap with and without an origin. The request to friends goes out both times, but
// without an origin there is no context to track under, so no line is written.
TEST_F(OutOfEnergyPopupTest, TheAskTileAsksFriendsForTheEnergyGiftAndTracksOnlyWithAnOrigin) {
    for (const bool withOrigin : {true, false}) {
        SCOPED_TRACE(withOrigin);
        queue().killAll();
        pump(200, 10);
        tracker->lines.clear();
        others->log.clear();
        auto view = withOrigin ? open() : open(std::nullopt);
        auto ask = std::dynamic_pointer_cast<vess::ui::EnergyRequestTile>(view->row()->getChildAt(0));
        ASSERT_TRUE(ask);
        platform::MouseEvent tap(platform::MouseEvent::CLICK);
        ask->onMouseClick(tap);
        EXPECT_EQ(others->log, (Lines{"ask energy_gift 12"}));
        EXPECT_EQ(tracker->lines,
                  withOrigin ? Lines{"kingdom_loc:scene energy_page energy_request"} : Lines{});
    }
}

// Gems have no list page in this build: the button closes itself and the slots and opens the
// trading post on its page of trade types (where asking for the gems' list would throw and open
// nothing), even over the out-of-energy popup it was raised from.
TEST_F(OutOfEnergyPopupTest, TheNeedMoreGoldButtonClosesTheSlotsAndOpensTheTradingPostsTradeTypes) {
    for (const bool overAnother : {false, true}) {
        SCOPED_TRACE(overAnother ? "over the out-of-energy popup" : "alone");
        queue().killAll();
        pump(200, 10);
        others->log.clear();
        if (overAnother) {
            (void)open();
        }
        // The slots popup has to be up first; otherwise the later check that it is inactive would
        // pass without the button doing anything.
        ASSERT_TRUE(slots().showActiveCraftPopup());
        auto popup = r51core::ui::UIComponent::create<vess::ui::popups::BuyMoreGoldPopup>();
        queue().displayIndependantPopup(popup);
        // The button can be pressed only once the popup is built, which takes both time for the
        // art and validation passes.
        for (int i = 0; i < 300 && !popup->built(); ++i) {
            pump(10, 10);
            validate();
        }
        ASSERT_TRUE(popup->built());
        popup->pressBuyGold();
        pump(500, 10);
        EXPECT_FALSE(queue().isStaged(popup));
        EXPECT_FALSE(slots().isSlotsPopupActive()) << "the slots popup closed";
        EXPECT_EQ(others->log, Lines{});
        // The trading post opens in the shell held by PopupManagerBV, so the page is reached
        // through the shell's view and its current subview.
        const auto& shell = vess::ui::popups::PopupManagerBV::instance().activePopup();
        ASSERT_TRUE(shell && shell->view());
        EXPECT_TRUE(queue().isStaged(shell)) << "the trading post is on screen";
        EXPECT_TRUE(std::dynamic_pointer_cast<vess::tradingPost::ui::views::TradingPostMainPageView>(
            shell->view()->subView()))
            << "the page of trade types";
    }
}

} // namespace
