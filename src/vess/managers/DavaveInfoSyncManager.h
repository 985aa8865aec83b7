#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "r51core/backend/VO/CallbackPair.h"

namespace vess::managers {

// Keeps the client's hub in step with the server: fetches the player's hub record
// ("davaveIsland.getDetails") at most once per rule interval ("craft_time_sync_interval" of group
// "crafting", seconds, by the device clock) when the player enters the hub or opens the workshop,
// and applies it, like the start-up data's "davaveIsland", to the crafting slots, the hub island
// manager, the social meter and the player state. Sends "davave_update_event" on itself after
// every applied record and after a failed sync.
//
// No reset: a soft restart calls `initialize` again; `initDone` stays true for the process.
class DavaveInfoSyncManager
    : public platform::EventDispatcher,
      public platform::Singleton<DavaveInfoSyncManager, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    static constexpr const char* DAVAVE_UPDATE_EVENT = "davave_update_event";
    static constexpr const char* SYNC_COMMAND = "davaveIsland.getDetails";

    // Reads the interval, starts it now and asks the start-up data for "davaveIsland".
    void initialize();
    // True when more than the interval has passed since the last granted sync; a true answer
    // starts the interval again. A missing rule reads as 0.
    [[nodiscard]] bool checkForSyncCall();
    // Sends the sync; a second one may be in flight (there is no guard, by design).
    void performDavaveInfoSyncCall();
    [[nodiscard]] bool initDone() const { return initDone_; }
    // Runs `onUpdate` once, at the next "davave_update_event".
    void waitForNextUpdate(std::function<void()> onUpdate);
    // Brings one crafting slot's status up to date once the sync's slot list is applied, so that a
    // slot whose time ran out while the player was away is complete. The slots sit above the
    // managers, so the crafts' wiring hands this in; without it the list's statuses stand.
    void setSlotSettler(std::function<void(std::int32_t slotId)> settle) { settleSlot_ = std::move(settle); }
    // Applies one hub record, in the record's order of steps, then sends "davave_update_event".
    void applyHubRecord(const platform::amf::Value& record);
    [[nodiscard]] double syncIntervalMs() const { return syncIntervalMs_; }
    // Only the process reset.
    void reset();

    DavaveInfoSyncManager(const DavaveInfoSyncManager&) = delete;
    DavaveInfoSyncManager& operator=(const DavaveInfoSyncManager&) = delete;

public:
    explicit DavaveInfoSyncManager(Token) {}

private:
    void onSyncReply(const r51core::backend::VO::TransportVOPtr& reply);
    void onSyncFailed(const r51core::backend::VO::TransportVOPtr& reply);
    void dispatchUpdate();

    double syncIntervalMs_ = 0;
    double lastSyncMs_ = 0;
    bool initDone_ = false;
    std::function<void(std::int32_t)> settleSlot_;
    std::uint64_t hubDataRequest_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<std::function<void()>> waiters_;
};

} // namespace vess::managers
