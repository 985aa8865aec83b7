#include "vess/quests/ui/popups/QuestBookView.h"

namespace vess::quests::ui::popups {

QuestBookView::QuestBookView(ConstructionKey key) : FullScreenPopupView(key) {}

} // namespace vess::quests::ui::popups
