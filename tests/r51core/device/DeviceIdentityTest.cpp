/*
 * Tests four small device helpers against replaced surroundings: temporary storage roots, a
 * hand-made list of network interfaces and a plain stage. The storage root, the settings stores,
 * the interface source and the stage reference are reached through static calls or shared
 * instances, so a test that sets them changes state beyond its own objects. The identity tests put
 * the earlier storage root back when they are done.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/Random.h"
#include "platform/net/NetworkInfo.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/SettingsStore.h"
#include "r51core/device/DesktopDeviceIdentification.h"
#include "r51core/device/DeviceNetworkInfo.h"
#include "r51core/device/InteractiveFullScreenManager.h"
#include "r51core/device/StageReference.h"
#include "support/TempDir.h"

using r51core::device::DeviceNetworkInfo;

TEST(DesktopDeviceIdentification, MadeOnceAndKeptAcrossRestarts) {
    testsupport::TempDir dir;
    auto& files = platform::FileStore::instance();
    auto previous = files.root(platform::FileRoot::Storage);
    files.setRoot(platform::FileRoot::Storage, dir.path());
    r51core::device::DesktopDeviceIdentification identity;
    std::string first = identity.deviceUid();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(identity.deviceUid(), first);
    // A new identity object would prove little while the settings are still open in memory; once
    // they are closed, the id has to come from the folder.
    platform::SettingsStore::closeAll(); // as a new process would
    EXPECT_EQ(r51core::device::DesktopDeviceIdentification().deviceUid(), first);
    files.setRoot(platform::FileRoot::Storage, previous);
}

// A script run seeds the game's random source for its play; two new storage folders are two
// devices all the same.
TEST(DesktopDeviceIdentification, EachNewStorageFolderIsANewDeviceWhateverTheGamesSeed) {
    auto& files = platform::FileStore::instance();
    auto previous = files.root(platform::FileRoot::Storage);
    std::vector<std::string> ids;
    for (int folder = 0; folder < 2; ++folder) {
        testsupport::TempDir dir;
        files.setRoot(platform::FileRoot::Storage, dir.path());
        // Both passes seed the game's source with 7, so ids drawn from it would come out equal and
        // the last check would fail.
        platform::Random::instance().seed(7);
        ids.push_back(r51core::device::DesktopDeviceIdentification().deviceUid());
        // Closed while `dir` still exists and before the next pass, so that the second id is not
        // taken from a store left open on the first folder.
        platform::SettingsStore::closeAll();
    }
    files.setRoot(platform::FileRoot::Storage, previous);
    EXPECT_NE(ids[0], ids[1]);
}

TEST(DeviceNetworkInfo, MacAndIpAddressChoices) {
    using platform::net::InterfaceAddress;
    using platform::net::NetworkInterface;
    auto iface = [](std::string name, bool active, std::string mac, std::vector<InterfaceAddress> addrs) {
        NetworkInterface n;
        n.name = std::move(name);
        n.active = active;
        n.hardwareAddress = std::move(mac);
        n.addresses = std::move(addrs);
        return n;
    };
    InterfaceAddress v6{"fe80::1", "", 64, "IPv6"};
    InterfaceAddress other6{"fe80::2", "", 64, "IPv6"};
    platform::net::NetworkInfo::instance().setSource([&] {
        return std::vector<NetworkInterface>{
            iface("lo", true, "", {other6}),
            iface("en0", true, "", {v6}),     // en0 without a hardware address: passed over
            iface("eth1", true, "AA:BB", {}), // no address list: never chosen
            iface("eth2", false, "CC:DD", {other6}),
            iface("eth3", true, "EE:FF", {v6}),
        };
    });
    DeviceNetworkInfo info;
    // `lo` and `en0` have no hardware address and `eth1` has no addresses, so `eth2` is the first
    // that qualifies. It wins over `eth3` although it is inactive: this choice does not look at
    // the active flag.
    EXPECT_EQ(info.getMacAddress(), std::string("CC:DD"));
    EXPECT_TRUE(info.isActive());
    // `lo` also has an IPv6 address, `fe80::2`, but the answer is the one of `en0`. The type text
    // is compared with case, so `IPV6` finds nothing.
    EXPECT_EQ(DeviceNetworkInfo::getIPAddress("IPv6"), std::string("fe80::1")); // first interface skipped
    EXPECT_EQ(DeviceNetworkInfo::getIPAddress("IPV6"), std::nullopt);           // the runtime's texts differ
}

TEST(StageReference, UiScaleRefusesOnlyNaN) {
    using r51core::device::StageReference;
    StageReference::setStageUIscaleX(0);
    EXPECT_EQ(StageReference::stageUIscaleX(), 0);
    // The refused value is not stored, so this axis still reads 1. Zero, as set on the other axis,
    // is accepted.
    EXPECT_THROW(StageReference::setStageUIscaleY(std::numeric_limits<double>::quiet_NaN()), platform::Error);
    EXPECT_EQ(StageReference::stageUIscaleY(), 1);
}

TEST(InteractiveFullScreenManager, ToggleFromInteractiveGoesBackToNormal) {
    using r51core::device::InteractiveFullScreenManager;
    using r51core::device::StageReference;
    auto stage = std::make_shared<platform::Stage>(960, 640);
    StageReference::setStage(stage.get());
    EXPECT_EQ(InteractiveFullScreenManager::toggleFullScreen(true), "fullScreenInteractive");
    // The same call now gives the other result, because the current display state decides: from
    // normal it enters interactive full screen, and from there it returns to normal.
    EXPECT_EQ(InteractiveFullScreenManager::toggleFullScreen(true), "normal");
    EXPECT_EQ(InteractiveFullScreenManager::toggleFullScreen(false), "fullScreen");
    EXPECT_EQ(InteractiveFullScreenManager::exitFullScreen(), "normal");
}
