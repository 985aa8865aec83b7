/*
 * Gives a priority by which holders can be ordered.
 */
#pragma once

#include <cstdint>

namespace r51core::gameloop {

class IPrioritized {
public:
    virtual ~IPrioritized() = default;
    [[nodiscard]] virtual std::int32_t priority() const = 0;
};

} // namespace r51core::gameloop
