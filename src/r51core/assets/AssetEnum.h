#pragma once

#include <cstdint>

namespace r51core::assets {

// The base of the two flag sets of a descriptor: one unsigned value and the subset tests.
class AssetEnum {
public:
    constexpr explicit AssetEnum(std::uint32_t value = 0) : value(value) {}

    // True when every bit of `flag` is set; a test against 0 is always true.
    [[nodiscard]] constexpr bool isSet(std::uint32_t flag) const noexcept { return (value & flag) == flag; }
    [[nodiscard]] constexpr bool isSetFrom(const AssetEnum& options) const noexcept {
        return isSet(options.value);
    }

    friend constexpr bool operator==(const AssetEnum& a, const AssetEnum& b) { return a.value == b.value; }

    std::uint32_t value;
};

} // namespace r51core::assets
