#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "r51core/assets/IAssetDescriptor.h"

namespace vess::managers {

// The staged download of the start-up: five stages of the game asset table's download sets,
// chained through the loader manager's "main" queue, and the asset share (0 to 80) of the loading
// bar, which only the first stage and the world layout move. Made on first use; a soft restart
// keeps it, so the start-up calls `initialize()` once and `rearm()` on every later pass.
class VessAssetsDownloadManager
    : public platform::Singleton<VessAssetsDownloadManager, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    // The download sets the stages take, the game asset table's unless replaced.
    class DownloadSets {
    public:
        virtual ~DownloadSets() = default;
        [[nodiscard]] virtual std::vector<r51core::assets::AssetDescriptorPtr> duringPreloader() const;
        [[nodiscard]] virtual std::vector<r51core::assets::AssetDescriptorPtr> forNewUser() const;
        [[nodiscard]] virtual std::vector<r51core::assets::AssetDescriptorPtr> forCommonFeatures() const;
        [[nodiscard]] virtual std::vector<r51core::assets::AssetDescriptorPtr> justAfterPreloader() const;
        [[nodiscard]] virtual std::vector<r51core::assets::AssetDescriptorPtr> nonCritical() const;
        [[nodiscard]] virtual std::vector<r51core::assets::AssetDescriptorPtr> afterP1Data() const;
    };

    static constexpr int MAX_ASSET_PERCENT = 80;
    static constexpr const char* CRITICAL_ASSETS = "CRITICAL_ASSETS";
    static constexpr const char* ASSETS_FAILED_HEADER = "Refresh";
    static constexpr const char* CRITICAL_ASSETS_FAILED_BODY =
        "Failed to download critical assets. Reload the game to try again";
    static constexpr const char* AFTER_P1_ASSETS_FAILED_BODY =
        "After P1 flash Assets Downloading failed. Reload the game to try again";

    // Only a new process starts it afresh: a soft restart keeps all of it.
    void reset();

    // Listens for the P1 data and starts the first stage with the world layout. Throws
    // "VessAssetsDownloadManager is alredy initialized" on a second call.
    void initialize();
    // For every start-up pass after the first: asks again for what a soft restart dropped or a
    // failure left unfinished (the first stage, the world layout, an interrupted later stage, the
    // after-P1 stage), and goes on along the chain from there. Nothing to do before `initialize()`
    // or once everything has arrived; returns whether it asked for anything. Like `initialize()`,
    // it is called once the catalogue has been read, so the loader manager is initialised.
    bool rearm();

    [[nodiscard]] bool isInitDone() const { return initDone_; }
    [[nodiscard]] bool loadStartedForAssets() const { return loadStartedForAssets_; }
    // 0 to 80; never smaller than an earlier answer. Read every frame, so it is kept, not computed.
    [[nodiscard]] int getPercentAssetsDownloaded() const { return percent_; }

    // Null puts the game asset table back.
    void setDownloadSets(std::shared_ptr<DownloadSets> sets);

    VessAssetsDownloadManager(const VessAssetsDownloadManager&) = delete;
    VessAssetsDownloadManager& operator=(const VessAssetsDownloadManager&) = delete;

private:
    enum class Stage { Idle, Running, Done, Failed };
    static constexpr int STAGES = 5;

    VessAssetsDownloadManager();

    void runStage(int stage);
    void onStageComplete(int stage, std::uint64_t run);
    void onStageFailed(int stage, std::uint64_t run);
    void runPreloaderStage();
    void requestWorldLayout();
    void onWorldLayoutArrived();
    void onWorldLayoutFailed();
    void showCriticalFailure();
    void startChain();
    void onP1DataArrived();
    void updatePercent();
    [[nodiscard]] std::vector<r51core::assets::AssetDescriptorPtr> stageList(int stage) const;

    bool initDone_ = false;
    bool loadStartedForAssets_ = false;
    std::int32_t totalResourcesToLoad_ = 0;
    std::int32_t totalResourcesLoaded_ = 0;
    std::int32_t numOfSwfsToloadDuringPreloader_ = 0;
    int percent_ = MAX_ASSET_PERCENT;
    bool countingStarted_ = false;

    std::array<Stage, STAGES> stages_{};
    // A stage's callbacks answer only for its latest run, so one asked for again counts once.
    std::array<std::uint64_t, STAGES> runs_{};
    bool worldLayoutArrived_ = false;
    bool worldLayoutFailed_ = false;
    // Stage 2 starts once per process, from the first good completion of stage 1.
    bool chainStarted_ = false;
    // One blocking popup per arming of the first stage, however many of its parts fail.
    bool criticalPopupShown_ = false;
    bool p1Arrived_ = false;
    // The tracker refuses a second start of a running timing, so a re-armed stage keeps the first.
    bool criticalTimingRunning_ = false;
    platform::ListenerHandle p1Listener_;
    std::shared_ptr<DownloadSets> sets_;
};

} // namespace vess::managers
