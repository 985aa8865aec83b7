#pragma once

#include <memory>
#include <string>

namespace backend::VO {
class IslandTypeVO;
}

namespace vess::fsm::gameplaycontrollers {

// What an island's controller reads of the island entity that owns it.
class IIslandControllerOwner {
public:
    virtual ~IIslandControllerOwner() = default;
    [[nodiscard]] virtual std::string islandKey() const = 0;
    // The island type record; null when the static data knows none.
    [[nodiscard]] virtual std::shared_ptr<const backend::VO::IslandTypeVO> islandTypeVO() const = 0;
};

} // namespace vess::fsm::gameplaycontrollers
