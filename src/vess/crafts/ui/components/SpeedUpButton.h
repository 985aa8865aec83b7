#pragma once

#include <functional>
#include <memory>

#include "vess/crafts/ui/components/BasicCraftButton.h"

namespace vess::crafts::ui::components {

// Finish now: the gem price ("value_tf") and, on a slot in progress, the speed-up and collect.
// The price is read from the controller at every use, never kept.
class SpeedUpButton : public BasicCraftButton {
public:
    using BasicCraftButton::BasicCraftButton;

    void setCost(int gems);
    [[nodiscard]] std::string costText() const;
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& costTf() const { return costTf_; }
    // A shown button registers the tooltip of its state, a hidden one none.
    void setVisible(bool value) override;
    void refresh() override;
    // Nothing unless the slot is in progress; too few gems open the need-more-gems popup instead.
    void requestSpeedCollect();
    void speedUpAndCollect();

    std::function<void()> onSendCB;
    ReplyCallback onSuccessCB;
    ReplyCallback onFailCB;

    void dispose() override;

protected:
    void createUI() override;
    void onClicked(platform::Event& event) override;

private:
    [[nodiscard]] std::string stateTooltip() const;

    std::shared_ptr<r51core::ui::CustomTextField> costTf_;
};

} // namespace vess::crafts::ui::components
