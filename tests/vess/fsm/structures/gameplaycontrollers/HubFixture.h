#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/VessUserServerInfoForNeighborsVO.h"
#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/ProcessManager.h"
#include "platform/display/Sprite.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "vess/crafts/ui/WorkshopRequests.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/GameplayControllerFactory.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/IIslandControllerOwner.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IDavaveBuildingOverlay.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IIslandOverlays.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/ScopedMessageCenter.h"
#include "vess/managers/SocialMeterController.h"
#include "vess/managers/SocialNetworksDouble.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/popups/BuildingUnlockPopup.h"
#include "vess/ui/popups/ComingSoonPopup.h"
#include "vess/ui/popups/T1UnlockPopup.h"
#include "vess/ui/popups/T2UnlockPopup.h"
#include "vess/ui/popups/T3IntroPopup.h"
#include "vess/ui/popups/UnlockPopupQueue.h"

namespace hubtest {

using islandtest::Keys;
using platform::amf::Value;
using vess::fsm::gameplaycontrollers::BaseGameplayController;
using vess::fsm::gameplaycontrollers::IDavaveBuildingOverlay;

// A building on a map as the controllers see it: its records are set by the test, and what the
// controller asks of it is written into `log`.
class HubBuilding : public vess::entities::WorldObjectEntity, public backend::seams::IStructureEntity {
public:
    std::shared_ptr<backend::VO::StructureVO> record = std::make_shared<backend::VO::StructureVO>();
    std::shared_ptr<backend::VO::StructureTypeVO> type;
    std::shared_ptr<backend::VO::StructureBaseTypeVO> baseType;
    std::shared_ptr<BaseGameplayController> controller;
    Keys log;
    std::optional<std::pair<double, double>> centre;

    // The controller of the base type, as the entity makes it, then the first server refresh.
    void make(bool onFriendIsland = false) {
        controller = vess::fsm::gameplaycontrollers::GameplayControllerFactory::createStructureController(
            this, backend::VO::textOf(baseType->type), onFriendIsland);
        _gameplayCtrl = controller;
        (void)controller->applyServerState();
    }

    void setEntityReadyListener(std::function<void()>) override {}
    [[nodiscard]] std::shared_ptr<backend::VO::StructureVO> structureVO() const override { return record; }
    [[nodiscard]] std::string currentState() const override {
        return controller ? controller->currentStateName() : "";
    }
    void showLock() override {}
    void showUnlockHint() override {}
    void serverDataChanged() override {
        log.push_back("serverDataChanged");
        if (controller) {
            (void)controller->applyServerState();
        }
    }
    void setAnimationsActive(bool) override {}
    [[nodiscard]] std::optional<std::pair<double, double>> screenCentre() const override { return centre; }
    void destroy() override {}
    [[nodiscard]] std::shared_ptr<backend::VO::StructureTypeVO> structureTypeVO() const override {
        return type;
    }
    [[nodiscard]] std::shared_ptr<backend::VO::StructureBaseTypeVO> structureBaseTypeVO() const override {
        return baseType;
    }
    [[nodiscard]] std::uint32_t structureId() const override { return record->structure_id; }
    void showMe(bool click, bool effect) override {
        log.push_back(std::string("showMe") + (click ? " click" : "") + (effect ? " effect" : ""));
    }
    void showMeForUpgrade() override { log.push_back("showMeForUpgrade"); }
    void removeSelectionEffect() override {}
    void changeRenderVO() override { log.push_back("changeRenderVO"); }
    void showInkDisperseAnimation() override {}
    void refreshStructure(const std::string& sub) override { log.push_back("refresh '" + sub + "'"); }
};

// An island entity with its key and record.
class HubIsland : public vess::entities::WorldObjectEntity,
                  public vess::fsm::gameplaycontrollers::IIslandControllerOwner {
public:
    std::shared_ptr<backend::VO::IslandTypeVO> record;
    std::shared_ptr<BaseGameplayController> controller;

    void make() {
        controller = vess::fsm::gameplaycontrollers::GameplayControllerFactory::createIslandController(this);
        _gameplayCtrl = controller;
        (void)controller->applyServerState();
    }
    [[nodiscard]] std::string islandKey() const override { return backend::VO::textOf(record->key); }
    [[nodiscard]] std::shared_ptr<const backend::VO::IslandTypeVO> islandTypeVO() const override {
        return record;
    }
};

// Every overlay the controllers make: what it is told is written into the shared `log` as
// "<kind> <what>"; a tap answers as the hub's overlays do.
class RecordingOverlay final : public IDavaveBuildingOverlay,
                               public vess::fsm::gameplaycontrollers::IIslandOverlay {
public:
    RecordingOverlay(std::string kind, int priority, Keys& log)
        : kind_(std::move(kind)), priority_(priority), log_(log) {}

    std::vector<std::string> faces;
    bool touchable = true;
    bool visit = false;
    std::optional<bool> visible;
    std::pair<double, double> position{0, 0};

    [[nodiscard]] int priority() const override { return priority_; }
    void onStateChange(const std::string& state) override { note("state " + state); }
    void removeMe() override { note("removeMe"); }
    void setPosition(double x, double y) override { position = {x, y}; }
    void setVisible(bool v) override { visible = v; }
    [[nodiscard]] std::shared_ptr<vess::worldengine::WorldObjectRenderer> displayObject() const override {
        return nullptr;
    }
    void dispose() override { note("dispose"); }
    [[nodiscard]] const std::string& kind() const override { return kind_; }
    TouchAnswer touch() override {
        note("touch");
        if (!touchable) {
            return TouchAnswer::Ignored;
        }
        if (!faces.empty() && !visit) {
            faces.clear();
            return TouchAnswer::FacepileCleared;
        }
        return TouchAnswer::Open;
    }
    void refreshFacepileData(const std::vector<std::string>& urls) override { faces = urls; }
    [[nodiscard]] bool visitMode() const override { return visit; }
    void setVisitMode(bool v) override { visit = v; }
    void removeOverlay() override {
        touchable = false;
        note("removeOverlay");
    }
    void disableEvent() override {
        touchable = false;
        note("disableEvent");
    }
    void showRedeemAnimation() override { note("showRedeemAnimation"); }
    void setPriority(int p) override { priority_ = p; }
    void setScale(double x, double) override { note("scale " + std::to_string(static_cast<int>(x * 10))); }
    void moveBy(double, double dy) override { position.second += dy; }
    void playUnlockAnimation(std::function<void()> onComplete) override {
        note("playUnlockAnimation");
        if (holdUnlock) {
            pendingUnlock = std::move(onComplete);
        } else if (onComplete) {
            onComplete();
        }
    }
    void setMacroQuest(std::shared_ptr<const backend::VO::VessMacroQuestTypeVO> quest) override {
        note("quest " + (quest ? backend::VO::textOf(quest->key) : std::string("none")));
    }

    bool holdUnlock = false;
    std::function<void()> pendingUnlock;

private:
    void note(const std::string& what) { log_.push_back(kind_ + " " + what); }
    std::string kind_;
    int priority_;
    Keys& log_;
};

class RecordingOverlays final : public vess::fsm::gameplaycontrollers::GameplayOverlays::Maker {
public:
    Keys log;
    std::vector<std::shared_ptr<RecordingOverlay>> made;
    std::shared_ptr<vess::fsm::gameplaycontrollers::IWorldObjectOverlay>
    create(const std::string& kind, vess::entities::WorldObjectEntity*) override {
        const int priority = kind == vess::fsm::gameplaycontrollers::GameplayOverlays::BUILDING_INFO
                                 ? vess::fsm::gameplaycontrollers::GameplayOverlays::BUILDING_INFO_PRIORITY
                                 : 0;
        made.push_back(std::make_shared<RecordingOverlay>(kind, priority, log));
        return made.back();
    }
    // The last one made of `kind`.
    [[nodiscard]] std::shared_ptr<RecordingOverlay> last(const std::string& kind) const {
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            if ((*it)->kind() == kind) {
                return *it;
            }
        }
        return nullptr;
    }
    // The log lines of one kind, without the kind.
    [[nodiscard]] Keys of(const std::string& kind) const {
        Keys out;
        for (const auto& line : log) {
            if (line.rfind(kind + " ", 0) == 0) {
                out.push_back(line.substr(kind.size() + 1));
            }
        }
        return out;
    }
};

// The hub island manager as the controllers reach it, its pages and the message centre's
// notifications recorded: "house page", "meter page", "notify <key>".
class RecordingHub final : public vess::managers::IMessageCenter {
public:
    Keys log;
    vess::managers::DavaveIslandManager& manager = vess::managers::DavaveIslandManager::instance();

    // (Re)starts the manager, whose meter reads the rules as they stand, and records its pages.
    void start() {
        manager.reset();
        manager.initialize();
        manager.setHousePageOpener([this] { log.push_back("house page"); });
        manager.setSocialMeterPageOpener([this] { log.push_back("meter page"); });
    }
    [[nodiscard]] vess::managers::SocialMeterController& meter() const {
        return *manager.socialMeterController();
    }

    [[nodiscard]] std::int32_t getNumRequest() const override { return 0; }
    [[nodiscard]] std::int32_t numberOfFriends() const override { return 0; }
    void showPopup(const std::string&) override {}
    void addNotification(const std::string& key) override { log.push_back("notify " + key); }
};

// The tutorial manager of a returning player but for the keys set unplayed; the buildings' asks to
// launch a tutorial (the table holds none of theirs, so none plays); a tutorial the test makes play.
class RecordingTutorial final {
public:
    RecordingTutorial() { tutorialtest::setReturningPlayersTutorialProgress(); }
    void setUnplayed(const std::set<std::string>& unplayed) {
        tutorialtest::setReturningPlayerWithout(unplayed);
    }
    void play(bool on) {
        if (on) {
            playing_ = std::make_unique<tutorialtest::TutorialTestRun>("hub_test_tutorial");
        } else {
            playing_.reset();
        }
    }

    // Listens once the fixture's own trace sink is in, so that the lines reach both.
    void listen() {
        asks_ = std::make_unique<tutorialtest::LaunchAsks>(
            [this](const std::string& key) { launched.push_back(key); });
    }

    // Before the fixture's own trace sink goes: the listener puts back the sink it found.
    void stopListening() {
        asks_.reset();
        playing_.reset();
    }

    Keys launched;

private:
    std::unique_ptr<tutorialtest::LaunchAsks> asks_;
    std::unique_ptr<tutorialtest::TutorialTestRun> playing_;
};

// The visit state the friend's buildings read and change, as a visit leaves it: friend 4242, no help
// open until a test opens one.
struct FriendVisit {
    FriendVisit() { setFriend(4242); }
    void setFriend(std::int32_t userId) {
        auto record = std::make_shared<backend::VO::VessUserServerInfoForNeighborsVO>();
        record->userId = userId;
        record->snfId = std::to_string(userId);
        manager.currentFriend = std::move(record);
    }
    vess::managers::islands::FriendIslandManager& manager =
        vess::managers::islands::FriendIslandManager::instance();
    bool& assistCraft = manager.canAssistCraft;
    bool& assistMeter = manager.canAssistMeter;
    std::shared_ptr<backend::VO::CraftingSlotVO>& longest = manager.activeLongestCraft;
};

// The popups the building controllers record: the locked character's, in one order.
struct RecordingFeaturePopups {
    Keys shown;
};

using unlocktest::PopupQueueOnLayer;
using unlocktest::takeUnlockPopups;

// The player's friends as far as the social building reads them: the friends data of the player's
// social networks manager, holding the default friend and the community friends of these user ids.
inline void holdFriends(const std::vector<std::int32_t>& userIds) {
    std::vector<socialtest::FriendRecord> records;
    for (const auto id : userIds) {
        records.push_back({id, id, "mock", std::to_string(id)});
    }
    socialtest::holdFriends(records);
}

// The HUD as the controllers reach it: the mode the managers gave the recording HUD, and a hub button.
class ButtonHud final : public vess::managers::WorldHudAccess {
public:
    explicit ButtonHud(islandtest::RecordingHud& modes) : modes_(modes) {}
    std::shared_ptr<platform::Sprite> button = std::make_shared<platform::Sprite>();
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer> davaveButton() override { return button; }
    void setViewMode(const std::string& mode) override { modes_.setViewMode(mode); }
    [[nodiscard]] std::string viewMode() const override { return modes_.viewMode(); }
    [[nodiscard]] std::string lastViewMode() const override { return modes_.lastViewMode(); }
    [[nodiscard]] std::pair<double, double>
    getCoordsOfComponentByType(const std::string& key) const override {
        return modes_.getCoordsOfComponentByType(key);
    }
    void showQuestClosingFlowAnimation(std::function<void()> onDone) override {
        modes_.showQuestClosingFlowAnimation(std::move(onDone));
    }
    void showContextOptions(const std::vector<backend::seams::ContextMenuTile>&) override {}
    void hideContextOptions() override {}

private:
    islandtest::RecordingHud& modes_;
};

// The player's data, the gateway and the structure managers of the islands' fixture, the framework
// started with the descriptions read, and recording doubles of every later subsystem the hub and
// island controllers reach.
class HubFixture : public islandtest::IslandFixture {
protected:
    std::shared_ptr<RecordingOverlays> overlays = std::make_shared<RecordingOverlays>();
    std::shared_ptr<RecordingHub> hub = std::make_shared<RecordingHub>();
    messagecentertest::ScopedMessageCenter installedHub{*hub};
    std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>();
    crafttest::WorkshopRequests workshop;
    std::shared_ptr<FriendVisit> visit = std::make_shared<FriendVisit>();
    std::shared_ptr<RecordingFeaturePopups> popups = std::make_shared<RecordingFeaturePopups>();
    std::shared_ptr<islandtest::RecordingQuests> kingdomQuests =
        std::make_shared<islandtest::RecordingQuests>();
    std::shared_ptr<ButtonHud> buttonHud = std::make_shared<ButtonHud>(*hud);
    std::vector<std::shared_ptr<HubBuilding>> made;
    std::shared_ptr<r51core::ui::Layer> popupLayer =
        std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");

    void SetUp() override {
        IslandFixture::SetUp();
        gantry::Gantry::startup();
        vess::fsm::StructuresFSMDescription::instance().initialize();
        vess::fsm::gameplaycontrollers::GameplayOverlays::set(overlays);
        hub->start();
        workshop.install();
        islandtest::flyDoobersTo(kingdomQuests);
        vess::fsm::gameplaycontrollers::BaseGameplayController::setWorldHud(buttonHud.get());
        // The unlock popups the buildings open wait in a paused queue, never staged.
        r51core::popups::PopupManager::instance().initialize(popupLayer,
                                                             std::make_shared<r51core::popups::Transition>());
        r51core::popups::PopupManager::instance().disable();
        // A returning player, set again after the fixture's resets; the launches heard from here.
        tutorialtest::setReturningPlayersTutorialProgress();
        tutorial->listen();
    }
    // The building unlock popups the buildings queued, as "building unlock <id>".
    // The feature popups in the queue: "coming soon FEATURE" and "t3 intro SCENE".
    [[nodiscard]] static Keys queuedFeaturePopups() {
        Keys out;
        for (const auto& p : r51core::popups::PopupManager::instance().getQueuedPopups()) {
            if (auto soon = std::dynamic_pointer_cast<vess::ui::popups::ComingSoonPopup>(p)) {
                out.push_back("coming soon " + soon->feature());
            } else if (auto intro = std::dynamic_pointer_cast<vess::ui::popups::T3IntroPopup>(p)) {
                out.push_back("t3 intro " +
                              (intro->sceneVO() ? backend::VO::textOf(intro->sceneVO()->name) : ""));
            }
        }
        return out;
    }
    [[nodiscard]] static Keys queuedUnlocks() {
        Keys out;
        for (const auto& p : r51core::popups::PopupManager::instance().getQueuedPopups()) {
            if (auto unlock = std::dynamic_pointer_cast<vess::ui::popups::BuildingUnlockPopup>(p)) {
                out.push_back("building unlock " + std::to_string(unlock->building().id));
            }
        }
        return out;
    }
    void TearDown() override {
        workshop.uninstall();
        tutorial->stopListening();
        for (const auto& b : made) {
            if (b->controller) {
                b->controller->dispose();
            }
        }
        made.clear();
        r51core::popups::PopupManager::instance().killAll();
        r51core::popups::PopupManager::instance().reset();
        vess::fsm::gameplaycontrollers::BaseGameplayController::setWorldHud(nullptr);
        vess::fsm::gameplaycontrollers::GameplayOverlays::set(nullptr);
        vess::managers::T4KingdomManager::instance().reset();
        IslandFixture::TearDown();
    }

    // The social meter's levels with the first reward of each, as the rules give them (the rest of
    // the rules as the world has them); the hub manager starts again to read them.
    void setMeter(const std::vector<std::pair<int, std::string>>& levels) {
        std::map<std::string, std::string> social;
        std::string list;
        for (const auto& [level, reward] : levels) {
            list += (list.empty() ? "" : ",") + std::to_string(level);
            social["meter_level_reward_" + std::to_string(level)] = reward;
        }
        social["meter_reward_levels"] = list;
        putRules({{"upgrade_reward", "silver*10"}},
                 {{"crafting", {{"craft_time_sync_interval", "300"}}}, {"social", social}});
        hub->start();
    }
    // The social ink the player holds, in place of what was held.
    static void holdInk(double amount) {
        auto& inventory = vess::managers::UserInventoryManager::instance();
        inventory.reset();
        Value item = Value::object();
        item.set("item_type", Value("material"));
        item.set("item_type_key", Value("ink_social"));
        item.set("amount", Value(amount));
        inventory.addInventory(Value::array({item}));
    }

    // A building of base `baseKey` and `type` at `level` with server id `id`, with its controller.
    std::shared_ptr<HubBuilding> building(const std::string& baseKey, const std::string& type, int level,
                                          std::uint32_t id = 5, bool onFriendIsland = false,
                                          std::int32_t buildSecs = 0) {
        auto b = std::make_shared<HubBuilding>();
        b->record->structure_id = id;
        b->record->structure_type_key = baseKey + "_" + std::to_string(level);
        b->type = islandtest::level(baseKey, level);
        b->type->build_duration_secs = buildSecs;
        b->baseType = islandtest::base(baseKey, "davave", type);
        b->make(onFriendIsland);
        made.push_back(b);
        return b;
    }

    template <class T> static T& as(const std::shared_ptr<HubBuilding>& b) {
        return dynamic_cast<T&>(*b->controller);
    }

    // Whole ticks of virtual time until at least `ms` have passed.
    static void runVirtual(double ms) {
        auto& pm = *gantry::Gantry::processManager();
        const auto end = pm.virtualTime() + static_cast<std::int64_t>(ms);
        while (pm.virtualTime() <= end) {
            pm.testAdvance(gantry::ProcessManager::TICK_RATE_MS);
        }
    }

    [[nodiscard]] std::vector<gamedata2::SentCall> sentOf(const std::string& command) const {
        std::vector<gamedata2::SentCall> out;
        for (const auto& c : sent()) {
            if (c.command == command) {
                out.push_back(c);
            }
        }
        return out;
    }
};

} // namespace hubtest
