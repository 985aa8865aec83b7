#pragma once

#include <any>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace r51core::ui {

// The current interaction mode, a string with optional data; every change is announced on the
// global bus. The empty mode is the rest state.
class InteractionManager : public platform::Singleton<InteractionManager>, public platform::EventDispatcher {

public:
    explicit InteractionManager(Token) {}

    // False, with nothing changed, when the mode is already current.
    bool setMode(const std::string& mode, std::any data = {});
    // Back to no mode, announced as a mode change.
    void clearMode();
    // Back to just made, silently.
    void reset();

    [[nodiscard]] const std::string& currentMode() const { return currentMode_; }
    [[nodiscard]] const std::any& interactionData() const { return interactionData_; }

    // The data as the debug line shows it: strings and numbers as text, anything else empty.
    [[nodiscard]] static std::string textOf(const std::any& data);

private:
    std::string currentMode_;
    std::any interactionData_;
};

} // namespace r51core::ui
