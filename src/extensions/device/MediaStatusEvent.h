/*
 * Defines an event that reports whether media is available, with one type for real statuses and
 * one for mock ones; unless told otherwise it neither bubbles nor can be cancelled.
 */
#pragma once

#include "platform/core/Event.h"

namespace extensions::device {

class MediaStatusEvent : public platform::EventBase<MediaStatusEvent> {
public:
    static constexpr const char* STATUS_RECEIVED = "MediaStatusEvent.StatusReceived";
    static constexpr const char* MOCK_STATUS_RECEIVED = "MediaStatusEvent.MockStatusReceived";

    MediaStatusEvent(std::string type, bool isAvailable, bool bubbles = false, bool cancelable = false)
        : EventBase(std::move(type), bubbles, cancelable), isAvailable(isAvailable) {}

    bool isAvailable;
};

} // namespace extensions::device
