/*
 * Builds a whole WAV file in memory, a 44-byte header and then the samples, with put16(), put32()
 * and putTag() appending the fields in file order.
 */
#include "ToneWav.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace contentgen {

namespace {

// WAV numbers are little-endian, so the low byte goes first.
void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void putTag(std::vector<std::uint8_t>& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

} // namespace

std::vector<std::uint8_t> toneWav(double frequencyHz, int durationMs) {
    constexpr std::uint32_t RATE = 22050;
    constexpr double AMPLITUDE = 0.5 * 32767;
    // Durations below 1 ms count as 1 ms, which gives 22 samples; 250 ms gives 5512, rounded down.
    const auto samples = static_cast<std::uint32_t>(std::max(1, durationMs) * RATE / 1000);
    const double ramp = RATE * 0.005;
    std::vector<std::uint8_t> b;
    b.reserve(44 + samples * 2);
    putTag(b, "RIFF");
    put32(b, 36 + samples * 2);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);       // chunk size
    put16(b, 1);        // PCM
    put16(b, 1);        // mono
    put32(b, RATE);     // sample rate
    put32(b, RATE * 2); // byte rate
    put16(b, 2);        // block align
    put16(b, 16);       // bits per sample
    putTag(b, "data");
    put32(b, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // Rises over the first 110 samples or so and falls over the last, so the tone starts and
        // ends at exactly 0.
        const double envelope = std::min({1.0, i / ramp, (samples - 1 - i) / ramp});
        const double v = AMPLITUDE * envelope * std::sin(2 * std::numbers::pi * frequencyHz * i / RATE);
        put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v))));
    }
    return b;
}

double toneFrequency(std::size_t index) {
    // 24 steps double the pitch: index 24 gives 440 Hz.
    return 220.0 * std::pow(2.0, static_cast<double>(index) / 24.0);
}

} // namespace contentgen
