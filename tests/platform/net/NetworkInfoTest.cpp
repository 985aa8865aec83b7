// NetworkInfo on this machine.
#include "platform/net/NetworkInfo.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace platform::net;

namespace {

TEST(NetworkInfoTest, ListsTheLoopbackInterfaceAsActiveWithItsAddress) {
    auto list = NetworkInfo::systemInterfaces();
    // Reads the real interfaces of the machine, so the test needs one called "lo", the loopback
    // name on Linux.
    auto lo =
        std::find_if(list.begin(), list.end(), [](const NetworkInterface& n) { return n.name == "lo"; });
    // Fatal, because the lines below dereference the iterator.
    ASSERT_NE(lo, list.end());
    EXPECT_TRUE(lo->active);
    EXPECT_EQ(lo->displayName, "lo");
    EXPECT_TRUE(lo->hardwareAddress.empty()); // all zeros: none
    auto v4 = std::find_if(lo->addresses.begin(), lo->addresses.end(),
                           [](const InterfaceAddress& a) { return a.ipVersion == "IPv4"; });
    ASSERT_NE(v4, lo->addresses.end());
    EXPECT_EQ(v4->address, "127.0.0.1");
    EXPECT_EQ(v4->prefixLength, 8);
    // Each interface is listed once, whatever number of addresses it has.
    for (const auto& n : list) {
        EXPECT_EQ(std::count_if(list.begin(), list.end(),
                                [&](const NetworkInterface& m) { return m.name == n.name; }),
                  1);
    }
    EXPECT_TRUE(NetworkInfo::instance().hasActiveInterface());
}

} // namespace
