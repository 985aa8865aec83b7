/*
 * Registers the revisit description page with the class registry under its qualified name and puts
 * the revisit's own progress bar into the inherited bar slot before the base class's footer step
 * runs. The typed accessor reads that same slot back.
 */
#include "vess/kingdomrevisits/popup/KingdomRevisitQuestDescriptionView.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/kingdomrevisits/popup/KingdomRevisitProgressBar.h"

namespace vess::kingdomrevisits::popup {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<KingdomRevisitQuestDescriptionView>(
        KingdomRevisitQuestDescriptionView::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

KingdomRevisitQuestDescriptionView::KingdomRevisitQuestDescriptionView(ConstructionKey key,
                                                                       UserMacroQuest quest)
    : TiledQuestDescriptionView(key, std::move(quest)) {}

void KingdomRevisitQuestDescriptionView::addViewFooter() {
    // A bar already in the slot is kept, so a repeated call creates no second one.
    if (!_progressBar) {
        _progressBar = create<KingdomRevisitProgressBar>();
    }
    TiledQuestDescriptionView::addViewFooter();
}

std::shared_ptr<KingdomRevisitProgressBar> KingdomRevisitQuestDescriptionView::progressBar() const {
    // Null while the slot is empty or holds another kind of bar.
    return std::dynamic_pointer_cast<KingdomRevisitProgressBar>(_progressBar);
}

} // namespace vess::kingdomrevisits::popup
