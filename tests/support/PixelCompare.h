/*
 * Turns the shared pixel comparison into a googletest assertion result, so that a failing check
 * reports which pixel differs and how.
 */
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "gallerysupport/PixelTolerance.h"
#include "platform/render/PixelImage.h"

namespace testsupport {

using gallerysupport::hex;

// Per channel within `tolerance`: GL implementations differ in the last bits.
inline ::testing::AssertionResult pixelNear(const platform::render::PixelImage& img, int x, int y,
                                            std::uint32_t expected, int tolerance = 3) {
    // The comparison answers with a description of the mismatch; an empty text means the pixel
    // matches.
    const std::string mismatch = gallerysupport::pixelMismatch(img, x, y, expected, tolerance);
    if (!mismatch.empty()) {
        return ::testing::AssertionFailure() << mismatch;
    }
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
