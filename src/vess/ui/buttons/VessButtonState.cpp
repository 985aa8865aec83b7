/*
 * Defines four colour matrices and wraps each in a filter made on first request. Each matrix has
 * four rows, for red, green, blue and alpha, and a row holds the factors for the four input
 * channels followed by a constant to add. The accessors return the same shared filter to all
 * callers, so changing one would show wherever it is in use.
 */
#include "vess/ui/buttons/VessButtonState.h"

namespace vess::ui {

// Scales the colours and leaves alpha alone: 200 becomes 140.
const std::array<double, 20> VessButtonState::darkenMatrixArray{0.7, 0,   0,   0, 0, //
                                                                0,   0.7, 0,   0, 0, //
                                                                0,   0,   0.7, 0, 0, //
                                                                0,   0,   0,   1, 0};
// Adds instead of scaling, so black is lifted too, from 0 to 20.
const std::array<double, 20> VessButtonState::lightenMatrixArray{1, 0, 0, 0, 20, //
                                                                 0, 1, 0, 0, 20, //
                                                                 0, 0, 1, 0, 20, //
                                                                 0, 0, 0, 1, 0};
// Three equal rows give a grey. The weights add up to 1, so white stays white, while pure red of
// 255 becomes about 79 in each channel.
const std::array<double, 20> VessButtonState::desaturateMatrixArray{0.3086, 0.6094, 0.082, 0, 0, //
                                                                    0.3086, 0.6094, 0.082, 0, 0, //
                                                                    0.3086, 0.6094, 0.082, 0, 0, //
                                                                    0,      0,      0,     1, 0};
const std::array<double, 20> VessButtonState::disableMatrixArray{0.25, 0,    0,    0, 0, //
                                                                 0,    0.25, 0,    0, 0, //
                                                                 0,    0,    0.25, 0, 0, //
                                                                 0,    0,    0,    1, 0};

// The local static is initialised once, on the first call, even if several threads call together.
// The other accessors work the same way.
const std::shared_ptr<platform::ColorMatrixFilter>& VessButtonState::darkenFilter() {
    static const auto f = std::make_shared<platform::ColorMatrixFilter>(darkenMatrixArray);
    return f;
}
const std::shared_ptr<platform::ColorMatrixFilter>& VessButtonState::lightenFilter() {
    static const auto f = std::make_shared<platform::ColorMatrixFilter>(lightenMatrixArray);
    return f;
}
const std::shared_ptr<platform::ColorMatrixFilter>& VessButtonState::desaturateFilter() {
    static const auto f = std::make_shared<platform::ColorMatrixFilter>(desaturateMatrixArray);
    return f;
}
const std::shared_ptr<platform::ColorMatrixFilter>& VessButtonState::disableDarkenFilter() {
    static const auto f = std::make_shared<platform::ColorMatrixFilter>(disableMatrixArray);
    return f;
}

} // namespace vess::ui
