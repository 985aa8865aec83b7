#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/display/DisplayObject.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Rectangle.h"
#include "vess/tutorial/utils/TutorialCommand.h"

// What the highlight end-to-end tests check of a cut, a glow and a tap, the same for every family.
namespace highlighttest {

// The cut's rectangle against the one wanted, to a hundredth of a unit on every side.
inline void expectRect(const platform::Rectangle& got, const platform::Rectangle& want) {
    SCOPED_TRACE("cut (" + std::to_string(got.x) + ", " + std::to_string(got.y) + ", " +
                 std::to_string(got.width) + ", " + std::to_string(got.height) + ") want (" +
                 std::to_string(want.x) + ", " + std::to_string(want.y) + ", " + std::to_string(want.width) +
                 ", " + std::to_string(want.height) + ")");
    EXPECT_NEAR(got.x, want.x, 0.01);
    EXPECT_NEAR(got.y, want.y, 0.01);
    EXPECT_NEAR(got.width, want.width, 0.01);
    EXPECT_NEAR(got.height, want.height, 0.01);
}

// A widget keeps copies of its filters: the tutorial glow is the one yellow glow of 2.2.
inline bool glows(const platform::DisplayObject& widget) {
    const auto filters = widget.filters();
    const auto* glow =
        filters.size() == 1 ? dynamic_cast<const platform::GlowFilter*>(filters.front().get()) : nullptr;
    return glow && glow->color == 0xFFFF00 && glow->strength == 2.2;
}

// The player's tap inside the current cut, through the console's driver.
inline void tapCut() {
    EXPECT_NE(vess::tutorial::utils::TutorialCommand::run({"tap_cut"}).find("tapped"), std::string::npos);
}

} // namespace highlighttest
