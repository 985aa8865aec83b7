#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace platform {

// A display object that pointer input can target.
class InteractiveObject : public DisplayObject {
public:
    // false: pointer input passes through this object's own drawing to what lies below (its
    // children can still be targets).
    [[nodiscard]] bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // Two clicks in quick succession give "doubleClick" in place of the second "click".
    [[nodiscard]] bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool v) { doubleClickEnabled_ = v; }
    [[nodiscard]] bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool v) { tabEnabled_ = v; }
    // The default action of a key that reached this object as the stage's focus and was not
    // prevented (an input text field types it); nothing by default.
    virtual void keyDefaultAction(bool down, std::uint32_t keyCode, std::uint32_t charCode) {
        static_cast<void>(down);
        static_cast<void>(keyCode);
        static_cast<void>(charCode);
    }

protected:
    InteractiveObject() = default;

private:
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool tabEnabled_ = false;
};

} // namespace platform
