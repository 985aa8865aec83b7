#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/IntermediateCraftVO.h"
#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/util/common/ItemAmount.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
class CraftingRecipeCharacterVO;
} // namespace backend::VO

namespace platform {
class Timer;
class Event;
} // namespace platform

namespace vess::crafts::util {
class CraftSlotTimer;
}

namespace vess::crafts::managers {

// The player's crafting slots: at most four workbenches, each idle, crafting one recipe against a
// server-timed countdown, or holding a finished craft that waits to be collected. The server owns
// the truth: every change of a slot comes back as a slot record in a reply; between replies the
// client only works out the time left and marks a slot complete once that runs out.
//
// Screens address slots by index (the position in the slot order: the start-up data's order, then
// each newly seen id appended); the server is always sent the slot id. Ids 0 and -1 are no slot.
class CraftSlotManager : public platform::Singleton<CraftSlotManager> {
    friend Singleton;

public:
    using SlotRecord = std::shared_ptr<backend::VO::CraftingSlotVO>;
    using SlotList = std::vector<SlotRecord>;
    using Recipe = std::shared_ptr<backend::VO::CraftingRecipeBaseVO>;
    using Intermediate = std::shared_ptr<backend::VO::IntermediateCraftVO>;
    using IntermediateList = std::vector<Intermediate>;
    using Reply = r51core::backend::VO::TransportVOPtr;
    using ReplyCallback = std::function<void(const Reply&)>;
    using Callback = std::function<void()>;

    static constexpr std::uint32_t SLOT_COUNT = 4;
    static constexpr std::int32_t START_GOLD_COST = 10;
    static constexpr const char* CRAFTING_NOTIFICATION = "crafting_complete";
    static constexpr const char* USER_CRAFTING_SLOTS = "userCraftingSlots";
    static constexpr const char* PURCHASE_SLOT_SOUND = "$CATALOG$/sounds/UI/BV_UI_CraftingUnlockSlot.mp3";
    static constexpr const char* STALE_CRAFTING_TRACE =
        "User has got some stale crafting happening in the craft slots. Please reset the game.";
    static constexpr double POLL_MS = 1000;
    static constexpr const char* ALREADY_CRAFTING_MESSAGE = "Crafting is already in Progress or Completed";

    // --- life cycle and slot data ---------------------------------------------------------------
    void initialize();
    // Soft restart: drops the slots, the order and the timers, stops the poll and forgets the
    // pending craft (a restart may switch accounts, and a later purchase must not start the old
    // player's craft at its old price).
    void reset();
    bool isInited = false;
    // Shows the inventory's item-limit alert for an item, which only the screens above can draw;
    // the game root hands it in, and a restart keeps it. Without one a refusal is only logged.
    using ItemLimitPopupOpener = std::function<void(const std::string& itemKey)>;
    void setItemLimitPopupOpener(ItemLimitPopupOpener opener) { itemLimitPopup_ = std::move(opener); }

    [[nodiscard]] SlotList getAvailableCraftSlotList() const;
    [[nodiscard]] SlotList getAllSlots() const { return getAvailableCraftSlotList(); }
    [[nodiscard]] SlotRecord getSlotById(std::int32_t slotId) const;
    [[nodiscard]] int getInGameSlotInitedForSlotId(std::int32_t slotId) const;
    [[nodiscard]] std::int32_t getSlotIdByIndex(int index) const;
    [[nodiscard]] SlotRecord getCraftingSlotVOByInGameSlotId(int index) const;
    [[nodiscard]] std::uint32_t getSlotsUsedCount() const;
    // The ids of the slot order, index by index.
    [[nodiscard]] const std::vector<std::int32_t>& slotOrder() const { return _craftSlotIdMapping; }
    void setCraftSlotVOByKey(const SlotRecord& craftingSlotVO, bool force = false);
    // Completes a running slot whose time is up; answers the state the record had before, -1 for
    // no record.
    int updateSlotStatus(const SlotRecord& craftSlotVO);
    void initializeActiveCraftSlotTimers();
    void clearTimerBySlot(std::int32_t slotID);
    void dispatchScoreUpdate();
    [[nodiscard]] static std::string getNotificationCode(std::int32_t slotId, std::uint32_t startTime);
    [[nodiscard]] static std::string getEntityStateEnumByCraftState(int craftState);

    // --- times, prices and queries --------------------------------------------------------------
    [[nodiscard]] int getTimeRemainingForSlot(const SlotRecord& craftSlotVO) const;
    [[nodiscard]] int getTimeRemainingByGameSlotID(std::uint32_t gameSlotID) const;
    [[nodiscard]] int getTimeRemainingBySlotID(std::uint32_t slotID) const;
    [[nodiscard]] int getSpeedupCostByGameSlot(std::uint32_t gameSlotID) const;
    [[nodiscard]] int getSpeedupCostByGameSlotID(std::uint32_t slotID) const;
    // The gold price of finishing a craft with that many seconds left (the recipe service's price).
    [[nodiscard]] static int getSpeedupCost(double secondsLeft);
    [[nodiscard]] bool isFreeSpeedUp() const;
    [[nodiscard]] std::uint32_t getGlobalCraftStatus() const;
    [[nodiscard]] bool checkIfAnyComplete() const;
    [[nodiscard]] bool checkIfAnySlotInStatus(int status) const;
    [[nodiscard]] SlotRecord getCraftSlotVOForRecipe(const Recipe& recipe) const;
    [[nodiscard]] SlotRecord getCraftSlotVOForItemKey(const std::string& materialKey) const;
    [[nodiscard]] std::uint32_t getCraftingStatusFor(const Recipe& recipe);
    [[nodiscard]] int getGameSlotIdFromBase(const Recipe& recipe) const;
    [[nodiscard]] SlotList getActiveSlotsForRecipe(const Recipe& recipe, bool sortResults = true) const;
    [[nodiscard]] SlotList getSortedCraftSlotsVOForRecipe(const Recipe& recipe) const;
    [[nodiscard]] SlotList getSortedCraftSlotsVOForItemKey(const std::string& itemKey) const;
    [[nodiscard]] std::shared_ptr<backend::VO::CraftingRecipeCharacterVO>
    getCraftRecipeCharacterVOByCharacter(const std::string& character) const;
    [[nodiscard]] int getCraftSlotIDByCharacter(const std::string& character,
                                                const Recipe& craftRecipe = nullptr) const;

    // --- actions (callbacks get the server's reply) ---------------------------------------------
    // Both answer whether the start call went out (a refusal shows its popup and sends nothing).
    bool startCrafting(const std::string& recipeKey, const std::string& craftType,
                       ReplyCallback onSucceed = {}, ReplyCallback onFail = {}, Callback onClose = {});
    bool startCraftingWithGold(const std::string& recipeKey, const std::string& craftType,
                               std::int32_t startGold = -1, ReplyCallback onSucceed = {},
                               ReplyCallback onFail = {}, Callback onClose = {}, Callback onServerBusy = {});
    void collectCraftingReward(int gameSlotId, ReplyCallback passCallback = {},
                               ReplyCallback failCallback = {});
    void speedUpAndCollectCrafting(int gameSlotId, double goldCost, ReplyCallback passCallback,
                                   ReplyCallback failCallback = {});
    void purchaseSlot(ReplyCallback passCallback, ReplyCallback failCallback = {});
    void cancelCrafting(int gameSlotId, ReplyCallback passCallback, ReplyCallback failCallback = {});
    [[nodiscard]] bool isCraftingAllowed(const std::string& craft_recipe_key, bool showAlert = true);
    [[nodiscard]] IntermediateList
    checkRequirementsCraftingState(const vess::util::common::ItemAmount::List& requirements);
    void onIntermediateCraftsComplete(const SlotList& craftSlotVOList);
    void onIntermediateCraftsComplete(const platform::amf::Value& craftSlotVOList);
    void promptStartCraftIfPossible();
    bool intermediateCraftCompleted = false;

    // The pending craft (a start that found no free slot), for the slots popup and the tests.
    [[nodiscard]] const std::string& pendingCraftRecipeKey() const { return _toBeTriggeredCraftRecipeKey; }
    // Start, collect and finish-now calls sent and not yet answered.
    [[nodiscard]] std::int32_t waitingForServerResponse() const { return _waitingForServerResponse; }
    [[nodiscard]] bool hasTimerForSlot(std::int32_t slotId) const;
    [[nodiscard]] bool isPolling() const;
    // The gold of the slot at that index by the rule "crafting"/"slot_variable_cost"; 0 without one.
    [[nodiscard]] static std::int64_t slotPriceAt(std::size_t index);

    // What has been collected (collects and finishes now) and the gold those, the gold starts and the
    // slot purchases cost, since the start-up; the console's `craft report`.
    struct Report {
        std::int32_t collected = 0;
        std::int64_t gemsSpent = 0;
    };
    [[nodiscard]] const Report& craftReport() const { return report_; }

    // Decodes a list of slot records; entries that are no record are skipped.
    [[nodiscard]] static SlotList toRecords(const platform::amf::Value& list);

    CraftSlotManager(const CraftSlotManager&) = delete;
    CraftSlotManager& operator=(const CraftSlotManager&) = delete;
    ~CraftSlotManager();

private:
    ItemLimitPopupOpener itemLimitPopup_;
    CraftSlotManager();

    void onUserCraftingSlotsData(const platform::amf::Value& data);
    void onFriendSpeedUp(platform::Event& event);
    void markSlotComplete(const SlotRecord& record);
    void createTimerBySlotID(std::int32_t slotId, int secondsLeft);
    // Makes and starts the countdown of every running slot with time left, and the poll.
    void armRunningSlots();
    void retire(std::unique_ptr<util::CraftSlotTimer> timer);
    void disposeTimers();
    // Inactive slots last, the others by time left.
    void sortByTimeLeft(SlotList& slots) const;
    void sendCollect(const std::string& command, int gameSlotId, std::vector<platform::amf::Value> extra,
                     double gold, ReplyCallback onPass, ReplyCallback onFail);

    void listenForChanges();
    void checkSlotStatus();
    [[nodiscard]] std::int32_t getAvailableSlotId(const IntermediateList& intermediates) const;
    bool beginCrafting(const std::string& recipeKey, const std::string& craftType, ReplyCallback onSucceed,
                       ReplyCallback onFail, std::int32_t goldCost, Callback onClose);
    void onStartReply(const Reply& reply);
    void onCollectRewardSuccess(const Reply& reply, int index);
    void cancelNotificationOf(const SlotRecord& held) const;
    void clearPendingCraft();

    std::map<std::int32_t, SlotRecord> _userCraftingSlotDict;
    std::vector<std::int32_t> _craftSlotIdMapping;
    std::map<std::int32_t, std::unique_ptr<util::CraftSlotTimer>> _craftSlotTimerDict;
    // Disposed timers wait here until the tick that may be delivering them has returned.
    std::vector<std::unique_ptr<util::CraftSlotTimer>> retiredTimers_;
    std::uint64_t retireTask_ = 0;
    bool checkingStatus_ = false;
    std::unique_ptr<platform::Timer> _listenTimer;
    platform::ListenerHandle listenTick_;
    std::int32_t _waitingForServerResponse = 0;
    std::string _toBeTriggeredCraftRecipeKey;
    std::string _toBeTriggeredCraftType;
    std::int32_t _toBeTriggeredCraftCost = 0;
    bool _isInstantCraft = false;
    std::uint64_t slotsRequest_ = 0;
    platform::ListenerHandle friendSpeedUp_;
    Report report_;
    // Replies of calls sent before a reset carry this generation and are dropped after it.
    std::uint64_t generation_ = 0;
};

} // namespace vess::crafts::managers
