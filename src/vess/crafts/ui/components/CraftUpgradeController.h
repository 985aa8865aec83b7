#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vess/crafts/ui/components/CraftTileController.h"

namespace backend::VO {
class StructureTypeVO;
}

namespace vess::crafts::ui::components {

// The controller of an upgrade tile: the building level it offers gives the picture (the next
// level's) and the title (the building's short title); without one it answers as the plain one.
class CraftUpgradeController : public CraftTileController {
public:
    std::shared_ptr<backend::VO::StructureTypeVO> structureTypeVO;

    [[nodiscard]] std::optional<std::string> getImageURL() const override;
    [[nodiscard]] std::string getTitle() const override;
};

} // namespace vess::crafts::ui::components
