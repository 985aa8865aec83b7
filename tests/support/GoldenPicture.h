#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/PixelImage.h"
#include "support/PixelCompare.h"

namespace testsupport {

// `shot` against the picture at `path`: each channel within `tolerance`, and at most `allowedOff`
// pixels beyond it (GL drivers and font builds differ in the last bits and in glyph edges).
// VESS_UPDATE_GOLDEN=1 writes the picture first, after a deliberate change; look at it before
// committing it.
inline ::testing::AssertionResult matchesPicture(const platform::render::PixelImage& shot,
                                                 const std::filesystem::path& path, int tolerance,
                                                 int allowedOff) {
    std::string error;
    if (std::getenv("VESS_UPDATE_GOLDEN") != nullptr) {
        std::filesystem::create_directories(path.parent_path());
        if (!shot.savePng(path.string(), &error)) {
            return ::testing::AssertionFailure() << "cannot write " << path << ": " << error;
        }
    }
    const auto expected = platform::render::PixelImage::loadPng(path.string(), &error);
    if (expected.width != shot.width || expected.height != shot.height) {
        return ::testing::AssertionFailure()
               << path << " is " << expected.width << "x" << expected.height << ", the picture " << shot.width
               << "x" << shot.height << " " << error;
    }
    int off = 0;
    ::testing::AssertionResult first = ::testing::AssertionSuccess();
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            auto near = pixelNear(shot, x, y, expected.at(x, y), tolerance);
            if (!near && off++ == 0) {
                first = near;
            }
        }
    }
    if (off > allowedOff) {
        return ::testing::AssertionFailure() << off << " pixels differ from " << path << " (at most "
                                             << allowedOff << " may), first " << first.message();
    }
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
