#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/core/Timer.h"
#include "r51core/assets/IAssetDescriptor.h"

namespace assets::loader {
class BackgroundAssetObjectLoader;
}

namespace vess::managers::util {

// Fetches, ahead of any screen, what the player is about to see: the world layout during start-up,
// the cloud transition, the hub island, the first kingdom and the targets of the active quests. It
// queues files with the loader manager and loads nothing itself; it keeps the ids it queued, which
// the kingdom loading bar reads. It reads the quests, islands and structures, scenes and audio
// directly, and names a conversation's art by the rule the dialogue player shows it by. Made on
// first use and kept across a soft restart.
class AssetPreloader : public platform::Singleton<AssetPreloader, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    using Callback = std::function<void()>;

    static constexpr const char* KINGDOM_PRELOADING_COMPLETE_EVENT = "KingdomPreloadingCompleteEvent";
    static constexpr const char* WORLD_LAYOUT_URL = "$CATALOG$/assets/world/world_layout_v2.fla.xml";
    static constexpr const char* CLOUD_TRANSITION_URL =
        "$CATALOG$/assets/world/transitions/cloud_transition/$OS$/$SCALE$/";
    // A kingdom preload that begins after the world layout has arrived ends when its downloads
    // have ended, or after this long, so that a transition waiting for it is never held for good.
    static constexpr double KINGDOM_PRELOAD_TIMEOUT_MS = 60000;
    static constexpr double KINGDOM_PRELOAD_POLL_MS = 250;
    static constexpr int HIGH_PRIORITY = 50;

    // Only a new process starts it afresh: a soft restart keeps all of it.
    void reset();

    // Requests the world layout and calls `onWorldAssetsRdy` when it has arrived, or
    // `onWorldAssetsFailed` when it cannot be loaded. Calling it again makes a new request whose
    // callbacks replace the earlier ones (a soft restart drops the loader's pending callbacks, so
    // this is how the start-up asks again).
    void preloadWorldAssets(Callback onWorldAssetsRdy, Callback onWorldAssetsFailed = nullptr);
    [[nodiscard]] bool worldAssetsArrived() const { return worldArrived_; }

    void preloadDatapack1DuringNUF();
    void preloadDatapack2DuringNUF();
    void preloadIslandSnapshotThumbs();
    void loadDavaveIsland();
    void preloadMacroQuestAssets(const std::vector<std::string>& macroQuestKeys);
    void preloadDavaveDialogueAssets();
    // Loads nothing: the first kingdom's files come with the first pack.
    void preloadKingdom(const std::string& kingdomKey);
    [[nodiscard]] bool isPreloadingKingdom() const { return preloadingKingdom_.has_value(); }
    [[nodiscard]] const std::optional<std::string>& preloadingKingdom() const { return preloadingKingdom_; }
    // Every id queued by this preloader, in order; never emptied, and an id may repeat.
    [[nodiscard]] const std::vector<std::string>& assetsToDownloadArray() const {
        return assetsToDownloadArray_;
    }

    // Queues one file (a folder path means its bundle file) at background or high priority; null
    // when nothing was queued (no path, or the file is on disk already).
    r51core::assets::AssetDescriptorPtr downloadAsset(const std::optional<std::string>& assetPath,
                                                      bool highPriorityLoad = false);
    // Starts the background download of a bundle folder's file.
    void loadMetaData(const std::string& assetPath);
    void preloadCloudTransition();
    void initializeSounds();
    void loadInitialUI();

    AssetPreloader(const AssetPreloader&) = delete;
    AssetPreloader& operator=(const AssetPreloader&) = delete;

private:
    AssetPreloader() = default;

    void onWorldLayoutLoaded(std::uint64_t request);
    void onWorldLayoutFailed(std::uint64_t request);
    void endKingdomPreload();
    void preloadBuildingLevel(const std::string& name, std::int32_t level, bool highPriority);
    void preloadBuildingsOfKingdom(const std::string& key);
    void preloadScene(const std::string& sceneName);
    void preloadKingdomFromTask(const std::string& key);
    [[nodiscard]] bool macroQuestCountsHere(const std::string& kingdom) const;
    void watchKingdomDownload(const std::string& id);
    void checkKingdomDownloads();

    std::optional<std::string> preloadingKingdom_;
    Callback onWorldAssetsRdy_;
    Callback onWorldAssetsFailed_;
    r51core::assets::AssetDescriptorPtr worldLayoutXMLAsset_;
    std::vector<std::string> assetsToDownloadArray_;
    // Only the latest world-layout request answers, so a request made again never counts twice.
    std::uint64_t worldRequest_ = 0;
    bool worldArrived_ = false;
    // While a kingdom preload after the world layout runs: the ids it waits for and its clock.
    bool trackingKingdom_ = false;
    std::vector<std::string> kingdomDownloads_;
    double kingdomElapsedMs_ = 0;
    std::unique_ptr<platform::Timer> kingdomTimer_;
    platform::ListenerHandle kingdomTick_;
    std::vector<std::shared_ptr<assets::loader::BackgroundAssetObjectLoader>> bundleLoaders_;
};

} // namespace vess::managers::util
