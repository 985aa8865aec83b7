#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "vxk/VXKStatus.h"

namespace vxk {

// The base of the SDK's completion events that carry one status (none when the report had none).
class GenericStatusEvent : public platform::Event {
public:
    explicit GenericStatusEvent(std::string type, std::optional<VXKStatus> status = std::nullopt,
                                bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), status(std::move(status)) {}
    [[nodiscard]] std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<GenericStatusEvent>(*this);
        copy->resetPropagation();
        return copy;
    }

    std::optional<VXKStatus> status;
};

// The completion events' own classes: each clones as itself.
template <class Derived> class GenericStatusEventOf : public GenericStatusEvent {
public:
    using GenericStatusEvent::GenericStatusEvent;
    [[nodiscard]] std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        copy->resetPropagation();
        return copy;
    }
};

} // namespace vxk
