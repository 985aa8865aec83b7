// The console's `scene NAME` and `scene_find_all` in the running game against the local game
// server: every listed object of a generated scene selected through the real input handler and
// gameplay controller, a second apart, to the finish; the printed total is the server's, and the
// server's base share and chain bonus make the display score the player saw last.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/DesktopRuntime.h"
#include "platform/net/HttpClient.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "server/GameServer.h"
#include "support/RunUntil.h"
#include "support/TempDir.h"
#include "vess/DesktopGameRun.h"
#include "vess/HOG/controllers/HogBaseGamePlayController.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/PrintedFinish.h"
#include "vess/HOG/managers/SceneCommands.h"
#include "vess/HOG/ui/popups/HOGLoaderPopup.h"
#include "vess/VessSharedGame.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"

namespace {

using vess::HOG::managers::HogManager;
using vess::HOG::managers::HogScenePlay;
using vess::HOG::managers::SceneCommands;

constexpr const char* SCENE = "theater_scene1";

class ScenePlayEndToEnd : public desktopgametest::GameOnLocalServer {
protected:
    [[nodiscard]] static bool loaderUp() {
        return r51core::popups::PopupManager::instance().isTypeActive<vess::HOG::ui::popups::HOGLoaderPopup>(
            true);
    }
};

TEST_F(ScenePlayEndToEnd, FindAllPlaysAGeneratedSceneThroughTheControllerToTheServersTotal) {
    // Nothing can be started until the first startup has been reached and the splash has gone. The
    // assertion ends the test if that takes more than 60 seconds.
    ASSERT_TRUE(runUntil([&] { return game->startupsReached() >= 1 && !game->splashOverlay(); }, 60));
    auto& flow = HogManager::instance();
    EXPECT_EQ(SceneCommands::scene({SCENE}), std::string("scene: starting ") + SCENE);
    // The scene command returns only its message, and the scene comes up over later frames. The
    // controller must exist before its object count is read below, and the loader must be gone
    // before finds begin.
    ASSERT_TRUE(runUntil([&] {
        auto* play = (&vess::HOG::managers::HogManager::instance().scenePlay());
        return play && play->gamePlayController() && viewIs(HogManager::HOG_VIEW) && !loaderUp();
    })) << "the module plays";
    auto* play = (&vess::HOG::managers::HogManager::instance().scenePlay());
    const std::int32_t toFind = play->gamePlayController()->numObjectsToFind();
    // A count of zero would let the size checks below pass on empty lists, and reading the last
    // element of an empty vector is undefined.
    ASSERT_GT(toFind, 0);

    // The display scores of the finds, as the top HUD is given them.
    std::vector<std::int32_t> displayed;
    // Registered before scene_find_all is called, so the first find's score is caught too. The
    // size check at the end relies on having one entry for each find.
    auto scores = vess::managers::hog::HOGEventManager::instance().addEventListener(
        vess::events::hog::HogEvent::SCORE_UPDATED_EVENT, [&](platform::Event& e) {
            // The pointer form of any_cast gives null when the event carries another type, so such
            // an event is skipped instead of throwing.
            const auto* score =
                std::any_cast<std::int32_t>(&static_cast<vess::events::hog::HogEvent&>(e).params());
            // Scores sent once the scene is no longer active are left out, which keeps the last
            // entry a score of the play itself.
            if (score && flow.isSceneActive()) {
                displayed.push_back(*score);
            }
        });
    EXPECT_EQ(SceneCommands::sceneFindAll(), "scene_find_all: selecting every listed object, one a second");
    // The command has only started the selection. The finds happen while this wait runs frames,
    // and at one a second the 90 seconds must cover the whole list.
    ASSERT_TRUE(runUntil([&] { return sceneflowtest::printedFinish(SCENE).has_value(); }, 90))
        << "the run's finish is printed on the console";
    const std::string finishLine = *sceneflowtest::printedFinish(SCENE);
    ASSERT_EQ(flow.sceneProgressVOList().size(), 1U);
    const auto& progress = *flow.sceneProgressVOList().front();
    EXPECT_EQ(static_cast<std::int32_t>(progress.foundTimestampList.size()), toFind)
        << "every object, found through the controller";
    // Finds a second apart leave one gap fewer than there are objects: 12 objects span 11 seconds.
    // The bound accepts 10, so one second may be lost between the first and last timestamps.
    EXPECT_GE(progress.foundTimestampList.back() - progress.foundTimestampList.front(), toFind - 2)
        << "a second apart";
    EXPECT_EQ(progress.numHintsUsed, 0);
    EXPECT_GE(progress.recordNumCombo, 2) << "finds a second apart chain";

    ASSERT_EQ(flow.playedSceneResultVOList().size(), 1U);
    const auto& result = *flow.playedSceneResultVOList().front();
    EXPECT_EQ(finishLine, std::string("scene ") + SCENE + " " + SceneCommands::FINISHED + " " +
                              std::to_string(result.score))
        << "the server's sum";
    // As the count is above zero, equal sizes also prove that the list has a last element to read.
    ASSERT_EQ(static_cast<std::int32_t>(displayed.size()), toFind) << "one display score a find";
    // Each display score is a running total, so only the last one is compared and nothing is
    // summed.
    EXPECT_EQ(result.baseScore + result.chainBonus, displayed.back())
        << "the server's base share and chain bonus are the last display score";
    scores.remove();
}

} // namespace
