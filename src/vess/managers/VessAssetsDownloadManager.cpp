/*
 * Loads the start-up assets in five stages and works out the share of the loading bar they fill.
 * `initialize` starts stage 1 and the world layout side by side; stage 1's completion opens the
 * chain of stages 2, 3 and 4, while stage 5 waits only for the P1 data. `runStage` starts each of
 * them and numbers the run, and the two stage callbacks drop answers whose number is no longer
 * current. Failures are kept in the stage states and the layout flags, which `rearm` reads to
 * decide what to ask for again.
 */
#include "vess/managers/VessAssetsDownloadManager.h"

#include <algorithm>
#include <stdexcept>

#include "backend/VessClientErrorReportManager.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/backend/ErrorCodes.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/events/P1DataEvent.h"
#include "r51core/managers/DecideLoadingSequenceManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/util/AssetPreloader.h"

namespace vess::managers {

namespace {

using r51core::assets::AssetDescriptorPtr;
using r51core::assets::AssetsLoaderManager;
using r51core::backend::managers::TrackerWrapper;
using Table = datatypes::VessAssetDescriptorEnum;

constexpr const char* REPORTER = "VessAssetsDownloadManager";
// The names the tracker knows the later stages by.
constexpr const char* STAGE_CONTEXT[] = {"loadResourcesDuringPreloader", "loadResourcesForCommonFeature",
                                         "loadResourcesAfterPreloader", "backgroundSteamNonCriticalResources",
                                         "loadResourcesAfterP1Data"};

void log(int level, const std::string& message, const char* method) {
    r51core::R51::logger().log(level, REPORTER, message, method);
}

// The texts come from the translation data when it is there; otherwise the built-in English header
// and the given body are shown, so the popup does not depend on that data.
void showAssetFailurePopup(const char* englishBody) {
    const auto& texts = r51core::managers::I18nManager::instance();
    const bool localised = texts.hasData();
    backend::VessClientErrorReportManager::showGenericBlockingPopup(
        r51core::backend::ErrorCodes::ASSET_LOADING_FAILED,
        localised ? texts.getGenericText("REFRESH") : VessAssetsDownloadManager::ASSETS_FAILED_HEADER,
        localised ? texts.getGenericText("ASSETS_LOAD_FAIL") : englishBody, true, true);
}

} // namespace

std::vector<AssetDescriptorPtr> VessAssetsDownloadManager::DownloadSets::duringPreloader() const {
    return Table::fetchResourcesNeedToDownloadDuringPreloader();
}
std::vector<AssetDescriptorPtr> VessAssetsDownloadManager::DownloadSets::forNewUser() const {
    return Table::fetchResourcesNeedToDownloadForNewUser();
}
std::vector<AssetDescriptorPtr> VessAssetsDownloadManager::DownloadSets::forCommonFeatures() const {
    return Table::fetchResourcesNeedToDownloadForCommonFeatures();
}
std::vector<AssetDescriptorPtr> VessAssetsDownloadManager::DownloadSets::justAfterPreloader() const {
    return Table::fetchResourcesNeedToDownloadJustAfterPreloader();
}
std::vector<AssetDescriptorPtr> VessAssetsDownloadManager::DownloadSets::nonCritical() const {
    return Table::fetchNonCriticalResourcesVector();
}
std::vector<AssetDescriptorPtr> VessAssetsDownloadManager::DownloadSets::afterP1Data() const {
    return Table::fetchResourcesNeedToDownloadAfterP1Data();
}

void VessAssetsDownloadManager::reset() {
    r51core::managers::GlobalEventManager::instance().removeEventListener(p1Listener_);
    initDone_ = false;
    loadStartedForAssets_ = false;
    totalResourcesToLoad_ = 0;
    totalResourcesLoaded_ = 0;
    numOfSwfsToloadDuringPreloader_ = 0;
    percent_ = MAX_ASSET_PERCENT;
    countingStarted_ = false;
    stages_.fill(Stage::Idle);
    // The run counters go on, so that a late answer of a run before the reset is never taken.
    for (auto& run : runs_) {
        ++run;
    }
    worldLayoutArrived_ = false;
    worldLayoutFailed_ = false;
    chainStarted_ = false;
    criticalPopupShown_ = false;
    p1Arrived_ = false;
    criticalTimingRunning_ = false;
    // Sets handed in through `setDownloadSets` are dropped as well.
    sets_ = std::make_shared<DownloadSets>();
}

VessAssetsDownloadManager::VessAssetsDownloadManager() : sets_(std::make_shared<DownloadSets>()) {
    stages_.fill(Stage::Idle);
}

// The new sets count from the next time a stage is started; a stage already running keeps the
// assets it has added to the loader.
void VessAssetsDownloadManager::setDownloadSets(std::shared_ptr<DownloadSets> sets) {
    sets_ = sets ? std::move(sets) : std::make_shared<DownloadSets>();
}

void VessAssetsDownloadManager::initialize() {
    if (initDone_) {
        throw std::logic_error("VessAssetsDownloadManager is alredy initialized");
    }
    // Registered before the first stage starts, so P1 data that arrives from here on starts stage
    // 5 whatever stage 1 is doing.
    p1Listener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        r51core::events::P1DataEvent::P1_DATA_ARRIVED, [this](platform::Event&) { onP1DataArrived(); });
    runPreloaderStage();
    initDone_ = true;
}

bool VessAssetsDownloadManager::rearm() {
    if (!initDone_) {
        return false;
    }
    bool asked = false;
    // Each pass may show the blocking popup once more if the critical part fails again.
    criticalPopupShown_ = false;
    // An unfinished first stage is run again whole, which also asks for a missing world layout.
    // The layout is asked for alone only when stage 1 is done.
    if (stages_[0] != Stage::Done) {
        runPreloaderStage();
        asked = true;
    } else if (!worldLayoutArrived_) {
        requestWorldLayout();
        asked = true;
    }
    // Covers a chain held back by a failed layout: stage 1 is done, the request above has cleared
    // the failure flag, and stage 2 starts without waiting for the layout to arrive.
    if (stages_[0] == Stage::Done && !chainStarted_ && !worldLayoutFailed_) {
        startChain();
        asked = true;
    }
    // Indices 1 to 3 stand for stages 2 to 4. Only one still marked running is asked for again,
    // and its completion leads on to the next.
    for (int stage = 1; stage <= 3; ++stage) {
        if (stages_[stage] == Stage::Running) {
            runStage(stage + 1);
            asked = true;
        }
    }
    // Index 4 is stage 5. Unlike the chained stages it is also repeated after a failure.
    if (stages_[4] == Stage::Running || stages_[4] == Stage::Failed) {
        runStage(5);
        asked = true;
    }
    return asked;
}

std::vector<AssetDescriptorPtr> VessAssetsDownloadManager::stageList(int stage) const {
    switch (stage) {
    case 1: {
        auto list = sets_->duringPreloader();
        const auto& decider = r51core::managers::DecideLoadingSequenceManager::instance();
        // Without a chosen profile the player counts as returning, the smaller first stage.
        if (decider.isInitialized() && decider.isNewUser()) {
            auto extra = sets_->forNewUser();
            list.insert(list.end(), extra.begin(), extra.end());
        }
        return list;
    }
    case 2:
        return sets_->forCommonFeatures();
    case 3:
        return sets_->justAfterPreloader();
    case 4:
        return sets_->nonCritical();
    default:
        return sets_->afterP1Data();
    }
}

void VessAssetsDownloadManager::runPreloaderStage() {
    loadStartedForAssets_ = true;
    const auto list = stageList(1);
    // The extra unit is the world layout. With 3 assets the total is 4: the layout alone gives 1/4
    // of 80, which is 20, and the completed stage adds its 3 units at once to reach 80.
    totalResourcesToLoad_ = static_cast<std::int32_t>(list.size()) + 1;
    // A world layout that has already arrived keeps its unit across a re-arm.
    totalResourcesLoaded_ = worldLayoutArrived_ ? 1 : 0;
    numOfSwfsToloadDuringPreloader_ = static_cast<std::int32_t>(list.size());
    updatePercent();
    // A re-arm after a failure finds the timing still running and leaves it, so the measured time
    // spans the failed attempt too.
    if (TrackerWrapper::isInitialized() && !criticalTimingRunning_) {
        criticalTimingRunning_ = true;
        TrackerWrapper::getTrackerInstance().trackAssetLoadingStart(CRITICAL_ASSETS);
    }
    log(r51core::R51LogLevel::LOG_LEVEL_DEBUG,
        "_totalResourcesToLoad: " + std::to_string(totalResourcesToLoad_), "loadResourcesDuringPreloader");
    runStage(1);
    if (!worldLayoutArrived_) {
        requestWorldLayout();
    }
}

void VessAssetsDownloadManager::requestWorldLayout() {
    // Cleared before asking, because a set flag keeps stage 1's completion from starting the
    // chain.
    worldLayoutFailed_ = false;
    util::AssetPreloader::instance().preloadWorldAssets([this] { onWorldLayoutArrived(); },
                                                        [this] { onWorldLayoutFailed(); });
}

void VessAssetsDownloadManager::runStage(int stage) {
    const int i = stage - 1;
    stages_[i] = Stage::Running;
    // Raised before the loader starts, so callbacks of an earlier run no longer match. After a
    // re-arm the stage is on run 2, and a late answer carrying 1 is ignored.
    const std::uint64_t run = ++runs_[i];
    auto& alm = AssetsLoaderManager::instance();
    for (const auto& ad : stageList(stage)) {
        alm.add(ad);
    }
    alm.start([this, stage, run](platform::Event*) { onStageComplete(stage, run); },
              [this, stage, run](platform::Event*) { onStageFailed(stage, run); });
}

void VessAssetsDownloadManager::onStageComplete(int stage, std::uint64_t run) {
    const int i = stage - 1;
    if (run != runs_[i]) {
        return;
    }
    if (stage == 1) {
        if (stages_[0] == Stage::Failed) {
            // A failed first stage is not complete: the bar stays below 80 and the chain waits
            // for the re-arm that follows the popup's Refresh.
            return;
        }
        stages_[0] = Stage::Done;
        if (TrackerWrapper::isInitialized() && criticalTimingRunning_) {
            criticalTimingRunning_ = false;
            TrackerWrapper::getTrackerInstance().trackAssetLoadingEnd(0, CRITICAL_ASSETS);
        }
        totalResourcesLoaded_ += numOfSwfsToloadDuringPreloader_;
        updatePercent();
        // Only a failed layout holds the chain back; one still on its way does not.
        if (!worldLayoutFailed_) {
            startChain();
        }
        return;
    }
    if (stage == 5) {
        // A failed after-P1 stage stays failed, so that the re-arm after its popup asks again.
        if (stages_[i] != Stage::Failed) {
            stages_[i] = Stage::Done;
        }
        return;
    }
    // Stages 2 to 4 go on along the chain after a failure too.
    stages_[i] = Stage::Done;
    // Stage 4 ends the chain, as stage 5 is started by the P1 data alone.
    if (stage < 4) {
        runStage(stage + 1);
    }
}

// Stages 1 and 5 tell the player through a popup. Stages 2 to 4 only report to the tracker and the
// log, under the context name at index `stage - 1`.
void VessAssetsDownloadManager::onStageFailed(int stage, std::uint64_t run) {
    const int i = stage - 1;
    if (run != runs_[i]) {
        return;
    }
    stages_[i] = Stage::Failed;
    if (stage == 1) {
        showCriticalFailure();
        return;
    }
    if (stage == 5) {
        showAssetFailurePopup(AFTER_P1_ASSETS_FAILED_BODY);
        return;
    }
    if (TrackerWrapper::isInitialized()) {
        TrackerWrapper::getTrackerWrapperInstance().trackError(
            "Failed to load resource: TODO: resource name unknown!", STAGE_CONTEXT[i], "");
    }
    log(r51core::R51LogLevel::LOG_LEVEL_ERROR,
        "_totalResourcesLoaded: " + std::to_string(totalResourcesLoaded_), STAGE_CONTEXT[i]);
}

// Shared by stage 1 and the world layout. Every failure is reported to the tracker, but if both
// fail in one pass the player sees a single popup.
void VessAssetsDownloadManager::showCriticalFailure() {
    if (TrackerWrapper::isInitialized()) {
        TrackerWrapper::getTrackerWrapperInstance().trackError(TrackerWrapper::ERROR_RESOURCE_LOAD,
                                                               STAGE_CONTEXT[0], "Failed to load resource: ");
    }
    if (criticalPopupShown_) {
        return;
    }
    criticalPopupShown_ = true;
    showAssetFailurePopup(CRITICAL_ASSETS_FAILED_BODY);
}

void VessAssetsDownloadManager::onWorldLayoutArrived() {
    // A second arrival must not count, or the layout's single unit would be added twice.
    if (worldLayoutArrived_) {
        return;
    }
    worldLayoutArrived_ = true;
    worldLayoutFailed_ = false;
    ++totalResourcesLoaded_;
    updatePercent();
}

void VessAssetsDownloadManager::onWorldLayoutFailed() {
    // Holds back a chain that has not started yet; one already under way goes on.
    worldLayoutFailed_ = true;
    showCriticalFailure();
}

void VessAssetsDownloadManager::startChain() {
    if (chainStarted_) {
        return;
    }
    chainStarted_ = true;
    runStage(2);
}

// Takes the event once: the listener goes first, and the flag stops a repeat from starting stage 5
// again.
void VessAssetsDownloadManager::onP1DataArrived() {
    r51core::managers::GlobalEventManager::instance().removeEventListener(p1Listener_);
    if (p1Arrived_) {
        return;
    }
    p1Arrived_ = true;
    runStage(5);
}

void VessAssetsDownloadManager::updatePercent() {
    int value = MAX_ASSET_PERCENT;
    if (totalResourcesToLoad_ != 0) {
        // The cast cuts off the fraction: 1 of 7 units gives 11.
        value = static_cast<int>(static_cast<double>(totalResourcesLoaded_) / totalResourcesToLoad_ *
                                 MAX_ASSET_PERCENT);
    }
    value = std::min(value, MAX_ASSET_PERCENT);
    // Before the first stage the share reads 80 (nothing to wait for); from its start it counts up
    // from 0 and never goes back, also when the stage is asked for again.
    if (!countingStarted_) {
        countingStarted_ = true;
        percent_ = value;
        return;
    }
    // A re-arm can compute a smaller share when the list has grown. With the layout in, 3 assets
    // give 20 and 7 give 10, yet the bar stays at 20. The very first value skips this comparison,
    // since the initial 80 would otherwise win for good.
    percent_ = std::max(percent_, value);
}

} // namespace vess::managers
