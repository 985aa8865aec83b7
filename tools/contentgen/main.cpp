// vess-contentgen: writes the generated game world that the local game server publishes.

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "src/ContentGenerator.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace {

// "YYYY-MM-DD" as days since 1970-01-01; none for any other text.
std::optional<std::int64_t> daysOf(const std::string& text) {
    // The trailing %c catches text after the date: a plain date converts three fields, while one
    // more character makes it four and is refused.
    int y = 0, m = 0, d = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || y < 1970 || m < 1 || m > 12 ||
        d < 1 || d > 31)
        return std::nullopt;
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end, where it shifts no other month.
    const std::int64_t yy = y - (m <= 2 ? 1 : 0);
    const std::int64_t era = yy / 400;
    const auto yoe = static_cast<unsigned>(yy - era * 400);
    // Days since 1 March: 1 March gives 0, and 1 January (month index 10) gives (1530 + 2) / 5 + 1
    // - 1 = 306.
    const unsigned doy =
        (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 is the day number of 1970-01-01. That date has era 4,
    // yoe 369, doy 306 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

} // namespace

int main(int argc, char** argv) {
    std::string out;
    std::uint32_t seed = 1;
    int kingdoms = 2;
    bool benchmarkVideo = false;
    std::optional<std::int64_t> today;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--seed" && i + 1 < argc) {
            try {
                // std::stoul throws both for text that does not start with a number and for a
                // value out of its range; either way the run ends with status 2.
                seed = static_cast<std::uint32_t>(std::stoul(argv[++i]));
            } catch (const std::exception&) {
                std::cerr << "vess-contentgen: --seed needs a non-negative number\n";
                return 2;
            }
        } else if (a == "--kingdoms" && i + 1 < argc) {
            try {
                kingdoms = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                // Unreadable text becomes -1 so that it fails the same test, with the same
                // message, as a number that is too small.
                kingdoms = -1;
            }
            if (kingdoms < 2) {
                std::cerr << "vess-contentgen: --kingdoms needs a number of at least 2\n";
                return 2;
            }
        } else if (a == "--today" && i + 1 < argc) {
            // Without --today the optional stays empty and is passed to the generator that way.
            today = daysOf(argv[++i]);
            if (!today) {
                std::cerr << "vess-contentgen: --today needs a date YYYY-MM-DD\n";
                return 2;
            }
        } else if (a == "--benchmark-video") {
            benchmarkVideo = true;
        } else {
            // A known option whose value is missing also ends here, because its i + 1 < argc test
            // fails.
            std::cerr << "usage: vess-contentgen --out DIR [--seed N] [--kingdoms N] [--today YYYY-MM-DD] "
                         "[--benchmark-video]\n";
            return 2;
        }
    }
    if (out.empty()) {
        std::cerr << "usage: vess-contentgen --out DIR [--seed N] [--kingdoms N] [--today YYYY-MM-DD] "
                     "[--benchmark-video]\n";
        return 2;
    }
    try {
        contentgen::ContentGenerator generator(seed, kingdoms, today);
        // The asset files and the video flag are handed over before write, which is the last call
        // on the generator.
        generator.setAssetFiles(
            contentgen::assetFilesOf(vess::datatypes::VessAssetDescriptorEnum::contentManifest()));
        generator.setBenchmarkVideo(benchmarkVideo);
        generator.write(out);
    } catch (const std::exception& e) {
        std::cerr << "vess-contentgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
