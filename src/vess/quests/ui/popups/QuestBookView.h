#pragma once

#include "vess/ui/popups/views/base/FullScreenPopupView.h"

namespace vess::quests::ui::popups {

// The quest book's page on phones and tablets.
class QuestBookView : public vess::ui::popups::FullScreenPopupView {
public:
    explicit QuestBookView(ConstructionKey key);
};

} // namespace vess::quests::ui::popups
