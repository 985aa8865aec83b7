// The result message of a trade over the real popup queue: what its OKAY and its close button
// close after a list tile's trade that succeeded or failed, and when the time-limited scenes hear
// "out_of_energy"; the detail page's message closes only itself. Then the max-energy alert, whose
// button leads to the energy list.
#include "vess/tradingPost/ui/popups/TradeResultPopup.h"

#include <memory>
#include <string>
#include <vector>

#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/tradingPost/ui/popups/MaxEnergyAlertPopup.h"
#include "vess/tradingPost/ui/views/listview/EnergyListPageView.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/OutOfEnergyPopup.h"
#include "vess/ui/popups/PopupArtFixture.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace {

using vess::tradingPost::ui::popups::MaxEnergyAlertPopup;
using vess::tradingPost::ui::popups::TradeResultPopup;
using vess::ui::popups::FullScreenPopupPageHolder;
using vess::ui::popups::OutOfEnergyPopup;

// Puts a trade result over two other popups in the real queue and reads which of the three are
// left once it is acknowledged. The helper over builds that stack from the bottom, letting the
// queue settle after the lower two and again after the result, and up asks the queue whether a
// given one is still there. The scene manager's event is only counted, by a listener the fixture
// keeps for the whole test. Later tests rely on settle after each action, since popups open and
// close over several frames.
class TradeResultPopupTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::askForItemTile()));
        heard_ = vess::managers::T3SceneManager::instance().addEventListener(
            vess::managers::T3SceneManager::OUT_OF_ENERGY_POPUP, [this](platform::Event&) { ++outOfEnergy; });
    }
    void settle() {
        // A fixed number of rounds, because a popup that is expected to stay up gives no change to
        // wait for.
        for (int i = 0; i < 30; ++i) {
            pump(10, 10);
            validate();
        }
    }
    // The trading post's shell and an out-of-energy popup, both up, and the result over them.
    std::shared_ptr<TradeResultPopup> over(const std::string& textKey, bool closesTradingPost, bool failed) {
        (void)vess::ui::popups::PopupManagerBV::instance().setActiveSubView(
            r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::PopupSubview>());
        queue().displayIndependantPopup(r51core::ui::UIComponent::create<OutOfEnergyPopup>());
        settle();
        auto result = r51core::ui::UIComponent::create<TradeResultPopup>(textKey, closesTradingPost, failed);
        queue().displayIndependantPopup(result);
        settle();
        return result;
    }
    // True asks for the trading post's page shell, false for the out-of-energy popup.
    [[nodiscard]] static bool up(bool shell) {
        return shell ? queue().isTypeActive<FullScreenPopupPageHolder>(true, false)
                     : queue().isTypeActive<OutOfEnergyPopup>(true, false);
    }

    int outOfEnergy = 0;

private:
    // Declared after the counter, so it is destroyed first and its handler cannot run on a counter
    // that is gone.
    platform::ScopedListener heard_;
};

TEST_F(TradeResultPopupTest, AcknowledgingASuccessClosesWhatThePackWasBoughtFromAndOnlyOkayTellsTheScenes) {
    struct Case {
        const char* name;
        bool closesTradingPost;
        bool failed;
        bool byOkay;
        bool othersStay;
        int heard;
    };
    // The first and third rows differ only in the failed flag: a failure leaves the other popups
    // up, yet its OKAY still sends the event. In the last row closesTradingPost is false, so
    // nothing else closes and no event is sent.
    for (const Case& c : {Case{"success, OKAY", true, false, true, false, 1},
                          Case{"success, close button", true, false, false, false, 0},
                          Case{"failure, OKAY", true, true, true, true, 1},
                          Case{"detail page, OKAY", false, false, true, true, 0}}) {
        SCOPED_TRACE(c.name);
        queue().killAll();
        settle();
        // Cleared after the queue has settled, so nothing sent while the previous row's popups
        // close counts for this row.
        outOfEnergy = 0;
        const auto result =
            over(c.failed ? "TRADE_FAILED" : "TRADE_SUCCESSFUL", c.closesTradingPost, c.failed);
        // Both must be up beforehand, or finding them gone later would prove nothing.
        ASSERT_TRUE(up(true) && up(false));
        c.byOkay ? result->pressOkay() : result->closePopup();
        settle();
        EXPECT_FALSE(queue().isTypeActive<TradeResultPopup>(true, false));
        EXPECT_EQ(up(true), c.othersStay) << "the trading post";
        EXPECT_EQ(up(false), c.othersStay) << "the out-of-energy popup";
        EXPECT_EQ(outOfEnergy, c.heard);
    }
}

TEST_F(TradeResultPopupTest, TheMaxEnergyAlertNamesTheMostAnItemBringsAndItsButtonOpensTheEnergyList) {
    // Parsed before the alert is made, since its title and button label are read straight after
    // creation.
    r51core::managers::I18nManager::instance().parse(R"(<texts>
        <trading><MAX_ENERGY_USED>Full</MAX_ENERGY_USED><MAX_ENERGY_USED_MSG>At most %maxItemEnergy%</MAX_ENERGY_USED_MSG></trading>
        <generic><BUY_ENERGY>Buy energy</BUY_ENERGY></generic></texts>)");
    const auto alert = r51core::ui::UIComponent::create<MaxEnergyAlertPopup>();
    EXPECT_EQ(alert->title().value_or(""), "Full");
    EXPECT_EQ(alert->buttonLabels(), std::vector<std::string>{"Buy energy"});
    (void)queue().displayPopup(alert);
    settle();
    alert->pressBuyEnergy();
    settle();
    EXPECT_FALSE(queue().isTypeActive<MaxEnergyAlertPopup>(true, false));
    const auto& shell = vess::ui::popups::PopupManagerBV::instance().activePopup();
    ASSERT_TRUE(shell && shell->view());
    // The cast gives null for a page of another class, so this checks which list was opened and
    // not just that some page is there.
    EXPECT_TRUE(std::dynamic_pointer_cast<vess::tradingPost::ui::views::listview::EnergyListPageView>(
        shell->view()->subView()));
}

} // namespace
