#pragma once

#include <string>
#include <string_view>

namespace vess::util::common {

// How static-data texts become numbers and back, the way the game's data expects: spaces around a
// number are ignored, the empty text is 0 and anything else that is no number is not-a-number; a
// number is written as the shortest decimal text that reads back as the same number.
class NotationNumber {
public:
    [[nodiscard]] static double read(std::string_view text);
    [[nodiscard]] static std::string text(double value);
    // Cut toward zero into a 32-bit signed integer, wrapping as the runtime's int() does; 0 for
    // not-a-number and the infinities.
    [[nodiscard]] static int toInt(double value) noexcept;
};

} // namespace vess::util::common
