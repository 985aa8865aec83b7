/*
 * Holds the player's crafting slots and runs the actions on them: start, collect, speed up, cancel
 * and buying a slot. Records are kept by server slot id, while a separate list of ids fixes the
 * position by which callers address a slot. Each running slot gets a timer, and a shared poll
 * looks for crafts whose time has run out. Replies to a start, a collect or a purchase bring new
 * records, which are stored and announced through CraftingEvent. Calling initialize requests the
 * slot data, and reset raises a generation number so that replies from before it are dropped.
 */
#include "vess/crafts/managers/CraftSlotManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "backend/VO/CraftMetaVO.h"
#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Event.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Timer.h"
#include "platform/core/TimerEvent.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/debug/Profiler.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/UserState.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/util/CraftSlotTimer.h"
#include "vess/events/CraftButtonClickEvent.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/events/CraftingEvent.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/notifications/GameNotificationManager.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"

namespace vess::crafts::managers {

namespace {

using backend::VO::CraftingSlotVO;
using backend::VO::textOf;
using events::CraftingEvent;
using vess::managers::records::RecordItemLists;

// Taking an rvalue lets callers build the event in place; the temporary lives until the dispatch
// has returned.
void post(platform::Event&& event) {
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
}

// Both the type and the key are needed for the lookup. The result may be null, so callers check it
// before they read the crafting time.
CraftManager::Recipe recipeOf(const CraftingSlotVO& slot) {
    return CraftManager::instance().getCraftRecipeVOByTypeAndKey(textOf(slot.crafting_type_enum_key),
                                                                 textOf(slot.crafting_recipe_type_key));
}

// The slot ids in text order: a free slot is looked for as the server's own tables list them, so
// "12" comes before "9".
std::vector<std::int32_t> idsAsText(const std::map<std::int32_t, CraftSlotManager::SlotRecord>& table) {
    std::vector<std::int32_t> ids;
    for (const auto& [id, record] : table) {
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end(),
              [](std::int32_t a, std::int32_t b) { return std::to_string(a) < std::to_string(b); });
    return ids;
}

} // namespace

// Constructor and destructor are defined here because the timers held by unique_ptr must be
// complete types wherever they can be destroyed.
CraftSlotManager::CraftSlotManager() = default;

// At the process's end the main loop may be gone: the timers go with their own destructors.
CraftSlotManager::~CraftSlotManager() = default;

// --- life cycle and slot data -------------------------------------------------------------------

void CraftSlotManager::initialize() {
    // Everything is emptied first, so a second call starts from nothing instead of mixing old
    // slots with the new answer.
    _userCraftingSlotDict.clear();
    _craftSlotIdMapping.clear();
    disposeTimers();
    if (_listenTimer) {
        _listenTimer->reset();
    }
    isInited = false;
    _waitingForServerResponse = 0;
    // The lookup captures this object and reads the dictionary at the time of the call, so it
    // keeps working as records are replaced. It stays installed until reset puts an empty one in
    // its place.
    CraftingEvent::setSlotLookup([this](std::int32_t slotId) { return getSlotById(slotId); });
    // The earlier listener goes first, otherwise a repeated initialize would handle each speed-up
    // event twice.
    friendSpeedUp_.remove();
    friendSpeedUp_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::CraftTimerUpdateEvent::CRAFT_FRIEND_SPEED_UP_EVENT,
        [this](platform::Event& event) { onFriendSpeedUp(event); });
    auto& initial = vess::managers::UserInitialDataManager::instance();
    if (slotsRequest_ != 0) {
        initial.removeMe(USER_CRAFTING_SLOTS, slotsRequest_);
    }
    // The generation is copied into the callback. If reset runs before the data arrives, the two
    // numbers differ and the previous session's slots are not stored.
    const auto generation = generation_;
    slotsRequest_ = initial.giveMe(USER_CRAFTING_SLOTS, [this, generation](const platform::amf::Value& data) {
        if (generation == generation_) {
            onUserCraftingSlotsData(data);
        }
    });
}

void CraftSlotManager::reset() {
    // Raised before anything is cleared: the reply handlers compare their copy with this number
    // and return at once when it has moved on. That matters for the waiting counter too, which is
    // zeroed below and must not be lowered by an old reply.
    ++generation_;
    _userCraftingSlotDict.clear();
    _craftSlotIdMapping.clear();
    // The timers and the poll would otherwise tick on into the next player's slots.
    disposeTimers();
    if (_listenTimer) {
        _listenTimer->reset();
    }
    _waitingForServerResponse = 0;
    isInited = false;
    intermediateCraftCompleted = false;
    friendSpeedUp_.remove();
    // Zero means that no request is open, so an id is withdrawn once and then forgotten.
    if (slotsRequest_ != 0) {
        vess::managers::UserInitialDataManager::instance().removeMe(USER_CRAFTING_SLOTS, slotsRequest_);
        slotsRequest_ = 0;
    }
    CraftingEvent::setSlotLookup({});
    // A restart may switch accounts: a purchase afterwards must not start the old player's craft.
    clearPendingCraft();
    _toBeTriggeredCraftCost = 0;
    _isInstantCraft = false;
    report_ = {};
}

// Data that is no object is read as an empty list. The manager still counts as initialised
// afterwards and REFRESH is still posted, so listeners are not left waiting.
void CraftSlotManager::onUserCraftingSlotsData(const platform::amf::Value& data) {
    r51core::debug::Profiler::enter("onUserCraftingSlotsData");
    const auto list = data.isObject() ? data.get("craftingSlotVOList") : platform::amf::Value();
    // The order of the list becomes the order of the positions. With ids 12, 9 and 30 arriving in
    // that order, slot 9 gets position 1. An id already known keeps its place and only its record
    // is replaced.
    for (const auto& record : toRecords(list)) {
        if (std::find(_craftSlotIdMapping.begin(), _craftSlotIdMapping.end(), record->slot_id) ==
            _craftSlotIdMapping.end()) {
            _craftSlotIdMapping.push_back(record->slot_id);
        }
        _userCraftingSlotDict[record->slot_id] = record;
        // The record must be stored before this call, since completing it posts an update whose
        // listeners may look the slot up.
        updateSlotStatus(record);
    }
    if (slotsRequest_ != 0) {
        vess::managers::UserInitialDataManager::instance().removeMe(USER_CRAFTING_SLOTS, slotsRequest_);
        slotsRequest_ = 0;
    }
    isInited = true;
    // Timers come after the whole list is in, so that the status checks they trigger see all the
    // slots.
    initializeActiveCraftSlotTimers();
    post(CraftingEvent(CraftingEvent::REFRESH));
    r51core::debug::Profiler::exit("onUserCraftingSlotsData");
    r51core::debug::Profiler::report();
}

// Entries that cannot be read as a slot are left out, so the result may be shorter than the list
// but holds no null. Anything that is no array gives an empty result.
CraftSlotManager::SlotList CraftSlotManager::toRecords(const platform::amf::Value& list) {
    SlotList records;
    if (!list.isArray()) {
        return records;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto record = CraftingSlotVO::from(list.at(i))) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

// Returns a copied list of shared records in ascending id order. Loops that may store or complete
// slots run over this copy, because the dictionary can change under them.
CraftSlotManager::SlotList CraftSlotManager::getAvailableCraftSlotList() const {
    SlotList list;
    for (const auto& [id, record] : _userCraftingSlotDict) {
        list.push_back(record);
    }
    return list;
}

CraftSlotManager::SlotRecord CraftSlotManager::getSlotById(std::int32_t slotId) const {
    // -1 is the "no slot" answer of the lookups here, so their result can be passed on unchecked.
    if (slotId == -1) {
        return nullptr;
    }
    const auto found = _userCraftingSlotDict.find(slotId);
    return found == _userCraftingSlotDict.end() ? nullptr : found->second;
}

// Turns a slot id into its position, the reverse of getSlotIdByIndex. With the ids 12, 9, 30 the
// id 9 gives 1, and an id not in the list gives -1.
int CraftSlotManager::getInGameSlotInitedForSlotId(std::int32_t slotId) const {
    const auto found = std::find(_craftSlotIdMapping.begin(), _craftSlotIdMapping.end(), slotId);
    return found == _craftSlotIdMapping.end() ? -1 : static_cast<int>(found - _craftSlotIdMapping.begin());
}

// The sign is tested before the cast, since a negative index would otherwise turn into a huge
// unsigned number. Out of range gives -1.
std::int32_t CraftSlotManager::getSlotIdByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _craftSlotIdMapping.size()) {
        return -1;
    }
    return _craftSlotIdMapping[static_cast<std::size_t>(index)];
}

CraftSlotManager::SlotRecord CraftSlotManager::getCraftingSlotVOByInGameSlotId(int index) const {
    const auto slotId = getSlotIdByIndex(index);
    // An id of 0 is treated as no slot, just like -1; getAvailableSlotId follows the same rule.
    if (slotId == 0 || slotId == -1) {
        return nullptr;
    }
    return getSlotById(slotId);
}

std::uint32_t CraftSlotManager::getSlotsUsedCount() const {
    return static_cast<std::uint32_t>(
        std::count_if(_userCraftingSlotDict.begin(), _userCraftingSlotDict.end(),
                      [](const auto& entry) { return entry.second && !entry.second->isInactive(); }));
}

// The common way in for a record from a reply: it replaces the held one, appends a new id to the
// positions, drops the slot's timer and posts SLOT_UPDATE. A null record is ignored, so a reply
// without a slot can be passed straight in.
void CraftSlotManager::setCraftSlotVOByKey(const SlotRecord& craftingSlotVO, bool force) {
    if (!craftingSlotVO) {
        return;
    }
    const auto slotId = craftingSlotVO->slot_id;
    const auto held = _userCraftingSlotDict.find(slotId);
    // The comparison is by pointer, not by content. A record changed in place is still the same
    // pointer, so a caller that has done so must pass force to have the change announced.
    if (!force && held != _userCraftingSlotDict.end() && held->second == craftingSlotVO) {
        return;
    }
    _userCraftingSlotDict[slotId] = craftingSlotVO;
    if (std::find(_craftSlotIdMapping.begin(), _craftSlotIdMapping.end(), slotId) ==
        _craftSlotIdMapping.end()) {
        _craftSlotIdMapping.push_back(slotId);
    }
    // The old timer was made for the replaced record. No new one is made here: callers that store
    // a running craft call initializeActiveCraftSlotTimers afterwards.
    clearTimerBySlot(slotId);
    post(CraftingEvent(CraftingEvent::SLOT_UPDATE, -1, slotId));
}

// Completes a running slot whose time is up and returns the state it had before that check, or -1
// for null. A caller that wants the new state reads it from the record afterwards.
int CraftSlotManager::updateSlotStatus(const SlotRecord& craftSlotVO) {
    if (!craftSlotVO) {
        return -1;
    }
    const auto before = static_cast<int>(craftSlotVO->crafting_state);
    if (craftSlotVO->isInProgress() && getTimeRemainingForSlot(craftSlotVO) <= 0) {
        markSlotComplete(craftSlotVO);
    }
    return before;
}

void CraftSlotManager::markSlotComplete(const SlotRecord& record) {
    // The state changes before the timer dispatches, so a listener that asks for the status during
    // that dispatch already finds the slot complete.
    record->crafting_state = CraftingSlotVO::STATE_COMPLETE;
    const auto timer = _craftSlotTimerDict.find(record->slot_id);
    if (timer != _craftSlotTimerDict.end()) {
        timer->second->dispatch();
    }
    // Forced, because the record was altered in place and is usually the very one already held.
    // This call also retires the timer that has just dispatched.
    setCraftSlotVOByKey(record, true);
}

void CraftSlotManager::initializeActiveCraftSlotTimers() {
    auto& recipes = CraftManager::instance();
    // The time left comes from the recipe, so no timer can be set before the recipes are loaded.
    // Until then CraftManager is asked to take care of it later.
    if (!recipes.craftDataInited()) {
        recipes.registerForCraftSlotTimerInitialization();
        return;
    }
    armRunningSlots();
}

void CraftSlotManager::armRunningSlots() {
    try {
        // Slots that are idle, complete or already out of time get no timer.
        for (const auto& record : getAvailableCraftSlotList()) {
            if (!record->isInProgress()) {
                continue;
            }
            const int left = getTimeRemainingForSlot(record);
            if (left <= 0) {
                continue;
            }
            createTimerBySlotID(record->slot_id, left);
            // Making the timer also runs a status check, which may complete this slot and remove
            // the timer again. That is why it is looked up anew instead of being assumed to exist.
            const auto made = _craftSlotTimerDict.find(record->slot_id);
            if (made != _craftSlotTimerDict.end()) {
                made->second->start();
            }
            listenForChanges();
        }
    } catch (const std::exception&) {
        platform::trace(STALE_CRAFTING_TRACE);
    }
}

// Replaces the slot's timer without starting it; the caller does that. Two timers for one slot
// cannot coexist, as the old one is retired first.
void CraftSlotManager::createTimerBySlotID(std::int32_t slotId, int secondsLeft) {
    clearTimerBySlot(slotId);
    _craftSlotTimerDict[slotId] = std::make_unique<util::CraftSlotTimer>(slotId, secondsLeft);
    checkSlotStatus();
}

void CraftSlotManager::clearTimerBySlot(std::int32_t slotID) {
    const auto found = _craftSlotTimerDict.find(slotID);
    if (found != _craftSlotTimerDict.end()) {
        // Ownership moves to the retired list before the entry is erased, so erasing destroys only
        // an empty pointer and not a timer that may be in the middle of its tick.
        retire(std::move(found->second));
        _craftSlotTimerDict.erase(found);
    }
    checkSlotStatus();
}

void CraftSlotManager::retire(std::unique_ptr<util::CraftSlotTimer> timer) {
    // The timer may be the one whose tick is being delivered (a tile that listens to the tick asks
    // for a status update, which completes the slot): it stops now and is freed after the tick.
    timer->dispose();
    retiredTimers_.push_back(std::move(timer));
    auto& loop = platform::MainLoop::instance();
    // One task frees all timers retired before it runs. The loop is asked as well as the id,
    // because a remembered id alone does not prove that the task is still queued.
    if (retireTask_ == 0 || !loop.isScheduled(retireTask_)) {
        retireTask_ = loop.callAfter(0, [this] {
            retireTask_ = 0;
            retiredTimers_.clear();
        });
    }
}

// Unlike clearTimerBySlot this runs no status check, so tearing down cannot complete slots or post
// events.
void CraftSlotManager::disposeTimers() {
    while (!_craftSlotTimerDict.empty()) {
        retire(std::move(_craftSlotTimerDict.begin()->second));
        _craftSlotTimerDict.erase(_craftSlotTimerDict.begin());
    }
}

// The poll timer is made on first use and then reused. Each call starts the wait again from the
// beginning, so several calls in a row lead to one check, POLL_MS after the last of them.
void CraftSlotManager::listenForChanges() {
    if (!_listenTimer) {
        _listenTimer = std::make_unique<platform::Timer>(POLL_MS, 1);
        listenTick_ = _listenTimer->addEventListener(platform::TimerEvent::TIMER,
                                                     [this](platform::Event&) { checkSlotStatus(); });
    }
    _listenTimer->reset();
    _listenTimer->start();
}

void CraftSlotManager::checkSlotStatus() {
    if (checkingStatus_) {
        // A status update inside the check stores a record, which checks again: the outer check
        // goes on over every slot.
        return;
    }
    const auto status = getGlobalCraftStatus();
    if (status == 0) {
        return;
    }
    // Storing a record clears its timer, and clearing a timer comes back to this method. The flag
    // stops that circle: update, complete, store, clear, check.
    checkingStatus_ = true;
    // The poll keeps itself alive from here by being armed again as long as the overall status is
    // 1.
    if (status == 1) {
        listenForChanges();
    }
    for (const auto& record : getAvailableCraftSlotList()) {
        updateSlotStatus(record);
    }
    checkingStatus_ = false;
}

void CraftSlotManager::dispatchScoreUpdate() {
    post(CraftingEvent(CraftingEvent::REFRESH));
}

// Slot 3 with start time 1000 gives "crafting_3_1000". The start time tells successive crafts in
// one slot apart, so cancelling needs the same record values that were used for scheduling.
std::string CraftSlotManager::getNotificationCode(std::int32_t slotId, std::uint32_t startTime) {
    return "crafting_" + std::to_string(slotId) + "_" + std::to_string(startTime);
}

// States other than 1 and 2 count as idle, including values not known here.
std::string CraftSlotManager::getEntityStateEnumByCraftState(int craftState) {
    return craftState == 1 ? "work" : craftState == 2 ? "work_complete" : "idle_forever";
}

void CraftSlotManager::onFriendSpeedUp(platform::Event& event) {
    const auto* crafting = dynamic_cast<const events::CraftingEvent*>(&event);
    // The listener is registered by event name, so the type is checked before the data is read. An
    // event of another class is ignored.
    if (!crafting) {
        return;
    }
    for (const auto& record : toRecords(crafting->data)) {
        // The slot order is the client's own: records from outside only replace what is held.
        _userCraftingSlotDict[record->slot_id] = record;
        updateSlotStatus(record);
    }
    // The new records may have other times, so the running slots get fresh timers in place of
    // those made for the old records.
    armRunningSlots();
}

// --- times, prices and queries --------------------------------------------------------------------

int CraftSlotManager::getTimeRemainingForSlot(const SlotRecord& craftSlotVO) const {
    // Zero stands for no record, a slot not in progress and an unknown recipe alike. A caller that
    // must tell these from a craft that has just ended has to look at the record itself.
    if (!craftSlotVO || !craftSlotVO->isInProgress()) {
        return 0;
    }
    const auto recipe = recipeOf(*craftSlotVO);
    if (!recipe) {
        return 0;
    }
    const double elapsed = backend::VessDataManager::instance().serverTime() -
                           static_cast<double>(craftSlotVO->crafting_start_time);
    // A craft of 600 seconds started at 1000 has, at server time 1250.5, 600 - 250.5 = 349.5
    // seconds left, cut to 349. At 1700 the result is -100, so callers test for zero or less. Half
    // a second left is cut to 0 and counts as finished.
    const double left = std::trunc(static_cast<double>(recipe->crafting_time_int()) - elapsed);
    if (std::isnan(left)) {
        return 0;
    }
    // Converting a double outside the range of int is undefined in C++, so the value is limited
    // first. NaN has no place in that range and was dealt with above.
    return static_cast<int>(std::clamp(left, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// Takes the position in the slot list, while getTimeRemainingBySlotID takes the server's id.
// Mixing them up gives the time of another slot, or 0.
int CraftSlotManager::getTimeRemainingByGameSlotID(std::uint32_t gameSlotID) const {
    return getTimeRemainingForSlot(getCraftingSlotVOByInGameSlotId(static_cast<int>(gameSlotID)));
}

int CraftSlotManager::getTimeRemainingBySlotID(std::uint32_t slotID) const {
    return getTimeRemainingForSlot(getSlotById(static_cast<std::int32_t>(slotID)));
}

int CraftSlotManager::getSpeedupCost(double secondsLeft) {
    return CraftManager::instance().getSpeedupCost(secondsLeft);
}

int CraftSlotManager::getSpeedupCostByGameSlot(std::uint32_t gameSlotID) const {
    return getSpeedupCost(getTimeRemainingByGameSlotID(gameSlotID));
}

// The argument is the server's slot id here, whereas getSpeedupCostByGameSlot expects the
// position. The names differ by little, so check which number the caller holds.
int CraftSlotManager::getSpeedupCostByGameSlotID(std::uint32_t slotID) const {
    return getSpeedupCost(getTimeRemainingBySlotID(slotID));
}

// Needs a tutorial in play and a quest named by the rules that the player currently holds. Outside
// the tutorial the rule is not even read.
bool CraftSlotManager::isFreeSpeedUp() const {
    if (!vess::managers::TutorialStatus::get().isTutorialPlaying()) {
        return false;
    }
    const auto quest = vess::managers::RuleManager::instance().getFreeSpeedupQuest();
    return !quest.empty() &&
           vess::quests::managers::QuestManager::instance().getUserMacroQuestVOByMacroQuestTypeKey(quest) !=
               nullptr;
}

// Sums up all slots in one state, with complete ranking above crafting: one finished slot among
// three running ones gives complete. Inactive is the answer when neither state is found, also with
// no slots at all.
std::uint32_t CraftSlotManager::getGlobalCraftStatus() const {
    if (checkIfAnySlotInStatus(CraftingSlotVO::STATE_COMPLETE)) {
        return CraftingSlotVO::STATE_COMPLETE;
    }
    return checkIfAnySlotInStatus(CraftingSlotVO::STATE_CRAFTING) ? CraftingSlotVO::STATE_CRAFTING
                                                                  : CraftingSlotVO::STATE_INACTIVE;
}

bool CraftSlotManager::checkIfAnyComplete() const {
    return checkIfAnySlotInStatus(CraftingSlotVO::STATE_COMPLETE);
}

bool CraftSlotManager::checkIfAnySlotInStatus(int status) const {
    return std::any_of(
        _userCraftingSlotDict.begin(), _userCraftingSlotDict.end(), [status](const auto& entry) {
            return entry.second && static_cast<std::int64_t>(entry.second->crafting_state) == status;
        });
}

// Matches on the recipe key alone, whatever the slot's state. If several slots carry the same
// recipe, the one with the lowest id is returned.
CraftSlotManager::SlotRecord CraftSlotManager::getCraftSlotVOForRecipe(const Recipe& recipe) const {
    if (!recipe) {
        return nullptr;
    }
    for (const auto& [id, record] : _userCraftingSlotDict) {
        if (textOf(record->crafting_recipe_type_key) == textOf(recipe->key)) {
            return record;
        }
    }
    return nullptr;
}

CraftSlotManager::SlotRecord
CraftSlotManager::getCraftSlotVOForItemKey(const std::string& materialKey) const {
    if (materialKey.empty()) {
        return nullptr;
    }
    const auto material = vess::managers::MaterialManager::instance().getMaterialTypeVOByKey(materialKey);
    // Items that cannot be crafted are turned away here, before any recipe is looked up.
    if (!material || !backend::VO::MaterialTypeVO::isCraftable(*material)) {
        return nullptr;
    }
    return getCraftSlotVOForRecipe(CraftManager::instance().getCraftForMaterial(materialKey));
}

std::uint32_t CraftSlotManager::getCraftingStatusFor(const Recipe& recipe) {
    const auto slot = getCraftSlotVOForRecipe(recipe);
    if (!slot) {
        return 0;
    }
    // The state may be out of date until this update. It changes the shared record in place, so
    // the return below reads the fresh value.
    updateSlotStatus(slot);
    return slot->crafting_state;
}

int CraftSlotManager::getGameSlotIdFromBase(const Recipe& recipe) const {
    const auto slot = getCraftSlotVOForRecipe(recipe);
    return slot ? getInGameSlotInitedForSlotId(slot->slot_id) : -1;
}

// Despite the word active, slots are chosen by recipe key only and not by state. Sorted by time
// left, slots not in progress count as 0 and so stand before the running ones, behind only those
// that are overdue.
CraftSlotManager::SlotList CraftSlotManager::getActiveSlotsForRecipe(const Recipe& recipe,
                                                                     bool sortResults) const {
    SlotList slots;
    if (!recipe) {
        return slots;
    }
    for (const auto& [id, record] : _userCraftingSlotDict) {
        if (textOf(record->crafting_recipe_type_key) == textOf(recipe->key)) {
            slots.push_back(record);
        }
    }
    if (sortResults) {
        std::stable_sort(slots.begin(), slots.end(), [this](const SlotRecord& a, const SlotRecord& b) {
            return getTimeRemainingForSlot(a) < getTimeRemainingForSlot(b);
        });
    }
    return slots;
}

// Inactive slots go last, the others by time left. A finished craft, two with 30 and 90 seconds to
// go and an idle slot come out in that order. The sort is stable, so slots that tie stay as they
// were.
void CraftSlotManager::sortByTimeLeft(SlotList& slots) const {
    std::stable_sort(slots.begin(), slots.end(), [this](const SlotRecord& a, const SlotRecord& b) {
        if (a->isInactive() != b->isInactive()) {
            return b->isInactive();
        }
        return getTimeRemainingForSlot(a) < getTimeRemainingForSlot(b);
    });
}

CraftSlotManager::SlotList CraftSlotManager::getSortedCraftSlotsVOForRecipe(const Recipe& recipe) const {
    auto slots = getActiveSlotsForRecipe(recipe, false);
    sortByTimeLeft(slots);
    return slots;
}

CraftSlotManager::SlotList
CraftSlotManager::getSortedCraftSlotsVOForItemKey(const std::string& itemKey) const {
    SlotList slots;
    if (itemKey.empty()) {
        return slots;
    }
    for (const auto& [id, record] : _userCraftingSlotDict) {
        // The search goes from slot to recipe to outputs, so it also finds recipes that give the
        // item as one of several rewards. Slots whose recipe is unknown are passed over.
        const auto recipe =
            CraftManager::instance().getCraftRecipeVOByKey(textOf(record->crafting_recipe_type_key));
        if (!recipe) {
            continue;
        }
        for (const auto& output : RecordItemLists::rewards(*recipe)) {
            if (output && output->itemKey == itemKey) {
                slots.push_back(record);
            }
        }
    }
    sortByTimeLeft(slots);
    return slots;
}

std::shared_ptr<backend::VO::CraftingRecipeCharacterVO>
CraftSlotManager::getCraftRecipeCharacterVOByCharacter(const std::string& character) const {
    return CraftManager::instance().getCraftRecipeObjectForGivenCharacter(character);
}

// Returns a position and not a slot id. It walks the positions in order, so the lowest one wins,
// and it skips inactive slots even when they still carry the recipe's key. The recipe argument is
// not used.
int CraftSlotManager::getCraftSlotIDByCharacter(const std::string& character, const Recipe&) const {
    const auto recipe = getCraftRecipeCharacterVOByCharacter(character);
    if (!recipe) {
        return -1;
    }
    for (std::size_t index = 0; index < _craftSlotIdMapping.size(); ++index) {
        const auto record = getCraftingSlotVOByInGameSlotId(static_cast<int>(index));
        if (record && textOf(record->crafting_recipe_type_key) == textOf(recipe->key) &&
            !record->isInactive()) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

bool CraftSlotManager::hasTimerForSlot(std::int32_t slotId) const {
    return _craftSlotTimerDict.count(slotId) != 0;
}

bool CraftSlotManager::isPolling() const {
    return _listenTimer && _listenTimer->running();
}

// --- actions ------------------------------------------------------------------------------------

bool CraftSlotManager::isCraftingAllowed(const std::string& craft_recipe_key, bool showAlert) {
    auto& recipes = CraftManager::instance();
    // An unknown recipe skips the room check instead of refusing; beginCrafting makes its own test
    // for a missing recipe.
    if (const auto recipe = recipes.getCraftRecipeVOByKey(craft_recipe_key)) {
        const auto outputs = RecordItemLists::rewards(*recipe);
        // Only the first output is tested for room in the inventory. A recipe without outputs, or
        // with a null first one, leaves the key empty and passes.
        const std::string first =
            outputs.empty() || !outputs.front() ? std::string() : outputs.front()->itemKey;
        if (!first.empty() && !vess::managers::UserInventoryManager::instance().hasRoomForItem(first)) {
            // showAlert decides only whether the player is told; the answer is the same either
            // way.
            if (showAlert) {
                if (itemLimitPopup_) {
                    itemLimitPopup_(first);
                } else {
                    platform::trace("CraftSlotManager: no item-limit popup to show for " + first);
                }
            }
            return false;
        }
    }
    const auto type = recipes.getCraftTypeByCraftRecipeKey(craft_recipe_key);
    // These two types may run once at a time: a slot that holds the same recipe and is not
    // inactive blocks a second start, even if its craft is finished but not yet collected.
    if (type == "kingdom_unlock" || type == "character_unlock") {
        const bool held =
            std::any_of(_userCraftingSlotDict.begin(), _userCraftingSlotDict.end(), [&](const auto& e) {
                return textOf(e.second->crafting_recipe_type_key) == craft_recipe_key &&
                       !e.second->isInactive();
            });
        if (held) {
            if (showAlert) {
                vess::ui::popups::GamePopupQueue::instance().showSmallPopup(
                    ALREADY_CRAFTING_MESSAGE,
                    r51core::managers::I18nManager::instance().getGenericText("OKAY"));
            }
            return false;
        }
    }
    return true;
}

// Lists the slots that are making the ingredients, each with its price to speed up. A second
// result goes into intermediateCraftCompleted, which beginCrafting reads right after the call, so
// nothing may call this again in between.
CraftSlotManager::IntermediateList
CraftSlotManager::checkRequirementsCraftingState(const vess::util::common::ItemAmount::List& requirements) {
    intermediateCraftCompleted = false;
    IntermediateList intermediates;
    bool allComplete = true;
    for (const auto& requirement : requirements) {
        if (!requirement) {
            continue;
        }
        const auto slot = getCraftSlotVOForItemKey(requirement->itemKey);
        if (!slot) {
            continue;
        }
        auto record = std::make_shared<backend::VO::IntermediateCraftVO>();
        record->slotId = slot->slot_id;
        record->realCash = getSpeedupCostByGameSlotID(static_cast<std::uint32_t>(slot->slot_id));
        intermediates.push_back(std::move(record));
        allComplete = allComplete && slot->isComplete();
    }
    // An empty list must not count as complete, although allComplete is still true then. With one
    // ingredient finished and another still running the flag is false.
    intermediateCraftCompleted = !intermediates.empty() && allComplete;
    return intermediates;
}

// Picks the slot for a new craft, or -1 if there is none. Slots that are making ingredients come
// first, then the free ones.
std::int32_t CraftSlotManager::getAvailableSlotId(const IntermediateList& intermediates) const {
    if (!intermediates.empty()) {
        int bestIndex = -1;
        std::int32_t best = -1;
        for (const auto& intermediate : intermediates) {
            const int index = getInGameSlotInitedForSlotId(intermediate->slotId);
            // The lowest position wins, not the lowest id: intermediates at positions 4 and 2 give
            // the slot at 2. A slot without a position has index -1 and is passed over.
            if (index >= 0 && (bestIndex < 0 || index < bestIndex)) {
                bestIndex = index;
                best = intermediate->slotId;
            }
        }
        if (best != 0 && best != -1) {
            return best;
        }
    }
    for (const auto id : idsAsText(_userCraftingSlotDict)) {
        // The ids were taken from this same dictionary a moment ago, so at() finds every one of
        // them.
        const auto& record = _userCraftingSlotDict.at(id);
        if (id != 0 && id != -1 && record && record->isInactive()) {
            return id;
        }
    }
    return -1;
}

bool CraftSlotManager::startCrafting(const std::string& recipeKey, const std::string& craftType,
                                     ReplyCallback onSucceed, ReplyCallback onFail, Callback onClose) {
    return beginCrafting(recipeKey, craftType, std::move(onSucceed), std::move(onFail), 0,
                         std::move(onClose));
}

bool CraftSlotManager::startCraftingWithGold(const std::string& recipeKey, const std::string& craftType,
                                             std::int32_t startGold, ReplyCallback onSucceed,
                                             ReplyCallback onFail, Callback onClose, Callback onServerBusy) {
    // A paid start is refused while a start or collect is still unanswered, so a double click
    // cannot send the payment twice. The plain start has no such test.
    if (_waitingForServerResponse > 0) {
        if (onServerBusy) {
            onServerBusy();
        }
        return false;
    }
    // -1 asks for the standard price START_GOLD_COST; other values, 0 among them, are passed on as
    // they are.
    return beginCrafting(recipeKey, craftType, std::move(onSucceed), std::move(onFail),
                         startGold == -1 ? START_GOLD_COST : startGold, std::move(onClose));
}

// Checks in turn permission, recipe, means and a free slot, and sends the request only when all
// are there. True means that the request went out, not that the server accepted it; that comes
// through the callbacks.
bool CraftSlotManager::beginCrafting(const std::string& recipeKey, const std::string& craftType,
                                     ReplyCallback onSucceed, ReplyCallback onFail, std::int32_t goldCost,
                                     Callback onClose) {
    if (!isCraftingAllowed(recipeKey)) {
        return false;
    }
    const auto recipe = CraftManager::instance().getCraftRecipeVOByTypeAndKey(craftType, recipeKey);
    if (!recipe) {
        return false;
    }
    const auto ingredients = RecordItemLists::requirements(*recipe);
    const auto intermediates = checkRequirementsCraftingState(ingredients);
    // Finished ingredient crafts also take the gold route, even at a price of 0, because only that
    // command can carry the list of intermediates. Ingredients are checked in the inventory only
    // on the other route.
    const bool withGold = goldCost > 0 || intermediateCraftCompleted;
    if (withGold) {
        // A copy, since the original onFail is still needed by the failure handler of the request
        // below.
        ReplyCallback failed = onFail;
        if (!UserState::instance().checkFunds(goldCost, true, [failed] {
                if (failed) {
                    failed(nullptr);
                }
            })) {
            return false;
        }
    } else if (!vess::managers::ItemTransactionManager::instance().hasEnoughRequirements(ingredients, true)) {
        return false;
    }
    const auto slotId = getAvailableSlotId(intermediates);
    if (slotId == -1) {
        // With fewer than SLOT_COUNT slots another can still be bought, so the craft is remembered
        // and purchaseSlot tries it again. The callbacks are not remembered: that second try runs
        // without them. With all slots owned there is only the message, and onClose goes with it.
        if (_userCraftingSlotDict.size() < SLOT_COUNT) {
            _toBeTriggeredCraftRecipeKey = recipeKey;
            _toBeTriggeredCraftType = craftType;
            _toBeTriggeredCraftCost = withGold ? goldCost : 0;
            _isInstantCraft = withGold;
            (void)ui::CraftViewManager::instance().showActiveCraftPopup();
        } else {
            const auto& texts = r51core::managers::I18nManager::instance();
            vess::ui::popups::GamePopupQueue::instance().showSmallPopupWithClose(
                texts.getTextByKeyAndGroup("NO_SLOTS_CRAFTING", "crafting"), texts.getGenericText("OKAY"),
                std::move(onClose));
        }
        return false;
    }
    // Raised for each request and lowered by whichever of the two handlers runs, so it is above
    // zero as long as an answer is due.
    ++_waitingForServerResponse;
    const platform::amf::Value city(UserState::instance().curCityID);
    std::vector<platform::amf::Value> args = {city, platform::amf::Value(recipeKey),
                                              platform::amf::Value(craftType),
                                              platform::amf::Value(static_cast<double>(slotId))};
    std::string command = "crafting.startCraft";
    if (withGold) {
        command = "crafting.startCraftWithGold";
        args.emplace_back(static_cast<double>(goldCost));
        // The list of intermediates is a last, optional argument and is left out when empty. The
        // arguments go by position, so it must stay behind the gold price.
        if (!intermediates.empty()) {
            backend::VO::CraftMetaVO meta;
            meta.intermediateCraftVOList = intermediates;
            args.push_back(meta.toValue());
        }
    }
    const auto generation = generation_;
    const std::int64_t spent = withGold ? goldCost : 0;
    backend::VessDataManager::instance().send(
        command,
        [this, generation, recipeKey, spent, onSucceed](const Reply& reply) {
            if (generation != generation_) {
                return;
            }
            --_waitingForServerResponse;
            // Gems are counted only once the server has agreed, so a failed start leaves the
            // report as it was.
            report_.gemsSpent += spent;
            // Listeners to this event run before the reply's slots are stored; the caller's
            // onSucceed runs after and can read the new state.
            post(platform::Event(CraftingEvent::CRAFTING_STARTED));
            onStartReply(reply);
            if (onSucceed) {
                onSucceed(reply);
            }
            post(events::CraftButtonClickEvent(recipeKey));
        },
        [this, generation, onFail](const Reply& reply) {
            if (generation != generation_) {
                return;
            }
            --_waitingForServerResponse;
            if (onFail) {
                onFail(reply);
            }
        },
        std::move(args));
    return true;
}

void CraftSlotManager::onStartReply(const Reply& reply) {
    const auto payload = reply ? reply->payload : platform::amf::Value();
    if (!payload.isObject()) {
        return;
    }
    // The collected intermediates go in before the modified slot. The new craft may take over one
    // of their slots, and stored the other way round the old record would overwrite it.
    const auto completed = payload.get("completedCraftSlotVOList");
    if (completed.isArray()) {
        onIntermediateCraftsComplete(completed);
    }
    const auto slot = CraftingSlotVO::from(payload.get("modifiedSlotVO"));
    setCraftSlotVOByKey(slot);
    // Storing the slot has dropped its timer, so the running slots are given theirs again here.
    initializeActiveCraftSlotTimers();
    if (!slot) {
        return;
    }
    // The notice is due at start plus crafting time: a start at 1000 with 600 seconds gives 1600.
    // Without a recipe there is no end time, and no notice is scheduled.
    if (const auto recipe = recipeOf(*slot)) {
        vess::managers::notifications::GameNotificationManager::instance().scheduleLocalNotification(
            getNotificationCode(slot->slot_id, slot->crafting_start_time), CRAFTING_NOTIFICATION,
            static_cast<std::int64_t>(slot->crafting_start_time) + recipe->crafting_time_int());
    }
    // Storing has already posted this event, but before the timer was set up. This second one lets
    // listeners see the slot with its timer.
    post(CraftingEvent(CraftingEvent::SLOT_UPDATE, -1, slot->slot_id));
}

// Expects the record as it was before the reply, since the code is built from its start time.
// Callers therefore cancel first and store the new record afterwards.
void CraftSlotManager::cancelNotificationOf(const SlotRecord& held) const {
    if (held) {
        vess::managers::notifications::GameNotificationManager::instance().cancelLocalNotification(
            getNotificationCode(held->slot_id, held->crafting_start_time));
    }
}

void CraftSlotManager::onIntermediateCraftsComplete(const platform::amf::Value& craftSlotVOList) {
    onIntermediateCraftsComplete(toRecords(craftSlotVOList));
}

void CraftSlotManager::onIntermediateCraftsComplete(const SlotList& craftSlotVOList) {
    for (const auto& record : craftSlotVOList) {
        if (!record) {
            continue;
        }
        // The position is read before storing, so an id not known until now is reported with index
        // -1.
        const int index = getInGameSlotInitedForSlotId(record->slot_id);
        cancelNotificationOf(getSlotById(record->slot_id));
        setCraftSlotVOByKey(record);
        ++report_.collected;
        post(CraftingEvent(CraftingEvent::COLLECTED, index, record->slot_id));
    }
}

void CraftSlotManager::collectCraftingReward(int gameSlotId, ReplyCallback passCallback,
                                             ReplyCallback failCallback) {
    sendCollect("crafting.collectCraft", gameSlotId, {}, 0, std::move(passCallback), std::move(failCallback));
}

void CraftSlotManager::speedUpAndCollectCrafting(int gameSlotId, double goldCost, ReplyCallback passCallback,
                                                 ReplyCallback failCallback) {
    // Decided once, so that the flag sent to the server and the amount put in the report agree.
    // The full price is sent even when the speed-up is free, but then 0 is counted.
    const bool free = isFreeSpeedUp();
    sendCollect("crafting.speedupAndCollect", gameSlotId,
                {platform::amf::Value(goldCost), platform::amf::Value(free)}, free ? 0 : goldCost,
                std::move(passCallback), std::move(failCallback));
}

// Shared by both ways to collect. City and slot id always come first and the extra arguments
// follow. The position is turned into an id at sending, but the reply is handled by position
// again.
void CraftSlotManager::sendCollect(const std::string& command, int gameSlotId,
                                   std::vector<platform::amf::Value> extra, double gold, ReplyCallback onPass,
                                   ReplyCallback onFail) {
    ++_waitingForServerResponse;
    std::vector<platform::amf::Value> args = {
        platform::amf::Value(UserState::instance().curCityID),
        platform::amf::Value(static_cast<double>(getSlotIdByIndex(gameSlotId)))};
    for (auto& value : extra) {
        args.push_back(std::move(value));
    }
    const auto generation = generation_;
    backend::VessDataManager::instance().send(
        command,
        [this, generation, gameSlotId, gold, onPass](const Reply& reply) {
            if (generation != generation_) {
                return;
            }
            --_waitingForServerResponse;
            // Rounded up to whole gems, so a price of 2.3 is counted as 3.
            report_.gemsSpent += static_cast<std::int64_t>(std::ceil(gold));
            onCollectRewardSuccess(reply, gameSlotId);
            if (onPass) {
                onPass(reply);
            }
            // The tutorial hears of it last, when the slot is already updated and the caller has
            // been told.
            vess::managers::TutorialStatus::get().bus().dispatchEvent(
                vess::events::TutorialEvent(std::string("collect_craft")));
        },
        [this, generation, onFail](const Reply& reply) {
            if (generation != generation_) {
                return;
            }
            --_waitingForServerResponse;
            if (onFail) {
                onFail(reply);
            }
        },
        std::move(args));
}

void CraftSlotManager::onCollectRewardSuccess(const Reply& reply, int index) {
    // This must come before the new record is stored, as the old start time is part of the
    // notification's code.
    cancelNotificationOf(getCraftingSlotVOByInGameSlotId(index));
    const auto payload = reply ? reply->payload : platform::amf::Value();
    const auto slot = payload.isObject() ? CraftingSlotVO::from(payload.get("modifiedSlotVO")) : nullptr;
    setCraftSlotVOByKey(slot);
    if (payload.isObject()) {
        if (const auto upgraded = backend::VO::StructureVO::from(payload.get("upgradedStructureVO"))) {
            auto& structures = vess::managers::structures::PlayerStructureManager::instance();
            // An upgrade is applied only to a structure the player holds, because the handler
            // needs both the new record and the old one.
            if (const auto held = structures.getStructureById(upgraded->structure_id)) {
                structures.onStructureUpgraded(upgraded, held);
            }
        }
    }
    ++report_.collected;
    // If the reply brought no slot, the id is taken from the position, so the event still names
    // the right one.
    const std::int32_t slotId = slot ? slot->slot_id : getSlotIdByIndex(index);
    post(CraftingEvent(CraftingEvent::COLLECTED, index, slotId));
}

void CraftSlotManager::purchaseSlot(ReplyCallback passCallback, ReplyCallback failCallback) {
    const auto generation = generation_;
    // The price is read before sending, while the list does not yet contain the new slot. A player
    // with three slots gets the entry at index 3, the fourth one. It serves the report only and is
    // not sent.
    const std::int64_t price = slotPriceAt(_craftSlotIdMapping.size());
    backend::VessDataManager::instance().send(
        "crafting.purchaseSlot",
        [this, generation, price, passCallback](const Reply& reply) {
            if (generation != generation_) {
                return;
            }
            audio::AudioManager::instance().CreateAndPlay(PURCHASE_SLOT_SOUND, "sound");
            vess::managers::TutorialStatus::get().bus().dispatchEvent(
                vess::events::TutorialEvent(std::string("buy_craft_slot")));
            report_.gemsSpent += price;
            const auto payload = reply ? reply->payload : platform::amf::Value();
            for (const auto& record :
                 toRecords(payload.isObject() ? payload.get("craftingSlotVOList") : platform::amf::Value())) {
                setCraftSlotVOByKey(record);
            }
            post(CraftingEvent(CraftingEvent::SLOT_PURCHASED));
            // Runs after the new slots are stored, since the waiting craft needs a free slot to
            // find. Earlier it would end in the no-slot branch again.
            promptStartCraftIfPossible();
            initializeActiveCraftSlotTimers();
            if (passCallback) {
                passCallback(reply);
            }
        },
        [this, generation, failCallback](const Reply& reply) {
            if (generation == generation_ && failCallback) {
                failCallback(reply);
            }
        },
        {platform::amf::Value(UserState::instance().curCityID)});
}

// Reads one field from a rule of prices separated by semicolons. For "0;0;50;100" and index 2 the
// loop steps over two semicolons and the text from there to the next one is "50". A missing rule,
// too few fields or text that is no number gives 0.
std::int64_t CraftSlotManager::slotPriceAt(std::size_t index) {
    const auto rule = vess::managers::RuleManager::instance().getRule("crafting", "slot_variable_cost");
    if (!rule) {
        return 0;
    }
    std::size_t from = 0;
    for (std::size_t i = 0; i < index; ++i) {
        from = rule->find(';', from);
        if (from == std::string::npos) {
            return 0;
        }
        ++from;
    }
    try {
        // In the last field find returns npos, which leaves a count far past the end; substr cuts
        // it to what is there. An empty field makes stod throw and ends in the catch. Fractions
        // are dropped.
        return static_cast<std::int64_t>(std::stod(rule->substr(from, rule->find(';', from) - from)));
    } catch (const std::exception&) {
        return 0;
    }
}

void CraftSlotManager::cancelCrafting(int gameSlotId, ReplyCallback passCallback,
                                      ReplyCallback failCallback) {
    const auto generation = generation_;
    backend::VessDataManager::instance().send(
        "crafting.cancelCraft",
        [this, generation, gameSlotId, passCallback](const Reply& reply) {
            if (generation != generation_) {
                return;
            }
            // The record is looked up by position when the reply comes, and its start time leads
            // to the notification to withdraw.
            cancelNotificationOf(getCraftingSlotVOByInGameSlotId(gameSlotId));
            if (passCallback) {
                passCallback(reply);
            }
        },
        [this, generation, failCallback](const Reply& reply) {
            if (generation == generation_ && failCallback) {
                failCallback(reply);
            }
        },
        {platform::amf::Value(UserState::instance().curCityID),
         platform::amf::Value(static_cast<double>(getSlotIdByIndex(gameSlotId)))});
}

void CraftSlotManager::promptStartCraftIfPossible() {
    if (!_toBeTriggeredCraftRecipeKey.empty()) {
        // Copies, because the start below may write these same fields again if it finds no slot,
        // and it receives its arguments by reference.
        const auto key = _toBeTriggeredCraftRecipeKey;
        const auto type = _toBeTriggeredCraftType;
        if (_isInstantCraft) {
            startCraftingWithGold(key, type, _toBeTriggeredCraftCost);
        } else {
            startCrafting(key, type);
        }
    }
    // Cleared whatever the outcome, so a remembered craft is tried once and a later purchase does
    // not start it again.
    clearPendingCraft();
}

// An empty key is what marks that nothing is waiting. The cost and the instant flag may keep old
// values, as they are read only when a key is set.
void CraftSlotManager::clearPendingCraft() {
    _toBeTriggeredCraftRecipeKey.clear();
    _toBeTriggeredCraftType.clear();
}

} // namespace vess::crafts::managers
