#include "vess/tutorial/ui/TutorialBuildingUnlockPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"

namespace vess::tutorial::ui {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TutorialBuildingUnlockPopup>(
        TutorialBuildingUnlockPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

TutorialBuildingUnlockPopup::TutorialBuildingUnlockPopup(
    ConstructionKey key, const backend::seams::IStructureEntity& structureEntity,
    std::function<void()> closeCallBack)
    : BuildingUnlockPopup(key, structureEntity), closeCallBack_(std::move(closeCallBack)) {}

TutorialBuildingUnlockPopup::TutorialBuildingUnlockPopup(
    ConstructionKey key, vess::ui::popups::BuildingUnlockView::Building building,
    std::function<void()> closeCallBack)
    : BuildingUnlockPopup(key, std::move(building)), closeCallBack_(std::move(closeCallBack)) {}

void TutorialBuildingUnlockPopup::onRemovedFromLayer() {
    // The callback may drop the last other hold on this popup.
    auto self = shared_from_this();
    BuildingUnlockPopup::onRemovedFromLayer();
    // Taken out first: the step it ends must not end twice, whatever the callback does.
    if (auto callback = std::exchange(closeCallBack_, nullptr)) {
        callback();
    }
}

} // namespace vess::tutorial::ui
