#pragma once

#include <memory>
#include <vector>

#include "platform/display/BitmapFilter.h"

namespace r51core::ui {

// The framework's shared filter lists, made once; display objects keep copies of what they are
// given, so sharing them is safe.
class R51UIFilters {
public:
    using FilterList = std::vector<std::shared_ptr<platform::BitmapFilter>>;
    // No filters: an enabled, unselected button.
    [[nodiscard]] static const FilterList& CLEAR();
    // The greyed look of a disabled button. Each colour row takes 0.3 of the alpha as well.
    [[nodiscard]] static const FilterList& GHOSTED();
    // The default look of a selected button: an inner white glow.
    [[nodiscard]] static const FilterList& GLOW();
    // The outline of a framework text field.
    [[nodiscard]] static const FilterList& OUTLINE();
};

} // namespace r51core::ui
