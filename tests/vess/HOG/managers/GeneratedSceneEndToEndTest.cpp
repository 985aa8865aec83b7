// A generated scene in the running game against the local game server: its art covers the size its
// record declares, so the camera's fit fills the window below the HUD, and the texts its HUD shows
// (the scene's title, its objects' names) come from the game's text store.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "assets/data/AssetObject.h"
#include "platform/display/Stage.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/DesktopGameRun.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/SceneCommands.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/managers/hog/HogStaticDataManager.h"

namespace {

using vess::HOG::managers::HogManager;
using vess::HOG::managers::HogScenePlay;
using vess::HOG::managers::SceneCommands;

constexpr const char* SCENE = "theater_scene1";

class GeneratedSceneEndToEnd : public desktopgametest::GameOnLocalServer {};

TEST_F(GeneratedSceneEndToEnd, TheArtFillsItsDeclaredSizeAndTheHudReadsTheTextStore) {
    ASSERT_TRUE(runUntil([&] { return game->startupsReached() >= 1 && !game->splashOverlay(); }, 60));
    auto& data = vess::managers::hog::HogStaticDataManager::instance();
    const auto record = data.getSceneVO(SCENE);
    ASSERT_TRUE(record);
    // The generated English text, as every locale's file has it.
    EXPECT_EQ(record->title(), SCENE);

    auto& flow = HogManager::instance();
    EXPECT_EQ(SceneCommands::scene({SCENE}), std::string("scene: starting ") + SCENE);
    auto* play = (&vess::HOG::managers::HogManager::instance().scenePlay());
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(
        runUntil([&] { return play->hudParts().topHogHud && play->hudParts().topHogHud->isAllReady(); }));
    ASSERT_TRUE(
        runUntil([&] { return viewIs(HogManager::HOG_VIEW) && flow.currScene() && play->inputHandler(); }));
    EXPECT_EQ(flow.getCurrentSceneTitle(), SCENE) << "the HUD's title";
    ASSERT_FALSE(flow.currObjects().empty());
    for (const auto& object : flow.currObjects()) {
        const auto title = flow.getSceneObjectTitle(object->name());
        ASSERT_TRUE(title) << object->name();
        EXPECT_EQ(title->find("Text "), std::string::npos) << object->name() << ": " << *title;
        EXPECT_FALSE(title->empty()) << object->name();
    }

    // The record's size at this content scale, and the art that covers it.
    const auto scene = flow.currScene();
    const double c = r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
    const double w = record->width * c / 2, h = record->height * c / 2;
    const auto art = scene->rootObj()->getBounds(scene.get());
    EXPECT_NEAR(art.x, 0, 1e-6);
    EXPECT_NEAR(art.y, 0, 1e-6);
    EXPECT_NEAR(art.width, w, 1e-6);
    EXPECT_NEAR(art.height, h, 1e-6);
    // Fitted whole: the camera's frame (the art's size, 2 units taller) meets the window's width or the
    // height below the HUD, and the other side fits inside.
    const double stageW = runtime->stage().stageWidth();
    const double below = runtime->stage().stageHeight() - play->hudParts().topHogHud->getHudHeight();
    const double s = scene->scaleX();
    EXPECT_LE(w * s, stageW + 1e-6);
    EXPECT_LE((h + 2) * s, below + 1e-6);
    EXPECT_TRUE(std::abs(w * s - stageW) < 1e-6 || std::abs((h + 2) * s - below) < 1e-6)
        << w * s << " x " << (h + 2) * s << " in " << stageW << " x " << below;

    EXPECT_EQ(SceneCommands::sceneEnd(), "scene_end: selecting every listed object, one a second");
    EXPECT_TRUE(runUntil(
        [&] {
            desktopgametest::pressResultsDone();
            return !flow.isSceneActive() && !viewIs(HogManager::HOG_VIEW);
        },
        90))
        << "namesakes share a tile, which stays until the last of them is found";
}

} // namespace
