#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Trackable.h"

namespace platform {
class Event;
class TextField;
} // namespace platform

namespace r51core::ui {

// The placeholder and the Enter key of an input field. The controller listens weakly: it is kept
// by whoever owns the field (the input field holds its own).
class DefaultInputController : public platform::Trackable {
public:
    static constexpr const char* NO_DEFAULT = "no_default";
    // The runtime's focus event types.
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    // The field must outlive the controller's listening (it holds the registrations).
    DefaultInputController(std::shared_ptr<platform::TextField> tf, std::string defaultStr = NO_DEFAULT,
                           std::function<void()> enterClickedFunc = nullptr);
    ~DefaultInputController() override;

    std::string defaultStr;

    void onFocusIn(platform::Event& e);
    void onFocusOut(platform::Event& e);
    void onKeyDown(platform::Event& e);

private:
    [[nodiscard]] bool hasPlaceholder() const { return defaultStr != NO_DEFAULT; }

    std::weak_ptr<platform::TextField> tf_;
    std::function<void()> enterClickedFunc_;
};

} // namespace r51core::ui
