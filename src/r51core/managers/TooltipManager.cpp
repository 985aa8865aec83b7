/*
 * Connects three tooltip event types on the global bus to installed functions, and works out where
 * a tooltip is anchored. Activation stores the functions and keeps a listener handle for each one
 * given; deactivation uses those handles to detach them.
 */
#include "r51core/managers/TooltipManager.h"

#include "r51core/events/TooltipEvent.h"
#include "r51core/managers/GlobalEventManager.h"

namespace r51core::managers {

namespace {

platform::ListenerHandle listen(const char* type, const TooltipManager::TooltipFunction& fn) {
    // The listener holds its own copy of the function, and an event of the same type name that is
    // not a TooltipEvent is ignored.
    return GlobalEventManager::instance().addEventListener(type, [fn](platform::Event& e) {
        if (auto* te = dynamic_cast<events::TooltipEvent*>(&e))
            fn(*te);
    });
}

} // namespace

void TooltipManager::activate(TooltipFunction showTooltipFunc, TooltipFunction hideTooltipFunc,
                              TooltipFunction updateTooltipFunc, TooltipMaker tooltipMaker) {
    // A second activation is ignored whole, its functions included; new ones are taken only after
    // deactivate or reset.
    if (active_)
        return;
    show_ = std::move(showTooltipFunc);
    hide_ = std::move(hideTooltipFunc);
    update_ = std::move(updateTooltipFunc);
    maker_ = std::move(tooltipMaker);
    active_ = true;
    if (show_)
        showHandle_ = listen(events::TooltipEvent::SHOW_TOOLTIP, show_);
    if (hide_)
        hideHandle_ = listen(events::TooltipEvent::HIDE_TOOLTIP, hide_);
    if (update_)
        updateHandle_ = listen(events::TooltipEvent::UPDATE_TOOLTIP_POSITION, update_);
}

void TooltipManager::deactivate() {
    auto& bus = GlobalEventManager::instance();
    bus.removeEventListener(showHandle_);
    bus.removeEventListener(hideHandle_);
    bus.removeEventListener(updateHandle_);
    active_ = false;
}

std::shared_ptr<ui::BaseTooltip> TooltipManager::getToolTipGivenParams(const ui::TooltipContents& contents,
                                                                       const platform::amf::Value& textParams,
                                                                       int width) const {
    // Depends on the maker alone, not on active_, so it still works after deactivate.
    return maker_ ? maker_(contents, textParams, width) : nullptr;
}

// For a target at (100, 50) sized 40 by 20, "top" gives (120, 70), the middle of the lower edge,
// and "left" gives (140, 60). The corner variants count as plain "top" or "bottom", and an unknown
// name keeps the target's origin (100, 50). The offsets are added in every case.
platform::Point TooltipManager::getPointByPosition(const platform::Rectangle& r, const std::string& arrowPos,
                                                   double xOffset, double yOffset) {
    platform::Point p(r.x, r.y);
    if (arrowPos == "top" || arrowPos == "top_left" || arrowPos == "top_right")
        p = {r.x + r.width / 2, r.y + r.height};
    else if (arrowPos == "bottom" || arrowPos == "bottom_left" || arrowPos == "bottom_right")
        p = {r.x + r.width / 2, r.y};
    else if (arrowPos == "left")
        p = {r.x + r.width, r.y + r.height / 2};
    else if (arrowPos == "right")
        p = {r.x, r.y + r.height / 2};
    p.x += xOffset;
    p.y += yOffset;
    return p;
}

void TooltipManager::reset() {
    // Must come before the assignment, which overwrites the handles needed to remove the
    // listeners.
    deactivate();
    *this = TooltipManager();
}

} // namespace r51core::managers
