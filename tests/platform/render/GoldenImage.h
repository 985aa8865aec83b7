#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/PixelImage.h"
#include "support/PixelCompare.h"

namespace rendertest {

inline std::filesystem::path goldenDir() {
    return std::filesystem::path(VESS_TESTS_DIR) / "platform" / "render" / "golden";
}

// `img` against <dir>/<name>.png, every pixel within the shared tolerance. VESS_UPDATE_GOLDEN=1
// writes the picture again after a deliberate change (look at it before committing it).
inline ::testing::AssertionResult matchesGoldenIn(const std::filesystem::path& dir,
                                                  const platform::render::PixelImage& img,
                                                  const std::string& name) {
    auto path = dir / (name + ".png");
    if (std::getenv("VESS_UPDATE_GOLDEN") != nullptr) {
        std::filesystem::create_directories(dir);
        std::string error;
        if (!img.savePng(path.string(), &error)) {
            return ::testing::AssertionFailure() << "cannot write " << path << ": " << error;
        }
    }
    std::string error;
    auto golden = platform::render::PixelImage::loadPng(path.string(), &error);
    if (golden.width != img.width || golden.height != img.height) {
        return ::testing::AssertionFailure()
               << path << " is " << golden.width << "x" << golden.height << ", the picture " << img.width
               << "x" << img.height << " " << error;
    }
    int off = 0;
    ::testing::AssertionResult first = ::testing::AssertionSuccess();
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            auto r = testsupport::pixelNear(img, x, y, golden.at(x, y));
            if (!r) {
                if (off == 0) {
                    first = r;
                }
                ++off;
            }
        }
    }
    if (off > 0) {
        return ::testing::AssertionFailure()
               << name << ": " << off << " pixels differ, first " << first.message();
    }
    return ::testing::AssertionSuccess();
}

// `img` against golden/<name>.png of the renderer's tests.
inline ::testing::AssertionResult matchesGolden(const platform::render::PixelImage& img,
                                                const std::string& name) {
    return matchesGoldenIn(goldenDir(), img, name);
}

} // namespace rendertest
