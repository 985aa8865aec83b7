#pragma once

#include "r51core/ui/core/Screen.h"

namespace r51core::ui {

// A screen with nothing of its own to show or load: it answers every switch at once and keeps its
// owner view. Subclasses override only the steps where they act.
class InstantScreen : public Screen {
public:
    void hide() override {}
    void show() override {}
    void preSwitchTo(SwitchCallback callback) override { callback(*this); }
    void postSwitchTo() override {}
    void preSwitchFrom(SwitchCallback callback) override { callback(*this); }
    void postSwitchFrom() override {}
    void refresh() override {}
    void dispose() override {}
    void handleMouseWheel(double) override {}
    void setTouchable(bool) override {}
    void setOwnerView(View* view) override { ownerView_ = view; }
    [[nodiscard]] View* ownerView() const override { return ownerView_; }

private:
    View* ownerView_ = nullptr;
};

} // namespace r51core::ui
