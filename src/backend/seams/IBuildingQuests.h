#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace backend::VO {
class QuestTypeVO;
}

namespace backend::seams {

// The quests, as a kingdom's buildings ask them which building a quest refers to.
class IBuildingQuests {
public:
    virtual ~IBuildingQuests() = default;
    // The id of the building the quest refers to (an "unlock_scene" quest: the building of the
    // scene's location); none when there is no such building.
    [[nodiscard]] virtual std::optional<std::uint32_t>
    referenceStructureId(const VO::QuestTypeVO& quest) const = 0;
};

} // namespace backend::seams
