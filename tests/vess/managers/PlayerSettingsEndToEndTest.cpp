// The player's switches saved through the real client stack to the local game server on a
// loopback port, and read back from the profile of the next P1.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "backend/VO/UserProfileVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/ProcessManager.h"
#include "support/net/LocalServerFixture.h"
#include "vess/UserState.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"

namespace {

using r51core::backend::NetController;
using r51core::backend::VO::TransportVOPtr;

class PlayerSettingsEndToEnd : public testsupport::LocalServerFixture {
protected:
    // The quality switches the map buildings' animations here.
    vess::managers::structures::PlayerStructureManager& buildings =
        vess::managers::structures::PlayerStructureManager::instance();
    vess::managers::UserSettingsManager& settings = vess::managers::UserSettingsManager::instance();

    PlayerSettingsEndToEnd() { options.faults = true; }

    void SetUp() override {
        LocalServerFixture::SetUp();
        (void)backend::VessDataManager::instance();
        r51core::managers::ProcessManager::instance().init();
        ASSERT_NO_FATAL_FAILURE(useLaunchConfiguration("settings-device"));
        backend::VessDataManager::instance().initialize(NetController::instance());
        ASSERT_TRUE(runUntil([] { return NetController::instance().metaReceived(); }));
    }

    // Every call sent and answered.
    bool settle() {
        auto& net = NetController::instance();
        return runUntil([&] {
            return backend::VessDataManager::instance().pendingCount() == 0 && net.queueSize() == 0 &&
                   net.batchInFlight() == nullptr;
        });
    }
    // The player's data as the next P1 brings it, handed to the user state.
    std::shared_ptr<backend::VO::UserProfileVO> loadP1() {
        TransportVOPtr p1;
        backend::VessDataManager::instance().send(
            "user.getP1Data", [&](const TransportVOPtr& r) { p1 = r; },
            [&](const TransportVOPtr& r) { p1 = r; });
        EXPECT_TRUE(runUntil([&] { return p1 != nullptr; }));
        if (!p1 || p1->errorCode() != 0) {
            return nullptr;
        }
        vess::UserState::instance().onUserMeta(p1->payload.get("userMeta").get("UserVO"));
        return vess::UserState::instance().userProfile();
    }
    void fault(const std::string& target, int code) const {
        httplib::Client control("127.0.0.1", port);
        auto res = control.Post("/__control/faults",
                                R"({"target":")" + target + R"(","kind":"errorRecord","code":)" +
                                    std::to_string(code) + "}",
                                "application/json");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
    }
};

} // namespace

TEST_F(PlayerSettingsEndToEnd, SwitchesAreKeptInTheProfileOfTheNextP1) {
    auto profile = loadP1();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->sound_on, 1);
    EXPECT_EQ(profile->music_on, 1);
    EXPECT_EQ(profile->quality_high, 1);

    settings.setSoundAndSave(false);
    settings.setMusicAndSave(false);
    buildings.animationsActive(true);
    settings.setQualityHigh(false);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(buildings.animationsActive()); // after the server's success

    // Refused: the profile says 1 at once, the animations stay as they were, the server keeps 0.
    fault("user.setQuality", 500);
    settings.setQualityHigh(true);
    EXPECT_EQ(vess::UserState::instance().userProfile()->quality_high, 1);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(buildings.animationsActive());

    profile = loadP1();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->sound_on, 0);
    EXPECT_EQ(profile->music_on, 0);
    EXPECT_EQ(profile->quality_high, 0);
}
