#pragma once
// The scene HUD on the art the content generator writes (the device HUD library, the HUD library,
// the tiles and the mini map's grid), served through the catalogue and the loader as the game loads
// it, each file after a delay the test chooses; the scene flow's answers come from a double.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/seams/ISceneRun.h"
#include "r51core/managers/I18nManager.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace scenehudtest {

using vess::datatypes::VessAssetDescriptorEnum;

// The scene flow as the lists and tiles ask it: five tiles in "std" scenes, else four; titles by
// object name ("lamp1" and "lamp2" are both "Lamp").
struct SceneRunDouble : backend::seams::ISceneRun {
    std::string kind = "regular";
    std::map<std::string, std::string> titles;
    [[nodiscard]] std::int32_t getMaxVisibleTiles() const override { return kind == "std" ? 5 : 4; }
    [[nodiscard]] std::optional<std::string> getSceneObjectTitle(const std::string& name) const override {
        const auto it = titles.find(name);
        return it == titles.end() ? std::optional<std::string>(name) : std::optional<std::string>(it->second);
    }
};

class SceneHudFixture : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        // The tweens' clock drives on the main loop of this test.
        vess::ui::ToolkitJuggler::reset();
        backend::seams::SeamRegistry::instance().set<backend::seams::ISceneRun>(run);
    }
    void TearDown() override {
        vess::HOG::ui::hud::BaseHOGSceneTopHud::resetAndroidState();
        vess::ui::ToolkitJuggler::reset();
        r51core::managers::I18nManager::instance().reset();
        PopupArtFixture::TearDown();
    }

    // The generator's library that holds `ad`'s export, served after `delayMs`.
    void serveLibraryOf(const r51core::assets::AssetDescriptorPtr& ad, double delayMs = 0) {
        EXPECT_TRUE(serveGeneratedLibrary(ad, delayMs)) << "the generator writes no " << ad->assetID();
    }
    // Every file of the scene HUD: the device HUD art, the HUD library, the tiles and the grid.
    void serveHud(double deviceMs = 0, double hudMs = 0, double tilesMs = 0) {
        serveLibraryOf(VessAssetDescriptorEnum::hogHudBG(), deviceMs);
        serveLibraryOf(VessAssetDescriptorEnum::hogInkPot(), hudMs);
        serveLibraryOf(VessAssetDescriptorEnum::sceneObjTile(), tilesMs);
        serveLibraryOf(VessAssetDescriptorEnum::quadrantMiniMaptickMark());
    }

    std::shared_ptr<SceneRunDouble> run = std::make_shared<SceneRunDouble>();
};

} // namespace scenehudtest
