#pragma once

#include <cstdint>
#include <limits>

#include "vess/quests/ui/icons/IslandListIcon.h"

namespace vess::quests::ui::icons {

// A kingdom entry of the quest book, on the narrow location tile. The tier-4 entry carries the
// largest priority, so that a column ordering by priority puts it after every kingdom.
class QuestBookIcon : public IslandListIcon {
public:
    static constexpr std::uint32_t T4_PRIORITY = std::numeric_limits<std::uint32_t>::max();

    explicit QuestBookIcon(ConstructionKey key, Island islandTypeVO = nullptr);

    void setIslandTypeVO(Island island) override;

private:
    void applyT4Priority();
};

} // namespace vess::quests::ui::icons
