/*
 * Builds one set of display filters on the first request and hands out references into it, so
 * callers share the same filter objects and a change made to one shows wherever it is used. A
 * returned reference lives only as long as the current set: a process reset destroys the set, and
 * the next request builds another.
 */
#include "vess/ui/consts/UIFilters.h"

#include <optional>

#include "platform/core/ProcessReset.h"
#include "r51core/managers/DeviceConfigManager.h"

namespace vess::ui {

namespace {

struct Table {
    std::shared_ptr<platform::GlowFilter> gold;
    UIFilters::FilterList blueGlow;
    std::shared_ptr<platform::BlurFilter> blur;
    std::shared_ptr<platform::ColorMatrixFilter> darken;
};

// Made on first use, with the content scale of that moment; a process reset makes it again then.
const Table& table() {
    // An optional, so the reset callback can empty it; the callback is registered once, before the
    // set is first built.
    static std::optional<Table> t;
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("vess::ui::UIFilters", [] { t.reset(); });
    if (!t) {
        double s = r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
        // At a scale of 2 the gold glow and the blur get a size of 32, while the blue glow stays
        // at 15.
        t = Table{std::make_shared<platform::GlowFilter>(0xFFFF00, 0.8, 16 * s, 16 * s, 2.2, 3),
                  {std::make_shared<platform::GlowFilter>(0x0000FF, 1, 15, 15, 5, 3, true)},
                  std::make_shared<platform::BlurFilter>(16 * s, 16 * s, 1),
                  std::make_shared<platform::ColorMatrixFilter>(UIFilters::darkenMatrixArray)};
    }
    return *t;
}

} // namespace

// Each row makes one output channel from red, green, blue, alpha and a constant: a red of 200
// comes out as 100.
const std::array<double, 20> UIFilters::darkenMatrixArray{0.5, 0,   0,   0, 0, //
                                                          0,   0.5, 0,   0, 0, //
                                                          0,   0,   0.5, 0, 0, //
                                                          0,   0,   0,   1, 0};

const std::shared_ptr<platform::GlowFilter>& UIFilters::GLOW_LIGHT_GOLD() {
    return table().gold;
}
const UIFilters::FilterList& UIFilters::BLUE_GLOW() {
    return table().blueGlow;
}
const std::shared_ptr<platform::BlurFilter>& UIFilters::BLUR_FILTER() {
    return table().blur;
}
const std::shared_ptr<platform::ColorMatrixFilter>& UIFilters::darkenFilter() {
    return table().darken;
}

} // namespace vess::ui
