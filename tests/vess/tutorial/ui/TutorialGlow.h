#pragma once
// Whether a display object carries the tutorial glow as its only filter (filters are read back as
// copies, so the glow is known by its values).
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/GlowFilter.h"
#include "vess/ui/consts/UIFilters.h"

namespace testsupport {

inline bool hasOnlyTutorialGlow(const platform::DisplayObject& object) {
    const auto filters = object.filters();
    if (filters.size() != 1) {
        return false;
    }
    const auto glow = std::dynamic_pointer_cast<platform::GlowFilter>(filters.front());
    const auto& tutorial = *vess::ui::UIFilters::TUTORIAL_FILTER();
    return glow && glow->color == tutorial.color && glow->alpha == tutorial.alpha &&
           glow->strength == tutorial.strength && glow->blurX == tutorial.blurX;
}

} // namespace testsupport
