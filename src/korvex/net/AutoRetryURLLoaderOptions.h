#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/net/HttpRequest.h"

namespace korvex::net {

// The settings of an AutoRetryURLLoader.
class AutoRetryURLLoaderOptions {
public:
    // Called once per attempt, so every attempt sends a newly built request; none means failure.
    using RequestFactory = std::function<std::optional<platform::net::HttpRequest>()>;

    explicit AutoRetryURLLoaderOptions(RequestFactory urlRequestFactory, std::string dataFormat = "text");

    std::int32_t maxAttempts = 5;
    std::int32_t timeoutMSBase = 1000;
    RequestFactory urlRequestFactory;
    std::string dataFormat; // "text", "binary" or "variables"
    // The delay before the attempt after `attempt`; by default getRandomizedExponentialTimeout.
    std::function<double(std::uint32_t attempt)> calculateTimeout;

    // From 2^n x base up to one below 2^(n+1) x base (n = attempt, 0 counting as 1).
    [[nodiscard]] double getRandomizedExponentialTimeout(std::uint32_t attempt) const;
};

} // namespace korvex::net
