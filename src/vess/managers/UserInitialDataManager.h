#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/managers/util/PhaseCallRetry.h"

namespace vess::managers {

// The player's own start-up data: sends P1 (nine keys) and, once P1 is accepted, P2 (two keys), and
// hands each key's data to the managers that asked for it. Announces "p1_data_arrived" and
// "p2_data_arrived" on the global bus.
//
// A reply is accepted only when its payload holds every key of its phase; anything else counts as
// no answer, so the resend rule (and, for P1, its refresh popup) applies and no key is ever handed
// out twice.
// Not in the soft restart's resets: initialize() resets it at every start.
class UserInitialDataManager
    : public platform::Singleton<UserInitialDataManager, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    using Callback = std::function<void(const platform::amf::Value& data)>;
    using CallbackId = std::uint64_t;

    static constexpr const char* USER_META = "userMeta";
    static constexpr const char* USER_STRUCTURES = "userStructures";
    static constexpr const char* USER_QUEST_INFO = "userQuestInfo";
    static constexpr const char* USER_INVENTORY = "userInventory";
    static constexpr const char* USER_CRAFTING_SLOTS = "userCraftingSlots";
    static constexpr const char* USER_SCENE_INFO = "userScenes";
    static constexpr const char* USER_UNLOCKS = "userUnlockedItemList";
    static constexpr const char* USER_SNF_DETAILS = "userSnfDetails";
    static constexpr const char* USER_DAVAVE_ISLAND = "davaveIsland";
    static constexpr const char* USER_NEIGHBORS = "userNeighbors";
    static constexpr const char* USER_ACHIEVEMENT_INFO = "userAchievementInfo";

    static constexpr std::array<const char*, 9> P1Call = {
        USER_META,       USER_STRUCTURES, USER_QUEST_INFO,  USER_INVENTORY,    USER_CRAFTING_SLOTS,
        USER_SCENE_INFO, USER_UNLOCKS,    USER_SNF_DETAILS, USER_DAVAVE_ISLAND};
    static constexpr std::array<const char*, 2> P2Call = {USER_NEIGHBORS, USER_ACHIEVEMENT_INFO};

    static constexpr const char* P1_COMMAND = "user.getP1Data";
    static constexpr const char* P2_COMMAND = "user.getP2Data";
    // The blocking refresh popup of a start-up call that never got an answer.
    static constexpr std::int32_t REFRESH_POPUP_CODE = 3;

    // Resets, then sends P1 with its resend rule.
    void initialize();
    // Phase flags cleared, registrations and data dropped, timers stopped. Part of the soft
    // restart's reset sequence, so a stale P1 flag never counts in the loading bar.
    void reset();

    // Registers `callback` for a key's data; it stays registered and is called at every hand-out.
    // After P1, a key of either phase with data answers at once; one without data (a P2 key before
    // P2) throws "Unknown Static Data Type Request -- <key>", the registration staying in place.
    CallbackId giveMe(const std::string& key, Callback callback);
    void removeMe(const std::string& key, CallbackId id);
    // Calls the key's callbacks with its data; changes to the registrations during the pass do not
    // change the pass.
    void callListeners(const std::string& key);

    [[nodiscard]] bool isP1Ready() const { return isP1Return_; }
    [[nodiscard]] bool isP2Ready() const { return isP2Return_; }
    [[nodiscard]] const std::map<std::string, platform::amf::Value>& userData() const { return userData_; }
    [[nodiscard]] int p1AttemptNum() const { return p1Retry_.attemptNum(); }
    // The blocking refresh popup (code 3) of a start-up call that got no answer: localised texts
    // when loaded, else the built-in slow-connection texts of the device's locale.
    static void showStartupRefreshPopup();

    UserInitialDataManager(const UserInitialDataManager&) = delete;
    UserInitialDataManager& operator=(const UserInitialDataManager&) = delete;

private:
public:
    explicit UserInitialDataManager(Token);

private:
    struct Waiting {
        CallbackId id;
        Callback callback;
    };

    void sendP1();
    void sendP2();
    void onP1Reply(const r51core::backend::VO::TransportVOPtr& reply);
    void onP2Reply(const r51core::backend::VO::TransportVOPtr& reply);
    void onCallFailed(const r51core::backend::VO::TransportVOPtr& reply);
    // The first key the payload lacks, or "" when it holds all; "payload" when there is none.
    template <std::size_t N>
    [[nodiscard]] static std::string missingKey(const r51core::backend::VO::TransportVOPtr& reply,
                                                const std::array<const char*, N>& keys);
    void store(const std::string& key, const platform::amf::Value& value);
    [[nodiscard]] static bool isPhaseKey(const std::string& key);

    std::map<std::string, std::vector<Waiting>> waitingForData_;
    std::map<std::string, platform::amf::Value> userData_;
    bool isP1Return_ = false;
    bool isP2Return_ = false;
    bool p2Sent_ = false;
    CallbackId nextId_ = 1;
    std::uint64_t generation_ = 0; // replies to calls of an earlier start-up are ignored
    util::PhaseCallRetry p1Retry_;
    util::PhaseCallRetry p2Retry_;
};

} // namespace vess::managers
