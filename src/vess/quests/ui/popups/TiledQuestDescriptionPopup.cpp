/*
 * Registers the chain popup under its qualified name at static initialization and hands the base
 * popup a tiled page to display.
 */
#include "vess/quests/ui/popups/TiledQuestDescriptionPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/quests/ui/popups/TiledQuestDescriptionView.h"

namespace vess::quests::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TiledQuestDescriptionPopup>(
        TiledQuestDescriptionPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

TiledQuestDescriptionPopup::TiledQuestDescriptionPopup(ConstructionKey key, UserMacroQuest quest)
    : QuestDescriptionPopup(key, std::move(quest)) {}

void TiledQuestDescriptionPopup::setView() {
    // The view is made once from the stored quest; later calls display that same instance again.
    if (!_view) {
        _view = r51core::assets::WaitingForAssetsSprite::create<TiledQuestDescriptionView>(userMacroQuest_);
    }
    display(_view);
}

} // namespace vess::quests::ui::popups
