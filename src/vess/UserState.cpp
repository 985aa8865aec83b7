/*
 * Keeps the player's level, XP, energy, gold, coins and cities in step with the server and
 * announces changes on the global event bus. initialize asks for the level table and the user
 * record, which may arrive in either order; onLevelTable and onUserMeta store them and then check
 * whether the state is ready. Later replies pass through completeBatchStats, which fills gaps in
 * their stats, and then onBatchStats, which applies them. The level follows from XP through the
 * level table, so a change of XP can set off a level change and its message to the server.
 */
#include "vess/UserState.h"

#include <algorithm>
#include <memory>

#include "backend/RepeatableCall.h"
#include "backend/VessDataManager.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/backend/Communication/ExternalInterfaceController.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/CurrencyTypeEnum.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/device/mobile/MobileDeviceIdentification.h"
#include "vess/events/UserStateEvent.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/PopupQueue.h"
#include "vess/managers/QuestStatus.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/viz/VIZManager.h"

namespace vess {

using backend::seams::SeamRegistry;
using backend::VO::UserStatsVO;
using events::UserStateEvent;
using r51core::backend::VO::TransportVOPtr;

namespace {
void announce(const char* type) {
    r51core::managers::GlobalEventManager::instance().dispatchEvent(UserStateEvent(type));
}
// Goes through the AMF value for its number conversion; a plain cast of a double outside the
// integer's range would be undefined behaviour.
std::int32_t toInt(double v) {
    return platform::amf::Value(v).asInt();
}
bool gameFullyLoaded() {
    return SeamRegistry::instance().get<backend::seams::IGameRoot>().isGameFullyLoaded();
}
void setTrophyScore(const char* structureKey, std::int32_t level) {
    vess::managers::DavaveIslandManager::instance().upgradeDavaveIslandStructure(structureKey, level);
}
} // namespace

// The new object stands at the same address, so handlers that captured `this` still point at a
// live UserState. Callbacks waiting in pending_ are dropped without a call.
void UserState::forgetProcessState() {
    // Made again in place, so that no member keeps a value a new process would not have.
    std::destroy_at(this);
    ::new (this) UserState(Token{});
}

void UserState::initialize() {
    auto& gateway = r51core::backend::NetController::instance();
    gateway.registerPayloadMutator("userStatsVO",
                                   [this](const platform::amf::Value& batch, const TransportVOPtr& rec) {
                                       return completeBatchStats(batch, rec);
                                   });
    gateway.registerCommonDataHandler("userStatsVO",
                                      [this](const platform::amf::Value& v) { onBatchStats(v); });
    gateway.registerCommonDataHandler("CityAdditionalInfoVOList",
                                      [this](const platform::amf::Value& v) { onCityAdditionalInfo(v); });
    // From here on loadWhenReady can queue callbacks. Before this, a callback given to a state
    // that isn't ready is dropped.
    pending_.emplace();
    staticRequest_ = managers::VessXmlStaticDataManager::instance().giveMe(
        datatypes::VOEnum::LEVEL_TYPE, [this](const managers::VessXmlStaticDataManager::RecordListPtr& rows) {
            staticRequest_ = 0;
            std::vector<LevelRow> table;
            if (rows) {
                for (const auto& row : *rows) {
                    // Rows of another type are left out, so onLevelTable can use each row without
                    // a null check. A null list gives an empty table, which still counts as
                    // arrived.
                    if (auto level = std::dynamic_pointer_cast<backend::VO::LevelTypeVO>(row)) {
                        table.push_back(level);
                    }
                }
            }
            onLevelTable(table);
        });
    metaRequest_ = managers::UserInitialDataManager::instance().giveMe(
        managers::UserInitialDataManager::USER_META,
        // The start-up data's "userMeta" holds the record under its type name.
        [this](const platform::amf::Value& v) { onUserMeta(v.get(backend::VO::UserVO::NAME)); });
}

void UserState::reset() {
    if (!levelTableReady_) {
        return;
    }
    levelTableReady_ = false;
    userRecordReady_ = false;
    if (staticRequest_ != 0) {
        managers::VessXmlStaticDataManager::instance().removeMe(datatypes::VOEnum::LEVEL_TYPE,
                                                                staticRequest_);
        staticRequest_ = 0;
    }
    if (metaRequest_ != 0) {
        managers::UserInitialDataManager::instance().removeMe(managers::UserInitialDataManager::USER_META,
                                                              metaRequest_);
        metaRequest_ = 0;
    }
    // -1 marks a level not yet known, so the next one set counts as a first value and not as a
    // level change.
    level_ = -1;
    if (pending_) {
        // The list is emptied but stays in place, so loadWhenReady can go on queuing after a
        // reset.
        pending_->clear();
    }
    levelTable_.clear();
    levelMap_.clear();
}

// Called at the end of both onLevelTable and onUserMeta, as either answer may be the last to come.
bool UserState::checkForInitialization() {
    if (!isReady()) {
        return false;
    }
    announce(UserStateEvent::USER_STATE_INITIALIZED);
    return true;
}

// Runs the callback before returning when the state is ready; otherwise it joins pending_, whose
// entries onUserMeta calls.
void UserState::loadWhenReady(std::function<void()> callBack) {
    if (!callBack) {
        return;
    }
    if (isReady()) {
        callBack();
    } else if (pending_) {
        pending_->push_back(std::move(callBack));
    }
}

// Keeps the rows twice: by level number for getXpForLevel, where the last row of a repeated level
// wins, and sorted by XP for checkLevel, which stops at the first row out of reach. The rows must
// not be null.
void UserState::onLevelTable(const std::vector<LevelRow>& rows) {
    levelTable_ = rows;
    levelMap_.clear();
    for (const auto& row : levelTable_) {
        levelMap_[row->level] = row;
    }
    std::stable_sort(levelTable_.begin(), levelTable_.end(),
                     [](const LevelRow& a, const LevelRow& b) { return a->xp_to_lvl < b->xp_to_lvl; });
    levelTableReady_ = true;
    checkForInitialization();
}

UserState::LevelRow UserState::getXpForLevel(std::int32_t level) const {
    auto it = levelMap_.find(level);
    return it == levelMap_.end() ? nullptr : it->second;
}

// The level is the number of rows whose XP has been reached. With rows at 0, 100 and 250, an XP of
// 120 gives 2 and exactly 250 gives 3. The rows' own level numbers aren't read, so they must run
// from 1 without gaps to agree with it. An empty table gives 0.
std::int32_t UserState::checkLevel(double xp) const {
    std::int32_t count = 0;
    for (const auto& row : levelTable_) {
        if (row->xp_to_lvl > xp) {
            break;
        }
        ++count;
    }
    return count;
}

// Builds a new record at each call, so a caller may change it without touching the state.
// completeBatchStats takes its missing values from it.
std::shared_ptr<UserStatsVO> UserState::getUserStatsVO() const {
    auto vo = std::make_shared<UserStatsVO>();
    vo->ingame_cash = coins();
    vo->real_cash = realCash_;
    vo->level = level_;
    vo->xp = xp_;
    vo->energy = energy_;
    return vo;
}

// Sets the level as well, with all that a level change sets off. XP_UPDATE is left to the caller,
// as updateUserStats does it.
void UserState::xp(std::int32_t value) {
    xp_ = value;
    level(checkLevel(value));
}

void UserState::level(std::int32_t value) {
    const std::int32_t previous = level_;
    // From -1 to 7 is a first value and stays silent; 7 to 8 is a change and a rise; 8 to 7 is a
    // change only. All three set the trophy below.
    const bool changed = previous != -1 && value != previous;
    const bool rose = changed && value > previous;
    level_ = value;
    if (changed) {
        platform::trace("Level changed to " + std::to_string(value));
        r51core::backend::ExternalInterfaceController::instance().notifyJSForLevelUp();
        announce(UserStateEvent::LEVEL_UPDATE);
        // `rose` is captured by value because level_ may have moved again by the time the reply
        // comes.
        backend::VessDataManager::instance().send(
            LEVEL_UPDATE_COMMAND, [this, rose](const TransportVOPtr&) { levelUpdateSucceeded(rose); },
            [this, rose](const TransportVOPtr& reply) {
                // Reported, not thrown: a server failure must not end the reply handling.
                platform::trace("Error while making level update service call");
                // A reply lost or not trusted says nothing against the level: the XP that raised
                // it came from the server, which makes the level from its own XP.
                if (backend::RepeatableCall::outcomeUnknown(reply)) {
                    levelUpdateSucceeded(rose);
                }
            },
            {});
    }
    setTrophyScore(TROPHY_STRUCTURE, value);
}

void UserState::levelUpdateSucceeded(bool rose) {
    // Uses the level at the time of the reply, which may be later than the one that was sent.
    setTrophyScore(TROPHY_STRUCTURE, level_);
    // Only a rise earns the level-up popup; a fall is still announced and sent.
    if (rose) {
        managers::QuestStatus::get().showLevelupInFlow();
    }
}

void UserState::energy(std::int32_t value) {
    // Held to zero before the comparison, so a value of -5 at energy 0 counts as no change and
    // sends no event.
    value = std::max(value, 0);
    if (value == energy_) {
        return;
    }
    energy_ = value;
    announce(UserStateEvent::ENERGY_UPDATE);
}

// Negative amounts become 0. Unlike energy, this announces even when the amount stays the same,
// which is why updateUserStats writes realCash_ itself.
void UserState::gold(std::int32_t value) {
    realCash_ = std::max(value, 0);
    announce(UserStateEvent::GOLD_UPDATE);
}

std::int32_t UserState::coins() const {
    return ingame_currency.getMoneyVal(datatypes::CurrencyTypeEnum::SILVER_COINS);
}

// Coins have no field of their own: they live in ingame_currency, where coins() reads them back.
void UserState::coins(std::int32_t value) {
    ingame_currency.setMoneyVal(datatypes::CurrencyTypeEnum::SILVER_COINS, std::max(value, 0));
    announce(UserStateEvent::SILVER_UPDATE);
}

void UserState::onUserMeta(const platform::amf::Value& data) {
    auto user = backend::VO::UserVO::from(data);
    if (!user) {
        platform::trace("UserState: the user record is not an object; ignored");
        return;
    }
    userVO_ = user;
    const std::shared_ptr<UserStatsVO> stats =
        user->userStatsVO ? user->userStatsVO : std::make_shared<UserStatsVO>();
    userProfile_ = user->userProfileVO;
    datatypes::Currency::updateUserStatsCurrency(ingame_currency, *stats);
    // -1 means that the record gives no value, so the gold held so far stays; energy below follows
    // the same rule.
    if (stats->real_cash != -1) {
        realCash_ = std::max(toInt(stats->real_cash), 0);
    }
    // The record's level goes in before XP, so that the level worked out from XP is compared with
    // it. With the table loaded, a record of level 5 whose XP is worth level 6 counts as a rise
    // and is sent to the server.
    level(toInt(stats->level));
    xp(toInt(stats->xp));
    lastEnergyRegen_ = stats->last_energy_regen_timestamp;
    if (stats->energy != -1) {
        energy(toInt(stats->energy));
    }
    announce(UserStateEvent::MAX_ENERGY_UPDATE);
    if (gameFullyLoaded()) {
        announce(UserStateEvent::ENERGY_TIMER_RESTART);
    }
    facebookID = backend::VO::textOf(user->user_sn_id);
    userId = user->user_id;
    activeServerId = user->activeServerId;
    viz::VIZManager::instance().setActiveServerId(activeServerId);
    activeServerType = user->activeServerType;
    startingServerType = user->startingServerType;
    cityVOList = user->cityVOList;
    cityAdditionalInfoVOList = user->cityAdditionalInfoVOList;
    // The first city of the list becomes the current one, and the resource checks below look at
    // that city. Without a first city the earlier values stay.
    if (!cityVOList.empty() && cityVOList.front()) {
        cityName = backend::VO::textOf(cityVOList.front()->city_name);
        curCityID = cityVOList.front()->city_id;
        curCityType = cityVOList.front()->city_type;
    }
    serverCreateTime = user->create_timestamp;
    lastLoginTimestamp = user->last_login_date;
    comebackCount = user->comeback_count;
    managers::UserSettingsManager::instance().updateSettings(userProfile_);
    // Set only after the fields above are filled, so listeners told by checkForInitialization find
    // the new record in place.
    userRecordReady_ = true;
    checkForInitialization();
    if (pending_) {
        // The walk uses a copy, because a callback may add to pending_ and so invalidate iterators
        // into it.
        const auto pass = *pending_;
        for (const auto& callback : pass) {
            callback();
        }
    }
    audio::AudioManager::instance().setPlayerProfile(userProfile_);
    audio::AudioManager::instance().RestoreSettings();
    // The device's identifiers go to tracking on phones and tablets only.
    auto& config = r51core::managers::DeviceConfigManager::instance();
    if (config.deviceIsiOS() || config.deviceIsAndroid()) {
        device::mobile::MobileDeviceIdentification::instance()->logBIData();
    }
}

// Puts the player's present values where the server sent -1. A reply with XP 500 and energy -1, at
// a present energy of 12, goes on as 500 and 12; a reply without a stats object gets the whole
// present record. This keeps updateUserStats from rejecting it for a -1. While the game is still
// loading, the reply passes unchanged.
TransportVOPtr UserState::completeBatchStats(const platform::amf::Value& batchReply,
                                             const TransportVOPtr& record) {
    if (!gameFullyLoaded()) {
        return record;
    }
    const auto current = getUserStatsVO();
    platform::amf::Value stats = batchReply.get("userStatsVO");
    if (stats.isObject()) {
        for (const char* field : {"xp", "energy", "ingame_cash", "real_cash", "level"}) {
            if (stats.get(field).asNumber(0) == -1) {
                stats.set(field, current->getField(field));
            }
        }
    } else {
        stats = current->toValue();
    }
    if (record && record->payload.isObject()) {
        record->payload.set("userStatsVO", stats);
    }
    return record;
}

void UserState::onBatchStats(const platform::amf::Value& value) {
    if (!gameFullyLoaded()) {
        return;
    }
    auto stats = UserStatsVO::from(value);
    if (!stats) {
        platform::trace("UserState: userStatsVO of a batch is not a record; ignored");
        return;
    }
    // A rejected record is traced here, so the error doesn't travel up into the code that hands
    // out the batch.
    try {
        updateUserStats(*stats);
    } catch (const platform::Error& e) {
        platform::trace(e.what());
    }
}

void UserState::updateUserStats(const UserStatsVO& vo) {
    // Checked before the first write, so a rejected record changes nothing. The level is checked
    // but not stored, as xp() works it out from the table.
    if (vo.xp == -1 || vo.ingame_cash == -1 || vo.real_cash == -1 || vo.level == -1) {
        throw platform::Error("UserStatsVO came in with -1 value!");
    }
    if (toInt(vo.xp) != xp_) {
        xp(toInt(vo.xp));
        announce(UserStateEvent::XP_UPDATE);
    }
    lastEnergyRegen_ = vo.last_energy_regen_timestamp;
    if (coins() != toInt(vo.ingame_cash)) {
        datatypes::Currency::updateUserStatsCurrency(ingame_currency, vo);
    }
    // The old amount is kept so that GOLD_UPDATE goes out only for a real change, whereas
    // updateJSGold is called every time.
    const std::int32_t previousGold = realCash_;
    realCash_ = std::max(toInt(vo.real_cash), 0);
    r51core::backend::ExternalInterfaceController::instance().updateJSGold(realCash_);
    if (realCash_ != previousGold) {
        announce(UserStateEvent::GOLD_UPDATE);
    }
    // -1 is the server's "unchanged", not an energy of zero.
    if (vo.energy != -1 && toInt(vo.energy) != energy_) {
        energy(toInt(vo.energy));
    }
}

// Replaces the records of cities already in the list; a record for another city is ignored, not
// added. Code still holding an old record's pointer keeps the old values.
void UserState::onCityAdditionalInfo(const platform::amf::Value& list) {
    if (!gameFullyLoaded()) {
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto info = backend::VO::CityAdditionalInfoVO::from(list.at(i));
        if (!info) {
            continue;
        }
        for (auto& entry : cityAdditionalInfoVOList) {
            if (entry && entry->cityId == info->cityId) {
                entry = info;
            }
        }
    }
}

// A negative amount spends. The sum can't end below zero: 30 gold with -50 leaves 0.
void UserState::changeRealCash(std::int32_t amount) {
    gold(realCash_ + amount);
}

// Only compares and takes nothing; gold equal to the cost is enough. onPopupClose is used only
// when the popup is asked for and gold is short, and is otherwise dropped uncalled.
bool UserState::checkFunds(double goldCost, bool triggerPopup, std::function<void()> onPopupClose) {
    if (realCash_ >= goldCost) {
        return true;
    }
    if (triggerPopup) {
        managers::PopupQueue::get().showBuyMoreGoldPopup(std::move(onPopupClose));
    }
    return false;
}

// The row is null when the table has no such level, and is passed on as it is. The messages tab is
// enabled once, and reset doesn't clear that flag.
void UserState::showLevelUpPopup() {
    const auto row = getXpForLevel(level_);
    if (level_ >= managers::RuleManager::instance().getMinLevelToShowMessageNotification() &&
        !messageTabShown_) {
        messageTabShown_ = true;
        r51core::backend::ExternalInterfaceController::instance().enableTab("messagesTab", true);
    }
    managers::PopupQueue::get().showLevelUpPopup(row);
}

std::shared_ptr<backend::VO::CityVO> UserState::getCityVOById(double cityId) const {
    for (const auto& city : cityVOList) {
        if (city && city->city_id == cityId) {
            return city;
        }
    }
    platform::trace("City with city ID: " + platform::amf::Value(cityId).asString() + " not found");
    return nullptr;
}

std::shared_ptr<backend::VO::CityAdditionalInfoVO>
UserState::getCityAdditionalInfoVOById(double cityId) const {
    for (const auto& info : cityAdditionalInfoVOList) {
        if (info && info->cityId == cityId) {
            return info;
        }
    }
    platform::trace("City with city ID: " + platform::amf::Value(cityId).asString() + " not found");
    return nullptr;
}

std::shared_ptr<backend::VO::CityVO> UserState::getCityVOByName(const std::string& name) const {
    for (const auto& city : cityVOList) {
        if (city && city->city_name == name) {
            return city;
        }
    }
    platform::trace("City with city name: " + name + " not found");
    return nullptr;
}

// Swaps in the new record for the first city with the same id. An unknown city isn't added, and
// the result is then false.
bool UserState::updateCityVO(const std::shared_ptr<backend::VO::CityVO>& update) {
    if (!update) {
        return false;
    }
    for (auto& city : cityVOList) {
        if (city && city->city_id == update->city_id) {
            city = update;
            return true;
        }
    }
    platform::trace("City with city ID: " + platform::amf::Value(update->city_id).asString() + " not found");
    return false;
}

// Compares the costs with the current city's stock, and fails when that city has no additional
// record. A null `luxury` skips the luxury check, but a key in it that the city lacks fails even
// at an amount of 0.
bool UserState::canUserPayForResources(double food, double cloth, double iron, double lumber,
                                       const std::map<std::string, double>* luxury) const {
    const auto info = getCityAdditionalInfoVOById(curCityID);
    if (!info || info->food < food || info->cloth < cloth || info->iron < iron || info->lumber < lumber) {
        return false;
    }
    if (luxury) {
        for (const auto& [key, amount] : *luxury) {
            auto it = info->luxury.find(key);
            if (it == info->luxury.end() || it->second < amount) {
                return false;
            }
        }
    }
    return true;
}

double UserState::getUserValueForIndividualResource(const std::string& key) const {
    const auto info = getCityAdditionalInfoVOById(curCityID);
    if (!info) {
        return 0;
    }
    const auto value = info->getField(key);
    return value.isNumber() ? value.asNumber() : 0;
}

// A field that is missing or not a number can't pay even an amount of 0, although
// getUserValueForIndividualResource reports 0 for it.
bool UserState::canUserPayForIndividualResource(double amount, const std::string& key) const {
    const auto info = getCityAdditionalInfoVOById(curCityID);
    if (!info) {
        return false;
    }
    const auto value = info->getField(key);
    return value.isNumber() && value.asNumber() >= amount;
}

// Changes the caller's map in place and returns that same map, so a second call multiplies again:
// 10 times 3 gives 30, then 90.
std::map<std::string, double>&
UserState::multiplyLuxuryResources(std::map<std::string, double>& luxuryResources, double multiplyBy) {
    if (multiplyBy != 1) {
        for (auto& [key, value] : luxuryResources) {
            value *= multiplyBy;
        }
    }
    return luxuryResources;
}

} // namespace vess
