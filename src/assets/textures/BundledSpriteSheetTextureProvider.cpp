/*
 * Loads master textures whose data lies inside the bundle's metadata, as a map from file name to
 * bytes. `init` inflates the entries and passes ATF data straight to `loadTexture`, while other
 * pictures are decoded first and passed on from the decode callback. The V2 provider hands them to
 * the shared registry, which tracks references by provider and key, so these must be given back on
 * disposal or destruction.
 */
#include "assets/textures/BundledSpriteSheetTextureProvider.h"

#include "platform/display/BitmapData.h"
#include "platform/media/PictureLoader.h"
#include "r51/assetdata/data/TextureList.h"

namespace assets::textures {

using r51::assetdata::data::TextureList;

// Only the type "atf" sets the flag that treats all entries as ATF. For other types `init` checks
// the bytes of each entry.
BundledSpriteSheetTextureProvider::BundledSpriteSheetTextureProvider(
    std::string url, const std::string& type, ImageList listOfImages, ContourMap imageContourDataDict,
    platform::amf::Value mapTxrs, Callback callback, Callback failureCallback)
    : BaseSpriteSheetTextureProvider(std::move(url), type == "atf", std::move(listOfImages),
                                     std::move(imageContourDataDict), std::move(callback),
                                     std::move(failureCallback)),
      mapTxrs_(std::move(mapTxrs)) {}

void BundledSpriteSheetTextureProvider::init() {
    disposeAllTextures();
    failureReported_ = false;
    std::vector<std::string> keys;
    if (mapTxrs_.isObject()) {
        for (std::size_t i = 0; i < mapTxrs_.propertyCount(); ++i) {
            // The bundle's url keeps equal file names apart in the shared registry: "0.png" in
            // "a/" and in "b/" gives "a/|0.png" and "b/|0.png".
            const std::string key = url_ + "|" + mapTxrs_.keyAt(i);
            mapKeyToFileName(key, mapTxrs_.keyAt(i));
            keys.push_back(key);
        }
    }
    // Every key is mapped before any texture is handed over: a texture the registry already holds
    // arrives inside `loadTexture`, and completion must still wait for all of them.
    bool missing = false;
    std::weak_ptr<BaseSpriteSheetTextureProvider> weak = weak_from_this();
    for (const auto& key : keys) {
        platform::amf::Value stored = mapTxrs_.get(getFileNameFromKey(key));
        auto bytes =
            TextureList::inflated(stored.isByteArray() ? stored.bytes() : std::vector<std::uint8_t>{});
        if (loadFromATF_ || TextureList::isAtf(bytes)) {
            if (!loadTexture(key, MasterTextureManager::TextureData::of(bytes.bytes()), true)) {
                // Only noted here, since reporting may throw; the remaining entries are still
                // handed over first.
                missing = true;
            }
            continue;
        }
        // The decoder shares ownership of a separate copy, because `bytes` ends with this pass of
        // the loop.
        auto shared = std::make_shared<const std::vector<std::uint8_t>>(bytes.bytes());
        decodes_[key] = platform::media::PictureLoader::decode(
            shared, [weak, key](std::shared_ptr<platform::BitmapData> picture, const std::string&) {
                auto base = weak.lock();
                auto self = std::dynamic_pointer_cast<BundledSpriteSheetTextureProvider>(base);
                if (!self || self->isDisposed_) {
                    return;
                }
                self->decodes_.erase(key);
                if (!picture ||
                    !self->loadTexture(key, MasterTextureManager::TextureData::of(picture), false)) {
                    self->onMissingTextures();
                }
            });
    }
    if (missing) {
        onMissingTextures();
    }
    // The entries have been inflated by now, so the stored map can go. A reload after a lost
    // context brings the data again through a loader of its own.
    mapTxrs_ = platform::amf::Value();
    BaseSpriteSheetTextureProvider::init();
}

// This version accepts nothing and so marks the texture as missing; a subclass must override it to
// load anything.
bool BundledSpriteSheetTextureProvider::loadTexture(const std::string&,
                                                    const MasterTextureManager::TextureData&, bool) {
    return false;
}

void BundledSpriteSheetTextureProvider::onMissingTextures() {
    if (failureReported_) {
        return;
    }
    // The failure callback comes first because `showError` may throw, and the owner would then not
    // hear of the failure.
    reportFailure();
    showError({"Missing some textures"});
}

void BundledSpriteSheetTextureProvider::dispose() {
    // Read before the base call sets the flag. A second call is left to the base class, which
    // reports it.
    const bool first = !isDisposed_;
    BaseSpriteSheetTextureProvider::dispose();
    if (first) {
        decodes_.clear();
        mapTxrs_ = platform::amf::Value();
    }
}

// After `dispose` the references have been given back already. A provider dropped without it
// returns them here, while its key map still exists.
SpriteSheetTextureProviderV2::~SpriteSheetTextureProviderV2() {
    if (!isDisposed_) {
        for (const auto& [key, fileName] : keyToFileName_) {
            MasterTextureManager::instance().removeFromTextureReference(this, key);
        }
    }
}

bool SpriteSheetTextureProviderV2::loadTexture(const std::string& key,
                                               const MasterTextureManager::TextureData& content, bool isAtf) {
    // `shared_from_this` needs a shared pointer that already owns the provider, so `init` must not
    // be called from a constructor.
    return MasterTextureManager::instance().loadTexture(shared_from_this(), key, content, isAtf, true);
}

void SpriteSheetTextureProviderV2::disposeMasterTexture(const std::string& key) {
    // Gives up this provider's reference and does not dispose the texture directly, since the
    // registry is shared with other providers.
    MasterTextureManager::instance().removeFromTextureReference(this, key);
}

} // namespace assets::textures
