#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace vess::ui {
class ITile;
}

namespace vess::events {

// A tile asking its sheet to treat it as chosen. Not bubbling: it is dispatched on the sheet.
class UITileEvent : public platform::EventBase<UITileEvent> {
public:
    static constexpr const char* EVENT_TILE_SELECTED = "EventTileSelected";

    UITileEvent(std::string type, std::shared_ptr<vess::ui::ITile> params)
        : EventBase(std::move(type)), params(std::move(params)) {}

    std::shared_ptr<vess::ui::ITile> params;
};

} // namespace vess::events
