#pragma once

#include <functional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace vess::ui::components::hud {

// The HUD's world, hub and back-from-friend buttons until the navigation buttons are built: a
// labelled box whose tap runs its action while it is enabled and no screen transition runs. The
// HUD reads only what the real buttons will give it: enabled, ready and shown.
class StandInNavButton : public UIComponentSprite {
public:
    StandInNavButton(ConstructionKey key, std::string label, std::function<void()> action);

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool value);
    // Cleared when the HUD slides the button out, set again once it is back.
    bool btnReady = true;
    // The slide-in brought it back.
    void onShown() { btnReady = true; }
    // What a tap does now (nothing while disabled or while a transition runs).
    void tap();

private:
    std::string label_;
    std::function<void()> action_;
    bool enabled_ = true;
    platform::ScopedListener click_;
};

} // namespace vess::ui::components::hud
