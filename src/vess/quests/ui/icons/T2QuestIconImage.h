#pragma once

#include <string>

#include "vess/quests/ui/icons/QuestIconImage.h"

namespace vess::quests::ui::icons {

// The picture of a tier-2 kingdom's quest icon until the quest task screens bring its own: the
// quest picture on a plate of its own colour, so the timed kingdoms stand apart.
class T2QuestIconImage : public QuestIconImage {
public:
    T2QuestIconImage(ConstructionKey key, std::string macroQuestKey, std::string islandKey)
        : QuestIconImage(key, std::move(macroQuestKey), std::move(islandKey)) {}

protected:
    [[nodiscard]] std::uint32_t plateColour() const override { return 0x2E5A8A; }
};

} // namespace vess::quests::ui::icons
