#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace contentgen {

// A short sine tone as a 16-bit mono PCM WAV file at 22050 Hz, faded in and out over 5 ms so that it
// does not click. The client finds a sound by its content, so the file keeps its catalogue name
// (".mp3") whatever it holds.
[[nodiscard]] std::vector<std::uint8_t> toneWav(double frequencyHz, int durationMs = 250);

// The pitch of the n-th sound file: a rising scale of quarter tones from 220 Hz, so that every
// sound of the game sounds, and records, apart from the others.
[[nodiscard]] double toneFrequency(std::size_t index);

} // namespace contentgen
