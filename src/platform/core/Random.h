#pragma once

#include <cstdint>
#include <random>

#include "platform/core/Singleton.h"

namespace platform {

// The runtime's random source (Math.random), seedable so that tests repeat.
class Random : public platform::Singleton<Random, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    void seed(std::uint64_t seed) { engine_.seed(seed); }
    // A number in [0, 1).
    [[nodiscard]] double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    // An integer in [lo, hi].
    [[nodiscard]] std::int64_t nextInt(std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine_);
    }
    [[nodiscard]] std::mt19937_64& engine() { return engine_; }
    // A fresh unpredictable seed, as a new process has.
    void reset() { engine_.seed(std::random_device{}()); }

private:
    Random() : engine_(std::random_device{}()) {}
    std::mt19937_64 engine_;
};

} // namespace platform
