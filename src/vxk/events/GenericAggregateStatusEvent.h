/*
 * Gives completion events a shared aggregate status and a clone of their own concrete type, so
 * that a copy made through the platform's base pointer keeps the derived fields. A clone points at
 * the same status object as its source, because copying the event copies only the pointer.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "vxk/VXKAggregateStatus.h"

namespace vxk {

// The base of the SDK's completion events that carry a per-network status.
class GenericAggregateStatusEvent : public platform::Event {
public:
    GenericAggregateStatusEvent(std::string type, std::shared_ptr<VXKAggregateStatus> status,
                                bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), status(std::move(status)) {}
    [[nodiscard]] std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<GenericAggregateStatusEvent>(*this);
        copy->resetPropagation();
        return copy;
    }

    std::shared_ptr<VXKAggregateStatus> status;
};

// Derived must be the very class that inherits from this one, or the static_cast in clone is
// undefined behaviour.
template <class Derived> class GenericAggregateStatusEventOf : public GenericAggregateStatusEvent {
public:
    using GenericAggregateStatusEvent::GenericAggregateStatusEvent;
    [[nodiscard]] std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        copy->resetPropagation();
        return copy;
    }
};

} // namespace vxk
