/*
 * Sets up the top HUD for picture tiles: it names the background art, then adds the tile list,
 * which reports through layoutReady.
 */
#include "vess/HOG/ui/hud/STDSceneTopHud.h"

#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/hog/STDSceneListLayout.h"

namespace vess::HOG::ui::hud {

STDSceneTopHud::STDSceneTopHud(ConstructionKey key, SceneTopHudInfo info, std::function<void()> onUIReadyCB)
    : BaseHOGSceneTopHud(key, std::move(info), std::move(onUIReadyCB)) {
    setHogHudBGAssetName(vess::datatypes::VessAssetDescriptorEnum::hogHudBG());
    // Added in the constructor, so the list is in place before the art arrives.
    addSceneObjectLayout(
        WaitingForAssetsSprite::create<vess::ui::hog::STDSceneListLayout>([this] { layoutReady(); }));
}

} // namespace vess::HOG::ui::hud
