/*
 * Gives the tiled quest popup its revisit view and makes the class known to the class registry
 * under its qualified name.
 */
#include "vess/kingdomrevisits/popup/KingdomRevisitQuestDescriptionPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/kingdomrevisits/popup/KingdomRevisitProgressBar.h"
#include "vess/kingdomrevisits/popup/KingdomRevisitQuestDescriptionView.h"

namespace vess::kingdomrevisits::popup {

namespace {
// The initializer is run for its side effect, the registration; the constant itself is not read,
// hence `maybe_unused`.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<KingdomRevisitQuestDescriptionPopup>(
        KingdomRevisitQuestDescriptionPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

KingdomRevisitQuestDescriptionPopup::KingdomRevisitQuestDescriptionPopup(ConstructionKey key,
                                                                         UserMacroQuest quest)
    : TiledQuestDescriptionPopup(key, std::move(quest)) {}

void KingdomRevisitQuestDescriptionPopup::setView() {
    // The view is built once from the popup's quest and shown again if this runs a second time.
    if (!_view) {
        _view = r51core::assets::WaitingForAssetsSprite::create<KingdomRevisitQuestDescriptionView>(
            userMacroQuest_);
    }
    display(_view);
}

void KingdomRevisitQuestDescriptionPopup::dispose() {
    // The footer is reached through the view, so it is cleaned up before the base disposal. A view
    // of another type or one without a footer is passed over.
    if (auto view = std::dynamic_pointer_cast<KingdomRevisitQuestDescriptionView>(_view)) {
        if (auto bar = view->progressBar()) {
            bar->cleanUp();
        }
    }
    TiledQuestDescriptionPopup::dispose();
}

} // namespace vess::kingdomrevisits::popup
