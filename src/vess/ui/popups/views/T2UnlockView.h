#pragma once

#include <memory>
#include <string>

#include "vess/ui/popups/views/TierUnlockViewBase.h"

namespace vess::ui::popups {

// The tier-2 kingdom unlock view. It takes the tier-1 craft tile, status and actions, so that a
// tier-2 kingdom shows and acts like any other; its start-now reads "Start Now" where it asks for
// the unlock with the item held. In the other states the tier-1 buttons stand as they are, so no
// button without a price spends gold.
class T2UnlockView : public TierUnlockViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups.views::T2UnlockView";
    static constexpr const char* START_NOW = "Start Now";

    T2UnlockView(ConstructionKey key, std::string islandTypeKey);

    void onCraftBtnClicked(platform::Event* click = nullptr) override;
    void onRequestSpeedupCollect(platform::Event* click = nullptr) override;
    void onRequestCollect(platform::Event* click = nullptr) override;
    void refreshButtonStates() override;

protected:
    [[nodiscard]] int getItemCraftingStatus() override;
    [[nodiscard]] std::shared_ptr<UnlockCraftTile> getUnlockCraftTile() override;
};

} // namespace vess::ui::popups
