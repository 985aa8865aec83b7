/*
 * Keeps the two default colours in one process-wide record, black until a setter changes them, and
 * formats colours as text. Getters and setters all go through defaults(), so the record exists
 * before its first use.
 */
#include "r51core/ui/R51Colors.h"

#include <cstdio>

#include "platform/core/ProcessReset.h"

namespace r51core::ui {

namespace {

struct Defaults {
    std::uint32_t line = R51Colors::BLACK;
    std::uint32_t box = R51Colors::BLACK;
};

Defaults& defaults() {
    static Defaults d;
    // Being static, this registers the reset callback only once, on the first call. The callback
    // assigns into the same record, so references to it stay valid.
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("r51core::ui::R51Colors", [] { d = Defaults(); });
    return d;
}

} // namespace

std::uint32_t R51Colors::defaultLineColor() {
    return defaults().line;
}
std::uint32_t R51Colors::defaultBoxColor() {
    return defaults().box;
}
void R51Colors::setDefaultLineColor(std::uint32_t c) {
    defaults().line = c;
}
void R51Colors::setDefaultBoxColor(std::uint32_t c) {
    defaults().box = c;
}

std::string R51Colors::getColorAsString(std::uint32_t color) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%x", static_cast<unsigned>(color));
    return buf;
}

} // namespace r51core::ui
