#include <gtest/gtest.h>

#include "korvex/sprintf.h"
#include "r51core/utils/sprintf.h"

// The framework's entry point gives the service hub's results.
TEST(FrameworkSprintf, SameResultsAsTheServiceHub) {
    const char* formats[] = {"%-50s%-8s|", "%.2f", "%#08x", "50% done", "%5.1f%%"};
    for (const char* f : formats) {
        EXPECT_EQ(r51core::utils::sprintf(f, {"name", 2.675}), korvex::sprintf(f, {"name", 2.675})) << f;
    }
    EXPECT_EQ(r51core::utils::sprintf("%d-%s", 4, "x"), "4-x");
}
