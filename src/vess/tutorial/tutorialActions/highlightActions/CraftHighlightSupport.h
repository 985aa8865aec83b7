#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "vess/ui/base/VessWaitingForAssetsSprite.h"
#include "vess/ui/consts/UIFilters.h"

// Small pieces the workshop and scene-tile highlights share.
namespace vess::tutorial::tutorialActions::highlightActions {

// A widget's rectangle on the stage in the rectangle overlay's units (every side / stageUIscaleX).
// A widget off the stage gives its own rectangle, which is all there is to point at.
inline platform::Rectangle designRect(const platform::DisplayObject& widget) {
    const double s = r51core::device::StageReference::stageUIscaleX();
    const auto r = widget.getRect(widget.stage());
    const double k = s > 0 ? 1 / s : 1;
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

// The tutorial glow as a widget's only filter, or none.
inline void glow(platform::DisplayObject& widget, bool on) {
    if (on) {
        widget.setFilters({vess::ui::UIFilters::TUTORIAL_FILTER()});
    } else {
        widget.setFilters({});
    }
}

// The action as `Action`, held weakly: a callback that outlives its step does nothing.
template <class Action, class Self> [[nodiscard]] std::weak_ptr<Action> weakOf(Self& self) {
    return std::static_pointer_cast<Action>(self.shared_from_this());
}

// Calls `then` on the action once `widget` announces its readiness, while the action lives; the
// handle ends the wait.
template <class Action, class Then>
[[nodiscard]] platform::ScopedListener whenReady(platform::EventDispatcher& widget,
                                                 std::weak_ptr<Action> weak, Then then) {
    return widget.addEventListener(vess::ui::VessWaitingForAssetsSprite::ASSETS_READY_EVENT,
                                   [weak, then = std::move(then)](platform::Event&) {
                                       if (auto self = weak.lock()) {
                                           then(*self);
                                       }
                                   });
}

} // namespace vess::tutorial::tutorialActions::highlightActions
