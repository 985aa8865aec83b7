#pragma once
// The scene HUD on the art the content generator writes (the device HUD library, the HUD library,
// the tiles and the mini map's grid), served through the catalogue and the loader as the game loads
// it, each file after a delay the test chooses; the scene flow's answers come from a double handed
// to the HUD in its info, as the flow hands itself.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "r51core/managers/I18nManager.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/hog/ISceneFlow.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace scenehudtest {

using vess::datatypes::VessAssetDescriptorEnum;

// The scene flow as the lists and tiles ask it: five tiles in "std" scenes, else four; titles by
// object name ("lamp1" and "lamp2" are both "Lamp").
struct SceneRunDouble : vess::managers::hog::ISceneFlow {
    std::string kind = "regular";
    std::map<std::string, std::string> titles;
    void startScene(SceneList, bool, bool, std::optional<platform::amf::Value>,
                    std::function<void()>) override {}
    [[nodiscard]] bool isSceneActive() const override { return true; }
    [[nodiscard]] std::uint32_t getMaxVisibleTiles() const override { return kind == "std" ? 5U : 4U; }
    [[nodiscard]] std::optional<std::string>
    getSceneObjectTitle(const std::optional<std::string>& name) const override {
        if (!name) {
            return std::nullopt;
        }
        const auto it = titles.find(*name);
        return it == titles.end() ? name : std::optional<std::string>(it->second);
    }
    [[nodiscard]] std::shared_ptr<platform::BitmapData>
    getSTDSceneObjectSnap(const std::string&) const override {
        return nullptr;
    }
};

class SceneHudFixture : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        // The tweens' clock drives on the main loop of this test.
        vess::ui::ToolkitJuggler::reset();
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
