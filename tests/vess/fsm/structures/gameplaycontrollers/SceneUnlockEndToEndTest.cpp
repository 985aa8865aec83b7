// The scene unlock of an ordinary building through the real client stack to the local game server
// on a loopback port: the badge, the tap, the drop (the test's overlays end it at once),
// "scene.unlock", the unlock on the global bus and in the player's unlocks; a refused unlock is
// logged and not retried.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VessDataManager.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "support/net/LocalServerDataChain.h"
#include "vess/datatypes/UnlockedItemTypeEnum.h"
#include "vess/events/SceneUnlockReadyEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/events/hog/SceneUnlockEvent.h"
#include "vess/fsm/structures/gameplaycontrollers/ControllerFixture.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/NormalStructureGameplayController.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace {

namespace vm = vess::managers;
using controllertest::Log;
using controllertest::TestStructureEntity;
using r51core::backend::NetController;
using vess::fsm::gameplaycontrollers::NormalStructureGameplayController;

// The controllers' overlays, drawn nowhere; the badge's drop ends at once, with its event on the
// global bus as the real one sends it.
class DroppingOverlay final : public controllertest::RecordingOverlay {
public:
    using RecordingOverlay::RecordingOverlay;
    // The completion event goes out before this call returns, so the controller handles the end of
    // the drop while still inside the call that started it. The base call comes first so that the
    // log line for the drop precedes whatever the event triggers.
    void playDropAnimation(const platform::Rectangle& destination) override {
        RecordingOverlay::playDropAnimation(destination);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            platform::Event(vess::events::hog::SceneUnlockEvent::SCENE_UNLOCKED_DROP_ANIMATION_COMPLETE));
    }
};

class DroppingOverlays final : public vess::fsm::gameplaycontrollers::GameplayOverlays::Maker {
public:
    explicit DroppingOverlays(Log* log) : log_(log) {}
    std::shared_ptr<vess::fsm::gameplaycontrollers::IWorldObjectOverlay>
    create(const std::string& kind, vess::entities::WorldObjectEntity*) override {
        // Every kind gets the same overlay class, and all of them write into the one log the
        // fixture reads.
        return std::make_shared<DroppingOverlay>(log_, kind, 0, false);
    }

private:
    // Borrowed from the fixture, which clears the installed maker in TearDown while its log still
    // exists.
    Log* log_;
};

class SceneUnlockEndToEnd : public testsupport::LocalServerDataChain {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the option is already in place
    // when the base SetUp runs.
    SceneUnlockEndToEnd() { options.faults = true; }

    void SetUp() override {
        LocalServerDataChain::SetUp();
        gantry::Gantry::startup();
        // The description is a process-wide singleton, so it is reset before being read in again.
        vess::fsm::StructuresFSMDescription::instance().reset();
        vess::fsm::StructuresFSMDescription::instance().initialize();
        subsystems.install();
        vess::fsm::gameplaycontrollers::GameplayOverlays::set(std::make_shared<DroppingOverlays>(&log));
        // The callback captures the fixture, so the handle is kept and dropped in TearDown before
        // the fixture goes away.
        unlockedHandle = r51core::managers::GlobalEventManager::instance().addEventListener(
            vess::events::hog::SceneUnlockEvent::SCENE_UNLOCKED, [this](platform::Event& e) {
                // The listener receives the base event type; only a SceneUnlockEvent carries the
                // scene name, so anything else is skipped.
                if (auto* u = dynamic_cast<vess::events::hog::SceneUnlockEvent*>(&e)) {
                    unlocked.push_back(u->name);
                }
            });
    }
    // Order matters: the building is released and destroyed while the overlay maker and the
    // recording subsystems are still installed, and the base class tears down last. If setup
    // failed before a building was made, `entity` is null and the list stays empty.
    void TearDown() override {
        std::vector<std::shared_ptr<TestStructureEntity>> mine;
        if (entity) {
            mine.push_back(entity);
        }
        held.release(mine);
        for (auto& e : mine) {
            e->destroy();
        }
        unlockedHandle.reset();
        vess::fsm::gameplaycontrollers::GameplayOverlays::set(nullptr);
        backend::seams::SeamRegistry::instance().restoreDefaults();
        LocalServerDataChain::TearDown();
    }

    // Must run before makeBuilding, which looks buildings and scenes up in the two static managers
    // initialized here. A fatal assertion only leaves the function it is in, hence the
    // ASSERT_NO_FATAL_FAILURE wrappers here and in the test.
    void run() {
        ASSERT_NO_FATAL_FAILURE(useLaunchConfiguration("scene-unlock-device"));
        ASSERT_NO_FATAL_FAILURE(runDataChain({
            .withStaticData =
                [] {
                    vm::hog::HogStaticDataManager::instance().initialize();
                    vm::structures::StructureStaticDataManager::instance().initialize();
                },
            .withStartUpData = [] { startPlayerManagers(); },
        }));
    }
    // The first building with two scenes that get a play tile, at level 1, and its controller.
    void makeBuilding() {
        auto& structures = vm::structures::StructureStaticDataManager::instance();
        auto& data = vm::hog::HogStaticDataManager::instance();
        for (const auto& [key, type] : structures.getAllStructureTypes()) {
            if (type->level != 1) {
                continue;
            }
            const auto base = structures.getStructureBaseTypeByKey(backend::VO::textOf(type->base_structure));
            const auto* locations =
                base ? data.getLocationVOFromBuildings(backend::VO::textOf(base->key)) : nullptr;
            std::vector<std::string> playable;
            // A base without locations gives a null pointer, which becomes an empty list, so the
            // type simply ends up with no playable scenes.
            for (const auto& l : locations ? *locations : vm::hog::HogStaticDataManager::LocationList{}) {
                for (const auto& s : l->scenes) {
                    // Counts only scenes with no root scene that are not special quest scenes. A
                    // building with one such scene is passed over; one with three is taken, and
                    // the test uses the first two.
                    if (backend::VO::isNullOrEmpty(s->root_scene) && !s->isSpecialQuestScene()) {
                        playable.push_back(backend::VO::textOf(s->name));
                    }
                }
            }
            // Two are needed because the test unlocks one scene successfully and has the other
            // refused.
            if (playable.size() >= 2) {
                entity = std::make_shared<TestStructureEntity>(&log);
                entity->baseTypeVO = base;
                entity->typeVO = type;
                entity->vo->structure_id = 7;
                entity->vo->structure_type_key = type->key;
                scenes = playable;
                break;
            }
        }
        ASSERT_TRUE(entity) << "the generated world has no building with two scenes";
        // The controller gets a raw pointer to the entity, so the entity's records are filled in
        // first and the fixture keeps the entity alive. The refresh two lines down brings the
        // controller to its idle state.
        controller = std::make_shared<NormalStructureGameplayController>(entity.get());
        entity->setController(controller);
        entity->serverDataChanged();
        ASSERT_EQ(controller->currentStateName(), "idle_forever");
        auto& views = r51core::ui::ViewManager::instance();
        views.registerView("game_island_view", std::make_shared<r51core::ui::View>(
                                                   std::vector<std::shared_ptr<r51core::ui::Screen>>{}));
        views.switchToView("game_island_view", false);
    }
    // The quests announce the scene; the player taps the building; the camera arrives.
    void unlockByTap(const std::string& scene) {
        held.hold(entity);
        auto quest = std::make_shared<backend::VO::QuestTypeVO>();
        quest->quest_category = "unlock_scene";
        quest->category_specific_data = scene;
        // Announcing the scene makes the ready badge the controller's current overlay, which the
        // tap below depends on.
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            vess::events::SceneUnlockReadyEvent(quest, "ink", false));
        ASSERT_EQ(controller->overlay(),
                  std::static_pointer_cast<vess::fsm::gameplaycontrollers::IWorldObjectOverlay>(
                      controller->sceneUnlockReadyOverlay()));
        // Drops the lines written by the announcement, so that later counts cover only the tap and
        // what follows it.
        log.clear();
        controller->performActionOnClick();
        EXPECT_EQ(menus(), 0);
        // Stands in for the camera's arrival. The unlock request is only sent from here on, and
        // its reply has not been awaited when this helper returns; callers wait with runUntil or
        // settle.
        r51core::managers::GlobalGpuEventManager::instance().dispatchEventWith(
            vess::events::WorldEvents::STRUCTURE_TRANSITION_COMPLETED);
    }
    // Waits until no call is pending, queued or in flight. It says nothing about whether the calls
    // succeeded.
    bool settle() {
        auto& net = NetController::instance();
        return runUntil([&] {
            return backend::VessDataManager::instance().pendingCount() == 0 && net.queueSize() == 0 &&
                   net.batchInFlight() == nullptr;
        });
    }
    [[nodiscard]] long menus() const {
        // Matches by prefix, so a line counts whatever arguments follow the name, while
        // "hideContextOptions" does not.
        return std::count_if(log.begin(), log.end(),
                             [](const std::string& l) { return l.rfind("showContextOptions", 0) == 0; });
    }
    void fault(const std::string& target, int code) const {
        httplib::Client control("127.0.0.1", port);
        // For "scene.unlock" and 500 the body is
        // {"target":"scene.unlock","kind":"errorRecord","code":500}. The target is inserted
        // unescaped, so it must not contain quotes.
        auto res = control.Post("/__control/faults",
                                R"({"target":")" + target + R"(","kind":"errorRecord","code":)" +
                                    std::to_string(code) + "}",
                                "application/json");
        // The result is empty when no response arrived, so this check has to precede reading the
        // status.
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
    }
    [[nodiscard]] static bool sceneUnlocked(const std::string& name) {
        return vm::UserUnlocksManager::instance().isUnlocked(
            vess::datatypes::UnlockedItemTypeEnum::SCENE_ENUM, name);
    }

    // Declared before the members that hold its address, so it is destroyed after them.
    Log log;
    controllertest::RecordingSubsystems subsystems{&log};
    std::shared_ptr<TestStructureEntity> entity;
    controllertest::HeldBuilding held;
    std::shared_ptr<NormalStructureGameplayController> controller;
    std::vector<std::string> scenes;
    std::vector<std::string> unlocked;
    platform::ScopedListener unlockedHandle;
};

TEST_F(SceneUnlockEndToEnd, TheDropUnlocksTheSceneOnTheServerAndARefusalIsNotRetried) {
    ASSERT_NO_FATAL_FAILURE(run());
    ASSERT_NO_FATAL_FAILURE(makeBuilding());
    const std::string first = scenes[0], second = scenes[1];
    // Without this precondition, finding the scene unlocked later would prove nothing.
    ASSERT_FALSE(sceneUnlocked(first));

    ASSERT_NO_FATAL_FAILURE(unlockByTap(first));
    EXPECT_EQ(std::count(log.begin(), log.end(), "hideContextOptions"), 1);
    // The drop is over before the reply: the marker is back.
    EXPECT_EQ(controller->overlay(), controller->locationOverlay());
    ASSERT_TRUE(runUntil([&] { return !unlocked.empty(); }));
    EXPECT_EQ(unlocked, std::vector<std::string>{first});
    EXPECT_TRUE(sceneUnlocked(first));

    // The sequence has run: the next tap opens the menu.
    log.clear();
    controller->performActionOnClick();
    EXPECT_EQ(menus(), 1);
    r51core::managers::GlobalGpuEventManager::instance().dispatchEventWith(
        vess::events::WorldEvents::WORLD_HUD_CONTEXT_MENU_HIDDEN);

    // Refused: logged, nothing on the bus, nothing unlocked, and the next tap opens the menu.
    ASSERT_NO_FATAL_FAILURE(fault("scene.unlock", 500));
    // The fault has to be in place by now, since this helper itself triggers the request.
    ASSERT_NO_FATAL_FAILURE(unlockByTap(second));
    // A refusal puts no event on the bus to wait for, so the test waits for the traffic to end
    // instead.
    ASSERT_TRUE(settle());
    EXPECT_EQ(unlocked, std::vector<std::string>{first});
    EXPECT_FALSE(sceneUnlocked(second));
    EXPECT_EQ(controller->overlay(), controller->locationOverlay());
    log.clear();
    controller->performActionOnClick();
    EXPECT_EQ(menus(), 1);
    ASSERT_TRUE(settle());

    // The server keeps the unlock per player: unlocking the first scene again is refused.
    int code = 0;
    // `code` stays 0 until an answer comes: -1 means success, -2 a failure without a reply object,
    // and any other value is the server's error code.
    backend::VessDataManager::instance().send(
        "scene.unlock", [&](const r51core::backend::VO::TransportVOPtr&) { code = -1; },
        [&](const r51core::backend::VO::TransportVOPtr& r) { code = r ? r->errorCode() : -2; },
        {platform::amf::Value(first)});
    ASSERT_TRUE(runUntil([&] { return code != 0; }));
    // 400 rather than the injected 500 shows that this refusal is the server's own answer to a
    // repeated unlock.
    EXPECT_EQ(code, 400);
}

} // namespace
