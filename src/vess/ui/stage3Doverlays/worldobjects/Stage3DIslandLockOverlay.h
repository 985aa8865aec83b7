#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IIslandOverlays.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBaseWorldObjectOverlay.h"

namespace assets::data {
class AssetClip;
}
namespace backend::VO {
class MaterialTypeVO;
}
namespace platform {
class Sprite;
}

namespace vess::ui::stage3Doverlays::worldobjects {

// The big lock over a locked kingdom on the world map. From its first time on screen it waits
// for the player to hold the kingdom's unlock material, and then (once no popup is staged) shakes.
// It opens with the material's picture flying from the HUD's craft button onto it: the picture
// glows and shrinks into the lock, the lock opens with its sound, the callback runs and the lock
// leaves the screen; while that runs the registry cannot take it off. Without a material, or when
// its picture fails, the flight is skipped and the lock opens at once.
class Stage3DIslandLockOverlay final : public Stage3DBaseWorldObjectOverlay,
                                       public fsm::gameplaycontrollers::IIslandOverlay {
public:
    static constexpr const char* KIND = "Stage3DIslandLockOverlay";
    static constexpr double HOLDER_START_SCALE = 0.2;

    Stage3DIslandLockOverlay(ConstructionKey key, entities::WorldObjectEntity* owner);

    void setPriority(int priority) override { Stage3DBaseWorldObjectOverlay::setPriority(priority); }
    void setScale(double scaleX, double scaleY) override;
    void moveBy(double dx, double dy) override;
    void playUnlockAnimation(std::function<void()> onComplete) override {
        playAnimation(std::move(onComplete));
    }
    void setMacroQuest(std::shared_ptr<const backend::VO::VessMacroQuestTypeVO>) override {}
    void playAnimation(std::function<void()> onComplete);

    [[nodiscard]] bool isShaking() const { return shaking_; }
    [[nodiscard]] const std::shared_ptr<assets::data::AssetClip>& lockClip() const { return clip_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& itemHolder() const { return holder_; }

    void dispose() override;

protected:
    void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) override;
    void onStage() override;

private:
    // The kingdom's unlock material, none without one; its key, "" for none.
    [[nodiscard]] std::shared_ptr<backend::VO::MaterialTypeVO> requirement() const;
    [[nodiscard]] std::string requirementKey() const;
    void checkRequirement();
    void hint();
    void flyItem(const std::shared_ptr<platform::Sprite>& picture, double pictureHeight);
    void glow();
    void shrinkIntoLock();
    void openLock();

    std::shared_ptr<assets::data::AssetClip> clip_;
    std::shared_ptr<platform::gpu::Sprite> container_;
    std::shared_ptr<platform::Sprite> holder_;
    std::function<void()> onUnlocked_;
    bool checkArranged_ = false;
    bool hintStarted_ = false;
    bool shaking_ = false;
    bool opening_ = false;
    platform::ScopedListener inventoryReceived_;
    platform::ScopedListener inventoryUpdate_;
    platform::ScopedListener stageCleared_;
    platform::ScopedListener glowEnded_;
    platform::ScopedListener clipComplete_;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
