#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/PixelImage.h"
#include "support/GoldenPicture.h"

namespace rendertest {

inline std::filesystem::path goldenDir() {
    return std::filesystem::path(VESS_TESTS_DIR) / "platform" / "render" / "golden";
}

// `img` against <dir>/<name>.png, every pixel within the shared tolerance. VESS_UPDATE_GOLDEN=1
// writes the picture again after a deliberate change (look at it before committing it).
inline ::testing::AssertionResult matchesGoldenIn(const std::filesystem::path& dir,
                                                  const platform::render::PixelImage& img,
                                                  const std::string& name) {
    return testsupport::matchesPicture(img, dir / (name + ".png"), 3, 0);
}

// `img` against golden/<name>.png of the renderer's tests.
inline ::testing::AssertionResult matchesGolden(const platform::render::PixelImage& img,
                                                const std::string& name) {
    return matchesGoldenIn(goldenDir(), img, name);
}

} // namespace rendertest
