#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/interfaces/ITextureProvider.h"
#include "assets/textures/BaseSpriteSheetTextureProvider.h"
#include "platform/amf/ByteArray.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Value.h"
#include "r51/assetdata/data/AssetMetaData.h"

namespace assets::loader {

// The base of the bundle loaders: reads a bundle file into its records, makes the texture provider
// that suits the bundle and, once the provider holds every master texture, hands the root record
// to the success callback (once). Every problem of the downloaded content (a failed download, a
// read error, no root object, no root record, no symbol, a texture that does not come) reaches the
// failure callback exactly once and is logged; content problems are never raised. Loaders are
// made by shared pointer: the loader manager and the provider call back through weak handles.
class BaseAssetLoader : public std::enable_shared_from_this<BaseAssetLoader> {
public:
    using SuccessCallback = std::function<void(const std::shared_ptr<r51::assetdata::data::AssetData>&)>;
    using FailureCallback = std::function<void()>;

    static constexpr const char* SCENE_DESCRIBER_NAME = "scene_definition.ba";
    // Programming errors of a loader (an abstract step called) are raised while this is on.
    static inline bool enableErrorChecking = true;

    BaseAssetLoader() = default;
    virtual ~BaseAssetLoader();
    BaseAssetLoader(const BaseAssetLoader&) = delete;
    BaseAssetLoader& operator=(const BaseAssetLoader&) = delete;

    virtual void init(const std::string& url);
    virtual void dispose();
    [[nodiscard]] const std::shared_ptr<r51::assetdata::data::AssetData>& rootMetaData() const {
        return rootMetaData_;
    }
    [[nodiscard]] std::shared_ptr<interfaces::ITextureProvider> textureProvider() const { return provider_; }
    // Detaches the provider and answers it; with `dispose` its textures are released first.
    std::shared_ptr<textures::BaseSpriteSheetTextureProvider> removeTextureProvider(bool dispose = false);
    [[nodiscard]] std::uint32_t metaDataVersionId() const { return metaDataVersionId_; }
    [[nodiscard]] const std::string& url() const { return url_; }
    [[nodiscard]] bool failed() const { return failed_; }

    // Binds the bundle aliases and installs the texture registry's bundle reloader; the
    // application's construction step calls it once with the process-wide registry.
    static void registerClasses(
        platform::amf::ClassAliasRegistry& registry = platform::amf::ClassAliasRegistry::instance());

    struct ReadResult {
        // The first word of the file, version word or not.
        std::uint32_t metaDataVersionId = 0;
        // The decoded root value, and the records linked from it (null when the root is not an object).
        platform::amf::Value root;
        std::shared_ptr<r51::assetdata::data::AssetMetaData> metaData;
    };

    // Reads the file: an optional big-endian version word 1, then one AMF3 value. Any failure (short
    // file, bad AMF3, a node among its own descendants) is a CoreAssetError whose message ends in
    // ", url: <folder>". The bytes' read position is 0 afterwards, whatever happened.
    [[nodiscard]] static ReadResult readBundle(platform::ByteArray& bytes, const std::string& folder,
                                               const platform::amf::ClassAliasRegistry* registry = nullptr);

protected:
    // Given the bundle file's URL; fetches it and goes on with `constructmetaDataTree` or
    // `onLoadError`.
    virtual void loadMetaData(const std::string& fileUrl);
    // Reads the bytes; a read error goes to the failure path with ", url: <folder>" in its log line.
    void constructmetaDataTree(platform::ByteArray& bytes, SuccessCallback successCallback);
    virtual void onMetaDataParsed(const std::shared_ptr<r51::assetdata::data::AssetMetaData>& metaData);
    virtual std::shared_ptr<textures::BaseSpriteSheetTextureProvider>
    createTextureProvider(const std::shared_ptr<r51::assetdata::data::AssetMetaData>& metaData,
                          const std::string& url,
                          const std::shared_ptr<r51::assetdata::data::AssetData>& root);
    // The provider's completion: the success callback, once.
    virtual void onSpriteSheetManagerReady();
    // The failure path: logs `why` and calls the failure callback, once per loader.
    void fail(const std::string& why);
    // Makes the provider for the root record and starts it.
    void startProvider(const std::shared_ptr<r51::assetdata::data::AssetMetaData>& metaData,
                       const std::shared_ptr<r51::assetdata::data::AssetData>& root);

    std::string url_;
    std::uint32_t metaDataVersionId_ = 0;
    std::shared_ptr<r51::assetdata::data::AssetData> rootMetaData_;
    std::shared_ptr<textures::BaseSpriteSheetTextureProvider> provider_;
    SuccessCallback successCallback_;
    FailureCallback failedCallback_;
    bool failed_ = false;
    bool disposed_ = false;
};

} // namespace assets::loader
