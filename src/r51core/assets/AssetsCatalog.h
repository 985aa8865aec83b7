#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/codec/XmlNode.h"
#include "platform/core/Singleton.h"
#include "r51core/assets/AssetItem.h"
#include "r51core/assets/IAssetDescriptor.h"

namespace r51core::assets {

// Knows where every asset lives: its CDN address (macros, revision folder, shard) and its three
// disk-cache paths, from the packaged catalogue and the downloaded one.
class AssetsCatalog : public platform::Singleton<AssetsCatalog> {
    friend Singleton;

public:
    static inline bool allowMultipleCDNShards = true;

    // --- settings (the shell sets the device ones before the first initialisation)
    std::string scaleString = "1x";
    std::string uiScaleString = "1x";
    std::string osType = "web";
    std::string deviceType = "web";
    std::string platformType = "desktop";
    std::optional<std::string> appLocale;
    std::optional<std::string> cdnUrl;
    std::int32_t cdnCount = 1;
    bool bypassVersioning = false;
    bool deviceStorage = false;
    std::string fileAppDir;
    std::string fileAppStorageDir;
    std::string fileUserDir;
    std::string fileAppCacheDir;
    // Where the packaged catalogue is read from (tests point it elsewhere).
    std::string packagedCatalogPath = "app:/flashAssets.xml";

    void initialize();
    void reset();
    // reset() keeps the settings, which the shell sets once per process.
    void forgetProcessState();
    [[nodiscard]] bool isInitialized() const { return initialized_; }
    // Rows of the downloaded catalogue, under "catalog/".
    void addCatalogAssetsXml(const platform::XmlNode& catalogAssetsXml);

    [[nodiscard]] std::string getAssetURL(const IAssetDescriptor& ad) const;
    // Disk-cache paths: empty when the asset id would lead outside the cache folder (logged), and
    // for a file of the application package, which is read where it lies and never cached.
    [[nodiscard]] std::string getAssetCacheURL(const IAssetDescriptor& ad) const;
    [[nodiscard]] std::string getAssetCacheDir(const IAssetDescriptor& ad) const;
    [[nodiscard]] std::string getAssetCacheRootDir(const IAssetDescriptor& ad) const;
    // The relative part of the three paths (below the cache folder), empty when refused.
    enum class PathKind { Root, Dir, Full };
    [[nodiscard]] std::string relativeCachePath(const IAssetDescriptor& ad, PathKind kind) const;
    // The folder all cache paths are under (the cache directory or the development folder).
    [[nodiscard]] std::string cacheBase() const;

    [[nodiscard]] double getAssetRevision(const std::string& key) const;
    [[nodiscard]] bool doesAssetExist(const std::string& assetID) const;
    [[nodiscard]] std::int32_t getAssetSize(const std::string& assetID) const;
    [[nodiscard]] static std::string getExtention(const IAssetDescriptor& ad);
    [[nodiscard]] static std::string getAssetID(const IAssetDescriptor& ad);
    [[nodiscard]] std::string getEmbeddedAssetURL(const IAssetDescriptor& ad) const;

    [[nodiscard]] std::string replaceMacros(std::string assetID) const;
    [[nodiscard]] std::uint32_t getUniqueIntFromString(std::string_view key) const;
    // A web address: an http or https scheme at the start (not merely "http" somewhere in it).
    [[nodiscard]] static bool isWebAddress(std::string_view id);
    // A file of the application package: the "app:/" scheme at the start.
    [[nodiscard]] static bool isPackagedFile(std::string_view id);
    // The cache directory for the given platform directories (mobile layouts; desktop uses the
    // file layer's cache root).
    [[nodiscard]] static std::string cacheDirectoryFor(const std::string& appDirUrl,
                                                       const std::string& storageDir,
                                                       const std::string& userDir);

private:
    AssetsCatalog() = default;
    void requireInit() const;
    void loadRows(const platform::XmlNode& root, const std::string& prefix);
    [[nodiscard]] std::string cdnBase(std::uint32_t shard) const;

    bool initialized_ = false;
    // False when the shard "0" of cdnUrl lies where a digit cannot be swapped safely.
    bool shardPlaceholderUsable_ = true;
    std::unordered_map<std::string, AssetItem> table_;
};

} // namespace r51core::assets
