/*
 * Shows the quest book full screen: the first render builds the page and later renders reuse it,
 * handing it to display before the base render runs.
 */
#include "vess/quests/ui/popups/QuestBookPopup.h"

#include "platform/core/ClassRegistry.h"
#include "vess/quests/ui/popups/QuestBookView.h"

namespace vess::quests::ui::popups {

namespace {
// The bool exists only so that registration runs during static initialisation.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<QuestBookPopup>(QuestBookPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

QuestBookPopup::QuestBookPopup(ConstructionKey key) : FullScreenPopup(key) {
    closeButtonAndr_ = true;
}

QuestBookPopup::~QuestBookPopup() = default;

void QuestBookPopup::render() {
    if (!view_) {
        view_ = r51core::assets::WaitingForAssetsSprite::create<QuestBookView>();
    }
    display(view_);
    FullScreenPopup::render();
}

} // namespace vess::quests::ui::popups
