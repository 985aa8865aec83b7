#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace extensions::device {

// The desktop's device user id: 16 bytes from the memory in use, the time since the start and a
// random number, each mixed with the wall clock; a new id at every update.
class StubUuid {
public:
    StubUuid() { update(); }

    StubUuid& update();
    // 36 characters, upper-case hex in groups 8-4-4-4-12.
    [[nodiscard]] std::string toString();
    void bytes(std::array<std::uint8_t, 16>& target) const { target = bytes_; }

private:
    std::array<std::uint8_t, 16> bytes_{};
    std::optional<std::string> text_;
};

} // namespace extensions::device
