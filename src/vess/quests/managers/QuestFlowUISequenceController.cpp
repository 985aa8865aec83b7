/*
 * Plays what follows redeemed quests, one quest at a time: the outro conversation, flying rewards
 * or a bare banner, a finished-kingdom sequence, an owed level-up, then the next quest or intro.
 * Each redeemed quest either joins a waiting list or is stored under its kingdom until the player
 * is there. Control moves on through conversation close callbacks, bus events, a banner timer and
 * a single pending step that callNextFunction releases. While the waiting-animation flag is set,
 * starting, intros and the pending step put themselves off until QUEST_DOOBER_FINISHED.
 */
#include "vess/quests/managers/QuestFlowUISequenceController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/amf/Value.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/Popup.h"
#include "r51core/popups/PopupCategory.h"
#include "r51core/popups/PopupManager.h"
#include "vess/UserState.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/PlayerStatsTracker.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/datatypes/UserMacroQuestStatusEnum.h"
#include "vess/quests/managers/QuestManager.h"

namespace vess::quests::managers {

using backend::VO::textOf;
using platform::amf::Value;
using r51core::managers::GlobalEventManager;
using r51core::popups::PopupCategoriesEnum;
using r51core::popups::PopupManager;
using vess::managers::islands::UserIslandManager;

namespace {

constexpr const char* DAVAVE = "davave";
constexpr const char* CONVERSATION_VIEW = "conversation_popup_view";
// Sent by every popup when it leaves the screen (the popup framework's own event type).
constexpr const char* POPUP_REMOVED = "popupEvent_remove";
// Sent whenever a popup view closes its popup.
constexpr const char* POPUP_CLOSE_BUTTON_CLICKED = "POPUP_CLOSE_BUTTON_CLICKED";

// Outros and progress banners run only on these three views. The conversation view is accepted in
// one place, where performRedeemQuestActions lets quests join the waiting list.
bool isMapViewMode(const std::string& mode) {
    return mode == UserIslandManager::WORLD_VIEW || mode == UserIslandManager::GAME_ISLAND_VIEW ||
           mode == UserIslandManager::FRIEND_ISLAND_VIEW;
}

// The island whose stored list is read: the world view and "world" count as the hub.
std::string hereIsland() {
    const auto& active = UserIslandManager::instance().getActiveIsland();
    return !active || *active == "world" ? std::string(DAVAVE) : *active;
}

// An entry that is not an array comes back as an empty Value, so callers treat a malformed list
// like a missing one.
Value listOf(const Value& store, const std::string& kingdom) {
    const Value list = store.get(kingdom);
    return list.isArray() ? list : Value();
}

// A malformed entry gives an empty key, which performRedeemQuestActions skips when it merges the
// stored lists.
std::string keyOf(const Value& entry) {
    return entry.isObject() ? entry.get("key").asString() : std::string();
}

bool holds(const Value& list, const std::string& key) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (keyOf(list.at(i)) == key) {
            return true;
        }
    }
    return false;
}

// Null both when the static tables are absent and when they have no such key; callers must check.
QuestManager::Macro recordOf(const std::string& key) {
    const auto* tables = QuestManager::instance().questStaticData();
    return tables != nullptr ? tables->getMacroQuestTypeVOByKey(key) : nullptr;
}

// A weak retry wait: it removes itself before it runs.
platform::ListenerHandle waitOnce(platform::ScopedListener& slot, const char* type,
                                  std::function<void()> then) {
    // The slot is captured by reference, so it has to outlive the subscription; the callers pass
    // members and assign the returned handle to the same one.
    return GlobalEventManager::instance().addEventListener(type,
                                                           [&slot, then = std::move(then)](platform::Event&) {
                                                               // Emptied before the continuation, which may wait
                                                               // again in this very slot: clearing it afterwards
                                                               // would throw the new handle away.
                                                               slot = {};
                                                               then();
                                                           });
}

} // namespace

QuestFlowUISequenceController::QuestFlowUISequenceController(QuestFlowUIParts parts)
    : parts_(std::move(parts)), lifeToken_(std::make_shared<int>(0)) {
    // Reading the store gives it its empty table (saved) when it has none.
    (void)QuestManager::instance().completedQuestsStore();
}

QuestFlowUISequenceController::~QuestFlowUISequenceController() {
    cleanUp();
}

// Without a HUD the mode is empty and matches no map view, so outros and progress banners do not
// run.
std::string QuestFlowUISequenceController::viewMode() const {
    const auto* hud = QuestManager::instance().worldHud();
    return hud != nullptr ? hud->viewMode() : std::string();
}

bool QuestFlowUISequenceController::isMapView() const {
    return isMapViewMode(viewMode());
}

void QuestFlowUISequenceController::track(const std::string& context, const std::string& action,
                                          const std::string& message) const {
    vess::managers::PlayerStatsTracker tracker;
    if (tracker.isInitialized()) {
        tracker.trackGameAction(context, action, message);
    }
}

// Merges the fresh redeems with quests stored earlier, then sends each to the waiting list or into
// the store. The caller's map gains a REDEEMED record for each quest that joins the waiting list,
// and none for the stored ones.
void QuestFlowUISequenceController::performRedeemQuestActions(const KeyList& redeemedMacroQuestTypeKeyList,
                                                              MacroMap& userMacroQuestsByKey) {
    auto& quests = QuestManager::instance();
    const std::string here = hereIsland();
    Value store = quests.completedQuestsStore();
    if (!store.isObject()) {
        store = Value::object();
    }

    // The stored quests of the island (and of the hub) come first, in reverse stored order.
    KeyList keys = redeemedMacroQuestTypeKeyList;
    const Value hereList = listOf(store, here);
    if (hereList.isNullish()) {
        store.set(here, Value::array());
        quests.saveCompletedQuestsStore(store);
    } else {
        std::vector<Value> lists = {hereList};
        const Value hub = listOf(store, DAVAVE);
        if (here != DAVAVE && hub.isArray() && hub.size() > 0) {
            lists.push_back(hub);
        }
        // Inserting at the front reverses the order: fresh keys [X], an island list [A, B] and a
        // hub list [C] end as [C, B, A, X]. A key that is already present keeps its place.
        for (const auto& list : lists) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string key = keyOf(list.at(i));
                if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) {
                    keys.insert(keys.begin(), key);
                }
            }
        }
    }

    const std::string mode = viewMode();
    // A quest may join the list during a conversation although the flow cannot play there; the end
    // of this method leaves a pending start for that case.
    const bool mayPlay = isMapViewMode(mode) || mode == CONVERSATION_VIEW;
    for (const auto& key : keys) {
        // Quests without a record and invisible ones drop out here: they are neither tracked,
        // played nor stored.
        const auto quest = recordOf(key);
        if (!quest || quest->invisible == 1) {
            continue;
        }
        track(key, "quest_complete", textOf(quest->quest_type_keys));
        const std::string kingdom = textOf(quest->kingdom);
        // A hidden kingdom cannot be stood in before its own outro shows it on the map: its quests
        // play wherever the player is.
        if (mayPlay &&
            (kingdom == here || (quest->isWorldQuest() && quest->isNormalQuest()) || quest->isT4Quest())) {
            userMacroQuestsByKey[key] = std::make_shared<backend::VO::UserMacroQuestVO>(
                key, datatypes::UserMacroQuestStatusEnum::REDEEMED);
            addCurrentActiveMacroQuestKey(key);
            continue;
        }
        // The quest cannot play here, so it is kept under its own kingdom. The new entry carries
        // redeemed as true because showQuestOutro refuses to play an entry without it.
        Value list = listOf(store, kingdom);
        if (list.isNullish()) {
            list = Value::array();
            store.set(kingdom, list);
        }
        if (!holds(list, key)) {
            Value entry = Value::object();
            entry.set("key", Value(key));
            entry.set("redeemed", Value(true));
            list.push(entry);
            store.set(kingdom, list);
        }
        quests.saveCompletedQuestsStore(store);
    }

    if (isMapViewMode(mode)) {
        startQuestFlow();
        if (keys.empty()) {
            quests.refreshQuestAfterFinishingOutros();
        }
    } else if (!nextFunctioninFlow_) {
        // Reached only when no step is pending, since pend would overwrite it. The deferred mark
        // lets a startQuestFlow that comes earlier discard this start.
        pend([this] { startQuestFlow(); }, true);
    }
}

// Shows the banner for listed quests that are ACTIVE in the given map and are not world quests.
// Away from a map view the update is dropped, not kept for later.
void QuestFlowUISequenceController::checkQuestProgressFlow(const KeyList& updateMacroQuestTypeKeyList,
                                                           const MacroMap& userMacroQuestsByKey) {
    if (!isMapView() || !parts_.showQuestProgressBannerAnimation) {
        return;
    }
    for (const auto& key : updateMacroQuestTypeKeyList) {
        const auto it = userMacroQuestsByKey.find(key);
        if (it == userMacroQuestsByKey.end() || !it->second ||
            it->second->status != datatypes::UserMacroQuestStatusEnum::ACTIVE) {
            continue;
        }
        const auto quest = recordOf(key);
        if (quest && !quest->isWorldQuest()) {
            parts_.showQuestProgressBannerAnimation(key);
        }
    }
}

void QuestFlowUISequenceController::addCurrentActiveMacroQuestKey(const std::string& key) {
    // Added even for a repeated key or one without a record. onQuestDooberComplete reads the front
    // of this list, and setShowLevelup takes an empty list as a sign that nothing plays.
    currentActiveMacroQuests_.push_back(key);
    const auto quest = recordOf(key);
    if (!quest) {
        return;
    }
    // A stored quest is offered again by every run until its outro removes its entry: waiting once
    // is enough, or its rewards would fly twice.
    const bool waiting = std::any_of(currentActiveMacroVos_.begin(), currentActiveMacroVos_.end(),
                                     [&](const Macro& m) { return m && textOf(m->key) == key; });
    if (!waiting) {
        currentActiveMacroVos_.push_back(quest);
    }
}

// Takes the next waiting quest and hands it to the outro step. With nothing waiting it goes on
// with a null quest, so that the chain still reaches the level-up and the next intro through
// onQuestDooberComplete.
void QuestFlowUISequenceController::startQuestFlow() {
    if (isWaitingAnimation_) {
        startWait_ =
            waitOnce(startWait_, events::QuestEvent::QUEST_DOOBER_FINISHED, [this] { startQuestFlow(); });
        return;
    }
    if (isConversationUp()) {
        // An effect inside the conversation let the flow go on (the unlock effect of a hidden
        // kingdom's outro): taking the next quest now would rob the conversation's own end of its
        // quest. That end goes on to the waiting quests by itself.
        return;
    }
    if (deferredStart_) {
        // A start put off while away from the maps is served by this one; left pending, the next
        // effect's release would start the flow again in the middle of a conversation.
        nextFunctioninFlow_ = nullptr;
        deferredStart_ = false;
    }
    if (auto* hud = QuestManager::instance().worldHud()) {
        hud->hideContextOptions();
    }
    startWait_ = {};
    if (currentActiveMacroVos_.empty()) {
        currentmacroQuestTypeVO_ = nullptr;
        currentActiveMacroQuestKey_.clear();
    } else {
        // Compared as text, as the flow always has: "10" plays before "9".
        std::stable_sort(
            currentActiveMacroVos_.begin(), currentActiveMacroVos_.end(),
            [](const Macro& a, const Macro& b) { return std::to_string(a->sort) < std::to_string(b->sort); });
        // Taken off the list before it plays, so showNextIntro later finds only the quests still
        // to come.
        currentmacroQuestTypeVO_ = currentActiveMacroVos_.front();
        currentActiveMacroVos_.erase(currentActiveMacroVos_.begin());
        currentActiveMacroQuestKey_ = textOf(currentmacroQuestTypeVO_->key);
    }
    if (holdQuestDialogues_) {
        // An open level-up popup holds the dialogues; callNextFunction lifts the hold and then
        // runs this step.
        pend([this] { showQuestOutro(); });
    } else {
        showQuestOutro();
    }
}

// Removes the quest's stored entry, plays its outro and chooses what follows the conversation. If
// the player has left the map views the step ends at once, and a stored entry stays, so that
// performRedeemQuestActions can offer the quest again.
void QuestFlowUISequenceController::showQuestOutro() {
    if (!isMapView()) {
        return;
    }
    auto& quests = QuestManager::instance();
    const std::string here = hereIsland();
    bool withDoobers = true;

    if (currentmacroQuestTypeVO_) {
        Value store = quests.completedQuestsStore();
        if (!store.isObject()) {
            store = Value::object();
        }
        // The lists searched, with the kingdom each entry stands under.
        std::vector<std::string> kingdoms = {here};
        const Value hub = listOf(store, DAVAVE);
        if (here != DAVAVE && hub.isArray() && hub.size() > 0) {
            kingdoms.emplace_back(DAVAVE);
        }
        std::vector<std::pair<std::string, Value>> entries;
        for (const auto& kingdom : kingdoms) {
            const Value list = listOf(store, kingdom);
            for (std::size_t i = 0; list.isArray() && i < list.size(); ++i) {
                entries.emplace_back(kingdom, list.at(i));
            }
        }
        // Walking backwards visits the hub's entries before the island's, and within a list the
        // last stored first.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const auto& [kingdom, entry] = *it;
            if (keyOf(entry) != currentActiveMacroQuestKey_) {
                continue;
            }
            if (!entry.get("redeemed").asBool()) {
                // Its redeem has not gone out yet: the reply brings the quest into the flow again.
                return;
            }
            // Rebuilds the list without the first redeemed entry of this key; the removed flag
            // lets any further entry with the same key stay.
            Value kept = Value::array();
            const Value list = listOf(store, kingdom);
            bool removed = false;
            for (std::size_t i = 0; list.isArray() && i < list.size(); ++i) {
                const Value other = list.at(i);
                if (!removed && keyOf(other) == currentActiveMacroQuestKey_ &&
                    other.get("redeemed").asBool()) {
                    removed = true;
                    continue;
                }
                kept.push(other);
            }
            store.set(kingdom, kept);
            if (parts_.isContainQuest && !parts_.isContainQuest(currentActiveMacroQuestKey_)) {
                if (parts_.addMacroQuestIcon) {
                    parts_.addMacroQuestIcon(
                        quests.getUserMacroQuestVOByMacroQuestTypeKey(currentActiveMacroQuestKey_));
                }
                // Saved before the repeat: the next pass reads the store afresh and would
                // otherwise meet the same entry again.
                quests.saveCompletedQuestsStore(store);
                // On this pass the entry is gone, so its rewards fly from the new icon.
                showQuestOutro();
                return;
            }
            // Example: a main quest of "davave", stored there and played on another island with
            // its icon already in the HUD, gets the banner alone. Side quests keep their flying
            // rewards wherever they play.
            if (!currentmacroQuestTypeVO_->isSideQuest() &&
                textOf(currentmacroQuestTypeVO_->kingdom) != here) {
                withDoobers = false;
            }
            quests.saveCompletedQuestsStore(store);
        }
    }

    holdQuestDialogues_ = false;
    if (!currentmacroQuestTypeVO_ || currentmacroQuestTypeVO_->outro().empty()) {
        showQuestDoobers();
        return;
    }
    const auto player = quests.getUserMacroQuestVOByMacroQuestTypeKey(currentActiveMacroQuestKey_);
    // An outro already marked as shown skips both the conversation and the rewards, but the
    // completion step still runs, so the flow moves on to the next quest.
    if (player && player->outro_shown()) {
        onQuestDooberComplete();
        return;
    }
    Step followUp;
    if (withDoobers) {
        followUp = [this] { showQuestDoobers(); };
    } else {
        followUp = [this] { showRewardWithoutDoober(); };
    }
    if (player) {
        // Marked before the conversation is requested, so a repeated run of this quest takes the
        // branch above even if the popup never appeared.
        player->outo_shown(true);
    }
    (void)showConversationPopup(currentmacroQuestTypeVO_, std::move(followUp), false);
}

void QuestFlowUISequenceController::showQuestDoobers() {
    if (!currentmacroQuestTypeVO_) {
        if (currentActiveMacroVos_.empty()) {
            currentmacroQuestTypeVO_ = nullptr;
            currentActiveMacroQuestKey_.clear();
            onQuestDooberComplete();
        }
        return;
    }
    if (PopupManager::instance().isPopupStagedOrQueued()) {
        // The wait ends with the first popup that is removed; flyQuestDoobers does not look at the
        // popup queue again.
        doobersPopupWait_ = waitOnce(doobersPopupWait_, POPUP_REMOVED, [this] { flyQuestDoobers(); });
        return;
    }
    flyQuestDoobers();
}

void QuestFlowUISequenceController::flyQuestDoobers() {
    doobersPopupWait_ = {};
    if (!currentmacroQuestTypeVO_) {
        onQuestDooberComplete();
        return;
    }
    // Conversations stay suppressed while the rewards fly. onQuestDooberComplete lifts this, so
    // each way out of here has to lead there.
    PopupManager::instance().suppressCategory(PopupCategoriesEnum::CONVERSATION);
    // Subscribed before the rewards start: when nothing flies the event comes during the call
    // below, and a later listener would miss it.
    completionWait_ = GlobalEventManager::instance().addEventListener(
        events::QuestEvent::QUEST_DOOBER_FINISHED, [this](platform::Event&) { onQuestDooberComplete(); });
    if (parts_.showQuestRewardDoobers) {
        parts_.showQuestRewardDoobers(*currentmacroQuestTypeVO_);
    } else {
        // Without the part no event will come, so the completion is called directly.
        onQuestDooberComplete();
    }
}

void QuestFlowUISequenceController::showRewardWithoutDoober() {
    PopupManager::instance().suppressCategory(PopupCategoriesEnum::CONVERSATION);
    if (currentmacroQuestTypeVO_ && parts_.showQuestCompleteBannerAnimation) {
        parts_.showQuestCompleteBannerAnimation(*currentmacroQuestTypeVO_);
    }
    auto& loop = platform::MainLoop::instance();
    if (bannerTimer_ != 0) {
        // A timer still running from an earlier banner would complete the flow a second time.
        loop.cancel(bannerTimer_);
    }
    bannerTimer_ = loop.callAfter(BANNER_WITHOUT_DOOBER_MS, [this] {
        // Zero stands for no timer, so the id is forgotten before the completion step, which may
        // lead to another banner.
        bannerTimer_ = 0;
        onQuestDooberComplete();
    });
}

void QuestFlowUISequenceController::onQuestDooberComplete() {
    PopupManager::instance().unsuppressCategory(PopupCategoriesEnum::CONVERSATION);
    QuestManager::instance().refreshQuestAfterFinishingOutros();
    // The listener must go with this quest, or the next finished flight, whoever started it, would
    // complete the quest again.
    completionWait_ = {};
    auto& islands = UserIslandManager::instance();
    // Runs before isIslandCompleted is asked below, since the quest just finished may have been
    // the island's last.
    islands.populateCompletedIslandList();

    const std::string first =
        currentActiveMacroQuests_.empty() ? std::string() : currentActiveMacroQuests_.front();
    // The remembered key keeps the same front quest from starting the kingdom sequence twice.
    const auto quest = first.empty() || first == questCheckKey_ ? nullptr : recordOf(first);
    const auto& active = islands.getActiveIsland();
    if (quest && !quest->isWorldQuest() && quest->isNormalQuest() && active &&
        islands.isIslandCompleted(*active)) {
        // Without an island map no sequence would ever call back: the flow goes on instead, and the
        // sequence may still come for this quest on the map.
        if (const auto& map = islands.activeIslandMap()) {
            questCheckKey_ = first;
            // Left before the sequence starts, so that a sequence which ends at once still finds
            // its next step.
            pend([this] { continueAfterKingdomCompleteFlow(); });
            map->tryShowingKingdomCompleteSeq();
            return;
        }
        platform::trace("QuestFlowUISequenceController: " + *active +
                        " is finished but no island map is shown");
    }
    levelUpOrNextIntro();
}

void QuestFlowUISequenceController::continueAfterKingdomCompleteFlow() {
    levelUpOrNextIntro();
}

void QuestFlowUISequenceController::levelUpOrNextIntro() {
    if (showLevelupPopup_) {
        // The step has to be in place before the popup opens, because callNextFunction can only
        // release what is already pending.
        pend([this] { showNextIntro(); });
        // Cleared where it is shown: an owed level-up is never dropped unseen.
        showLevelupPopup_ = false;
        vess::UserState::instance().showLevelUpPopup();
        return;
    }
    showNextIntro();
}

void QuestFlowUISequenceController::showNextIntro() {
    // Waiting redeemed quests come before any intro.
    if (!currentActiveMacroVos_.empty()) {
        startQuestFlow();
        return;
    }
    auto& quests = QuestManager::instance();
    // Intros whose quest has no record are passed over.
    while (auto next = quests.NextQuestIntro()) {
        // An intro that was already shown ends the search; it is not passed over like one without
        // a record.
        if (next->intro_shown()) {
            return;
        }
        // The loop relies on NextQuestIntro offering another quest at the next call; the same one
        // again would keep it here forever.
        if (!quests.getStaticQuestData(*next)) {
            continue;
        }
        nextQuestIntro_ = next;
        startIntro();
        return;
    }
}

void QuestFlowUISequenceController::startIntro() {
    if (isWaitingAnimation_) {
        introWait_ =
            waitOnce(introWait_, events::QuestEvent::QUEST_DOOBER_FINISHED, [this] { startIntro(); });
        return;
    }
    if (!nextQuestIntro_) {
        return;
    }
    const auto record = QuestManager::instance().getStaticQuestData(*nextQuestIntro_);
    // Marked on the player's quest and on the static record before the conversation opens, so a
    // pass that meets this quest meanwhile does not play its intro again.
    nextQuestIntro_->intro_shown(true);
    if (record) {
        record->isIntroShown = true;
    }
    // Set before the conversation is requested: when no popup can be made, the callback runs
    // inside that call and reads this field.
    questDescription_ = nextQuestIntro_;
    (void)showConversationPopup(
        record, [this] { showQuestDescription(); }, true);
}

void QuestFlowUISequenceController::showQuestDescription() {
    if (holdQuestDialogues_ || !questDescription_) {
        return;
    }
    if (!parts_.showQuestDescription) {
        onQuestDescriptionDone();
        return;
    }
    parts_.showQuestDescription(questDescription_);
    auto& bus = GlobalEventManager::instance();
    // Show me and the close button both end the description. Whichever event comes first drops
    // both listeners in onQuestDescriptionDone, so the flow advances only once.
    descriptionShowMe_ = bus.addEventListener(events::QuestEvent::SHOW_ME_COMPLETE,
                                              [this](platform::Event&) { onQuestDescriptionDone(); });
    descriptionClosed_ = bus.addEventListener(POPUP_CLOSE_BUTTON_CLICKED,
                                              [this](platform::Event&) { onQuestDescriptionDone(); });
}

void QuestFlowUISequenceController::onQuestDescriptionDone() {
    descriptionShowMe_ = {};
    descriptionClosed_ = {};
    showNextIntro();
}

void QuestFlowUISequenceController::pend(Step step, bool deferredStart) {
    // There is one slot and no queue: a new step replaces the one that waits.
    nextFunctioninFlow_ = std::move(step);
    deferredStart_ = deferredStart;
}

bool QuestFlowUISequenceController::isConversationUp() const {
    // Its close callback forgets it; a host dropped without closing expires with its last owner.
    const auto host = conversation_.lock();
    // A host marked for kill counts as gone even while something still owns it.
    return host && !host->markedForKill();
}

void QuestFlowUISequenceController::callNextFunction() {
    // While the flag is set the release is put off, and the pending step stays where it is until
    // QUEST_DOOBER_FINISHED.
    if (isWaitingAnimation_) {
        pendingStepWait_ = waitOnce(pendingStepWait_, events::QuestEvent::QUEST_DOOBER_FINISHED,
                                    [this] { callNextFunction(); });
        return;
    }
    pendingStepWait_ = {};
    holdQuestDialogues_ = false;
    if (nextFunctioninFlow_) {
        // Emptied first: the step may leave a new one.
        auto step = std::move(nextFunctioninFlow_);
        nextFunctioninFlow_ = nullptr;
        // Cleared before the step and not after it, since the step may pend another start with its
        // own mark.
        deferredStart_ = false;
        step();
    }
}

void QuestFlowUISequenceController::setShowLevelup(bool showLevelup) {
    // If something is playing, the flag just stays set, and levelUpOrNextIntro opens the popup
    // once the current quest is complete.
    showLevelupPopup_ = showLevelup;
    if (showLevelup && currentActiveMacroQuests_.empty() && !questDescription_) {
        // Nothing plays: the popup opens now and holds the flow until it closes.
        holdQuestDialogues_ = true;
        showLevelupPopup_ = false;
        vess::UserState::instance().showLevelUpPopup();
    }
}

// Where no conversation can be shown, the callback is run from here, so the flow advances either
// way. The result is null when no popup was made; one that was refused is still returned.
QuestFlowUISequenceController::PopupPtr
QuestFlowUISequenceController::showConversationPopup(const Macro& macroQuestVO, Step callback, bool isIntro,
                                                     bool bypassActive, bool showOverUI,
                                                     bool useUITransparency) {
    // The host may outlive the controller (a soft restart drops it), and must call back only once.
    auto once = std::make_shared<Step>(std::move(callback));
    std::weak_ptr<int> alive = lifeToken_;
    auto onClose = [this, once, alive] {
        // The controller owns the only lasting reference to the token, so an expired token means
        // this is gone. It must be tested before any member is touched.
        if (alive.expired() || !*once) {
            return;
        }
        // Forgotten before the callback runs, because the callback can reach startQuestFlow, which
        // stops while a conversation counts as up.
        conversation_.reset();
        // Moved out and emptied first, so a second close, even one from inside the callback, finds
        // nothing to run.
        auto run = std::move(*once);
        *once = nullptr;
        run();
    };
    if (!macroQuestVO || !parts_.makeConversationPopup) {
        onClose();
        return nullptr;
    }
    auto popup = parts_.makeConversationPopup(macroQuestVO, onClose, isIntro,
                                              {PopupCategoriesEnum::CONVERSATION.key()}, showOverUI,
                                              useUITransparency);
    if (!popup) {
        onClose();
        return nullptr;
    }
    // Recorded before the display call, so isConversationUp already answers true for whatever that
    // call sets off.
    conversation_ = popup;
    const std::string answer = PopupManager::instance().displayPopup(popup, true, bypassActive);
    // Dropped, or parked in a category that never shows later (a conversation that comes due while
    // rewards fly): it would never close, so the flow goes on as if it had been skipped.
    if (answer == PopupManager::IGNORE ||
        (answer == PopupManager::SHOW_LATER && !PopupCategoriesEnum::CONVERSATION.canShowLater())) {
        platform::trace("QuestFlowUISequenceController: the conversation of " + textOf(macroQuestVO->key) +
                        " was not shown");
        // Should the popup close later after all, the emptied callback makes that second call do
        // nothing.
        onClose();
    }
    return popup;
}

// Forgets the waiting quests and the pending step, but leaves the event waits, the banner timer
// and an open conversation alone.
void QuestFlowUISequenceController::disposeDialogues() {
    currentActiveMacroQuests_.clear();
    currentActiveMacroVos_.clear();
    currentmacroQuestTypeVO_ = nullptr;
    currentActiveMacroQuestKey_.clear();
    nextFunctioninFlow_ = nullptr;
    deferredStart_ = false;
}

// Drops the listeners, whose handlers capture this. A conversation's close callback is not
// cancelled here; the expired life token stops it once the controller is destroyed.
void QuestFlowUISequenceController::cleanUp() {
    pendingStepWait_ = {};
    startWait_ = {};
    introWait_ = {};
    completionWait_ = {};
    doobersPopupWait_ = {};
    descriptionShowMe_ = {};
    descriptionClosed_ = {};
    // The banner's completion step would run against a dropped controller.
    if (bannerTimer_ != 0) {
        platform::MainLoop::instance().cancel(bannerTimer_);
        // The destructor runs this method too, so the id is zeroed to keep a second call from
        // cancelling it again.
        bannerTimer_ = 0;
    }
}

} // namespace vess::quests::managers
