/*
 * Loads the island records of a city, builds the world map from them and moves the player between
 * the world and single islands. A start runs from setCurrentCityId through the record request to
 * onIslandsData, which fills the tables, then to onWorldReady, which registers the world view. A
 * view switch has two halves, a begin step that loads and shows the target and a finish step that
 * updates the HUD, and these run either as callbacks of a cloud transition or directly one after
 * the other. Callbacks that may arrive late carry the generation they were made in and do nothing
 * once it has moved on. Unlock requests, expiry reminders and quest redemptions work on the same
 * tables, so they depend on the records being loaded.
 */
#include "vess/managers/islands/UserIslandManager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "backend/VO/MacroQuestTypeVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Event.h"
#include "platform/core/MainLoop.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/UserState.h"
#include "vess/achievements/AchievementManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/datatypes/VessSharedObjectEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/events/UserIslandsEvent.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/PromotionalEventDataManager.h"
#include "vess/managers/QuestStatus.h"
#include "vess/managers/RevisitStatus.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/managers/islands/IslandUnlockRequest.h"
#include "vess/managers/notifications/GameNotificationManager.h"
#include "vess/managers/records/RecordQueries.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::managers::islands {

using backend::seams::SeamRegistry;
using backend::VO::isNullOrEmpty;
using backend::VO::textOf;
using r51core::managers::GlobalEventManager;
using r51core::ui::ViewManager;

namespace {

// These go out through GlobalEventManager at different moments: the ready event at the end of
// onIslandsData, the load-started event at the end of beginIslandLoad, and the two loaded events
// from the shown callbacks of the maps.
constexpr const char* USER_ISLAND_MANAGER_READY = "UserIslandManagerReady";
constexpr const char* ISLAND_LOAD_STARTED = "IslandLoadStarted";
constexpr const char* ISLAND_LOADED = "IslandLoaded";
constexpr const char* WORLD_LOADED = "WorldLoaded";
constexpr std::int32_t UNLOCK_TYPE_ISLAND = 1;

// No current view gives an empty string. The two switches read that differently:
// switchToIslandView counts it among the cloud cases, switchToWorldView does not.
std::string viewType() {
    return ViewManager::instance().currentViewType().value_or("");
}

// Rounds wall-clock milliseconds down to whole seconds, so 1999 ms gives 1.
// updateLocalNotifications compares the result directly with fire times in seconds.
std::int64_t nowSeconds() {
    return static_cast<std::int64_t>(std::floor(platform::MainLoop::instance().clock().wallMs() / 1000.0));
}

// The screens of a map's view: none without a map (no maps were handed in).
std::vector<std::shared_ptr<r51core::ui::Screen>> screensOf(const UserIslandManager::MapScreen& map) {
    // A map without a screen is treated like a missing map: the view is still created and
    // registered, just with no screens in it.
    auto screen = map ? map->screen() : nullptr;
    return screen ? std::vector<std::shared_ptr<r51core::ui::Screen>>{std::move(screen)}
                  : std::vector<std::shared_ptr<r51core::ui::Screen>>{};
}

// Runs the transition's `clear` on the way out, also when the completion work throws.
struct ClearOnExit {
    IIslandTransitions* transitions;
    ~ClearOnExit() {
        // The finish steps also run when no transition manager was handed in, so a null pointer is
        // an ordinary case here.
        if (transitions != nullptr) {
            transitions->clear();
        }
    }
};

} // namespace

void UserIslandManager::forgetProcessState() {
    forgetAll();
}

bool UserIslandManager::isTransitionActive() const {
    return transitions_ != nullptr && transitions_->isTransitionActive();
}

void UserIslandManager::initialize() {
    const auto store = r51core::utils::SharedObjectUtils::getSharedObject(
        std::string(datatypes::VessSharedObjectEnum::LAST_VISITED_ISLAND));
    const auto value = store ? store->get(LAST_ISLAND_FIELD) : platform::amf::Value();
    // A missing store, a value that is not a string and an empty string all mean that no island
    // was visited. The null that writeLastIslandVisited stores for "none" therefore reads back as
    // none.
    if (value.isString() && !value.asString().empty()) {
        lastIslandVisited_ = value.asString();
    } else {
        lastIslandVisited_.reset();
    }
}

void UserIslandManager::forgetAll() {
    // Has to come before the fields are cleared: reset still needs worldMap_ to detach its ready
    // listener and islandRequest_ to withdraw the request. The HUD, transitions and maps pointers
    // are left alone because the game root owns them.
    reset();
    currentCityId_ = 0;
    worldMap_ = nullptr;
    islandTypes_.clear();
    islandsInDataOrder_.clear();
    islandTypeArray_.clear();
    islandTypeListByTier_.clear();
    activeIslandMap_ = nullptr;
    activeIslandKey_.reset();
    lastIslandVisited_.reset();
    completedIslandList_.clear();
    islandView_ = nullptr;
    worldView_ = nullptr;
    recentUnlockedIslandKey_.clear();
    unlockedIslandCount_ = 0;
    switchToWorldOnStart_ = false;
}

void UserIslandManager::reset() {
    islandDataReady_ = false;
    GlobalEventManager::instance().removeEventListener(questsRedeemed_);
    // A non-zero id means a record request is still waiting for its answer; it is withdrawn so
    // that its callback does not fill the tables after the reset.
    if (islandRequest_ != 0) {
        VessXmlStaticDataManager::instance().removeMe(datatypes::VOEnum::ISLAND_TYPE, islandRequest_);
        islandRequest_ = 0;
    }
    if (worldMap_) {
        worldMap_->setReadyListener(nullptr);
    }
    // Makes the callbacks already handed to maps, transitions and the hub sync stale, since they
    // compare their captured number with this one before they act.
    ++generation_;
}

// Starts over for a city: drops the tables and views of the previous start, asks for a new world
// map and requests the island records. With switchToWorldOnStart false the world view is
// registered later but not shown.
void UserIslandManager::setCurrentCityId(std::int32_t cityId, bool switchToWorldOnStart) {
    islandDataReady_ = false;
    islandTypes_.clear();
    islandsInDataOrder_.clear();
    islandTypeArray_.clear();
    islandTypeListByTier_.clear();
    completedIslandList_.clear();
    activeIslandMap_ = nullptr;
    activeIslandKey_.reset();
    islandView_ = nullptr;
    worldView_ = nullptr;
    switchToWorldOnStart_ = switchToWorldOnStart;
    currentCityId_ = cityId;
    // Taken before the map and the request get their callbacks, so that both belong to this start
    // and those of the previous one no longer match.
    const auto generation = ++generation_;

    if (worldMap_) {
        worldMap_->setReadyListener(nullptr);
    }
    worldMap_ = maps_ != nullptr ? maps_->resetWorldMap() : nullptr;
    if (worldMap_) {
        worldMap_->loadLayout();
        worldMap_->addShownCallback([this, generation] {
            if (generation == generation_) {
                onWorldShown();
            }
        });
    }
    // The record manager may answer inside giveMe, before the id is returned. Storing the id
    // afterwards would mark a finished request as pending, so this flag tells line-order apart:
    // answered already gives 0, otherwise the id is kept. It is shared because the callback can
    // outlive this method.
    auto answered = std::make_shared<bool>(false);
    const auto id = VessXmlStaticDataManager::instance().giveMe(
        datatypes::VOEnum::ISLAND_TYPE,
        [this, answered, generation](const VessXmlStaticDataManager::RecordListPtr& rows) {
            *answered = true;
            islandRequest_ = 0;
            if (generation == generation_) {
                onIslandsData(rows);
            }
        });
    islandRequest_ = *answered ? 0 : id;
}

// Builds the tables from the records, hands the islands to the world map and announces that the
// data is ready. A null list is handled like an empty one: the tables stay empty and the ready
// event is still sent.
void UserIslandManager::onIslandsData(const VessXmlStaticDataManager::RecordListPtr& rows) {
    auto& audio = audio::AudioManager::instance();
    if (rows) {
        for (const auto& row : *rows) {
            auto island = std::dynamic_pointer_cast<backend::VO::IslandTypeVO>(row);
            if (!island) {
                continue;
            }
            // Created now, so that the first tap on the world map plays without a load delay.
            if (const auto tap = island->clickAudioUrl(); !tap.empty()) {
                audio.CreateAudio(tap);
            }
            // With a repeated key the later record replaces the earlier one in this map, while the
            // data-order and tier lists keep both.
            islandTypes_[textOf(island->key)] = island;
            const auto requirements =
                vess::util::common::ItemNotationParser::parse(island->unlock_requirements);
            // Just the first entry of the notation counts, and only if it names a known
            // transaction item. Otherwise the requirement of the record stays as it was.
            if (!requirements.empty() && requirements.front() &&
                ItemTransactionManager::instance().getTransactionItemTypeVOByKey(
                    requirements.front()->itemKey)) {
                island->requirement =
                    MaterialManager::instance().getMaterialTypeVOByKey(requirements.front()->itemKey);
            }
            islandsInDataOrder_.push_back(island);
            // A promotional schedule overrides the start and end time of the record; without one
            // the record keeps its own. This has to happen before scheduleLocalNotifications
            // below, which computes the reminders from endTime.
            if (const auto schedule =
                    PromotionalEventDataManager::instance().getScheduleFor(textOf(island->key))) {
                island->startTime = schedule->start_date;
                island->endTime = schedule->end_date;
            }
            islandTypeListByTier_[island->tier].push_back(island);
        }
    }
    // The stable sort keeps data order among equal sort values: A, B, C with 2, 1, 2 become B, A,
    // C.
    islandTypeArray_ = islandsInDataOrder_;
    std::stable_sort(islandTypeArray_.begin(), islandTypeArray_.end(),
                     [](const Island& a, const Island& b) { return a->sort < b->sort; });

    if (worldMap_) {
        // A list of pointers to mutable records does not convert to a list of pointers to const
        // ones, so the pointers are copied into a new list. The records themselves are shared, not
        // copied.
        std::vector<std::shared_ptr<const backend::VO::IslandTypeVO>> records(islandsInDataOrder_.begin(),
                                                                              islandsInDataOrder_.end());
        worldMap_->createIslands(records);
    }
    if (!switchToWorldOnStart_) {
        // A new player: the tutorial chooses the first view.
        onWorldReady();
    } else if (worldMap_) {
        const auto generation = generation_;
        // Set before placeIslands, so that a map which becomes ready during that call still
        // reaches onWorldReady.
        worldMap_->setReadyListener([this, generation] {
            if (generation == generation_) {
                onWorldReady();
            }
        });
        worldMap_->placeIslands();
    }
    checkUnlockedIslands();
    DavaveIslandManager::instance().upgradeDavaveIslandStructure("davave_messages",
                                                                 UserState::instance().comebackCount);
    scheduleLocalNotifications();
    // setCurrentCityId does not drop the listener of the previous start, so it is removed here
    // first. Otherwise one redemption would be handled twice after a second start.
    GlobalEventManager::instance().removeEventListener(questsRedeemed_);
    questsRedeemed_ = GlobalEventManager::instance().addEventListener(
        vess::events::QuestEvent::QUESTS_REDEEMED,
        [this](platform::Event& event) { onQuestsRedeemed(event); });
    // Set before the event goes out, so that its listeners already see islandDataReady() as true.
    islandDataReady_ = true;
    GlobalEventManager::instance().dispatchEvent(platform::Event(USER_ISLAND_MANAGER_READY));
}

void UserIslandManager::onWorldReady() {
    if (worldMap_) {
        worldMap_->setReadyListener(nullptr);
    }
    if (worldView_) {
        (void)ViewManager::instance().deregisterView(WORLD_VIEW, worldView_);
    }
    // The view has to be registered under its name before switchToWorldView below, because
    // beginWorldLoad switches to it by that name.
    worldView_ = std::make_shared<r51core::ui::View>(screensOf(worldMap_));
    ViewManager::instance().registerView(WORLD_VIEW, worldView_);
    SeamRegistry::instance().get<backend::seams::IGameRoot>().worldLoaded();
    if (switchToWorldOnStart_) {
        (void)switchToWorldView();
    }
    switchToWorldOnStart_ = true;
}

void UserIslandManager::onWorldShown() {
    GlobalEventManager::instance().dispatchEvent(platform::Event(WORLD_LOADED));
}

UserIslandManager::Island UserIslandManager::getIslandInfo(const std::string& key) const {
    const auto it = islandTypes_.find(key);
    return it == islandTypes_.end() ? nullptr : it->second;
}

std::vector<std::string> UserIslandManager::islandKeysInDataOrder() const {
    std::vector<std::string> keys;
    for (const auto& island : islandsInDataOrder_) {
        keys.push_back(textOf(island->key));
    }
    return keys;
}

// Returns a copy of the list, in data order; a tier without islands gives an empty list.
UserIslandManager::IslandList UserIslandManager::getIslandTypeVOListByTier(std::int32_t tier) const {
    const auto it = islandTypeListByTier_.find(tier);
    return it == islandTypeListByTier_.end() ? IslandList{} : it->second;
}

// An unknown key is never shown. Tier 4 islands stay hidden until they are unlocked, whereas
// islands of other tiers are shown even while locked.
bool UserIslandManager::canShowIsland(const std::string& key) const {
    const auto island = getIslandInfo(key);
    return island && (!island->isTier4() || ifIslandUnlocked(key));
}

std::vector<std::string> UserIslandManager::getUnlockedIslandKeyList() const {
    std::vector<std::string> keys;
    for (const auto& [key, record] :
         UserUnlocksManager::instance().getUserUnlockedItemsByType(UNLOCK_TYPE_ISLAND)) {
        keys.push_back(key);
    }
    return keys;
}

bool UserIslandManager::ifIslandUnlocked(const std::string& key) const {
    return UserUnlocksManager::instance().isUnlocked(UNLOCK_TYPE_ISLAND, key);
}

// The hub may be among the unlocked keys but does not count: davave plus two kingdoms gives 2.
std::int32_t UserIslandManager::calculateUnlockedIslands() const {
    std::int32_t count = 0;
    for (const auto& key : getUnlockedIslandKeyList()) {
        count += key != DAVAVE ? 1 : 0;
    }
    return count;
}

void UserIslandManager::checkUnlockedIslands() {
    const auto count = calculateUnlockedIslands();
    // Acts only on a new maximum. With 3 held, a count of 3 or 2 does nothing, and 4 is stored and
    // passed on to the hub, so repeated calls cause no repeated upgrade.
    if (count > unlockedIslandCount_) {
        unlockedIslandCount_ = count;
        DavaveIslandManager::instance().upgradeDavaveIslandStructure("davave_village", count);
    }
}

// Reads the list as it stands and does not work out quest progress. The list is empty after
// setCurrentCityId until populateCompletedIslandList or addIslandToCompletedList fills it.
bool UserIslandManager::isIslandCompleted(const std::string& key) const {
    return std::find(completedIslandList_.begin(), completedIslandList_.end(), key) !=
           completedIslandList_.end();
}

void UserIslandManager::populateCompletedIslandList() {
    // A kingdom is done when none of its story quests is left and the world quest under way leads
    // to none of its quests.
    completedIslandList_.clear();
    const auto& quests = vess::managers::QuestStatus::get();
    for (const auto& key : getUnlockedIslandKeyList()) {
        if (!quests.isAnyKingdomQuestActive(key) &&
            !quests.doesCurrentWorldQuestTriggerAnyKingdomQuest(key)) {
            completedIslandList_.push_back(key);
        }
    }
}

void UserIslandManager::writeLastIslandVisited() {
    r51core::utils::SharedObjectUtils::setSharedObject(
        std::string(datatypes::VessSharedObjectEnum::LAST_VISITED_ISLAND), LAST_ISLAND_FIELD,
        lastIslandVisited_ ? platform::amf::Value(*lastIslandVisited_) : platform::amf::Value::null());
}

// Shows the island of the key, or the active one again when no key is given. The checks that
// refuse come before the active key is changed, so a refused switch leaves the active and last
// visited island as they were.
bool UserIslandManager::switchToIslandView(const std::optional<std::string>& key) {
    // Runs ahead of the refusals, so the revisit information is set up even when the switch is
    // then turned down. addIslandViewSounds later asks the same RevisitStatus which sounds to
    // play.
    vess::managers::RevisitStatus::get().initRevisitInfoForIsland(key.value_or(""));
    if (FriendIslandManager::instance().visitMode) {
        return false;
    }
    const std::string t = viewType();
    // Without a key this check does not apply, so an island can be loaded again while it is on
    // screen.
    if (t == GAME_ISLAND_VIEW && key && activeIslandKey_ == key) {
        return false;
    }
    // From other views, such as a scene, the switch happens directly within this call.
    const bool clouds = t.empty() || t == WORLD_VIEW || t == GAME_ISLAND_VIEW || t == FRIEND_ISLAND_VIEW;
    // Refused now rather than by the transition manager, which would leave the old view up while
    // the registry names the new island.
    if (clouds && isTransitionActive()) {
        platform::trace("UserIslandManager.switchToIslandView: a transition is running; refused");
        return false;
    }
    if (!key && (!activeIslandKey_ || !getIslandInfo(*activeIslandKey_))) {
        platform::trace("UserIslandManager.switchToIslandView: no active island to show again");
        return false;
    }
    vess::managers::QuestStatus::get().disposeFlowDialogues();
    auto& hubSync = DavaveInfoSyncManager::instance();
    // The hub waits for fresh data when a sync is due. The call returns false, and the update
    // starts the switch again from the top, with all checks repeated. The wait is registered
    // before the sync call, so that an update arriving during it is not missed.
    if (key && *key == DAVAVE && hubSync.checkForSyncCall()) {
        const auto generation = generation_;
        hubSync.waitForNextUpdate([this, generation] {
            if (generation == generation_) {
                (void)switchToIslandView(std::string(DAVAVE));
            }
        });
        hubSync.performDavaveInfoSyncCall();
        return false;
    }
    if (key) {
        activeIslandKey_ = key;
        // Coming from a friend's island, the active key changes but the last visited island does
        // not; the write below then stores the earlier value again.
        if (t != FRIEND_ISLAND_VIEW) {
            lastIslandVisited_ = key;
        }
        writeLastIslandVisited();
    }
    if (clouds && transitions_ != nullptr) {
        const auto generation = generation_;
        // The first callback is the finishing work and the second the loading, the reverse of the
        // direct branch below. The last argument is the map being left, which is why
        // activeIslandMap_ is not replaced before beginIslandLoad.
        transitions_->startCloudTransition(
            [this, generation] {
                if (generation == generation_) {
                    finishTransitionToIslandView();
                }
            },
            "world", activeIslandKey_.value_or(""),
            [this, generation] {
                if (generation == generation_) {
                    beginIslandLoad();
                }
            },
            true, t == WORLD_VIEW ? worldMap_ : activeIslandMap_);
    } else {
        beginIslandLoad();
        finishTransitionToIslandView();
    }
    return true;
}

void UserIslandManager::beginIslandLoad() {
    auto map =
        maps_ != nullptr ? maps_->createIslandMap(getIslandInfo(activeIslandKey_.value_or(""))) : nullptr;
    activeIslandMap_ = map;
    // Comes before switchToView, which finds the view by its registered name.
    createNewIslandView(map);
    ViewManager::instance().switchToView(GAME_ISLAND_VIEW);
    if (map) {
        const auto generation = generation_;
        // The map holds this listener, so a strong pointer in it would make the map keep itself
        // alive.
        std::weak_ptr<IMapScreen> weak = map;
        map->setReadyListener([generation, this, weak] {
            if (auto m = weak.lock()) {
                m->setReadyListener(nullptr);
            }
            if (generation == generation_) {
                // The island map takes time to load, so the transition is told to complete only
                // when the map reports ready. beginWorldLoad can do this at once.
                if (transitions_ != nullptr) {
                    transitions_->transitionComplete();
                }
            }
        });
        map->addShownCallback(
            [] { GlobalEventManager::instance().dispatchEvent(platform::Event(ISLAND_LOADED)); });
    }
    GlobalEventManager::instance().dispatchEvent(platform::Event(ISLAND_LOAD_STARTED));
}

void UserIslandManager::createNewIslandView(const MapScreen& map) {
    auto& views = ViewManager::instance();
    if (islandView_) {
        (void)views.deregisterView(GAME_ISLAND_VIEW, islandView_);
    }
    islandView_ = std::make_shared<r51core::ui::View>(screensOf(map));
    views.registerView(GAME_ISLAND_VIEW, islandView_);
}

void UserIslandManager::finishTransitionToIslandView() {
    ClearOnExit clearAtEnd{transitions_};
    if (hud_ != nullptr) {
        hud_->setViewMode(GAME_ISLAND_VIEW);
    }
    std::string visit = activeIslandKey_.value_or("");
    // Quests, achievements and structure locks know the hub under two names, one for the player's
    // own and one for a friend's. Other islands are reported under their plain key.
    if (visit == DAVAVE) {
        visit = viewType() == FRIEND_ISLAND_VIEW ? "friend_davave" : "user_davave";
    }
    vess::managers::QuestStatus::get().checkAnyQuestToUpdate("tapped", visit);
    achievements::AchievementManager::instance().checkAnyAchievementToUpdate("tapped", visit);
    if (!visit.empty()) {
        structures::PlayerStructureManager::instance().updateLocksForKingdom(visit);
    }
    addIslandViewSounds(getIslandInfo(activeIslandKey_.value_or("")));
}

void UserIslandManager::addIslandViewSounds(const Island& island) {
    auto& audio = audio::AudioManager::instance();
    // Without a record nothing can be chosen, so the sounds of the previous view are stopped
    // instead of running on.
    if (!island) {
        audio.StopAll(audio::AudioConstants::AMBIENCE, true);
        audio.StopAll(audio::AudioConstants::MUSIC, true);
        return;
    }
    if (!island->key) {
        throw std::logic_error("islandTypeVO.key is coming null");
    }
    const bool revisit = vess::managers::RevisitStatus::get().isRevisitActive(*island->key);
    // Picks the plain sound outside a revisit and the revisit sound during one, with no fallback
    // between them. An island with music "a" and no revisit_music is therefore silent during a
    // revisit, because the last branch stops that type.
    auto play = [&audio](const backend::VO::Text& plain, const backend::VO::Text& revisitKey, bool inRevisit,
                         const std::string& folder, const char* type) {
        if (!isNullOrEmpty(plain) && !inRevisit) {
            audio.CreateAndPlay("$CATALOG$/sounds/" + folder + "/" + *plain + ".mp3", type);
        } else if (!isNullOrEmpty(revisitKey) && inRevisit) {
            audio.CreateAndPlay("$CATALOG$/sounds/" + folder + "/" + *revisitKey + ".mp3", type);
        } else {
            audio.StopAll(type, true);
        }
    };
    play(island->ambience, island->revisit_ambience, revisit, "Ambience", audio::AudioConstants::AMBIENCE);
    play(island->music, island->revisit_music, revisit, "Music", audio::AudioConstants::MUSIC);
}

bool UserIslandManager::switchToWorldView() {
    const std::string t = viewType();
    if (t == WORLD_VIEW) {
        return false;
    }
    // An empty view type does not count here, so the first showing of the world at start goes
    // without clouds.
    const bool clouds = t == GAME_ISLAND_VIEW || t == FRIEND_ISLAND_VIEW;
    if (clouds && isTransitionActive()) {
        platform::trace("UserIslandManager.switchToWorldView: a transition is running; refused");
        return false;
    }
    // Saved before the active key is cleared, because the transition needs the name of the island
    // being left.
    const std::string from = activeIslandKey_.value_or("");
    activeIslandKey_.reset();
    if (t == FRIEND_ISLAND_VIEW) {
        FriendIslandManager::instance().visitMode = false;
    }
    if (clouds && transitions_ != nullptr) {
        const auto generation = generation_;
        // activeIslandMap_ is passed as the map being left and stays set during the transition;
        // finishTransitionToWorldView releases it at the end.
        transitions_->startCloudTransition(
            [this, generation] {
                if (generation == generation_) {
                    finishTransitionToWorldView();
                }
            },
            from, "world",
            [this, generation] {
                if (generation == generation_) {
                    beginWorldLoad();
                }
            },
            false, activeIslandMap_);
    } else {
        beginWorldLoad();
        finishTransitionToWorldView();
    }
    return true;
}

void UserIslandManager::beginWorldLoad() {
    ViewManager::instance().switchToView(WORLD_VIEW);
    auto& audio = audio::AudioManager::instance();
    audio.CreateAndPlay(WORLD_MUSIC, audio::AudioConstants::MUSIC);
    audio.CreateAndPlay(WORLD_AMBIENCE, audio::AudioConstants::AMBIENCE);
    // The world map is loaded already: the clouds may open at once.
    if (transitions_ != nullptr) {
        transitions_->transitionComplete();
    }
}

void UserIslandManager::finishTransitionToWorldView() {
    ClearOnExit clearAtEnd{transitions_};
    if (hud_ != nullptr) {
        hud_->setViewMode(WORLD_VIEW);
    }
    activeIslandMap_ = nullptr;
}

void UserIslandManager::returnToMyView() {
    auto& visits = FriendIslandManager::instance();
    if (visits.visitMode) {
        // Has to be cleared first, because switchToIslandView refuses while visitMode is set.
        visits.visitMode = false;
        vess::managers::QuestStatus::get().checkAnyQuestToUpdate("tapped", "friend_davave");
        achievements::AchievementManager::instance().checkAnyAchievementToUpdate("tapped", "friend_davave");
    }
    if (activeIslandKey_) {
        (void)switchToIslandView(*activeIslandKey_);
    } else {
        (void)switchToWorldView();
    }
}

bool UserIslandManager::requestIslandUnlock(const Island& island, Callback onSuccess, Callback onFailure) {
    auto wrap = [](Callback callback) -> UnlockReplyCallback {
        // An absent callback stays absent. Wrapping it would give a callable that looks set but
        // throws std::bad_function_call when it runs.
        if (!callback) {
            return nullptr;
        }
        return [callback](const r51core::backend::VO::TransportVOPtr& reply) {
            // The caller gets only the payload; a null reply becomes a default Value instead of
            // being dereferenced.
            callback(reply ? reply->payload : platform::amf::Value());
        };
    };
    return requestIslandUnlockForReply(island, wrap(std::move(onSuccess)), wrap(std::move(onFailure)));
}

bool requestIslandUnlockForReply(const std::shared_ptr<backend::VO::IslandTypeVO>& island,
                                 UnlockReplyCallback onSuccess, UnlockReplyCallback onFailure) {
    if (!island) {
        throw std::logic_error("Can't unlock an island without VO data");
    }
    const auto cost = vess::managers::records::RecordQueries::unlockCost(*island);
    auto& user = UserState::instance();
    // An island without cost skips the funds check. The check comes before the recent key is set
    // and before tracking, so a refused purchase leaves no trace in either.
    if (cost > 0 && !user.checkFunds(cost, true)) {
        return false;
    }
    const std::string key = textOf(island->key);
    // Recorded when the request is made, not when it succeeds, so recentIslandUnlocked() may name
    // an island whose unlock then fails.
    UserIslandManager::instance().recentIslandUnlocked(key);
    const auto requirement = vess::managers::records::RecordQueries::requirement(*island);
    auto& tracker = SeamRegistry::instance().get<backend::seams::ITracker>();
    std::string command = "island.unlock";
    std::vector<platform::amf::Value> args = {platform::amf::Value(user.curCityID),
                                              platform::amf::Value(key)};
    // A positive cost changes both the command and its arguments. With a cost of 25 it sends
    // island.unlockWithRealCash with city, key and 25; with 0 it sends island.unlock with city and
    // key alone.
    if (cost > 0) {
        command = "island.unlockWithRealCash";
        args.emplace_back(static_cast<double>(cost));
        if (requirement && r51core::backend::managers::TrackerWrapper::isInitialized()) {
            r51core::backend::managers::TrackerWrapper::getTrackerWrapperInstance().trackPayment(
                "kingdom_unlock", "real_cash", -static_cast<double>(requirement->real_cash_cost_int()), key,
                user.level(), user.xp());
        }
    }
    if (tracker.isInitialized()) {
        tracker.trackGameAction(key, "kingdom_unlock", cost > 0 ? "unlock_now" : "unlock");
    }
    backend::VessDataManager::instance().send(command, std::move(onSuccess), std::move(onFailure),
                                              std::move(args));
    return true;
}

void UserIslandManager::scheduleLocalNotifications() {
    for (const auto& island : islandsInDataOrder_) {
        updateLocalNotifications(textOf(island->key));
    }
}

void UserIslandManager::updateLocalNotifications(const std::string& key) {
    const auto island = getIslandInfo(key);
    // Unknown islands, tier 1 islands and inactive tier 2 islands get no reminders. This returns
    // before the cancelling below, so reminders already set for them stay.
    if (!island || island->isTier1() || (island->isTier2() && !island->isActive())) {
        return;
    }
    auto& reminders = vess::managers::notifications::GameNotificationManager::instance();
    const auto now = nowSeconds();
    for (const std::int64_t lead : {DAY_SECONDS, WEEK_SECONDS}) {
        // An endTime of 1000000 gives 913600 for the day lead and 395200 for the week lead. At a
        // time of 500000 the week reminder is past and skipped, and the day reminder is handled.
        // An endTime of 0 gives negative times, so nothing is scheduled.
        const std::int64_t fireTime = static_cast<std::int64_t>(island->endTime) - lead;
        if (fireTime <= now) {
            continue;
        }
        // The lead is part of the code, so the day and week reminders of one island are separate,
        // and a later call can cancel exactly the one scheduled before.
        const std::string code = "island_" + key + "_" + std::to_string(lead);
        if (isIslandCompleted(key)) {
            reminders.cancelLocalNotification(code);
        } else {
            reminders.scheduleLocalNotification(code, REMINDER_TYPE, fireTime);
        }
    }
}

// Collects the kingdoms of the redeemed quests first and then refreshes each once. Three quests
// from kingdoms a, b and a lead to one update for a and one for b.
void UserIslandManager::onQuestsRedeemed(platform::Event& event) {
    std::vector<std::string> kingdoms;
    const auto* redeemed = dynamic_cast<vess::events::QuestEvent*>(&event);
    const auto keys = redeemed != nullptr ? redeemed->keys() : nullptr;
    if (!keys) {
        return;
    }
    const auto& tables = vess::managers::QuestStatus::get();
    for (const auto& questKey : *keys) {
        const auto quest = tables.getMacroQuestTypeVOByKey(questKey);
        // World quests and keys without a record are skipped, as they give no single kingdom to
        // refresh.
        if (!quest || quest->isWorldQuest()) {
            continue;
        }
        const std::string kingdom = textOf(quest->kingdom);
        if (std::find(kingdoms.begin(), kingdoms.end(), kingdom) == kingdoms.end()) {
            kingdoms.push_back(kingdom);
        }
    }
    for (const auto& kingdom : kingdoms) {
        updateLocalNotifications(kingdom);
        if (!kingdom.empty()) {
            structures::PlayerStructureManager::instance().updateLocksForKingdom(kingdom);
        }
    }
}

} // namespace vess::managers::islands
