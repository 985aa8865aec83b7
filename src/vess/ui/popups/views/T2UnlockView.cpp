/*
 * Forwards the tile, status and button hooks to the same inherited requirement helpers as the
 * tier-1 view. It adds one step, relabelling the unlock button once the inherited refresh is done.
 */
#include "vess/ui/popups/views/T2UnlockView.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/ui/popups/components/UnlockCraftTile.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<T2UnlockView>(T2UnlockView::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

T2UnlockView::T2UnlockView(ConstructionKey key, std::string islandTypeKey)
    : TierUnlockViewBase(key, std::move(islandTypeKey)) {}

std::shared_ptr<UnlockCraftTile> T2UnlockView::getUnlockCraftTile() {
    return makeRequirementCraftTile();
}

int T2UnlockView::getItemCraftingStatus() {
    return craftTileStatus();
}

void T2UnlockView::onCraftBtnClicked(platform::Event*) {
    openWorkshopOnRequirement();
}

void T2UnlockView::onRequestSpeedupCollect(platform::Event*) {
    speedUpRequirement();
}

void T2UnlockView::onRequestCollect(platform::Event*) {
    collectRequirement();
}

void T2UnlockView::refreshButtonStates() {
    // The inherited refresh goes first, so nothing it writes can replace the label set below.
    // Outside State::Unlock its result is left untouched.
    TierUnlockViewBase::refreshButtonStates();
    if (state() == State::Unlock) {
        unlockButtonText(START_NOW);
    }
}

} // namespace vess::ui::popups
