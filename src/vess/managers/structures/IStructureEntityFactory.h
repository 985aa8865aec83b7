#pragma once

#include <memory>

namespace backend::VO {
class StructureVO;
}
namespace backend::seams {
class IStructureEntity;
}

namespace vess::managers::structures {

// Makes the map entity of a building: the world engine's, which sits above the managers, so the
// game root hands it in. Without it the buildings are records only, with no entity.
class IStructureEntityFactory {
public:
    virtual ~IStructureEntityFactory() = default;
    // A new building entity for the record (the record stays shared with the caller).
    [[nodiscard]] virtual std::shared_ptr<backend::seams::IStructureEntity>
    createStructureEntity(std::shared_ptr<backend::VO::StructureVO> record) = 0;
};

} // namespace vess::managers::structures
