/*
 * Plugs the tier-4 view into the tiled description popup and registers the popup under its
 * qualified name during static initialisation. On disposal it first stops the progress bar's
 * updates, then lets the base take the popup down.
 */
#include "vess/t4/ui/popup/T4QuestDescriptionPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/t4/ui/view/T4QuestDescriptionView.h"
#include "vess/t4/ui/view/T4QuestProgressBar.h"

namespace vess::t4::ui::popup {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<T4QuestDescriptionPopup>(
        T4QuestDescriptionPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

T4QuestDescriptionPopup::T4QuestDescriptionPopup(ConstructionKey key, UserMacroQuest quest)
    : TiledQuestDescriptionPopup(key, std::move(quest)) {}

void T4QuestDescriptionPopup::setView() {
    // The view is made once, and a later call displays the same one again.
    if (!_view) {
        _view =
            r51core::assets::WaitingForAssetsSprite::create<view::T4QuestDescriptionView>(userMacroQuest_);
    }
    display(_view);
}

void T4QuestDescriptionPopup::dispose() {
    if (auto view = std::dynamic_pointer_cast<view::T4QuestDescriptionView>(_view)) {
        // The bar is missing until the view has added its footer.
        if (auto bar = view->t4ProgressBar()) {
            bar->cleanUp();
        }
    }
    TiledQuestDescriptionPopup::dispose();
}

} // namespace vess::t4::ui::popup
