#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/amf/Value.h"
#include "platform/core/Event.h"
#include "platform/display/Rectangle.h"
#include "r51core/ui/base/tooltips/TooltipContents.h"

namespace r51core::ui {
class BaseTooltip;
}

namespace r51core::events {

// A request on the global bus to show, hide or move a tooltip; the functions the game installs in
// the tooltip manager answer it.
class TooltipEvent : public platform::EventBase<TooltipEvent> {
public:
    static constexpr const char* SHOW_TOOLTIP = "Show_Tooltip";
    static constexpr const char* HIDE_TOOLTIP = "Hide_Tooltip";
    static constexpr const char* UPDATE_TOOLTIP_POSITION = "Update_Tooltip_Position";

    // Text contents go to `str`, any other contents to `columnContents`.
    explicit TooltipEvent(std::string type, const ui::TooltipContents& contents = {},
                          std::optional<platform::Rectangle> baseRect = std::nullopt,
                          std::string arrowPos = "bottom", std::shared_ptr<ui::BaseTooltip> toolTip = nullptr,
                          platform::amf::Value textParams = platform::amf::Value(), int width = 50,
                          int xOffset = 0, int yOffset = 0)
        : EventBase(std::move(type)), baseRect(baseRect), arrowPos(std::move(arrowPos)),
          toolTip(std::move(toolTip)), textParams(std::move(textParams)), width(width), xOffset(xOffset),
          yOffset(yOffset) {
        if (contents.isText())
            str = contents.text();
        else
            columnContents = contents;
    }

    std::optional<std::string> str;
    ui::TooltipContents columnContents;
    std::optional<platform::Rectangle> baseRect;
    std::string arrowPos;
    std::shared_ptr<ui::BaseTooltip> toolTip;
    platform::amf::Value textParams;
    int width;
    int xOffset;
    int yOffset;
};

} // namespace r51core::events
