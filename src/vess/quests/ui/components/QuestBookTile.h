#pragma once

#include "vess/quests/ui/components/QuestBookTileShared.h"

namespace vess::quests::ui::components {

// The macro quest entry of the quest book on phones and tablets.
class QuestBookTile : public QuestBookTileShared {
public:
    using QuestBookTileShared::QuestBookTileShared;
};

} // namespace vess::quests::ui::components
