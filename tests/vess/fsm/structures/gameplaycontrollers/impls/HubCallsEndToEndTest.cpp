// The hub's server calls through the real client stack to the local game server on a loopback
// port: the help on a friend's meter brings the player ink, the hub's meter pays it out, and the
// special upgrades carry the arguments from which the server counts what each building earned.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VessDataManager.h"
#include "r51core/backend/NetController.h"
#include "support/net/LocalServerDataChain.h"
#include "vess/fsm/structures/gameplaycontrollers/HubFixture.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace hubtest {
namespace {

namespace vm = vess::managers;

class HubCallsEndToEnd : public testsupport::LocalServerDataChain {
protected:
    void SetUp() override {
        LocalServerDataChain::SetUp();
        gantry::Gantry::startup();
        vess::fsm::StructuresFSMDescription::instance().reset();
        vess::fsm::StructuresFSMDescription::instance().initialize();
        tutorialtest::setReturningPlayersTutorialProgress();
        tutorial->listen();
    }
    void TearDown() override {
        for (const auto& b : made) {
            b->controller->dispose();
        }
        backend::seams::SeamRegistry::instance().restoreDefaults();
        LocalServerDataChain::TearDown();
    }
    void run() {
        ASSERT_NO_FATAL_FAILURE(useLaunchConfiguration("hub-calls-device"));
        ASSERT_NO_FATAL_FAILURE(runDataChain({
            .withStaticData = [] { vm::structures::StructureStaticDataManager::instance().initialize(); },
            .withStartUpData = [] { startPlayerManagers(); },
        }));
    }
    bool settle() {
        auto& net = r51core::backend::NetController::instance();
        return runUntil([&] {
            return backend::VessDataManager::instance().pendingCount() == 0 && net.queueSize() == 0 &&
                   net.batchInFlight() == nullptr;
        });
    }
    // A hub building of the player's start-up data, by its level key.
    std::shared_ptr<HubBuilding> fromStartUp(const std::string& typeKey, bool onFriendIsland = false) {
        std::uint32_t id = 0;
        auto request = vm::UserInitialDataManager::instance().giveMe(
            vm::UserInitialDataManager::USER_STRUCTURES, [&](const platform::amf::Value& data) {
                const auto list = data.get("structure_list");
                for (std::size_t i = 0; i < list.size(); ++i) {
                    if (list.at(i).get("structure_type_key").asString() == typeKey) {
                        id = static_cast<std::uint32_t>(list.at(i).get("structure_id").asNumber());
                    }
                }
            });
        vm::UserInitialDataManager::instance().removeMe(vm::UserInitialDataManager::USER_STRUCTURES, request);
        auto& structures = vm::structures::StructureStaticDataManager::instance();
        auto b = std::make_shared<HubBuilding>();
        b->record->structure_id = id;
        b->record->structure_type_key = typeKey;
        b->type = structures.getStructureTypeByKey(typeKey);
        b->baseType = b->type
                          ? structures.getStructureBaseTypeByKey(backend::VO::textOf(b->type->base_structure))
                          : nullptr;
        if (!b->type || !b->baseType || id == 0) {
            return nullptr;
        }
        b->make(onFriendIsland);
        made.push_back(b);
        return b;
    }
    [[nodiscard]] static std::int64_t ink() {
        return vm::UserInventoryManager::instance().getCountInInventory("material", "ink_social");
    }

    std::shared_ptr<RecordingHub> hub = std::make_shared<RecordingHub>();
    messagecentertest::ScopedMessageCenter installedHub{*hub};
    std::shared_ptr<FriendVisit> visit = std::make_shared<FriendVisit>();
    std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>();
    std::vector<std::shared_ptr<HubBuilding>> made;
};

TEST_F(HubCallsEndToEnd, TheHelpsFillTheMeterThatPaysOutAndTheSpecialUpgradesRiseOnlyAsEarned) {
    ASSERT_NO_FATAL_FAILURE(run());
    // The friends' first round filled the new player's meter to its last level: three helpers,
    // 50 ink each.
    ASSERT_EQ(150, ink());
    // The hub manager starts with the game, once the rules and the start-up data are in.
    hub->start();
    hub->log.clear();

    // Two helps on friends' meters, each on a visit of its own.
    for (int i = 0; i < 2; ++i) {
        visit->assistMeter = true;
        visit->setFriend(5000 + i); // two of the generated friends
        auto friendsMeter = fromStartUp("davave_social_1", true);
        ASSERT_TRUE(friendsMeter);
        friendsMeter->controller->performActionOnClick();
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(2, std::count(hub->log.begin(), hub->log.end(), "notify inkling_scene_ready"));
    EXPECT_EQ(152, ink()) << "the server's inventory change reached the player";

    // The hub's meter pays the levels the ink reached.
    auto meter = fromStartUp("davave_social_1");
    ASSERT_TRUE(meter);
    meter->controller->performActionOnClick();
    ASSERT_TRUE(settle());
    EXPECT_EQ(152, hub->meter().initialInk());
    ASSERT_TRUE(runUntil([&] { return std::count(hub->log.begin(), hub->log.end(), "meter page") == 1; }));

    // The special upgrades: the server counts each score itself. A new player has played no scene,
    // and before the social networks' first start the building names no friend: both stay where
    // they are.
    vm::UserSocialNetworksManager::instance().reset();
    auto house = fromStartUp("davave_house_1");
    ASSERT_TRUE(house);
    house->controller->upgradeStructure(2, "davave_house");
    meter->controller->upgradeStructure(2, "davave_social");
    ASSERT_TRUE(settle());
    EXPECT_EQ("davave_house_1", backend::VO::textOf(house->record->structure_type_key));
    EXPECT_EQ("davave_social_1", backend::VO::textOf(meter->record->structure_type_key));
    // The building names the friends its score counted: the server counts the same ones, the
    // default friend among them.
    holdFriends({5000, 5001});
    meter->controller->upgradeStructure(2, "davave_social");
    ASSERT_TRUE(settle());
    EXPECT_EQ("davave_social_2", backend::VO::textOf(meter->record->structure_type_key));
}

} // namespace
} // namespace hubtest
