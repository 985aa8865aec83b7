#pragma once
// What the story videos need beside their files: the subtitle lines of the static data (with their
// English texts) and the subtitle template of the video components library.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ClipLibraryWriter.h"

namespace contentgen {

struct SubtitleLine {
    std::string key; // in the text group "subtitles"
    double start;    // seconds
    std::string videoId;
    std::string text;
};

// Out of order on purpose, and one line whose video id differs from a real one only in case (it
// belongs to no video).
[[nodiscard]] const std::vector<SubtitleLine>& storySubtitleLines();

// "SubtitleTemplate": a wide dark band with the "textField" the player turns into its subtitle.
[[nodiscard]] std::optional<ClipSymbolSpec> videoArtSymbol(const std::string& name);

// The story videos below `out` (packaged ones also below app/), and the benchmark video when asked.
void writeStoryVideos(const std::filesystem::path& out, bool benchmarkVideo);

} // namespace contentgen
