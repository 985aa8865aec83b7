#pragma once

#include <functional>

#include "vess/ui/popups/BuildingUnlockPopup.h"

namespace vess::tutorial::ui {

// The building unlock popup of the tutorial's village step: once the popup has left its layer,
// however it was closed, `closeCallBack` runs, once.
class TutorialBuildingUnlockPopup : public vess::ui::popups::BuildingUnlockPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.tutorial.ui::TutorialBuildingUnlockPopup";

    // The building is read now; it need not outlive the call. `closeCallBack` may be null.
    TutorialBuildingUnlockPopup(ConstructionKey key, const backend::seams::IStructureEntity& structureEntity,
                                std::function<void()> closeCallBack);
    TutorialBuildingUnlockPopup(ConstructionKey key, vess::ui::popups::BuildingUnlockView::Building building,
                                std::function<void()> closeCallBack);

protected:
    void onRemovedFromLayer() override;

private:
    std::function<void()> closeCallBack_;
};

} // namespace vess::tutorial::ui
