// The scene selector in the running game against the local game server: a new player's tap on the
// HUD's play button opens the selector on the first kingdom, whose sheet holds a tile for each of
// that kingdom's plain scenes as the generated world lays them out.
#include <map>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ContentGenerator.h"
#include "backend/VO/SceneVO.h"
#include "platform/display/MouseEvent.h"
#include "r51core/popups/PopupManager.h"
#include "vess/DesktopGameRun.h"
#include "vess/VessSharedGame.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/components/hud/core/MenuComponent.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/popups/sceneSelector/IslandScenesIconColumn.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorPopup.h"
#include "vess/ui/tiles/PlaySceneFlippableTile.h"

namespace {

using vess::managers::islands::UserIslandManager;
using vess::ui::popups::sceneSelector::SceneSelectorPopup;

class SceneSelectorEndToEnd : public desktopgametest::GameOnLocalServer {
protected:
    [[nodiscard]] static std::shared_ptr<SceneSelectorPopup> selector() {
        return std::dynamic_pointer_cast<SceneSelectorPopup>(
            r51core::popups::PopupManager::instance().getStagedPopupOfType<SceneSelectorPopup>());
    }
};

TEST_F(SceneSelectorEndToEnd, TheHudsPlayButtonOpensTheSelectorWithTheFirstKingdomsSceneTiles) {
    ASSERT_TRUE(
        runUntil([&] { return viewIs(UserIslandManager::WORLD_VIEW) && !game->splashOverlay(); }, 60));
    // The HUD's menu builds once its art has come.
    std::shared_ptr<platform::InteractiveObject> hit;
    ASSERT_TRUE(runUntil([&] {
        const auto& hud = vess::ui::huds::WorldHUD::instance();
        const auto sprite = hud ? hud->worldHudSprite() : nullptr;
        const auto menu = sprite ? sprite->menuComponent() : nullptr;
        if (menu && menu->playBtn()) {
            hit = std::dynamic_pointer_cast<platform::InteractiveObject>(
                menu->playBtn()->getChildByName("hit_mc"));
        }
        return hit != nullptr;
    })) << "the HUD's play button";
    hit->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));

    ASSERT_TRUE(runUntil([&] {
        auto popup = selector();
        auto sheet = popup ? popup->sceneSelectorView()->currentTileSheet() : nullptr;
        return sheet && sheet->numItems() > 0 && sheet->isAllReady();
    })) << "the selector opens and shows a sheet of tiles";
    const auto& view = selector()->sceneSelectorView();

    // The world's plain scenes of the first kingdom, read from the generator's own tables: a
    // location holds the scenes of the building it is named by.
    contentgen::ContentGenerator world(7);
    const std::string kingdom = world.kingdoms().at(1);
    std::map<std::string, std::string> islandOf;
    for (const auto& row : world.tables().at("StructureBaseTypeVO")) {
        islandOf[row.str("key")] = row.str("island_key");
    }
    std::set<std::string> plain;   // shown for every player
    std::set<std::string> special; // revisit and tier-4 scenes, shown while playable
    for (const auto& row : world.tables().at("SceneVO")) {
        const auto at = islandOf.find(row.str("location"));
        if (at != islandOf.end() && at->second == kingdom && row.str("root_scene").empty()) {
            (row.str("theme").empty() ? plain : special).insert(row.str("name"));
        }
    }
    ASSERT_FALSE(plain.empty());

    EXPECT_EQ(view->islandIconColumn()->selectedKey(), std::optional<std::string>(kingdom));
    EXPECT_EQ(view->refreshedIslandKey(), kingdom);
    std::set<std::string> shown;
    for (const auto& t : view->currentTileSheet()->renderedTiles()) {
        auto tile = std::dynamic_pointer_cast<vess::ui::PlaySceneFlippableTile>(t);
        ASSERT_TRUE(tile) << "a flippable play-scene tile";
        shown.insert(backend::VO::textOf(tile->sceneVO()->name));
    }
    for (const auto& name : plain) {
        EXPECT_TRUE(shown.count(name)) << name << " has a tile";
    }
    for (const auto& name : shown) {
        EXPECT_TRUE(plain.count(name) || special.count(name)) << name << " is one of the kingdom's scenes";
    }
    EXPECT_TRUE(view->islandScroller) << "every kingdom icon's art has come: the column scrolls";
}

} // namespace
