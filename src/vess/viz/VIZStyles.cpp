/*
 * Builds the overlay's set of text formats in one go, multiplying each base size by the integer
 * scale, so normal text is 14 at scale 1 and 28 at scale 2.
 */
#include "vess/viz/VIZStyles.h"

#include <cmath>

namespace vess::viz {

namespace {

// Without `align` the format keeps the alignment it was constructed with.
platform::TextFormat style(const char* font, double size, std::uint32_t color, bool bold,
                           const char* align = nullptr) {
    platform::TextFormat f(std::string(font), size, color, bold);
    if (align != nullptr) {
        f.align = align;
    }
    return f;
}

} // namespace

VIZStyles VIZStyles::build(int scale) {
    const double s = scale;
    VIZStyles v;
    v.componentTitle_format = style("Arial", 16 * s, 0x0098FF, true);
    v.normal_text_format = style("Arial", 14 * s, 0xD6D6D6, false);
    v.warning_text_format = style("Arial", 14 * s, 0xFF9900, false);
    v.error_text_format = style("Arial", 14 * s, 0xFF0000, false);
    v.fatalError_text_format = style("Arial", 14 * s, 0xFF0000, true);
    v.highlight_text_format = style("Arial", 14 * s, 0x009900, true);
    v.input_field_text_format = style("Courier", 14 * s, 0xFFFFFF, false);
    // These three belong to the performance bands and must stay distinguishable: green, orange and
    // red, with the lowest also bold. The monitor picks one on each reading.
    v.normalPerformance_text_format = style("Arial", 14 * s, 0x00CC00, false, "left");
    v.midPerformance_text_format = style("Arial", 14 * s, 0xFF9900, false, "left");
    v.lowPerformance_text_format = style("Arial", 14 * s, 0xFF0000, true, "left");
    v.switcherButton_text_format = style("Courier", std::floor(21 * s), 0xFFFFFF, false);
    v.switcherButtonClose_text_format = style("Courier", std::floor(28 * s), 0xFFEEEE, true);
    return v;
}

} // namespace vess::viz
