#pragma once

#include "platform/core/Event.h"

namespace r51core::backend {

class NetEvent : public platform::EventBase<NetEvent> {
public:
    // Dispatched on the gateway once the service meta data is in.
    static constexpr const char* META_DATA = "meta_data";

    explicit NetEvent(std::string type) : EventBase(std::move(type), false, false) {}
};

} // namespace r51core::backend
