#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Rectangle.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/ISceneUnlockReadyOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBaseWorldObjectOverlay.h"

namespace assets::data {
class AssetClip;
}
namespace platform {
class Bitmap;
class Sprite;
} // namespace platform
namespace r51core::ui {
class UIComponent;
}
namespace platform::gpu {
class Image;
class Sprite;
} // namespace platform::gpu

namespace vess::ui {
class SceneUnlockedTile;
}

namespace vess::ui::stage3Doverlays::worldobjects {

// Over a kingdom building whose next scene the player can unlock with a crafted item: the item in
// an animated badge, shown once its picture is in (and, when asked, once the crafting effect of the
// kingdom object has ended). The building's tap drops the item to the middle of the screen, where
// it bursts into a glow and turns into the newly unlocked scene's tile, which plays its unlock
// animation; the HUD is in its limited mode meanwhile, and the end is
// "SCENE_UNLOCKED_DROP_ANIMATION_COMPLETE". The overlay can run again for a later scene.
class Stage3DSceneUnlockReadyOverlay final : public Stage3DBaseWorldObjectOverlay,
                                             public fsm::gameplaycontrollers::ISceneUnlockReadyOverlay {
public:
    static constexpr const char* KIND = "Stage3DSceneUnlockReadyOverlay";
    static constexpr const char* SYMBOL = "SceneLockAnimation";
    static constexpr const char* START_LIMITED_UI = "EVENT_START_LIMITED_UI_CONTROL_VIEW";
    static constexpr const char* END_LIMITED_UI = "EVENT_END_LIMITED_UI_CONTROL_VIEW";
    static constexpr const char* DROP_COMPLETE = "SCENE_UNLOCKED_DROP_ANIMATION_COMPLETE";
    static constexpr const char* KINGDOM_OBJECT_EFFECT_COMPLETE =
        "Event_Craft_Kingdom_Object_Effect_Complete";
    static constexpr const char* GLOW_COMPLETE = "EVENT_ANIMATION_COMPLETE";

    Stage3DSceneUnlockReadyOverlay(ConstructionKey key, entities::WorldObjectEntity* owner);

    void setSceneData(std::shared_ptr<backend::VO::SceneVO> scene) override;
    [[nodiscard]] std::shared_ptr<backend::VO::SceneVO> sceneData() const override { return scene_; }
    void setCraftTileImage(std::shared_ptr<platform::BitmapData> image) override;
    void playAnimation() override;
    void setIsShowingInkingAnimation(bool showing) override;
    void playDropAnimation(const platform::Rectangle& destination) override;

    [[nodiscard]] bool badgeShown() const;
    [[nodiscard]] bool sequenceRunning() const { return running_; }
    [[nodiscard]] const std::shared_ptr<SceneUnlockedTile>& sceneTile() const { return tile_; }
    // The badge's clip and the item's picture in it (none before the symbol or the picture).
    [[nodiscard]] const std::shared_ptr<assets::data::AssetClip>& badgeClip() const { return clip_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Image>& itemImage() const { return itemImage_; }

    void dispose() override;

protected:
    void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) override;

private:
    void placeItemImage();
    void flyToDestination();
    void dropEnd();
    void glowEnd();
    void tileStep();
    void tileAnimationEnd();
    void endSequence();
    void removePicture();
    void removeItemImage();

    std::shared_ptr<assets::data::AssetClip> clip_;
    std::shared_ptr<platform::gpu::Sprite> container_;
    std::shared_ptr<backend::VO::SceneVO> scene_;
    std::shared_ptr<SceneUnlockedTile> tile_;
    // The HUD layer's components that carry the tile and the dropped picture, each on its holder.
    std::shared_ptr<r51core::ui::UIComponent> tileComponent_;
    std::shared_ptr<platform::Sprite> tileHolder_;
    std::shared_ptr<r51core::ui::UIComponent> pictureComponent_;
    std::shared_ptr<platform::Sprite> pictureHolder_;
    std::shared_ptr<platform::gpu::Image> itemImage_;
    std::shared_ptr<platform::BitmapData> itemPictureData_;
    std::shared_ptr<platform::Bitmap> itemPicture_;
    platform::Rectangle destination_;
    bool pictureReady_ = false;
    bool inkingWaitNeeded_ = false;
    bool inkingComplete_ = false;
    bool sceneImageLoaded_ = false;
    bool dropComplete_ = false;
    bool tileShown_ = false;
    bool running_ = false;
    bool playRequested_ = false;
    platform::ScopedListener inkingDone_;
    platform::ScopedListener glowDone_;
    platform::ScopedListener imageLoaded_;
    platform::ScopedListener tileAnimated_;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
