/*
 * Ties the tier unlock view's overridable hooks to the inherited requirement helpers: the tile,
 * the status and the three button actions each forward to one call, so the class adds no state of
 * its own.
 */
#include "vess/ui/popups/views/T1UnlockView.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/ui/popups/components/UnlockCraftTile.h"

namespace vess::ui::popups {

namespace {
// Registration happens during static initialisation; the bool is there to give the lambda an
// initialiser to run in.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<T1UnlockView>(T1UnlockView::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

T1UnlockView::T1UnlockView(ConstructionKey key, std::string islandTypeKey)
    : TierUnlockViewBase(key, std::move(islandTypeKey)) {}

std::shared_ptr<UnlockCraftTile> T1UnlockView::getUnlockCraftTile() {
    return makeRequirementCraftTile();
}

int T1UnlockView::getItemCraftingStatus() {
    return craftTileStatus();
}

void T1UnlockView::onCraftBtnClicked(platform::Event*) {
    openWorkshopOnRequirement();
}

void T1UnlockView::onRequestSpeedupCollect(platform::Event*) {
    speedUpRequirement();
}

void T1UnlockView::onRequestCollect(platform::Event*) {
    collectRequirement();
}

} // namespace vess::ui::popups
