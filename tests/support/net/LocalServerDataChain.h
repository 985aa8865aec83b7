#pragma once

// The game's start-up data run against the local game server: the gateway, the static data, P0,
// the managers and P1 and P2, as the start-up runs them.
#include <functional>
#include <memory>

#include "backend/VessDataManager.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/ProcessManager.h"
#include "support/net/LocalServerFixture.h"
#include "vess/UserState.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/PromotionalEventDataManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/UserP0DataManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/util/FileStaticDataLoader.h"

namespace testsupport {

// What a test starts beyond the chain's own managers; any step may be left empty.
struct DataChainSteps {
    // After the managers that read only the static data, before the start-up data's manager.
    std::function<void()> withStaticData = {};
    // After the start-up data's manager: the managers that register with it.
    std::function<void()> withStartUpData = {};
    // What the run waits for at its end; P1 and P2 where it is empty.
    std::function<bool()> done = {};
};

class LocalServerDataChain : public LocalServerFixture {
protected:
    static constexpr double chainSeconds = 20;

    // The player's managers of the start-up: the user state, the inventory, the unlocks and the
    // newspaper.
    static void startPlayerManagers() {
        namespace vm = vess::managers;
        vess::UserState::instance().initialize();
        vm::UserInventoryManager::instance().initialize();
        vm::UserUnlocksManager::instance().initialize();
        vm::NewspaperManager::instance().initialize();
    }

    // The launch configuration must be handed to the game before.
    void runDataChain(const DataChainSteps& steps = {}) {
        namespace vm = vess::managers;
        using r51core::backend::NetController;
        r51core::managers::ProcessManager::instance().init();
        auto& dm = backend::VessDataManager::instance();
        dm.reset();
        dm.initialize(NetController::instance());
        ASSERT_TRUE(runUntil([] { return NetController::instance().metaReceived(); }, chainSeconds));

        auto& registry = vm::VessXmlStaticDataManager::instance();
        registry.setLoader(std::make_shared<vm::util::FileStaticDataLoader>(content.path() / "catalog"));
        bool staticReady = false;
        registry.initialize([&] { staticReady = true; });
        bool p0 = false;
        vm::UserP0DataManager::instance().getUserP0Data([&] { p0 = true; });
        ASSERT_TRUE(runUntil([&] { return staticReady && p0; }, chainSeconds));

        vm::PromotionalEventDataManager::instance().initialize();
        vm::RuleManager::instance().initialize();
        vm::MaterialManager::instance().initialize();
        vm::ItemTransactionManager::instance().initialize();
        if (steps.withStaticData) {
            steps.withStaticData();
        }
        vm::UserInitialDataManager::instance().initialize();
        if (steps.withStartUpData) {
            steps.withStartUpData();
        }
        auto& initial = vm::UserInitialDataManager::instance();
        std::function<bool()> done = steps.done;
        if (!done) {
            done = [&] { return initial.isP1Ready() && initial.isP2Ready(); };
        }
        ASSERT_TRUE(runUntil(done, chainSeconds));
    }
};

} // namespace testsupport
