#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace testsupport {

// A sine tone as a 16-bit mono PCM WAV file at 22050 Hz.
inline std::vector<std::uint8_t> toneWav(double frequencyHz, int durationMs) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(durationMs) * rate / 1000;
    std::vector<std::uint8_t> b;
    b.reserve(44 + samples * 2);
    auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
        }
    };
    auto tag = [&b](const char* t) {
        for (int i = 0; i < 4; ++i) {
            b.push_back(static_cast<std::uint8_t>(t[i]));
        }
    };
    tag("RIFF");
    put(36 + samples * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);        // PCM
    put(1, 2);        // mono
    put(rate, 4);     // sample rate
    put(rate * 2, 4); // byte rate
    put(2, 2);        // block align
    put(16, 2);       // bits per sample
    tag("data");
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double v = 16000 * std::sin(2 * std::numbers::pi * frequencyHz * i / rate);
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v))), 2);
    }
    return b;
}

} // namespace testsupport
