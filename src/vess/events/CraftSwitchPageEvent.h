#pragma once

#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace vess::events {

// A workshop page became the popup's active page (CRAFT_SUBVIEW_ACTIVATED, on the global bus; the
// tutorial's steps wait for it). CRAFT_SWITCH_VIEW is declared for the page switches and posted by
// no workshop code.
class CraftSwitchPageEvent : public platform::EventBase<CraftSwitchPageEvent> {
public:
    static constexpr const char* CRAFT_SWITCH_VIEW = "craft_switch_view";
    static constexpr const char* CRAFT_SUBVIEW_ACTIVATED = "CRAFT_SUBVIEW_ACTIVATED";
    // The page an event made without one names.
    static constexpr const char* DEFAULT_VIEW_TYPE = "craft_kingdom_page_view";

    explicit CraftSwitchPageEvent(std::string type = CRAFT_SWITCH_VIEW, std::string craftViewType_ = {},
                                  std::string craftType_ = {})
        : EventBase(std::move(type)),
          craftViewType(craftViewType_.empty() ? std::string(DEFAULT_VIEW_TYPE) : std::move(craftViewType_)),
          craftType(std::move(craftType_)) {}

    std::string craftViewType;
    std::string craftType;
};

} // namespace vess::events
