#pragma once

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "r51core/ui/core/Screen.h"

namespace r51core::ui {

// Announces a completed view switch with the screens it brought in and took out.
class ScreenEvent : public platform::EventBase<ScreenEvent> {
public:
    static constexpr const char* SCREEN_CHANGED = "SCREEN_CHANGED";
    using Screens = std::vector<std::shared_ptr<Screen>>;

    explicit ScreenEvent(std::string type, Screens screensAdded = {}, Screens screensRemoved = {},
                         std::any context = {})
        : EventBase(std::move(type), false, true), screensAdded(std::move(screensAdded)),
          screensRemoved(std::move(screensRemoved)), context(std::move(context)) {}

    // The last screen of the added (or removed) ones that is a T, or null.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> getScreenByClass(bool searchAddedScreens = true) const {
        const auto& list = searchAddedScreens ? screensAdded : screensRemoved;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (auto typed = std::dynamic_pointer_cast<T>(*it)) {
                return typed;
            }
        }
        return nullptr;
    }

    Screens screensAdded;
    Screens screensRemoved;
    std::any context;
};

} // namespace r51core::ui
