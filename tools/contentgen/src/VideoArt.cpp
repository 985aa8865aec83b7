/*
 * Supplies the data, the art and the files of the story videos. The subtitle rows and the template
 * band are plain descriptions built on request, while writeStoryVideos encodes the specs of
 * storyVideos() and puts the results on disk through writeBytes. Encoded bytes and story entries
 * are matched by index, so both must keep one order.
 */
#include "VideoArt.h"

#include <fstream>
#include <stdexcept>

#include "VideoFiles.h"

namespace contentgen {

namespace fs = std::filesystem;

const std::vector<SubtitleLine>& storySubtitleLines() {
    static const std::vector<SubtitleLine> lines = {
        {"subtitles_k1_qel_mid_2", 5, "k1_qel_mid", "The second line, from five seconds."},
        {"subtitles_k1_qel_mid_1", 3.5, "k1_qel_mid", "The first line, from three and a half seconds."},
        {"subtitles_k1_qel_mid_case", 1, "K1_qel_mid", "Never shown: its video id differs in case."},
        {"subtitles_k1_qel_end_2", 2.5, "k1_qel_end", "The downloaded video's second line."},
        {"subtitles_k1_qel_end_1", 1, "k1_qel_end", "The downloaded video's first line."},
    };
    return lines;
}

std::optional<ClipSymbolSpec> videoArtSymbol(const std::string& name) {
    if (name != "SubtitleTemplate") {
        return std::nullopt;
    }
    ClipSymbolSpec spec(name);
    spec.width = 700;
    spec.height = 60;
    spec.plain = true;
    spec.fill = 0x80000000;
    // The box is centred in the band: 10 + 680 + 10 = 700 across and 8 + 44 + 8 = 60 down.
    spec.boxes.push_back(textBox("textField", 10, 8, 680, 44, "", 22, 0xFFFFFF));
    return spec;
}

namespace {

// A failed open leaves the stream in its fail state, so the one test after the write reports that
// case too.
void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

void writeStoryVideos(const fs::path& out, bool benchmarkVideo) {
    // The same settings give the same bytes, so a process that writes many worlds encodes them once.
    static const std::vector<std::vector<std::uint8_t>> encoded = [] {
        std::vector<std::vector<std::uint8_t>> all;
        for (const auto& video : storyVideos()) {
            // Not const, so that an intact video can be moved into the list; a corrupt one is
            // replaced by its shortened copy.
            auto bytes = encodeVideo(video.spec);
            all.push_back(video.corrupt ? corruptVideo(bytes) : std::move(bytes));
        }
        return all;
    }();
    for (std::size_t i = 0; i < storyVideos().size(); ++i) {
        writeBytes(out / storyVideos()[i].file, encoded[i]);
    }
    if (benchmarkVideo) {
        // Outside the static list, so it is encoded again at each call that asks for it.
        writeBytes(out / "catalog/assets/videos/benchmark_720p.mp4", encodeVideo(benchmarkVideoSpec()));
    }
}

} // namespace contentgen
