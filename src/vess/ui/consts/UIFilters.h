#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/GlowFilter.h"

namespace vess::ui {

// The game's shared filters, made once on first use. The gold glow and the blur follow the
// content scale read at that moment; the inner glows keep fixed sizes.
class UIFilters {
public:
    using FilterList = std::vector<std::shared_ptr<platform::BitmapFilter>>;

    [[nodiscard]] static const std::shared_ptr<platform::GlowFilter>& GLOW_LIGHT_GOLD();
    // The game's highlight glow: the very same filter as GLOW_LIGHT_GOLD.
    [[nodiscard]] static const std::shared_ptr<platform::GlowFilter>& TUTORIAL_FILTER() {
        return GLOW_LIGHT_GOLD();
    }
    [[nodiscard]] static const FilterList& BLUE_GLOW();
    [[nodiscard]] static const std::shared_ptr<platform::BlurFilter>& BLUR_FILTER();
    // Colours halved, alpha kept.
    static const std::array<double, 20> darkenMatrixArray;
    [[nodiscard]] static const std::shared_ptr<platform::ColorMatrixFilter>& darkenFilter();
};

} // namespace vess::ui
