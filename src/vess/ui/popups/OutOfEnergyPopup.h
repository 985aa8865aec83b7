#pragma once

#include <optional>
#include <string>

#include "vess/ui/popups/AlertPopup.h"

namespace vess::ui::popups {

// Opens where a scene cannot start for want of energy: asking friends, and two energy packs of the
// trading post. The opener gives the refused scene as the trigger origin ("location:scene"), the
// context of its tracking lines. Not closable by the back key.
class OutOfEnergyPopup : public AlertPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::OutOfEnergyPopup";

    explicit OutOfEnergyPopup(ConstructionKey key);

    void setTriggerOrigin(std::string triggerOrigin) { triggerOrigin_ = std::move(triggerOrigin); }
    [[nodiscard]] const std::optional<std::string>& triggerOrigin() const { return triggerOrigin_; }

protected:
    [[nodiscard]] std::shared_ptr<PopupViewBase> getPopupView() override;

private:
    std::optional<std::string> triggerOrigin_;
};

} // namespace vess::ui::popups
