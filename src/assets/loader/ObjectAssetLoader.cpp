/*
 * Fetches a bundle's describer file through the loader manager, has its bytes parsed into metadata
 * and picks the texture provider that suits the bundle. `loadMetaData` requests the file, and the
 * answer comes back through `onSceneDescriberReady` or `onLoadError`. Callbacks given to the
 * loader manager and to the providers hold the loader weakly, so an answer that arrives after the
 * loader is gone does nothing. The symbol loader changes only which record the provider is started
 * with.
 */
#include "assets/loader/ObjectAssetLoader.h"

#include "assets/textures/BundledSpriteSheetTextureProvider.h"
#include "assets/textures/SpriteSheetTextureProvider.h"
#include "r51core/assets/AssetsDescriptorManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"

namespace assets::loader {

using r51::assetdata::data::AssetData;
using r51::assetdata::data::AssetMetaData;
using r51core::assets::AssetsLoaderManager;

ObjectAssetLoader::ObjectAssetLoader(bool loadFromATF, bool clearMemory, bool useWeakReference)
    : loadFromATF_(loadFromATF), clearMemory_(clearMemory), useWeakReference_(useWeakReference) {}

void ObjectAssetLoader::initialize(const std::string& url, SuccessCallback callback,
                                   FailureCallback failedCallback) {
    // Both callbacks are stored before `init`, so an answer that comes during that call already
    // finds them.
    successCallback_ = std::move(callback);
    failedCallback_ = std::move(failedCallback);
    init(url);
}

void ObjectAssetLoader::loadMetaData(const std::string& fileUrl) {
    // The descriptor is kept as a member because the ready callback looks up the loaded content
    // with it. `dispose` clears it, which is how a late answer is recognised.
    descriptor_ = r51core::assets::AssetsDescriptorManager::instance().makeAssetDescriptor(
        fileUrl, {}, false, {}, {}, 0, useWeakReference_);
    std::weak_ptr<BaseAssetLoader> weak = weak_from_this();
    AssetsLoaderManager::instance().getSingleAsset(
        descriptor_,
        [weak](platform::Event*) {
            if (auto self = std::static_pointer_cast<ObjectAssetLoader>(weak.lock())) {
                self->onSceneDescriberReady();
            }
        },
        [weak](platform::Event*) {
            if (auto self = std::static_pointer_cast<ObjectAssetLoader>(weak.lock())) {
                self->onLoadError();
            }
        });
}

void ObjectAssetLoader::onSceneDescriberReady() {
    if (!descriptor_) {
        return; // disposed: the file finds no descriptor and calls nothing
    }
    onSceneDescriberBytes(AssetsLoaderManager::instance().getContentbyType(descriptor_, "Binary").asBytes());
}

void ObjectAssetLoader::onSceneDescriberBytes(const std::shared_ptr<platform::ByteArray>& bytes) {
    if (disposed_) {
        return;
    }
    // A null pointer and an empty array fail alike, so parsing starts with at least one byte.
    if (!bytes || bytes->length() == 0) {
        fail("no bytes for " + url_ + SCENE_DESCRIBER_NAME);
        return;
    }
    constructmetaDataTree(*bytes, successCallback_);
    if (clearMemory_) {
        deleteContent();
    }
}

void ObjectAssetLoader::onLoadError() {
    fail("Loading failed: " + url_ + SCENE_DESCRIBER_NAME);
}

std::shared_ptr<textures::BaseSpriteSheetTextureProvider>
ObjectAssetLoader::createTextureProvider(const std::shared_ptr<AssetMetaData>& metaData,
                                         const std::string& url, const std::shared_ptr<AssetData>&) {
    std::weak_ptr<BaseAssetLoader> weak = weak_from_this();
    auto ready = [weak] {
        if (auto self = std::static_pointer_cast<ObjectAssetLoader>(weak.lock())) {
            self->onSpriteSheetManagerReady();
        }
    };
    auto failed = [weak, url] {
        if (auto self = std::static_pointer_cast<ObjectAssetLoader>(weak.lock())) {
            self->fail("Missing some textures of " + url);
        }
    };
    // The provider gets its own shared, constant dictionary, so its hit tests do not depend on how
    // long the metadata lives.
    auto contours =
        std::make_shared<const r51::assetdata::data::ContourDictionary>(metaData->imageContourDataDict);
    // Textures in separate files follow the loader's `loadFromATF_` flag. Otherwise the texture
    // map from the metadata is handed over, and the bundle's `type` takes the place of that flag.
    if (metaData->texturesBesideFile()) {
        return std::make_shared<textures::SpriteSheetTextureProvider>(
            url, loadFromATF_, metaData->imgDataList, contours, ready, failed);
    }
    return std::make_shared<textures::SpriteSheetTextureProviderV2>(
        url, metaData->type, metaData->imgDataList, contours, metaData->mapTxrs, ready, failed);
}

void ObjectAssetLoader::dispose() {
    BaseAssetLoader::dispose();
    descriptor_.reset();
}

void SymbolAssetLoader::onMetaDataParsed(const std::shared_ptr<AssetMetaData>& metaData) {
    if (!metaData) {
        fail("Meta data missing for " + url_);
        return;
    }
    // An unknown symbol fails the load and no provider is started; there is no fallback to another
    // record of the bundle.
    auto root = metaData->getDataForSymbol(assetDataName_);
    if (!root) {
        fail("Could not find meta data for symbol '" + assetDataName_ + "' in '" + url_ + "'");
        return;
    }
    startProvider(metaData, root);
}

} // namespace assets::loader
