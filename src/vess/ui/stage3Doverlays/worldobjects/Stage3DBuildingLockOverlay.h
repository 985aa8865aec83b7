#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IBuildingLockOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBaseWorldObjectOverlay.h"

namespace assets::data {
class AssetClip;
}

namespace vess::ui::stage3Doverlays::worldobjects {

// The small lock over the next building to unlock in a kingdom: still, "laugh"ing in a loop when
// the unlocking quest is the kingdom's active story quest, and opening once with its sound.
class Stage3DBuildingLockOverlay final : public Stage3DBaseWorldObjectOverlay,
                                         public fsm::gameplaycontrollers::IBuildingLockOverlay {
public:
    static constexpr const char* KIND = "Stage3DBuildingLockOverlay";

    Stage3DBuildingLockOverlay(ConstructionKey key, entities::WorldObjectEntity* owner);

    void playUnlockAnimation(std::function<void()> onComplete) override;
    // Without the clip: logs "rootObj" (no symbol yet) or "amc" (not animated) + "is null".
    void playHintAnimation() override;

    [[nodiscard]] const std::shared_ptr<assets::data::AssetClip>& lockClip() const { return clip_; }

    void dispose() override;

protected:
    void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) override;

private:
    std::shared_ptr<assets::data::AssetClip> clip_;
    std::shared_ptr<platform::gpu::Sprite> container_;
    std::function<void()> onUnlocked_;
    platform::ScopedListener clipComplete_;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
