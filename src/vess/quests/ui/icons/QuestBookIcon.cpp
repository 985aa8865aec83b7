#include "vess/quests/ui/icons/QuestBookIcon.h"

#include <utility>

namespace vess::quests::ui::icons {

QuestBookIcon::QuestBookIcon(ConstructionKey key, Island islandTypeVO)
    : IslandListIcon(key, std::move(islandTypeVO), false) {
    // The base constructor set the record before this class's override could see it.
    applyT4Priority();
}

void QuestBookIcon::setIslandTypeVO(Island island) {
    IslandListIcon::setIslandTypeVO(std::move(island));
    applyT4Priority();
}

void QuestBookIcon::applyT4Priority() {
    if (isT4Entry()) {
        setPriority(T4_PRIORITY);
    }
}

} // namespace vess::quests::ui::icons
