#pragma once

#include <array>
#include <memory>

#include "platform/display/ColorMatrixFilter.h"

namespace vess::ui {

// The names of the button effects and disable styles, and the colour matrices with their filters,
// made once and shared by every button (and by features that dim their own objects).
class VessButtonState {
public:
    static constexpr const char* NONE = "none";
    static constexpr const char* LIGHTEN = "lighten";
    static constexpr const char* DARKEN = "darken";
    static constexpr const char* LIGHTEN_SCALEUP = "lighten_scaleup";
    static constexpr const char* DISABLE_NORMAL = "disable_touch";
    static constexpr const char* DESATURATE = "desaturate";
    static constexpr const char* DISABLE_DESATURATE = "disable_desaturate";
    static constexpr const char* DISABLE_DARKEN = "disable_darken";
    static constexpr const char* DISABLE_VISIBILITY = "disable_visibility";
    static constexpr const char* HIDE = "hide";

    static const std::array<double, 20> darkenMatrixArray;
    static const std::array<double, 20> lightenMatrixArray;
    static const std::array<double, 20> desaturateMatrixArray;
    static const std::array<double, 20> disableMatrixArray;

    [[nodiscard]] static const std::shared_ptr<platform::ColorMatrixFilter>& darkenFilter();
    [[nodiscard]] static const std::shared_ptr<platform::ColorMatrixFilter>& lightenFilter();
    [[nodiscard]] static const std::shared_ptr<platform::ColorMatrixFilter>& desaturateFilter();
    // A quarter of the brightness.
    [[nodiscard]] static const std::shared_ptr<platform::ColorMatrixFilter>& disableDarkenFilter();
};

} // namespace vess::ui
