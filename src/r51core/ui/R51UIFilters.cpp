/*
 * Builds each filter list on the first call of its function and returns that same list from then
 * on. The const covers the list and not the filters it points to, so a change made through a
 * pointer shows for every later user.
 */
#include "r51core/ui/R51UIFilters.h"

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/GlowFilter.h"

namespace r51core::ui {

const R51UIFilters::FilterList& R51UIFilters::CLEAR() {
    static const FilterList list;
    return list;
}

const R51UIFilters::FilterList& R51UIFilters::GHOSTED() {
    // The three colour rows are equal, which makes the result grey. Opaque black becomes 0.3 * 255
    // = 76.5 and not 0, because alpha is added in; the last row leaves alpha unchanged.
    static const FilterList list{
        std::make_shared<platform::ColorMatrixFilter>(std::array<double, 20>{0.3, 0.3, 0.3, 0.3, 0, //
                                                                             0.3, 0.3, 0.3, 0.3, 0, //
                                                                             0.3, 0.3, 0.3, 0.3, 0, //
                                                                             0,   0,   0,   1,   0})};
    return list;
}

const R51UIFilters::FilterList& R51UIFilters::GLOW() {
    static const FilterList list{std::make_shared<platform::GlowFilter>(0xFFFFFF, 1, 15, 15, 1, 3, true)};
    return list;
}

const R51UIFilters::FilterList& R51UIFilters::OUTLINE() {
    static const FilterList list{std::make_shared<platform::GlowFilter>(0x000000, 1, 3, 3, 4, 1)};
    return list;
}

} // namespace r51core::ui
