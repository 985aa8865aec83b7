/*
 * Keeps one process-wide record whose screen is overwritten by each call.
 */
#include "tracker/baseactors/BaseGameState.h"

namespace tracker::baseactors {

BaseGameState& BaseGameState::getInstance(const std::string& screen) {
    static BaseGameState shared;
    shared.screen = screen;
    return shared;
}

} // namespace tracker::baseactors
