#pragma once

#include <memory>

namespace backend::VO {
class StructureTypeVO;
}
namespace platform {
class TextField;
}

namespace vess::crafts::ui::components {

// The level of an upgrade tile's building as "level/levels" ("2/5") in a field its user sets.
class CraftLevelDisplay {
public:
    // Nothing without a field or a building level.
    void update(const backend::VO::StructureTypeVO* structureType) const;
    void dispose() { textField.reset(); }

    std::shared_ptr<platform::TextField> textField;
};

} // namespace vess::crafts::ui::components
