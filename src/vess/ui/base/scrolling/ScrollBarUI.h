#pragma once

#include "vess/ui/base/VessWaitingForAssetsSprite.h"

namespace vess::ui {

// The widget base of scroll bars that are display objects. Owners hold their bar as a ScrollBarUI
// and call reposition() after their own layout.
class ScrollBarUI : public VessWaitingForAssetsSprite {
public:
    explicit ScrollBarUI(ConstructionKey key) : VessWaitingForAssetsSprite(key) {}

    virtual void reposition() {}
};

} // namespace vess::ui
