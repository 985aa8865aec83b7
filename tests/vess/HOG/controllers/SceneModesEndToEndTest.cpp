// The special kinds and the silhouette kind in the running game against the local game server, with
// taps on the GPU stage: a met challenge starts the chain's next module, an unmet one finishes the
// scene after the module it was set in; a silhouette module has its pictures and finds by box.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/DesktopRuntime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/Stage.h"
#include "r51core/popups/PopupManager.h"
#include "vess/DesktopGameRun.h"
#include "vess/HOG/UIEventHandlers/STDHogUIEventHandler.h"
#include "vess/HOG/controllers/LSDGamePlayController.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/SceneCommands.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/HOG/ui/hud/HogHuDUI.h"
#include "vess/HOG/ui/popups/HOGLoaderPopup.h"
#include "vess/managers/hog/triggers/TimedSpecialObjectTrigger.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"
#include "vess/ui/hog/STDSceneObjectTile.h"

namespace {

using vess::HOG::controllers::LSDGamePlayController;
using vess::HOG::managers::HogManager;
using vess::HOG::managers::HogScenePlay;
using vess::HOG::managers::SceneCommands;

class SceneModesEndToEnd : public desktopgametest::GameOnLocalServer {
protected:
    std::string loc;

    void SetUp() override {
        GameOnLocalServer::SetUp();
        contentgen::ContentGenerator world(7);
        loc = world.buildings().at(world.kingdoms()[1])[0] + "_location";
        ASSERT_TRUE(runUntil([&] { return game->startupsReached() >= 1 && !game->splashOverlay(); }, 60));
    }
    static HogManager& flow() { return HogManager::instance(); }
    static bool loaderUp() {
        return r51core::popups::PopupManager::instance().isTypeActive<vess::HOG::ui::popups::HOGLoaderPopup>(
            true);
    }
    // Starts the scene and waits until its first module plays.
    void start(const std::string& name) {
        EXPECT_EQ(SceneCommands::scene({name}), "scene: starting " + name);
        ASSERT_TRUE(runUntil([&] {
            auto* play = (&vess::HOG::managers::HogManager::instance().scenePlay());
            // The handler comes before the HUD is ready; taps count only once play has started.
            return play && play->gamePlayController() && viewIs(HogManager::HOG_VIEW) && !loaderUp() &&
                   flow().playStarted();
        })) << name
            << " plays";
    }
    // One tap, down and up, on the middle of the object's box on the GPU stage.
    void tap(const std::shared_ptr<platform::gpu::DisplayObject>& object) {
        auto& stage = runtime->gpuStage();
        const auto box = object->getBounds(&stage);
        const double x = box.x + box.width / 2;
        const double y = box.y + box.height / 2;
        stage.touchBegan(1, x, y);
        stage.touchEnded(1, x, y);
    }
    // Taps the listed objects, `gap` seconds apart, until module `index` is over.
    void findModule(std::int32_t index, double gap = 0.3) {
        for (int round = 0;
             round < 200 && flow().isSceneActive() && !flow().isSceneEnding() && flow().run().index == index;
             ++round) {
            const auto listed = flow().currObjects();
            if (!listed.empty()) {
                tap(listed.front());
            }
            runUntil([] { return false; }, gap);
        }
    }
    LSDGamePlayController* controller() {
        auto* play = (&vess::HOG::managers::HogManager::instance().scenePlay());
        return play ? dynamic_cast<LSDGamePlayController*>(play->gamePlayController()) : nullptr;
    }
    // The results' Done, and the exit to the map, whose loading closes the exit loader.
    void waitForTheExit() {
        ASSERT_TRUE(runUntil(
            [&] {
                desktopgametest::pressResultsDone();
                return !flow().isSceneActive() && !viewIs(HogManager::HOG_VIEW) && !loaderUp() &&
                       !flow().craftHistory();
            },
            90));
    }
};

TEST_F(SceneModesEndToEnd, AMetKeywordChallengeStartsTheNextModule) {
    start(loc + "_keyword1");
    ASSERT_TRUE(controller()) << "the keyword kind has the special-object controller";
    EXPECT_TRUE(controller()->challenge().makeSpecial());
    EXPECT_EQ(2u, controller()->challenge().specialObjectsList()->size());
    // Into a quadrant and back: the unfound special objects fill the first tiles, one each.
    (&vess::HOG::managers::HogManager::instance().scenePlay())->cullItemsInRegion(2);
    (&vess::HOG::managers::HogManager::instance().scenePlay())->cullItemsInRegion(4);
    std::vector<std::string> firstTwo;
    for (std::size_t i = 0; i < 2 && i < flow().currObjects().size(); ++i) {
        firstTwo.push_back(flow().currObjects()[i]->name());
    }
    std::vector<std::string> specials;
    for (const auto& [name, waiting] : *controller()->challenge().specialObjectsList()) {
        specials.push_back(name);
    }
    EXPECT_EQ(specials, firstTwo);
    // The tile the special-object tutorial points at holds the first special object.
    const auto special = flow().findSpecialObjects();
    ASSERT_TRUE(special);
    EXPECT_EQ(special, controller()->findSpecialTileName());
    ASSERT_FALSE(special->sceneObjItemNames().empty());
    EXPECT_EQ(special->sceneObjItemNames().front(), specials.front());
    findModule(0);
    ASSERT_TRUE(runUntil([&] { return flow().playedSceneVOList().size() == 2 || !flow().isSceneActive(); }));
    EXPECT_EQ(2u, flow().playedSceneVOList().size()) << "the chain's second module was started";
    ASSERT_TRUE(runUntil([&] { return flow().run().index == 1 && controller(); }));
    EXPECT_EQ(loc + "_keyword2", flow().getCurrentSceneName());
    flow().abortScene();
    waitForTheExit();
}

// Without "probability" no module is special: the scene is finished after its first module.
TEST_F(SceneModesEndToEnd, AnUnmetChallengeFinishesTheSceneAfterOneModule) {
    start(loc + "_mode_noprob1");
    ASSERT_TRUE(controller());
    EXPECT_FALSE(controller()->challenge().makeSpecial());
    findModule(0);
    waitForTheExit();
    EXPECT_EQ(1u, flow().playedSceneVOList().size());
    ASSERT_EQ(1u, flow().sceneProgressVOList().size()) << "one module reported";
    EXPECT_EQ(loc + "_mode_noprob1", flow().sceneProgressVOList()[0]->sceneName.value_or(""));
}

TEST_F(SceneModesEndToEnd, ATimedObjectRunningOutEndsTheSceneAfterItsModule) {
    start(loc + "_mode_timedshort1");
    ASSERT_TRUE(controller());
    auto* trigger = dynamic_cast<vess::managers::hog::triggers::TimedSpecialObjectTrigger*>(
        controller()->challenge().trigger());
    ASSERT_TRUE(trigger);
    EXPECT_EQ((std::vector<std::int32_t>{2, 2}), controller()->challenge().limits());
    ASSERT_TRUE(runUntil([&] { return trigger->failed(); }, 10)) << "a 2 s limit runs out";
    findModule(0);
    waitForTheExit();
    EXPECT_EQ(1u, flow().playedSceneVOList().size());
    EXPECT_EQ(1u, flow().sceneProgressVOList().size());
}

TEST_F(SceneModesEndToEnd, QuickFindsMeetTheComboAndPlayOn) {
    start(loc + "_mode_combo1001");
    ASSERT_TRUE(controller());
    EXPECT_FALSE(controller()->challenge().getSpecialObjectName());
    findModule(0, 0.1);
    EXPECT_TRUE(runUntil([&] { return flow().playedSceneVOList().size() == 2 || !flow().isSceneActive(); }))
        << "the combo was reached before the last find: the chain's second module was started";
    EXPECT_EQ(2u, flow().playedSceneVOList().size());
    flow().abortScene();
    waitForTheExit();
}

TEST_F(SceneModesEndToEnd, ASilhouetteModuleHasItsPicturesAndFindsByTheBox) {
    start(loc + "_mode_silhouette1");
    auto* play = (&vess::HOG::managers::HogManager::instance().scenePlay());
    ASSERT_TRUE(dynamic_cast<vess::HOG::UIEventHandlers::STDHogUIEventHandler*>(play->inputHandler()));
    ASSERT_TRUE(flow().sceneObjectSnaps()) << "pictures taken when the scene was placed";
    for (const auto& [symbol, record] : flow().sceneObjectsArray()) {
        const auto picture = flow().getSTDSceneObjectSnap(symbol);
        ASSERT_TRUE(picture) << symbol;
        EXPECT_GT(picture->width(), 0);
    }
    // Every tile that stands for an object shows that object's picture over its holder, fitted
    // inside it.
    ASSERT_TRUE(play->hogHUD() && play->hogHUD()->topHogHud());
    int shown = 0;
    for (const auto& tile : play->hogHUD()->topHogHud()->objListLayOut()->tiles()) {
        auto* silhouette = dynamic_cast<vess::ui::hog::STDSceneObjectTile*>(tile.get());
        ASSERT_TRUE(silhouette);
        const auto name = silhouette->currentItemName();
        if (!name) {
            continue;
        }
        SCOPED_TRACE(*name);
        ASSERT_TRUE(silhouette->picture());
        EXPECT_EQ(silhouette->picture()->bitmapData(), flow().getSTDSceneObjectSnap(*name));
        EXPECT_EQ(silhouette->picture()->parent(), silhouette->imageHolder()->parent());
        const auto holder = silhouette->imageHolder()->getBounds(silhouette->imageHolder()->parent());
        const auto shownBox = silhouette->picture()->getBounds(silhouette->picture()->parent());
        EXPECT_GE(shownBox.x, holder.x - 0.01);
        EXPECT_GE(shownBox.y, holder.y - 0.01);
        EXPECT_LE(shownBox.x + shownBox.width, holder.x + holder.width + 0.01);
        EXPECT_LE(shownBox.y + shownBox.height, holder.y + holder.height + 0.01);
        EXPECT_TRUE(silhouette->picture()->smoothing());
        ++shown;
    }
    EXPECT_GT(shown, 0);
    const std::int32_t toFind = play->gamePlayController()->numObjectsToFind();
    findModule(0);
    waitForTheExit();
    EXPECT_FALSE(flow().sceneObjectSnaps()) << "released with the module's data";
    ASSERT_EQ(1u, flow().sceneProgressVOList().size());
    EXPECT_EQ(static_cast<std::size_t>(toFind), flow().sceneProgressVOList()[0]->foundTimestampList.size());
}

} // namespace
