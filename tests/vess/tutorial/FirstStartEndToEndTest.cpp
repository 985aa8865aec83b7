// A new player's first start, the whole game against the local game server whose new players have
// no tutorial played: the intro video, the welcome popup, its start taking the player to the hub
// island, and the new-user flow's first part launched there, played through as the player does (each
// line of the guide advanced, each circle tapped inside) and saved on the server.
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/MainLoop.h"
#include "platform/display/MouseEvent.h"
#include "r51core/popups/PopupManager.h"
#include "server/GameServer.h"
#include "vess/DesktopGameRun.h"
#include "vess/HOG/ui/VideoUI.h"
#include "vess/VessSharedGame.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/syncedgame/MobileWelcomePopup.h"
#include "vess/syncedgame/MobileWelcomePopupView.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/utils/TutorialCommand.h"
#include "vess/ui/overlays/SplashOverlayComponent.h"

namespace {

using vess::syncedgame::MobileWelcomePopup;
using vess::syncedgame::MobileWelcomePopupView;
using vess::tutorial::TutorialManager;
using vess::tutorial::utils::TutorialCommand;

class FirstStartEndToEnd : public desktopgametest::GameOnLocalServer {
protected:
    void SetUp() override {
        desktopgametest::writeWorld(content, app);
        gameserver::ServerOptions options;
        options.newPlayersReturning = false;
        startServerAndGame(options);
    }
    static std::shared_ptr<MobileWelcomePopupView> welcome() {
        auto popup = r51core::popups::PopupManager::instance().getStagedPopupOfType<MobileWelcomePopup>();
        return popup ? std::dynamic_pointer_cast<MobileWelcomePopupView>(popup->display()) : nullptr;
    }
};

TEST_F(FirstStartEndToEnd, TheVideoTheWelcomeAndItsStartLeadToTheHubIslandAndTheFlowsFirstPartIsSaved) {
    auto& tutorial = TutorialManager::instance();
    ASSERT_TRUE(runUntil([&] { return game->startupsReached() >= 1; }, 60));
    EXPECT_FALSE(tutorial.isFirstTutorialPlayed());
    // The packaged intro plays or gives up; either way its end brings the welcome.
    ASSERT_TRUE(runUntil(
        [&] {
            const auto view = welcome();
            return view && view->startButton();
        },
        60))
        << "the welcome popup follows the intro video";
    EXPECT_FALSE(vess::HOG::ui::VideoUI::videoIsPlaying());
    EXPECT_TRUE(vess::ui::overlays::SplashOverlayComponent::_isHide())
        << "the splash went when the video started";
    EXPECT_FALSE(tutorial.isTutorialPlaying()) << "the flow waits for the player's start";

    platform::MouseEvent click(platform::MouseEvent::CLICK);
    welcome()->startButton()->dispatchEvent(click);
    // The player's part, at a player's pace: the guide's next line and the tap inside a circle, through
    // the console's own taps, a second apart.
    auto& loop = platform::MainLoop::instance();
    double lastMove = loop.now();
    ASSERT_TRUE(runUntil(
        [&] {
            if (loop.now() - lastMove > 1000) {
                lastMove = loop.now();
                (void)TutorialCommand::run({"next_line"});
                (void)TutorialCommand::run({"tap_cut"});
            }
            return (tutorial.newUserField() & 2) != 0;
        },
        180))
        << "the hub island loaded, the flow's first part ran and the server confirmed its save; "
        << TutorialCommand::status();
    // The first part chains into the second, whose first move leaves the hub for the world map.
    const auto& island = vess::managers::islands::UserIslandManager::instance().getActiveIsland();
    EXPECT_TRUE(island.value_or("") == "davave" || island.value_or("world") == "world")
        << island.value_or("");
    ASSERT_TRUE(tutorial.isTutorialPlaying());
    ASSERT_TRUE(tutorial.getCurrentTutorialVO());
    EXPECT_EQ(tutorial.getCurrentTutorialVO()->key, "nuf_part_2");
    EXPECT_FALSE(tutorial.isWaitingForIntroIsland());
}

} // namespace
