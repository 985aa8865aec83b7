/*
 * Keeps the installed provider in a function-local static and asks it again on each call, so a
 * window follows the current server time.
 */
#include "backend/VO/ServerClock.h"

#include <cmath>
#include <utility>

namespace backend::VO {

namespace {
ServerClock::Provider& provider() {
    static ServerClock::Provider p;
    return p;
}
} // namespace

ServerClock::Provider ServerClock::setProvider(Provider p) {
    return std::exchange(provider(), std::move(p));
}

std::optional<double> ServerClock::serverTime() {
    if (!provider()) {
        return std::nullopt;
    }
    std::optional<double> t = provider()();
    // NaN fails every ordered comparison, so it counts as no time.
    if (t && std::isnan(*t)) {
        return std::nullopt;
    }
    return t;
}

bool ServerClock::isWithin(double startSeconds, double endSeconds) {
    std::optional<double> now = serverTime();
    // For a window of 100 to 200, 100.5 is inside, while 100 and 200 are outside.
    return now && startSeconds < *now && *now < endSeconds;
}

} // namespace backend::VO
