#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace vess::datatypes::hog {

// What the object list keeps of one special object while its tile comes and goes: the tile state,
// the whole seconds still to run (-1 without a limit, 0 once found), the limit as first given and
// the timer background's width at the last pause.
struct LSDSceneState {
    std::string state;
    std::int32_t interval = 0;
    std::int32_t interval_ini = 0;
    double width = 0.0;

    LSDSceneState(std::string state_, std::int32_t interval_)
        : state(std::move(state_)), interval(interval_), interval_ini(interval_) {}
};

} // namespace vess::datatypes::hog
