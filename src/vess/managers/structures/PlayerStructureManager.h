#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "vess/managers/structures/ICraftSlots.h"
#include "vess/managers/structures/StructureManager.h"

namespace vess::managers {
class WorldHudAccess;
}

namespace vess::managers::structures {

// The player's buildings: taken from the start-up data once the islands are ready, upgraded with
// items or gold through the server, with the reward doobers of the level left behind.
class PlayerStructureManager final : public platform::Singleton<PlayerStructureManager>,
                                     public StructureManager {
    friend Singleton;

public:
    using Callback = std::function<void()>;
    // Flies one reward item from a stage point to another; "QUEST_DOOBER_FINISHED" when it lands.
    using DooberFlight = std::function<void(const std::string& itemKey, double quantity,
                                            std::pair<double, double> from, std::pair<double, double> to)>;

    static constexpr const char* LEVEL_UP_SOUND = "$CATALOG$/sounds/UI/BV_UI_LevelUp.mp3";
    static constexpr const char* LOCK_LOOP_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_LockClickMeLoop.mp3";
    static constexpr const char* USER_STRUCTURES_READY = "UserStructuresReady";
    static constexpr const char* QUEST_DOOBER_FINISHED = "QUEST_DOOBER_FINISHED";

    void initialize();
    // Every entity destroyed, the tables emptied, queued callbacks and the doober callback dropped,
    // the animations on.
    void reset();
    // The world HUD the reward doobers fly to; with none they fly to the corner. The game root hands in its
    // own at start-up and takes it back before it goes, so the HUD outlives every use; a reset keeps it.
    void setWorldHud(WorldHudAccess* hud) { hud_ = hud; }
    // The quests' reward flight, which sits above the managers: the game root hands it in and takes
    // it back. Without one a reward lands at once (logged), so no callback waits for good.
    void setDooberFlight(DooberFlight flight) { dooberFlight_ = std::move(flight); }
    // The crafting slots a gold upgrade names its crafted requirements from and finishes; the
    // crafting's wiring hands them in and takes them back, and a reset keeps them. Without any, no
    // requirement is being crafted and a reply's finished slots are only logged.
    void setCraftSlots(std::shared_ptr<ICraftSlots> slots) { craftSlots_ = std::move(slots); }
    [[nodiscard]] const std::shared_ptr<ICraftSlots>& craftSlots() const { return craftSlots_; }
    // The structure data has been requested.
    [[nodiscard]] bool isReady() const { return initialised_; }
    [[nodiscard]] bool entitiesReady() const { return ready_; }
    void loadWhenReady(Callback callback);
    [[nodiscard]] bool exemptFromStructureRendering(const Entity& entity) const;
    [[nodiscard]] bool isStructureUpgradable(std::uint32_t id) const;
    [[nodiscard]] bool isUnlockedByStructureBaseKey(const std::string& baseKey) const;
    [[nodiscard]] static std::int32_t getMaxQuantityForCity(const std::string&) { return 1; }
    // False when nothing was sent.
    bool startStructureUpgrade(std::uint32_t id, std::int32_t gold = 0, Callback callback = nullptr);
    void onStructureUpgraded(const Record& newRecord, const Record& heldRecord);
    void showStructureUpgradeDoober(const Record& record);
    void showDoobers(const std::string& itemKey, double quantity, std::pair<double, double> from,
                     Callback callback = nullptr);
    [[nodiscard]] std::pair<double, double> calculateSrcPoint(const Record& record) const;
    static void playAudio();
    [[nodiscard]] bool animationsActive() const { return animationsActive_; }
    void animationsActive(bool active);
    void logBIData(const Entity& entity);

    PlayerStructureManager(const PlayerStructureManager&) = delete;
    PlayerStructureManager& operator=(const PlayerStructureManager&) = delete;

private:
public:
    explicit PlayerStructureManager(Token) {}

private:
    void setUp();
    void onUserStructures(const platform::amf::Value& data);
    void onUpgradeReply(std::uint32_t id, const platform::amf::Value& reply, const Callback& callback);
    void onAllEntitiesReady() override;
    void stopListening();

    bool initialised_ = false;
    bool ready_ = false;
    bool animationsActive_ = true;
    std::vector<Callback> queued_;
    Callback dooberCallback_;
    platform::ListenerHandle islandsReady_;
    platform::ListenerHandle dooberFinished_;
    std::uint64_t structuresRequest_ = 0;
    // Bumped by each reset: a reply of a call sent before it changes nothing.
    std::uint64_t generation_ = 0;
    WorldHudAccess* hud_ = nullptr;
    DooberFlight dooberFlight_;
    std::shared_ptr<ICraftSlots> craftSlots_;
};

} // namespace vess::managers::structures
