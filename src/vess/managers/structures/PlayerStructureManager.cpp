/*
 * Loads the player's buildings in stages and runs their upgrades against the server. Start-up
 * waits for the islands, requests the structure data, files the records in the base class tables
 * and then has the entities made; when none is still loading, onAllEntitiesReady() releases the
 * callbacks queued by loadWhenReady(). An upgrade is checked locally, sent, and applied only when
 * the reply brings the new record, which is copied into the held one. reset() ends both flows, and
 * `generation_` lets late replies be recognised.
 */
#include "vess/managers/structures/PlayerStructureManager.h"

#include "backend/VO/StructureMetaVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/structures/StructureTypeEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::managers::structures {

using backend::seams::SeamRegistry;
using backend::VO::textOf;
using r51core::managers::GlobalEventManager;

namespace {

constexpr const char* USER_ISLAND_MANAGER_READY = "UserIslandManagerReady";

StructureStaticDataManager& staticData() {
    return StructureStaticDataManager::instance();
}

} // namespace

// May be called again: an earlier wait or request is dropped first, so two start-ups can't both
// deliver data. Callbacks queued until then are dropped without being run.
void PlayerStructureManager::initialize() {
    stopListening();
    initialised_ = false;
    ready_ = false;
    queued_.clear();
    if (islands::UserIslandManager::instance().islandDataReady()) {
        setUp();
    } else {
        islandsReady_ = GlobalEventManager::instance().addEventListener(
            USER_ISLAND_MANAGER_READY, [this](platform::Event&) { setUp(); });
    }
    // Created now, so that the first upgrade and the first lock play without a load delay.
    auto& audio = audio::AudioManager::instance();
    audio.CreateAudio(LEVEL_UP_SOUND, audio::AudioConstants::SOUND);
    audio.CreateAudio(LOCK_LOOP_SOUND, audio::AudioConstants::SOUND_LOOP);
}

// Ends both waits of the start-up, whichever is open. A `structuresRequest_` of 0 means that no
// request is registered, so the id has to go back to 0 once it is withdrawn.
void PlayerStructureManager::stopListening() {
    GlobalEventManager::instance().removeEventListener(islandsReady_);
    if (structuresRequest_ != 0) {
        UserInitialDataManager::instance().removeMe(UserInitialDataManager::USER_STRUCTURES,
                                                    structuresRequest_);
        structuresRequest_ = 0;
    }
}

// Takes the island listener off first, so that a repeated event can't request the data a second
// time.
void PlayerStructureManager::setUp() {
    GlobalEventManager::instance().removeEventListener(islandsReady_);
    initialised_ = true;
    structuresRequest_ = UserInitialDataManager::instance().giveMe(
        UserInitialDataManager::USER_STRUCTURES,
        [this](const platform::amf::Value& data) { onUserStructures(data); });
    // Tells that the data has been requested, not that the buildings stand. Code that needs the
    // entities has to go through loadWhenReady() or entitiesReady().
    GlobalEventManager::instance().dispatchEvent(platform::Event(USER_STRUCTURES_READY));
}

// Files every record before any entity is made. populateStructures() walks the complete record
// list and also decides from the island tables, which addToClassData() opens, where the player
// owns nothing. An entry that can't be read is skipped and the rest still load.
void PlayerStructureManager::onUserStructures(const platform::amf::Value& data) {
    // Handed out once: a later hand-out of the key would create every building twice.
    if (structuresRequest_ != 0) {
        UserInitialDataManager::instance().removeMe(UserInitialDataManager::USER_STRUCTURES,
                                                    structuresRequest_);
        structuresRequest_ = 0;
    }
    const auto list = data.get("structure_list");
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto record = backend::VO::StructureVO::from(list.at(i))) {
            addToClassData(record);
        } else {
            platform::trace("PlayerStructureManager: a structure entry is not a record; skipped");
        }
    }
    populateStructures(islands::UserIslandManager::instance().islandKeysInDataOrder());
}

void PlayerStructureManager::reset() {
    stopListening();
    ++generation_;
    initialised_ = false;
    ready_ = false;
    queued_.clear();
    dooberCallback_ = nullptr;
    GlobalEventManager::instance().removeEventListener(dooberFinished_);
    clearTables();
    // As made: the player's quality setting switches them off again when the profile arrives.
    animationsActive_ = true;
}

// Runs whenever the base class finds no entity outstanding, so it can run again after buildings
// are added later. By then the queue is normally empty and the call changes nothing.
void PlayerStructureManager::onAllEntitiesReady() {
    ready_ = true;
    // The queue is moved out before the loop because a callback may call back into this manager: a
    // reset() or initialize() from inside one clears `queued_`, not the list being walked.
    // `ready_` is already true, so a loadWhenReady() from a callback runs at once.
    auto queued = std::move(queued_);
    queued_.clear();
    for (auto& callback : queued) {
        if (callback) {
            callback();
        }
    }
}

// Before the entities are ready the callbacks wait and later run in the order they were added;
// afterwards each runs inside this call. An empty callback is accepted and skipped when its turn
// comes.
void PlayerStructureManager::loadWhenReady(Callback callback) {
    if (ready_) {
        if (callback) {
            callback();
        }
        return;
    }
    queued_.push_back(std::move(callback));
}

// True for an entity without a record, and for a character building until its island is completed.
// If the static data has no base type for the record, the answer is false.
bool PlayerStructureManager::exemptFromStructureRendering(const Entity& entity) const {
    if (!entity || !entity->structureVO()) {
        return true;
    }
    const auto base = staticData().getStructureBaseTypeByStructureTypeKey(
        textOf(entity->structureVO()->structure_type_key));
    return base && textOf(base->type) == datatypes::structures::StructureTypeEnum::CHARACTER &&
           !islands::UserIslandManager::instance().isIslandCompleted(textOf(base->island_key));
}

bool PlayerStructureManager::isStructureUpgradable(std::uint32_t id) const {
    const auto record = getStructureById(id);
    return record && staticData().canUpgradeStructure(textOf(record->structure_type_key));
}

// Level 0 counts as locked. The search covers only entities filed by id, so a building that exists
// just as a placeholder on an island the player doesn't own also gives false.
bool PlayerStructureManager::isUnlockedByStructureBaseKey(const std::string& baseKey) const {
    const auto entity = getStructureByBaseId(baseKey);
    if (!entity || !entity->structureVO()) {
        return false;
    }
    const auto type = staticData().getStructureTypeByKey(textOf(entity->structureVO()->structure_type_key));
    return type && type->level != 0;
}

// Returns false before anything is sent when the id is unknown, the building has no next level, or
// items are to pay and some are missing. With true, the outcome is still open: the building
// changes and the callback runs only when a usable reply arrives.
bool PlayerStructureManager::startStructureUpgrade(std::uint32_t id, std::int32_t gold, Callback callback) {
    const auto record = getStructureById(id);
    if (!record) {
        viz::VIZManager::instance().logEntry("Request for upgrading zero structures");
        return false;
    }
    const auto type = staticData().getStructureTypeByKey(textOf(record->structure_type_key));
    if (!type || backend::VO::isNullOrEmpty(type->upgrade_to)) {
        return false;
    }
    const auto& requirements = staticData().requirementsOf(textOf(type->key));
    const platform::amf::Value cityId(UserState::instance().curCityID);
    const platform::amf::Value structureId(static_cast<double>(id));
    // Captured by value, so the reply can compare the count at sending with the current one. A
    // call sent at 2 and answered after a reset() has made it 3 is ignored, and its callback isn't
    // run either.
    const auto generation = generation_;
    auto onReply = [this, id, generation, callback](const r51core::backend::VO::TransportVOPtr& reply) {
        if (generation != generation_) {
            return;
        }
        onUpgradeReply(id, reply ? reply->payload : platform::amf::Value(), callback);
    };
    std::vector<platform::amf::Value> args;
    std::string command;
    // A `gold` of 0 means paying with items, which are checked here before sending. Any other
    // amount goes to the gold command and skips that check.
    if (gold == 0) {
        if (!ItemTransactionManager::instance().hasEnoughRequirements(requirements, true)) {
            return false;
        }
        command = "structure.upgrade";
        args = {cityId, structureId};
    } else {
        command = "structure.upgradeWithRealCash";
        args = {cityId, structureId, platform::amf::Value(static_cast<double>(gold))};
        if (!requirements.empty()) {
            std::vector<std::string> keys;
            for (const auto& item : requirements) {
                keys.push_back(item->itemKey);
            }
            // The gold command has three arguments, and a fourth only when the level has
            // requirements. It then goes along even without crafting slots, with no crafts filled
            // in.
            backend::VO::StructureMetaVO meta;
            if (craftSlots_) {
                meta.intermediateCraftVOList = craftSlots_->checkRequirementsCraftingState(keys);
            }
            args.push_back(meta.toValue());
        }
    }
    backend::VessDataManager::instance().send(command, onReply, nullptr, std::move(args));
    return true;
}

// Without an object payload holding a readable `upgradedStructureVO`, nothing is changed and the
// callback isn't run. Otherwise the finished crafts are settled first, then the building is
// updated, and the callback comes last, when it can already read the new level.
void PlayerStructureManager::onUpgradeReply(std::uint32_t id, const platform::amf::Value& payload,
                                            const Callback& callback) {
    const auto upgraded =
        payload.isObject() ? backend::VO::StructureVO::from(payload.get("upgradedStructureVO")) : nullptr;
    if (!upgraded) {
        platform::trace("On upgrade structures, Server returned Null");
        return;
    }
    const auto completed = payload.get("completedCraftSlotVOList");
    if (!completed.isNullish()) {
        if (craftSlots_) {
            craftSlots_->onIntermediateCraftsComplete(completed);
        } else {
            platform::trace("PlayerStructureManager: no crafting slots to finish the upgrade's crafts in");
        }
    }
    // A reply record with id 0 falls back to the id that was asked for: a request for 17 answered
    // with 0 still updates 17. The record is looked up afresh because it may have gone since the
    // call was sent.
    const auto held = getStructureById(upgraded->structure_id != 0 ? upgraded->structure_id : id);
    if (held) {
        // The rewards of the level the building leaves.
        showStructureUpgradeDoober(held);
        // Has to come after the rewards, which are found through the held record's
        // `structure_type_key`: this call overwrites that key. The tracking follows it for the
        // opposite reason, as it should report the level just reached.
        onStructureUpgraded(upgraded, held);
        logBIData(getStructureEntityById(held->structure_id));
    }
    // Runs even when the building is no longer held, since the server has accepted the upgrade.
    if (callback) {
        callback();
    }
}

// Copies into the held record instead of replacing it, because the tables and the entity share
// that object. No table is filed anew, so the new type key has to belong to the same base type as
// the old one.
void PlayerStructureManager::onStructureUpgraded(const Record& newRecord, const Record& heldRecord) {
    if (!newRecord || !heldRecord) {
        return;
    }
    heldRecord->structure_type_key = newRecord->structure_type_key;
    heldRecord->status = newRecord->status;
    heldRecord->last_action_timestamp = newRecord->last_action_timestamp;
    // The entity can't notice that the fields of its shared record were changed, so it has to be
    // told.
    if (auto entity = getStructureEntityById(heldRecord->structure_id)) {
        entity->serverDataChanged();
    }
}

// Has to be called while the record still carries the level being left. The start point is worked
// out once for all rewards, and the sound plays once, however many rewards there are.
void PlayerStructureManager::showStructureUpgradeDoober(const Record& record) {
    if (!record) {
        return;
    }
    const auto from = calculateSrcPoint(record);
    for (const auto& reward : staticData().rewardsOf(textOf(record->structure_type_key))) {
        if (reward) {
            showDoobers(reward->itemKey, reward->amount, from);
        }
    }
    playAudio();
}

void PlayerStructureManager::showDoobers(const std::string& itemKey, double quantity,
                                         std::pair<double, double> from, Callback callback) {
    // There is one callback slot, and the newest call owns it: a callback still waiting from an
    // earlier call is replaced, also by an empty one.
    dooberCallback_ = std::move(callback);
    const auto to =
        hud_ != nullptr ? hud_->getCoordsOfComponentByType(itemKey) : std::pair<double, double>{0, 0};
    // One listener serves all flights and stays registered until reset(), so repeated calls don't
    // stack up listeners that would each answer the same event.
    if (!dooberFinished_.active()) {
        dooberFinished_ =
            GlobalEventManager::instance().addEventListener(QUEST_DOOBER_FINISHED, [this](platform::Event&) {
                // Emptied before the callback runs, so that a callback which starts another
                // showDoobers() doesn't have its new callback wiped, and a second finish event
                // finds nothing to run.
                auto callback = std::move(dooberCallback_);
                dooberCallback_ = nullptr;
                if (callback) {
                    callback();
                }
            });
    }
    if (dooberFlight_) {
        dooberFlight_(itemKey, quantity, from, to);
        return;
    }
    platform::trace("PlayerStructureManager: no reward flight for " + itemKey);
    // Sends the finish event itself, so the callback takes the same path through the listener as
    // after a real flight.
    GlobalEventManager::instance().dispatchEvent(platform::Event(QUEST_DOOBER_FINISHED));
}

// Gives the stage origin when there is no record, no entity for it, or the entity has no screen
// centre to offer.
std::pair<double, double> PlayerStructureManager::calculateSrcPoint(const Record& record) const {
    const auto entity = record ? getStructureEntityById(record->structure_id) : nullptr;
    if (entity) {
        if (const auto centre = entity->screenCentre()) {
            return *centre;
        }
    }
    return {0, 0};
}

void PlayerStructureManager::playAudio() {
    audio::AudioManager::instance().Play(LEVEL_UP_SOUND);
}

// The setting is stored in any case, but passed on only to the entities of the active island.
// Without an active island there is nothing to tell, and an empty key has to be stopped here
// because the island lookup throws on it.
void PlayerStructureManager::animationsActive(bool active) {
    animationsActive_ = active;
    const auto& key = islands::UserIslandManager::instance().getActiveIsland();
    if (!key || key->empty()) {
        return;
    }
    // The const overload can't open a table for the island. That matters because
    // populateStructures() reads an existing table as a sign that the player owns something there.
    if (const auto* island = std::as_const(*this).getStructureEntitiesOnIsland(*key)) {
        for (const auto& [base, entity] : *island) {
            if (entity) {
                entity->setAnimationsActive(active);
            }
        }
    }
}

// Reads the type key at the time of the call, so it has to follow the update of the record. A
// missing entity is fine: the upgrade stands and is just not tracked.
void PlayerStructureManager::logBIData(const Entity& entity) {
    auto& tracker = SeamRegistry::instance().get<backend::seams::ITracker>();
    if (!entity || !entity->structureVO() || !tracker.isInitialized()) {
        return;
    }
    const std::string typeKey = textOf(entity->structureVO()->structure_type_key);
    tracker.trackGameAction(staticData().getStructureNameFromUpgrade(typeKey), "upgrade",
                            "level_" + std::to_string(staticData().getLevelFromUpgrade(typeKey)));
}

} // namespace vess::managers::structures
