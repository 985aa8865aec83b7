#pragma once

#include "vess/crafts/ui/components/CraftCollectButton.h"

namespace vess::crafts::ui::components {

// The slot tile's collect button: on an idle slot (or a position not owned) it reads Go and, after
// the owner's other action has closed the slots popup, opens the workshop on its kingdom page.
class CraftSlotCollectButton : public CraftCollectButton {
public:
    using CraftCollectButton::CraftCollectButton;

    void refresh() override;
    void performAction() override;
};

} // namespace vess::crafts::ui::components
