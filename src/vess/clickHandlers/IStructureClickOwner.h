#pragma once

#include <memory>

namespace backend::VO {
class StructureTypeVO;
}

namespace vess::clickHandlers {

// What a building's click handler asks of its building entity: its structure type record, without
// which a tap does not act.
class IStructureClickOwner {
public:
    virtual ~IStructureClickOwner() = default;
    [[nodiscard]] virtual std::shared_ptr<backend::VO::StructureTypeVO> structureTypeVO() const = 0;
};

} // namespace vess::clickHandlers
