#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Singleton.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "r51core/assets/loading/AssetCacheReference.h"
#include "r51core/assets/loading/AssetContent.h"
#include "r51core/assets/loading/bulkloader/BulkLoader.h"
#include "r51core/korvex/interfaces/IAssetsLoaderManager.h"

namespace r51core::assets {

// The one door through which the game fetches files named by descriptors: categories of loading
// queues with priorities, groups closed by start(), single and background loads, the disk cache
// and the memory cache of loaded content.
class AssetsLoaderManager final : public platform::Singleton<AssetsLoaderManager>,
                                  public IAssetsLoaderManager {
    friend Singleton;

public:
    using Callback = IAssetsLoaderManager::Callback;
    using StoredCallback = IAssetsLoaderManager::StoredCallback;
    using UrlTransformer = IAssetsLoaderManager::UrlTransformer;
    // Called when an asset fails for good (after its retries). The start-up wires it to its
    // blocking popup for the files it cannot start without (the catalogue).
    using FailureHook = std::function<void(const AssetDescriptorPtr& ad, const std::string& reason)>;

    static inline unsigned DEFAULT_MAX_TRIES = 3;
    static inline bool DEFAULT_POLICY_CHECK = true;
    static inline unsigned WEAK_REFERENCE_TIMEOUT = 30000;
    static inline bool ALWAYS_CLEAR_MEMORY = true;
    // Failures with no counted try (refused content, an XML file that does not parse) are queued
    // again at most this many times per asset until reset, then reported as failures.
    static inline int MAX_UNCOUNTED_RETRIES = 3;

    void initialize(UrlTransformer urlTransformer,
                    Callback genericLoadingCompleteFunction = nullptr) override;
    void reset() override;
    // reset() keeps the settings and the disk cache's hook for the next start; a new process has neither.
    void forgetProcessState();
    [[nodiscard]] bool isInitDone() const { return initialized_; }

    void addEventListener(const std::string& type, Callback listener, Callback errorlistener = nullptr,
                          const std::string& category = "main") override;
    [[nodiscard]] int topPriority() const override;
    [[nodiscard]] int bytesTotal(const std::string& category = "main") const override;
    [[nodiscard]] int bytesLoaded(const std::string& category = "main") const override;
    [[nodiscard]] double percentLoaded(const std::string& category = "main") const override;

    bool add(const AssetDescriptorPtr& ad, int priority = 20, const std::string& category = "",
             bool removeExistingAsset = false) override;
    void getSingleAsset(const AssetDescriptorPtr& ad, Callback listener, Callback errorlistener = nullptr,
                        bool removeExistingAsset = false, bool backgroundLoadAsset = false,
                        StoredCallback cbStoredLocal = nullptr) override;
    void backgroundLoad(const AssetDescriptorPtr& ad, Callback completeCallback = nullptr);
    void start(Callback complete, Callback fail = nullptr, const std::string& category = "") override;

    [[nodiscard]] bool hasItem(const IAssetDescriptor& ad) const override;
    bool pause(const IAssetDescriptor& ad) override;
    void pauseAll(const std::string& category = "main") override;
    bool resume(const IAssetDescriptor& ad) override;
    bool resumeAll(const std::string& category = "main") override;
    bool remove(const IAssetDescriptor& ad) override;
    void categoryRemove(const std::string& category) override;
    void removeAll(const std::string& category = "main") override;
    void AssetsStorageADSaved(const AssetDescriptorPtr& ad) override;
    static bool registerNewType(const std::string& extension, const std::string& type,
                                BulkLoader::ItemFactory withClass = nullptr);

    // --- content and memory cache
    [[nodiscard]] AssetContent getContent(const AssetDescriptorPtr& ad, bool clearMemory = true) override;
    [[nodiscard]] AssetContent getContentbyType(const AssetDescriptorPtr& ad, const std::string& type = "",
                                                bool clearMemory = true) override;
    // A present clip is stopped, then its frame labelled with the export name gives its first
    // child, taken off the clip, which returns to frame 1.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject>
    getContentByLabel(const AssetDescriptorPtr& ad, bool clearMemory = true) override;
    // None without a clip or label, for a label the clip lacks (an error in a debugging runtime),
    // and, logged, for a labelled frame that shows no child even after a return from frame 1.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject>
    getLabelAssetFromClip(const std::shared_ptr<platform::MovieClip>& clip, const std::string& labelName,
                          bool doRemove = true, bool returnToFirstFrame = true) override;
    void deleteContent(const AssetDescriptorPtr& ad) override;
    [[nodiscard]] bool contentIsCached(const IAssetDescriptor& ad);
    [[nodiscard]] bool contentIsDownloaded(const IAssetDescriptor& ad, bool checkBulkLoader = true);
    [[nodiscard]] bool contentIsStored(const IAssetDescriptor& ad) const;
    [[nodiscard]] bool autoDeleteContent() const override { return autoDeleteContent_; }
    void setAutoDeleteContent(bool on) override { autoDeleteContent_ = on; }
    [[nodiscard]] bool cloneB4Storing() const override { return true; }
    void setCloneB4Storing(bool) override {}
    std::uint32_t autoDeleteContentFlags = 0;
    bool useLoaderContext = false;

    // --- reports and lookups
    [[nodiscard]] std::string getCacheHitReport() const;
    [[nodiscard]] std::string printBulkLoaders() const override;
    [[nodiscard]] std::string getSavedContentStr(bool showByteArrays = true) override;
    void purgeBulkLoaders() override;
    [[nodiscard]] std::shared_ptr<BulkLoader> getLoader(const std::string& category) const;
    [[nodiscard]] std::shared_ptr<BulkLoader> getLoader(const IAssetDescriptor& ad) const;
    [[nodiscard]] const std::map<std::string, std::shared_ptr<BulkLoader>>& getLoaderDict() const {
        return loaderDict_;
    }
    [[nodiscard]] int assetLoadAttempts() const { return assetLoadAttempts_; }
    [[nodiscard]] int assetsFoundIncache() const { return assetsFoundIncache_; }
    [[nodiscard]] int groupCount() const { return groupCount_; }

    FailureHook failureHook;

private:
    struct CommunityMember {
        std::string cat;
        std::string path;
        std::string localPath;
    };
    struct Group {
        std::vector<std::string> ids;
        std::string group;
        Callback cb;
        std::string cat; // empty while the group is open
        bool started = false;
    };
    struct Listener {
        std::string type;
        Callback listener;
        Callback errorlistener;
        std::string loaderCategory;
    };
    struct SoloListener {
        AssetDescriptorPtr ad;
        Callback listener;
        Callback errorlistener;
    };
    struct Failure {
        AssetDescriptorPtr ad;
        std::string text;
        int errorID = 0;
    };

    AssetsLoaderManager() = default;
    [[nodiscard]] static std::string normalCategory(const std::string& category);
    [[nodiscard]] std::string webUrl(const IAssetDescriptor& ad) const;
    [[nodiscard]] std::string cachePath(const IAssetDescriptor& ad) const;
    // Whether the disk cache keeps this asset: not while the store is bypassed, and never a file of
    // the application package, which is read from the package every time.
    [[nodiscard]] bool storesLocally(const IAssetDescriptor& ad) const;
    [[nodiscard]] LoadingItemPtr memberItem(const std::string& id) const;
    std::shared_ptr<BulkLoader> ensureQueue(const std::string& category);
    void onQueueComplete(const std::string& category, platform::Event& event);
    void onQueueError(const std::string& category, platform::Event& event);
    void reportGroupFailures(const std::string& category);
    void recordFailure(const AssetDescriptorPtr& ad, const std::string& text, int errorID);
    void writeCategory(const std::string& category);
    void saveAnItem(const AssetDescriptorPtr& ad);
    void storeContent(const AssetDescriptorPtr& ad, const std::shared_ptr<platform::ByteArray>& bytes);
    void attachSingle(const LoadingItemPtr& item, const AssetDescriptorPtr& ad, Callback listener,
                      Callback errorlistener, bool background);
    void backgroundNext();
    [[nodiscard]] AssetDescriptorPtr descriptorFor(const std::string& id) const;
    // Memory cache.
    [[nodiscard]] AssetContent cachedContent(const std::string& id);
    void cacheContent(const AssetDescriptorPtr& ad, const AssetContent& content);
    void holdCacheTemporarily(const std::string& id);
    AssetContent retrieveBLContent(const AssetDescriptorPtr& ad, const std::string& type, bool clearMemory);
    AssetContent checkDataConversions(const AssetDescriptorPtr& ad, const AssetContent& content,
                                      const std::string& type);

    bool initialized_ = false;
    bool bypassLocalStore_ = true;
    UrlTransformer urlTransformer_;
    Callback genericComplete_;
    bool autoDeleteContent_ = false;
    int groupCount_ = 0;
    int assetLoadAttempts_ = 0;
    int assetsFoundIncache_ = 0;
    bool bgAssetinQue_ = false;
    std::vector<SoloListener> bgAssetQue_;
    std::map<std::string, std::shared_ptr<BulkLoader>> loaderDict_;
    std::map<std::string, std::vector<platform::ListenerHandle>> queueHooks_;
    std::map<std::string, CommunityMember> assetCommunity_;
    std::map<std::string, AssetDescriptorPtr> descriptors_;
    std::map<std::string, Group> assetGroupDict_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    std::map<std::string, std::vector<AssetDescriptorPtr>> localUnSavedOrLoadedAssets_;
    std::set<std::string> assetsStoredThisSession_;
    std::map<std::string, StoredCallback> cbOnAssetStored_;
    std::set<std::string> markedForDeleteDict_;
    std::map<std::string, Failure> failedAssets_;
    std::map<std::string, int> uncountedRetries_;
    std::map<std::string, AssetCacheReference> contentDictionary_;
    // Bumped by reset(), so that late reports of a run before it are dropped.
    std::uint64_t generation_ = 0;
};

} // namespace r51core::assets
