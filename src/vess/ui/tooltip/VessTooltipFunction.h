#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/amf/Value.h"
#include "platform/display/Rectangle.h"
#include "r51core/ui/base/tooltips/TooltipContents.h"

namespace r51core::events {
class TooltipEvent;
}
namespace r51core::ui {
class BaseTooltip;
}

namespace vess::ui {

// The game's answers to the tooltip requests, installed into the tooltip manager at start-up:
// each showing gets a tooltip of its own on the layer for tooltips over popups, and hiding takes
// it off that layer and disposes it.
class VessTooltipFunction {
public:
    // The four functions, installed at once (a second call while active changes nothing).
    static void activate();

    static void onShowTooltip(r51core::events::TooltipEvent& e);
    static void showToolTip(const r51core::ui::TooltipContents& contents = {},
                            const std::optional<platform::Rectangle>& baseRect = std::nullopt,
                            const std::string& arrowPos = "bottom",
                            const platform::amf::Value& textParams = platform::amf::Value::null(),
                            std::shared_ptr<r51core::ui::BaseTooltip> toolTip = nullptr, int xOffset = 0,
                            int yOffset = 0);
    static void onHideTooltip(r51core::events::TooltipEvent& e);
    static void hideTooltip(const std::shared_ptr<r51core::ui::BaseTooltip>& tt);
    static void updateTooltipPosition(r51core::events::TooltipEvent& e);
    // A text tooltip for a non-empty text, a column tooltip for other contents, else null.
    [[nodiscard]] static std::shared_ptr<r51core::ui::BaseTooltip>
    getToolTipGivenParams(const r51core::ui::TooltipContents& contents = {},
                          const platform::amf::Value& textParams = platform::amf::Value::null(),
                          int width = 50);
};

} // namespace vess::ui
