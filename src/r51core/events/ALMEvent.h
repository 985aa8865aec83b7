#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace r51core::events {

// The assets loader manager's event; a group's failure callback receives one of type "error"
// with the failed asset ids.
class ALMEvent : public platform::EventBase<ALMEvent> {
public:
    static constexpr const char* ERROR = "error";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* STORAGE_LOW = "alm_storage_low";

    ALMEvent(std::string type, std::shared_ptr<const platform::Event> originalEvent = nullptr,
             std::vector<std::string> erroredItems = {})
        : EventBase(std::move(type), false, true), erroredItems(std::move(erroredItems)),
          errorItemCount(static_cast<int>(this->erroredItems.size())),
          originalEvent(std::move(originalEvent)) {}

    std::vector<std::string> erroredItems;
    int errorItemCount = 0;
    std::shared_ptr<const platform::Event> originalEvent;
};

} // namespace r51core::events
