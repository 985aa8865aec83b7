/*
 * Fills a single, process-wide table of replaceable functions with their defaults. The constructor
 * runs reset(), which assigns every hook, so a later reset() also discards whatever a subsystem or
 * test has installed, and they must install theirs again after it. Some defaults forward to a
 * manager or service, looked up at each call, so that building the table touches none of them; the
 * others do nothing or give a fixed answer.
 */
#include "vess/managers/GameDataHooks.h"

#include "backend/GameServices.h"
#include "backend/VessClientErrorReportManager.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/utils/SharedObjectUtils.h"

namespace vess::managers {

GameDataHooks& GameDataHooks::instance() {
    static GameDataHooks hooks;
    return hooks;
}

GameDataHooks::GameDataHooks() {
    reset();
}

void GameDataHooks::reset() {
    send = [](const std::string& command, ReplyCallback onSuccess, ReplyCallback onFailure,
              std::vector<platform::amf::Value> args) {
        backend::VessDataManager::instance().send(command, std::move(onSuccess), std::move(onFailure),
                                                  std::move(args));
    };
    registerPayloadHandler = [](const std::string& key, ValueHandler handler) {
        backend::VessDataManager::instance().registerCommonPayloadHandlers(key, std::move(handler));
    };
    registerBatchHandler = [](const std::string& key, ValueHandler handler) {
        r51core::backend::NetController::instance().registerCommonDataHandler(key, std::move(handler));
    };
    registerPayloadMutator = [](const std::string& key, Mutator mutator) {
        r51core::backend::NetController::instance().registerPayloadMutator(key, std::move(mutator));
    };
    showBlockingPopup = [](std::int32_t code, const std::string& header, const std::string& body) {
        backend::VessClientErrorReportManager::showGenericBlockingPopup(code, header, body);
    };
    trackError = [](const std::string& reason, const std::string& context, const std::string& message) {
        auto& tracker = backend::GameServices::instance().tracker();
        // Before the tracker is initialised the error is dropped here, not kept for later;
        // trackGameAction does the same.
        if (tracker.isInitialized()) {
            tracker.trackError(reason, context, message);
        }
    };
    trackGameAction = [](const std::string& context, const std::string& action, const std::string& message) {
        auto& tracker = backend::GameServices::instance().tracker();
        if (tracker.isInitialized()) {
            tracker.trackGameAction(context, action, message);
        }
    };
    trackDataLoading = [](const std::string&, bool) {};
    serverTime = [] { return backend::VessDataManager::instance().serverTime(); };
    isGameFullyLoaded = [] { return false; };
    // The hook takes the group first, the text store the key first, so the two arguments change
    // places here.
    getText = [](const std::string& group, const std::string& key) {
        return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
    };
    textsLoaded = [] { return r51core::managers::I18nManager::instance().hasData(); };
    upgradeDavaveIslandStructure = [](const std::string&, std::int32_t) {};
    setShowLevelup = [] {};
    notifyHostLevelUp = [](std::int32_t) {};
    notifyHostGold = [](std::int32_t) {};
    enableHostTab = [](const std::string&) {};
    restartEnergyTimer = [] {};
    updateSettings = [](const std::shared_ptr<backend::VO::UserProfileVO>&) {};
    restoreAudioSettings = [] {};
    // The default drops the close callback without running it, so nothing that hangs on the popup
    // closing happens until a real hook is installed.
    showBuyMoreGoldPopup = [](std::function<void()>) {};
    displayLevelUpPopup = [](const std::shared_ptr<backend::VO::LevelTypeVO>&) {};
    showSmallPopup = [](const std::string&, const std::string&) {};
    killActivePopups = [] {};
    locationBuildingLevel = [](const std::string&) { return std::optional<std::int32_t>(); };
    // Goes with the next default, which discards its callback: code that asks here first hears
    // that the sync is done and need not wait, whereas a callback handed to the default wait never
    // runs.
    hubSyncUpdated = [] { return true; };
    waitForHubSync = [](std::function<void()>) {};
    localSecondsOfDay = [] {
        const auto& clock = platform::MainLoop::instance().clock();
        const double wall = clock.wallMs();
        // Milliseconds since local midnight, cut down to whole seconds: at 01:30:15.9 the
        // difference is 5415900 and the answer 5415.
        return static_cast<std::int32_t>((wall - clock.localMidnight(wall)) / 1000.0);
    };
    takeDayFlag = [](const std::string& key, double timeAdjustment) {
        using r51core::utils::SharedObjectUtils;
        // Asking is not a plain read: when the flag is due, the call also stores it as taken. A
        // flag that is not due is left untouched, so its stored time does not move.
        if (!SharedObjectUtils::checkDayBasedSO(key, false, timeAdjustment)) {
            return false;
        }
        SharedObjectUtils::setDayBasedSO(key, timeAdjustment);
        return true;
    };
    isFirstTutorialPlayed = [] {
        auto& played = backend::GameServices::instance().isFirstTutorialPlayed;
        // Without a function to ask, the tutorial counts as played.
        return played ? played() : true;
    };
    showNewspaperView = [] {};
    refreshNewspaperRewardTile = [] {};
    // With the defaults every link counts as having a target, and following one does nothing.
    canFollowLink = [](const std::string&, const std::string&) { return true; };
    followLink = [](const std::string&, const std::string&) {};
    islandMaterialKeys = [](const std::string&, bool, bool, bool) { return std::vector<std::string>(); };
    appVersion = [] { return std::string(); };
    environmentName = [] { return std::string(); };
}

} // namespace vess::managers
