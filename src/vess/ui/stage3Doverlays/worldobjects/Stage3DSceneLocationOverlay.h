#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBaseWorldObjectOverlay.h"

namespace backend::VO {
class LocationVO;
}
namespace platform::gpu {
class Image;
class Sprite;
} // namespace platform::gpu

namespace vess::ui::stage3Doverlays::worldobjects {

// The everyday marker above an unlocked kingdom building, at 0.6 with its top-left on the
// overlay's place. When a scene of the active tier-4 kingdom lies in the building the marker also
// carries the kingdom's theme icon in its "t4Pointer". It follows "t4_quest_info_update": at an
// update only the building holding the last scene of the theme shows the icon; a marker that
// arrives later shows it for every building the locations met so far name.
class Stage3DSceneLocationOverlay final : public Stage3DBaseWorldObjectOverlay {
public:
    static constexpr const char* KIND = "Stage3DSceneLocationOverlay";
    static constexpr double MARKER_SCALE = 0.6;
    static constexpr double ICON_WIDTH = 0.9; // of the holder's width

    Stage3DSceneLocationOverlay(ConstructionKey key, entities::WorldObjectEntity* owner);

    [[nodiscard]] bool iconShown() const;
    [[nodiscard]] const std::string& activeT4Key() const { return activeT4Key_; }
    [[nodiscard]] std::size_t locationCount() const { return locations_.size(); }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Sprite>& iconSprite() const { return iconSprite_; }

    void dispose() override;

protected:
    void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) override;

private:
    [[nodiscard]] std::string buildingBaseKey() const;
    void onT4Update();
    void loadIcon();
    void hideIcon();

    std::shared_ptr<platform::gpu::DisplayObject> holder_;
    std::shared_ptr<platform::gpu::Sprite> iconSprite_;
    std::shared_ptr<platform::gpu::Image> iconImage_;
    std::string activeT4Key_;
    std::map<std::string, std::shared_ptr<backend::VO::LocationVO>> locations_;
    platform::ScopedListener infoUpdate_;
    std::uint64_t request_ = 0;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
