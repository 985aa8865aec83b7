#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "r51core/assets/IAssetDescriptor.h"

namespace platform {
class ByteArray;
}

namespace r51core::assets {

class AssetsCatalog;

// The disk cache of asset files: one root folder per asset, one folder per revision, the file
// written through a temporary file that is moved into place only once its size matches. At most
// 10 writes are open; later saves wait in a queue served every 500 ms.
//
// Every path comes from the catalogue and is checked to stay under the cache folder before
// anything is written or deleted; an asset whose path would leave it is never stored.
class AssetsStorage {
public:
    static constexpr int SAVE_FAILURE = 0;
    static constexpr int SAVE_SUCCESSFUL = 1;
    static constexpr int SAVE_ASSET_ALREADY_SAVED = 2;
    static constexpr int SAVE_OUT_OF_SPACE = 3;
    static constexpr int MAX_OPEN_FILES = 10;
    static constexpr double QUEUE_INTERVAL_MS = 500;

    using SavedCallback = std::function<void(const AssetDescriptorPtr&)>;

    static inline bool clearBAAfterSave = true;

    static void setVars(SavedCallback savedCB = nullptr);
    static int storeContent(const AssetDescriptorPtr& ad,
                            const std::shared_ptr<platform::ByteArray>& theAsset, bool forceReStore = false,
                            std::int32_t origBytesLength = 0);
    [[nodiscard]] static bool isCached(const IAssetDescriptor& ad);
    [[nodiscard]] static bool checkFileExists(const IAssetDescriptor& ad) { return isCached(ad); }
    static void DeleteRootAssetDirectory(const IAssetDescriptor& ad);
    [[nodiscard]] static bool assetHasaRevision(const IAssetDescriptor& ad);
    // Deletes every asset folder of the cache; what other subsystems keep there (the invite
    // store's "db/" folder) stays.
    static void flushCache();
    static void checkDirectoryListing(const IAssetDescriptor* ad = nullptr);
    static void reset();

    // Figures for tests and reports.
    [[nodiscard]] static int openFileCount();
    [[nodiscard]] static std::size_t queuedCount();
    // The native path of a cache path (file address or native path), or empty when it is not
    // confined to the cache folder.
    [[nodiscard]] static std::string confinedNativePath(const std::string& cachePath);

private:
    struct QueuedSave {
        AssetDescriptorPtr ad;
        std::shared_ptr<platform::ByteArray> bytes;
        bool forceReStore;
        std::int32_t expected;
    };
    struct State;
    static State& state();
    static void onQueueTick();
    static void release(const std::shared_ptr<platform::ByteArray>& bytes);
    static void deleteRoot(const IAssetDescriptor& ad);
};

} // namespace r51core::assets
