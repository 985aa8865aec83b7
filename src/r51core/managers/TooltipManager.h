#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "r51core/ui/base/tooltips/TooltipContents.h"

namespace r51core::events {
class TooltipEvent;
}
namespace r51core::ui {
class BaseTooltip;
}

namespace r51core::managers {

// Connects the tooltip requests on the global bus to the functions the game installs, which make,
// place, show, move and hide tooltips. Installed once per process: a soft restart's second
// activation changes nothing, and the reset of a start keeps them.
class TooltipManager : public platform::Singleton<TooltipManager, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    using TooltipFunction = std::function<void(events::TooltipEvent&)>;
    using TooltipMaker = std::function<std::shared_ptr<ui::BaseTooltip>(
        const ui::TooltipContents& contents, const platform::amf::Value& textParams, int width)>;

    // Only when not active: keeps the functions and listens for "Show_Tooltip", "Hide_Tooltip" and,
    // with an update function, "Update_Tooltip_Position".
    void activate(TooltipFunction showTooltipFunc, TooltipFunction hideTooltipFunc,
                  TooltipFunction updateTooltipFunc = nullptr, TooltipMaker tooltipMaker = nullptr);
    // Stops listening; the functions stay kept.
    void deactivate();
    [[nodiscard]] bool isActive() const { return active_; }

    // The installed maker's tooltip, or null without one.
    [[nodiscard]] std::shared_ptr<ui::BaseTooltip>
    getToolTipGivenParams(const ui::TooltipContents& contents = {},
                          const platform::amf::Value& textParams = platform::amf::Value(),
                          int width = 50) const;

    // The anchor for a target: the middle of the edge the arrow points at, plus the offsets.
    [[nodiscard]] static platform::Point getPointByPosition(const platform::Rectangle& baseRect,
                                                            const std::string& arrowPos, double xOffset = 0,
                                                            double yOffset = 0);

    void reset();

private:
    TooltipManager() = default;

    TooltipFunction show_, hide_, update_;
    TooltipMaker maker_;
    platform::ListenerHandle showHandle_, hideHandle_, updateHandle_;
    bool active_ = false;
};

} // namespace r51core::managers
