#pragma once

#include <functional>

#include "vess/crafts/ui/components/BasicCraftButton.h"

namespace vess::crafts::ui::components {

// Collect on a complete slot; in any other state the owner's other action.
class CraftCollectButton : public BasicCraftButton {
public:
    using BasicCraftButton::BasicCraftButton;

    void refresh() override;
    // True when a collect was sent (the slot was complete).
    bool requestCollect();
    // Disables the button (desaturated) and calls `onOtherActionCB`; the owner enables it again.
    virtual void performAction();

    std::function<void()> onOtherActionCB;
    ReplyCallback onSucceedCB;
    ReplyCallback onFailedCB;

    void dispose() override;

protected:
    void constructed() override;
    void onClicked(platform::Event& event) override;
};

} // namespace vess::crafts::ui::components
