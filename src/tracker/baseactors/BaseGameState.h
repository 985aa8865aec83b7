#pragma once

#include <string>

namespace tracker::baseactors {

// The screen the performance samples name as their mode.
class BaseGameState {
public:
    static BaseGameState& getInstance(const std::string& screen);

    std::string screen;
};

} // namespace tracker::baseactors
