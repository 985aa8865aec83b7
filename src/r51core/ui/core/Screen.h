#pragma once

#include <functional>

namespace r51core::ui {

class View;

// A part of the application that a view switch brings in or takes out. A screen answers each
// pre-switch call exactly once, at once or later, by calling the callback with itself.
class Screen {
public:
    using SwitchCallback = std::function<void(Screen&)>;

    virtual ~Screen() = default;
    virtual void hide() = 0;
    virtual void show() = 0;
    virtual void preSwitchTo(SwitchCallback callback) = 0;
    virtual void postSwitchTo() = 0;
    virtual void preSwitchFrom(SwitchCallback callback) = 0;
    virtual void postSwitchFrom() = 0;
    virtual void refresh() = 0;
    virtual void dispose() = 0;
    virtual void handleMouseWheel(double delta) = 0;
    virtual void setTouchable(bool value) = 0;
    // Set by the view that lists the screen; not owned.
    virtual void setOwnerView(View* view) = 0;
    [[nodiscard]] virtual View* ownerView() const = 0;
};

} // namespace r51core::ui
