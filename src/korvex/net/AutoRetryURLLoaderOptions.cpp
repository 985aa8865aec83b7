/*
 * Supplies the default retry delay, which doubles its range with each attempt and picks a random
 * point in it.
 */
#include "korvex/net/AutoRetryURLLoaderOptions.h"

#include <cmath>

#include "platform/core/Random.h"

namespace korvex::net {

AutoRetryURLLoaderOptions::AutoRetryURLLoaderOptions(RequestFactory factory, std::string format)
    : urlRequestFactory(std::move(factory)), dataFormat(std::move(format)) {
    calculateTimeout = [this](std::uint32_t attempt) { return getRandomizedExponentialTimeout(attempt); };
}

double AutoRetryURLLoaderOptions::getRandomizedExponentialTimeout(std::uint32_t attempt) const {
    std::uint32_t n = attempt == 0 ? 1 : attempt;
    double lower = std::ldexp(1.0, static_cast<int>(n)) * timeoutMSBase;
    double upper = std::ldexp(1.0, static_cast<int>(n) + 1) * timeoutMSBase;
    // With base 1000 and attempt 3 the range runs from 8000 to 16000; a draw of 0.5 adds 4000,
    // giving 12000 milliseconds. The cast below drops any fraction.
    double fraction = platform::Random::instance().next() * (upper - lower);
    return lower + static_cast<double>(static_cast<std::uint32_t>(fraction));
}

} // namespace korvex::net
