#pragma once

#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/views/BuildingUnlockView.h"

namespace backend::seams {
class IStructureEntity;
}

namespace vess::ui::popups {

// A locked building's unlock, through the popup queue, where it stands first in the class order.
// Not closable by the back key.
class BuildingUnlockPopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::BuildingUnlockPopup";

    // The building is read now; it need not outlive the call.
    BuildingUnlockPopup(ConstructionKey key, const backend::seams::IStructureEntity& structureEntity);
    BuildingUnlockPopup(ConstructionKey key, BuildingUnlockView::Building building);

    // Queues one for the building.
    static void show(const backend::seams::IStructureEntity& structureEntity);

    [[nodiscard]] const BuildingUnlockView::Building& building() const { return building_; }
    // The view once the popup has rendered; null before.
    [[nodiscard]] std::shared_ptr<BuildingUnlockView> view() const { return view_.lock(); }

protected:
    void render() override;

private:
    BuildingUnlockView::Building building_;
    std::weak_ptr<BuildingUnlockView> view_;
};

} // namespace vess::ui::popups
