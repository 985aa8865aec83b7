#pragma once

#include <memory>

#include "platform/display/Rectangle.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IWorldObjectOverlay.h"

namespace backend::VO {
class SceneVO;
}
namespace platform {
class BitmapData;
}

namespace vess::fsm::gameplaycontrollers {

// The badge over a building whose scene can be unlocked with a crafted item, and its drop
// sequence. The end of the drop is "SCENE_UNLOCKED_DROP_ANIMATION_COMPLETE" on the global bus.
class ISceneUnlockReadyOverlay : public virtual IWorldObjectOverlay {
public:
    virtual void setSceneData(std::shared_ptr<backend::VO::SceneVO> scene) = 0;
    [[nodiscard]] virtual std::shared_ptr<backend::VO::SceneVO> sceneData() const = 0;
    // The crafted item's picture for the badge.
    virtual void setCraftTileImage(std::shared_ptr<platform::BitmapData> image) = 0;
    // The badge animation; it waits while the crafting ink animation still shows.
    virtual void playAnimation() = 0;
    virtual void setIsShowingInkingAnimation(bool showing) = 0;
    // Towards `destination`, in stage coordinates.
    virtual void playDropAnimation(const platform::Rectangle& destination) = 0;
};

} // namespace vess::fsm::gameplaycontrollers
