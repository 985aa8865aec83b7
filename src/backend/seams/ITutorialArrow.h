#pragma once

#include <memory>

namespace platform {
class DisplayObject;
}

namespace backend::seams {

// The tutorial's pointing arrow, as other screens borrow it to point at a control.
class ITutorialArrow {
public:
    virtual ~ITutorialArrow() = default;
    // A new arrow, pointing up before it is turned; never null.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject> makeArrow() = 0;
};

} // namespace backend::seams
