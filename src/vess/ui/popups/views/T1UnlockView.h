#pragma once

#include <memory>
#include <string>

#include "vess/ui/popups/views/TierUnlockViewBase.h"

namespace vess::ui::popups {

// The kingdom unlock view of every tier but 2: its craft tile follows the requirement material,
// CRAFT opens the workshop on the recipe, SPEEDUP and COLLECT finish and collect the item.
class T1UnlockView : public TierUnlockViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups.views::T1UnlockView";

    T1UnlockView(ConstructionKey key, std::string islandTypeKey);

    void onCraftBtnClicked(platform::Event* click = nullptr) override;
    void onRequestSpeedupCollect(platform::Event* click = nullptr) override;
    void onRequestCollect(platform::Event* click = nullptr) override;

protected:
    [[nodiscard]] int getItemCraftingStatus() override;
    [[nodiscard]] std::shared_ptr<UnlockCraftTile> getUnlockCraftTile() override;
};

} // namespace vess::ui::popups
