// The start-up's data run against the local game server on a loopback port, in real time: the
// gateway and its meta data, the static data files, P0, P1 and P2 and the managers that feed on
// them. After it, the process reset must leave every manager as a fresh process has it, and the
// same run must then succeed again.
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "backend/VessDataManager.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "platform/desktop/ScriptRun.h"
#include "platform/net/HttpClient.h"
#include "r51core/Game.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/ABTestManager.h"
#include "r51core/managers/ProcessManager.h"
#include "support/net/LocalServerDataChain.h"
#include "vess/UserState.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/PromotionalEventDataManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/StaticDataABTestManager.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/UserP0DataManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"

namespace {

using r51core::backend::NetController;
namespace vm = vess::managers;

// What the managers show through their public getters, one line per value.
using Snapshot = std::map<std::string, std::string>;

template <class T> std::string text(const T& v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

Snapshot observe() {
    Snapshot s;
    // Made first, as the start-up makes it: it links itself to the net controller.
    auto& dm = backend::VessDataManager::instance();
    auto& net = NetController::instance();
    s["net.initialized"] = text(net.isInitialized());
    s["net.metaReceived"] = text(net.metaReceived());
    s["net.batchSequence"] = text(net.batchSequence());
    s["net.queue"] = text(net.queueSize());
    s["net.failures"] = text(net.successiveFailureCount()) + "/" + text(net.totalServiceFailureCount());
    s["net.timers"] = text(net.batchTimerRunning()) + "/" + text(net.keepAliveTimerRunning());
    s["net.gatewayUrl"] = net.gatewayUrl();
    s["net.connection"] = text(net.connection() != nullptr);
    s["net.dataManager"] = text(net.dataManagerInstance() == &dm);
    s["net.meta"] = text(net.getServiceMetaData("user.getP1Data") != nullptr);
    s["dm.initDone"] = text(dm.isInitDone());
    s["dm.canSend"] = text(dm.canSend());
    s["dm.askedToRefresh"] = text(dm.askedToRefresh());
    s["dm.clientSSTS"] = dm.clientSSTS();
    s["dm.serverTime"] = text(std::isnan(dm.serverTimeMS()));
    s["dm.pending"] = text(dm.pendingCount());
    s["dm.slowTimer"] = text(dm.slowConnectionTimerPending());
    auto& registry = vm::VessXmlStaticDataManager::instance();
    s["static.ready"] = text(registry.isReady());
    s["static.complete"] = text(registry.isLoadingComplete());
    s["static.tables"] = text(registry.staticData() != nullptr);
    auto& p0 = vm::UserP0DataManager::instance();
    s["p0"] = text(p0.p0DataReady()) + "/" + text(p0.attemptNum());
    auto& initial = vm::UserInitialDataManager::instance();
    s["p1p2"] =
        text(initial.isP1Ready()) + "/" + text(initial.isP2Ready()) + "/" + text(initial.p1AttemptNum());
    s["p1p2.keys"] = text(initial.userData().size());
    auto& user = vess::UserState::instance();
    s["user.ready"] = text(user.isReady());
    s["user.values"] = text(user.level()) + "/" + text(user.xp()) + "/" + text(user.energy()) + "/" +
                       text(user.gold()) + "/" + text(user.last_energy_regen_timestamp());
    s["user.records"] = text(user.userVO() != nullptr) + "/" + text(user.userProfile() != nullptr);
    s["user.plain"] = text(user.userId) + "/" + user.cityName + "/" + text(user.cityVOList.size()) + "/" +
                      text(user.serverCreateTime) + "/" + text(user.isDailyBonusRedeemed());
    auto& inventory = vm::UserInventoryManager::instance();
    s["inventory"] = text(inventory.isInited()) + "/" + text(inventory.getInventory().size());
    s["unlocks"] = text(vm::UserUnlocksManager::instance().isReady());
    auto& materials = vm::MaterialManager::instance();
    s["materials"] = text(materials.isReady()) + "/" + text(materials.getAllMaterials().size());
    s["items"] = text(vm::ItemTransactionManager::instance().initDone());
    auto& paper = vm::NewspaperManager::instance();
    s["newspaper"] = text(paper.initDone()) + "/" + text(paper.bannerData().size());
    s["promotions"] = text(vm::PromotionalEventDataManager::instance().isReady());
    s["rules"] = text(vm::RuleManager::instance().isReady());
    s["abStatic"] = text(vm::StaticDataABTestManager::instance().isInited());
    auto& ab = r51core::managers::ABTestManager::instance();
    s["ab"] = text(ab.isReady()) + "/" + text(ab.abTestShardList().isNull());
    auto& calls = r51core::managers::ProcessManager::instance();
    s["deferred"] = text(calls.initialized()) + "/" + text(calls.queuedCount());
    s["game.flashVars"] = text(r51core::Game::flashVarsInited());
    auto& loop = platform::MainLoop::instance();
    s["loop"] =
        text(loop.frameRate()) + "/" + text(loop.isQuitting()) + "/" + text(loop.virtualClock() != nullptr);
    s["http.active"] = text(platform::net::HttpClient::instance().activeCount());
    return s;
}

class StartupDataRun : public testsupport::LocalServerDataChain {
protected:
    // The launch configuration, the gateway, the static data, P0, then the managers in the
    // start-up's order (the ones that register with the start-up data after it).
    void run() {
        ASSERT_NO_FATAL_FAILURE(useLaunchConfiguration("reset-device"));
        ASSERT_NO_FATAL_FAILURE(runDataChain({
            .withStartUpData = startPlayerManagers,
            .done =
                [] {
                    auto& initial = vm::UserInitialDataManager::instance();
                    return initial.isP1Ready() && initial.isP2Ready() &&
                           vess::UserState::instance().isReady() &&
                           vm::UserInventoryManager::instance().isInited() &&
                           vm::UserUnlocksManager::instance().isReady();
                },
        }));
        EXPECT_TRUE(vm::RuleManager::instance().isReady());
        EXPECT_TRUE(vm::MaterialManager::instance().isReady());
        EXPECT_TRUE(vm::PromotionalEventDataManager::instance().isReady());
        EXPECT_TRUE(vm::ItemTransactionManager::instance().initDone());
        EXPECT_TRUE(vm::NewspaperManager::instance().initDone());
        EXPECT_FALSE(backend::VessDataManager::instance().askedToRefresh());
        EXPECT_GT(vess::UserState::instance().level(), 0);
    }
};

} // namespace

TEST_F(StartupDataRun, ResetLeavesEveryManagerAsAFreshProcessHasItAndTheRunSucceedsAgain) {
    const Snapshot fresh = observe();

    run();
    const Snapshot afterRun = observe();
    ASSERT_FALSE(HasFailure());
    EXPECT_NE(afterRun, fresh); // the run did change what is observed

    EXPECT_TRUE(platform::ProcessReset::resetAll().empty());
    Snapshot afterReset = observe();
    // The fixture ran the game on its virtual clock, installed before the first snapshot; the reset
    // hands the loop back to the real clock, as a fresh process has it, and the fixture puts its
    // clock back for the second run.
    EXPECT_EQ(platform::MainLoop::instance().virtualClock(), nullptr) << "the reset keeps the fixture's clock";
    platform::desktop::ScriptRun::useVirtualClock();
    afterReset["loop"] = observe().at("loop");
    for (const auto& [key, value] : fresh) {
        EXPECT_EQ(afterReset.at(key), value) << key;
    }
    if (HasFailure()) {
        return;
    }

    run();
    ASSERT_FALSE(HasFailure());
    const Snapshot again = observe();
    for (const char* key : {"net.metaReceived", "dm.initDone", "static.ready", "p0", "p1p2", "p1p2.keys",
                            "user.ready", "inventory", "unlocks", "materials", "newspaper", "rules"}) {
        EXPECT_EQ(again.at(key), afterRun.at(key)) << key;
    }
}
