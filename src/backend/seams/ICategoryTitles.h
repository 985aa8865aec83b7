#pragma once

#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace backend::seams {

// The workshop's category title bar: a bar with a centred label.
class ICategoryTitles {
public:
    virtual ~ICategoryTitles() = default;
    // Never null.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject>
    makeCategoryTitle(const std::string& label) = 0;
};

} // namespace backend::seams
