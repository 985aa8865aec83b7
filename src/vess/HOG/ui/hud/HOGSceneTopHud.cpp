#include "vess/HOG/ui/hud/HOGSceneTopHud.h"

#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/hog/SceneObjectListLayout.h"

namespace vess::HOG::ui::hud {

HOGSceneTopHud::HOGSceneTopHud(ConstructionKey key, SceneTopHudInfo info, std::function<void()> onUIReadyCB)
    : BaseHOGSceneTopHud(key, std::move(info), std::move(onUIReadyCB)) {
    setHogHudBGAssetName(vess::datatypes::VessAssetDescriptorEnum::hogHudBG());
    // Set before the factory asks for the art, so the list's tiles load alongside it.
    addSceneObjectLayout(
        WaitingForAssetsSprite::create<vess::ui::hog::SceneObjectListLayout>([this] { layoutReady(); }));
}

} // namespace vess::HOG::ui::hud
