#pragma once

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

protected:
    InteractiveObject() = default;

private:
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool tabEnabled_ = false;
};

} // namespace platform
