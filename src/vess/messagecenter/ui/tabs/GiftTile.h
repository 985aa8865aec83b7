#pragma once

#include <memory>

#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/tiles/UITile.h"

namespace platform {
class Sprite;
}
namespace r51core::ui {
class CustomTextField;
}
namespace backend::VO {
class MaterialTypeVO;
}

namespace vess::messagecenter::tabs {

// One gift material in the gifts tab's grid: its picture in the frame, its title, and the mark of
// the chosen gift. A tile made without a material stays hidden. The sheet record's value is the
// material's key, which also names the tile.
class GiftTile : public vess::ui::UITile {
public:
    static constexpr double THUMB_PADDING = 4;

    explicit GiftTile(ConstructionKey key);

    [[nodiscard]] static vess::ui::TileCreationData
    creationData(std::shared_ptr<backend::VO::MaterialTypeVO> material);

    [[nodiscard]] const std::shared_ptr<backend::VO::MaterialTypeVO>& material() const { return material_; }
    void highlight(bool on) override;
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleField() const { return title_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    void onMouseClick(platform::Event& event) override;

private:
    std::shared_ptr<backend::VO::MaterialTypeVO> material_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::Sprite> thumbHolder_;
    std::shared_ptr<platform::DisplayObject> highlight_;
    std::shared_ptr<r51core::ui::CustomTextField> title_;
};

} // namespace vess::messagecenter::tabs
