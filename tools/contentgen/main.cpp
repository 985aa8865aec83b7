// vess-contentgen: writes the generated game world that the local game server publishes.

#include <cstdint>
#include <iostream>
#include <string>

#include "src/ContentGenerator.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

int main(int argc, char** argv) {
    std::string out;
    std::uint32_t seed = 1;
    int kingdoms = 2;
    bool benchmarkVideo = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--seed" && i + 1 < argc) {
            try {
                seed = static_cast<std::uint32_t>(std::stoul(argv[++i]));
            } catch (const std::exception&) {
                std::cerr << "vess-contentgen: --seed needs a non-negative number\n";
                return 2;
            }
        } else if (a == "--kingdoms" && i + 1 < argc) {
            try {
                kingdoms = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                kingdoms = -1;
            }
            if (kingdoms < 2) {
                std::cerr << "vess-contentgen: --kingdoms needs a number of at least 2\n";
                return 2;
            }
        } else if (a == "--benchmark-video") {
            benchmarkVideo = true;
        } else {
            std::cerr << "usage: vess-contentgen --out DIR [--seed N] [--kingdoms N] [--benchmark-video]\n";
            return 2;
        }
    }
    if (out.empty()) {
        std::cerr << "usage: vess-contentgen --out DIR [--seed N] [--kingdoms N] [--benchmark-video]\n";
        return 2;
    }
    try {
        contentgen::ContentGenerator generator(seed, kingdoms);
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
