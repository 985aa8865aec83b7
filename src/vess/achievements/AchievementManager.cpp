/*
 * Keeps the player's achievement and macro achievement records for the current start and sends
 * category triggers to the server. Loading runs in a chain: the definitions first, then the
 * progress handler, then the start-up records once P2 data is there. Later progress values update
 * the records, recompute the macro statuses, note newly completed macros and may report to Google
 * Play. Each start raises a generation number, which late callbacks compare with the one they
 * captured, and `accepting_` shuts out progress between `reset` and the next start.
 */
#include "vess/achievements/AchievementManager.h"

#include <algorithm>
#include <utility>

#include "backend/ServiceEnum.h"
#include "backend/VO/MacroAchievementLookup.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/backend/NetController.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/events/P1DataEvent.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/achievements/AchievementEvent.h"
#include "vess/achievements/SdkGooglePlayAchievements.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::achievements {

using backend::VO::textOf;
using platform::amf::Value;
using vess::managers::UserInitialDataManager;

namespace {
// Pieces as they stand between the commas, untrimmed; "" is one empty piece.
std::vector<std::string> splitOnComma(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(',', from);
        // Without a further comma the rest of the text is the last piece, so the result is never
        // empty: "a,,b" gives "a", "", "b", and "a," gives "a", "".
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) {
            return out;
        }
        from = at + 1;
    }
}

// Must build the same text as a record's `uniqueKey`: the records are stored under that one and
// looked up under this one.
std::string combinedKey(const std::string& achievementKey, const std::string& macroKey) {
    return achievementKey + "_" + macroKey;
}

void logTriggerFailure() {
    const std::string message =
        "ERROR: AchievementManager.registerAchievementUpdateFailure. Register Achievement "
        "Update from FE failed.";
    const platform::Error error(message, AchievementManager::ERROR_ID);
    vess::viz::VIZManager::instance().logError(AchievementManager::ERROR_ID, &error, message);
}
} // namespace

AchievementManager::AchievementManager() : googlePlay_(std::make_shared<SdkGooglePlayAchievements>()) {
    // Wiring, not state: the player's macro records find their definitions here from now on.
    backend::VO::MacroAchievementLookup::setProvider(
        [this](const std::string& key) -> std::shared_ptr<backend::VO::MacroAchievementTypeVO> {
            // Reads `staticData_` at each call, so lookups follow a reload of the definitions and
            // answer null while there are none.
            return staticData_ ? staticData_->getMacroAchievementTypeVOByKey(key) : nullptr;
        });
}

void AchievementManager::setGooglePlay(std::shared_ptr<GooglePlayAchievements> googlePlay) {
    // Null puts the SDK's implementation back, so `googlePlay_` is never null;
    // `reportToGooglePlay` uses it without a check.
    googlePlay_ = googlePlay ? std::move(googlePlay) : std::make_shared<SdkGooglePlayAchievements>();
}

void AchievementManager::initialize() {
    // Raised before anything else, so callbacks of an earlier start that are still to come find a
    // different number and do nothing.
    ++generation_;
    isReady_ = false;
    accepting_ = true;
    userAchievements_.clear();
    userMacroAchievements_.clear();
    p2Arrived_.remove();
    // The callback of this request carries no generation, so it has to be withdrawn rather than
    // ignored later. 0 means that none was made; the id is not cleared when the answer comes, so
    // it may name a request already served.
    if (startupRequest_ != 0) {
        UserInitialDataManager::instance().removeMe(UserInitialDataManager::USER_ACHIEVEMENT_INFO,
                                                    startupRequest_);
        startupRequest_ = 0;
    }
    staticData_ = std::make_unique<AchievementStaticData>();
    const auto generation = generation_;
    staticData_->initialize([this, generation] { onDefinitionsLoaded(generation); });
}

void AchievementManager::reset() {
    // Progress records from here to the next start are the old start's.
    accepting_ = false;
    // A start that never became ready keeps its pending request and P2 listener here; the next
    // `initialize` removes them.
    if (!isReady_) {
        return;
    }
    if (startupRequest_ != 0) {
        UserInitialDataManager::instance().removeMe(UserInitialDataManager::USER_ACHIEVEMENT_INFO,
                                                    startupRequest_);
        startupRequest_ = 0;
    }
    // Only the player's records go. The definitions stay until the next `initialize` replaces
    // them, and the trigger count and the list of completed macros run on across restarts.
    isReady_ = false;
    userAchievements_.clear();
    userMacroAchievements_.clear();
}

void AchievementManager::forgetProcessState() {
    // A definition load still under way then ends in `onDefinitionsLoaded` with an old number and
    // starts nothing.
    ++generation_;
    accepting_ = false;
    isReady_ = false;
    p2Arrived_.remove();
    if (startupRequest_ != 0) {
        UserInitialDataManager::instance().removeMe(UserInitialDataManager::USER_ACHIEVEMENT_INFO,
                                                    startupRequest_);
        startupRequest_ = 0;
    }
    userAchievements_.clear();
    userMacroAchievements_.clear();
    staticData_.reset();
    googlePlay_ = std::make_shared<SdkGooglePlayAchievements>();
    triggersSent_ = 0;
    completedThisRun_.clear();
}

void AchievementManager::onDefinitionsLoaded(std::uint64_t generation) {
    if (generation != generation_) {
        return;
    }
    // Registered only once the definitions are in, because `refreshUserAchievements` skips a
    // record whose macro has no definition.
    r51core::backend::NetController::instance().registerCommonDataHandler(
        USER_ACHIEVEMENT_PROGRESS,
        [this, generation](const Value& value) { onProgressValue(value, generation); });
    // The start-up records are asked for only after P2 data; when it is already there, no listener
    // is needed.
    if (UserInitialDataManager::instance().isP2Ready()) {
        askForStartupState();
        return;
    }
    p2Arrived_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        r51core::events::P1DataEvent::P2_DATA_ARRIVED, [this, generation](platform::Event&) {
            p2Arrived_.remove();
            if (generation == generation_) {
                askForStartupState();
            }
        });
}

void AchievementManager::askForStartupState() {
    startupRequest_ = UserInitialDataManager::instance().giveMe(
        UserInitialDataManager::USER_ACHIEVEMENT_INFO,
        [this](const Value& info) { applyUserAchievementInfo(info); });
}

void AchievementManager::applyUserAchievementInfo(const Value& info) {
    // Anything but an object is read as an empty value. The steps after the loop run in either
    // case, so a player without records still gets a ready manager.
    const Value list = info.isObject() ? info.get("userAchievementVOList") : Value();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto record = backend::VO::UserAchievementVO::from(list.at(i));
        if (!record) {
            platform::trace("AchievementManager: a start-up achievement entry is not a record; skipped");
            continue;
        }
        userAchievements_[record->uniqueKey()] = record;
        const std::string macroKey = textOf(record->macro_achievement_type_key);
        // In progress as soon as one of its records is; otherwise the last record's status holds.
        const auto macro = getUserMacroAchievementVOByMacroAchievementTypeKey(macroKey);
        // Statuses completed, in progress, completed for one macro leave it in progress: the
        // second replaces the first, and the third no longer replaces the second.
        if (!macro || macro->status != STATUS_IN_PROGRESS) {
            storeMacro(macroKey, record->status);
        }
    }
    dispatch(AchievementEvent::ACHIEVEMENTS_REFRESHED);
    // Set between the two events: listeners of the first still find the manager not ready, those
    // of the second find it ready.
    isReady_ = true;
    dispatch(AchievementEvent::ACHIEVEMENT_MANAGER_INITIALISED);
}

void AchievementManager::onProgressValue(const Value& value, std::uint64_t generation) {
    // The generation alone is not enough: `reset` leaves it unchanged, so `accepting_` has to stop
    // the values that come between `reset` and the next `initialize`.
    if (generation != generation_ || !accepting_) {
        return;
    }
    const auto progress = backend::VO::UserAchievementProgressVO::from(value);
    if (!progress) {
        platform::trace(
            "AchievementManager: a userAchievementProgressVO that is no progress record; ignored");
        return;
    }
    refreshUserAchievements(*progress);
}

void AchievementManager::refreshUserAchievements(const backend::VO::UserAchievementProgressVO& progress) {
    if (!staticData_) {
        return;
    }
    const auto before = [this](const std::string& key) {
        const auto macro = getUserMacroAchievementVOByMacroAchievementTypeKey(key);
        return macro ? macro->status : 0U;
    };
    // The statuses are taken before any change, since `storeMacro` overwrites them and the last
    // loop needs the old ones to tell a new completion from an old one. A key named in both lists
    // gets one entry.
    std::map<std::string, std::uint32_t> statusBefore;
    for (const auto& key : progress.completedMacroAchievementTypeKeyList) {
        statusBefore.emplace(key, before(key));
    }
    for (const auto& record : progress.updatedUserAchievementVOList) {
        if (record) {
            statusBefore.emplace(textOf(record->macro_achievement_type_key),
                                 before(textOf(record->macro_achievement_type_key)));
        }
    }

    // The listed completions go in first and without a look at the definitions; the records after
    // them can then correct a macro they belong to.
    for (const auto& key : progress.completedMacroAchievementTypeKeyList) {
        storeMacro(key, STATUS_COMPLETED);
    }
    for (const auto& record : progress.updatedUserAchievementVOList) {
        if (!record) {
            continue;
        }
        const std::string macroKey = textOf(record->macro_achievement_type_key);
        if (!staticData_->getMacroAchievementTypeVOByKey(macroKey)) {
            platform::trace("[AchievementManager] MacroAchievementTypeVO not found for key: " + macroKey);
            continue;
        }
        userAchievements_[record->uniqueKey()] = record;
        // May set a macro the record listed completed back to 1: the local records have the last word.
        storeMacro(macroKey, isMacroAchievementComplete(macroKey) ? STATUS_COMPLETED : STATUS_IN_PROGRESS);
        reportToGooglePlay(*record);
    }

    // Compares the final statuses, so a macro listed as completed but set back by its records is
    // not noted. One that falls back and completes again later is noted once. Several completed by
    // the same progress value are added in key order, as the map is sorted.
    for (const auto& [key, status] : statusBefore) {
        const auto macro = getUserMacroAchievementVOByMacroAchievementTypeKey(key);
        if (macro && macro->status == STATUS_COMPLETED && status != STATUS_COMPLETED &&
            std::find(completedThisRun_.begin(), completedThisRun_.end(), key) == completedThisRun_.end()) {
            completedThisRun_.push_back(key);
        }
    }
}

bool AchievementManager::isMacroAchievementComplete(const std::string& macroKey) const {
    const auto macro = staticData_ ? staticData_->getMacroAchievementTypeVOByKey(macroKey) : nullptr;
    if (!macro) {
        return false;
    }
    // Every key counts, also one that names no type: the player can then never complete it.
    for (const auto& key : splitOnComma(textOf(macro->achievement_type_keys))) {
        const auto record = getUserAchievementVOByAchievementAndMacroAchievementTypeKey(key, macroKey);
        if (!record || record->status != STATUS_COMPLETED) {
            return false;
        }
    }
    return true;
}

std::int64_t AchievementManager::reportPercentage(std::uint32_t count, std::uint32_t threshold) {
    if (threshold == 0) {
        return 0;
    }
    // Widened to 64 bits before the multiplication, so a large count can't overflow. The division
    // rounds down and nothing caps the result: 199 of 200 gives 99, 5 of 3 gives 166.
    return static_cast<std::int64_t>(count) * 100 / static_cast<std::int64_t>(threshold);
}

void AchievementManager::reportToGooglePlay(const backend::VO::UserAchievementVO& record) const {
    if (!r51core::managers::DeviceConfigManager::instance().deviceIsAndroid() ||
        !googlePlay_->authenicated()) {
        return;
    }
    // `staticData_` is not checked here; the caller, `refreshUserAchievements`, has already
    // returned if it is null.
    const auto type = staticData_->getAchievementTypeVOByKey(textOf(record.achievement_type_key));
    if (!type) {
        return;
    }
    const auto percent = reportPercentage(record.count, type->threshold);
    // The network's unlock takes no percentage: a record below 100 would be unlocked early.
    if (percent < 100) {
        return;
    }
    // Nothing remembers earlier reports, so each later update of a finished record is submitted
    // again. The decision rests on the count and threshold, not on the record's status.
    googlePlay_->submitAchievement(textOf(type->google_key), percent);
}

void AchievementManager::storeMacro(const std::string& macroKey, std::uint32_t status) {
    // Makes a new object instead of changing the old one, so a pointer handed out earlier keeps
    // the status it had.
    userMacroAchievements_[macroKey] =
        std::make_shared<backend::VO::UserMacroAchievementVO>(macroKey, status);
}

bool AchievementManager::isAchievementActive(const backend::VO::UserAchievementVO& record) const {
    const auto type =
        staticData_ ? staticData_->getAchievementTypeVOByKey(textOf(record.achievement_type_key)) : nullptr;
    // With a threshold of 10, a count of 9 is active and 10 is not, even if the status still says
    // in progress.
    return type && record.status != STATUS_NOT_ACTIVE && record.count < type->threshold;
}

AchievementManager::UserAchievement
AchievementManager::getUserAchievementVOByAchievementAndMacroAchievementTypeKey(
    const std::string& achievementKey, const std::string& macroKey) const {
    const auto it = userAchievements_.find(combinedKey(achievementKey, macroKey));
    return it == userAchievements_.end() ? nullptr : it->second;
}

AchievementManager::UserMacroAchievement
AchievementManager::getUserMacroAchievementVOByMacroAchievementTypeKey(const std::string& macroKey) const {
    const auto it = userMacroAchievements_.find(macroKey);
    return it == userMacroAchievements_.end() ? nullptr : it->second;
}

AchievementManager::UserAchievement
AchievementManager::getNonCompletedAchievement(const std::string& macroKey) {
    const auto macro = staticData_ ? staticData_->getMacroAchievementTypeVOByKey(macroKey) : nullptr;
    if (!macro) {
        return nullptr;
    }
    // Goes through the definitions in their order and stops at the first achievement that is in
    // progress or has no record yet. Records with another status are passed over, and null means
    // that none was left or the macro is unknown.
    for (const auto& type : macro->achievements) {
        const std::string key = textOf(type->key);
        auto record = getUserAchievementVOByAchievementAndMacroAchievementTypeKey(key, macroKey);
        if (!record) {
            record = std::make_shared<backend::VO::UserAchievementVO>();
            record->count = 0;
            record->achievement_type_key = key;
            record->google_key = type->google_key;
            record->macro_achievement_type_key = macroKey;
            record->status = STATUS_IN_PROGRESS;
            // Stored, so the next call returns this same record; a server record with the same key
            // later takes its place.
            userAchievements_[record->uniqueKey()] = record;
            return record;
        }
        if (record->status == STATUS_IN_PROGRESS) {
            return record;
        }
    }
    return nullptr;
}

void AchievementManager::checkAnyAchievementToUpdate(const std::string& category,
                                                     const std::string& categoryData, Callback callback) {
    // A missing rule reads "null", which names no category.
    const auto reported =
        splitOnComma(vess::managers::RuleManager::instance().getQuestActionTriggeredFrmFE());
    // The match is exact and untrimmed: a rule of "a, b" lets "a" through but not "b". This return
    // and the next one leave the callback uncalled, so a caller can't count on it.
    if (std::find(reported.begin(), reported.end(), category) == reported.end()) {
        return;
    }
    if (!staticData_ || !staticData_->loaded() || category.empty()) {
        return;
    }
    // No achievement uses this category, so there is no answer to wait for and the caller goes on
    // at once.
    if (staticData_->getAchievementTypeVOByCategory(category).empty()) {
        if (callback) {
            callback();
        }
        return;
    }
    using r51core::backend::VO::TransportVOPtr;
    r51core::backend::DataManager::Callback success;
    r51core::backend::DataManager::Callback failure;
    // A failure reaches the data manager's caller only together with a success callback.
    if (callback) {
        // The callback runs only on success; a failure is logged and the caller is not told.
        // Without a callback both handlers stay empty.
        success = [callback](const TransportVOPtr&) { callback(); };
        failure = [](const TransportVOPtr&) { logTriggerFailure(); };
    }
    // Counts the triggers handed over for sending, whether or not the server accepts them.
    ++triggersSent_;
    backend::VessDataManager::instance().send(backend::ServiceEnum::REGISTER_ACHIEVEMENT_UPDATE, success,
                                              failure, {Value(category), Value(categoryData)});
}

void AchievementManager::dispatch(const std::string& type) const {
    AchievementEvent event(type);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
}

} // namespace vess::achievements
