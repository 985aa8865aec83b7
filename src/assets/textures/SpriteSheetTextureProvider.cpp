/*
 * Supplies master textures that lie in files of their own, one per distinct file name. init maps
 * every master's asset ID to its file name and asks the loader for each file; the loader's
 * callbacks lead to onFileLoaded, which passes content to the shared registry, or to onFileFailed.
 * The asset ID is also the registry key, and it is given back through disposeMasterTexture or the
 * destructor.
 */
#include "assets/textures/SpriteSheetTextureProvider.h"

#include "assets/textures/MasterTextureManager.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/BitmapData.h"
#include "r51core/assets/AssetsDescriptorManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"

namespace assets::textures {

using r51core::assets::AssetsLoaderManager;

SpriteSheetTextureProvider::SpriteSheetTextureProvider(std::string url, bool loadFromATF,
                                                       ImageList listOfImages,
                                                       ContourMap imageContourDataDict, Callback callback,
                                                       Callback failureCallback)
    : BaseSpriteSheetTextureProvider(std::move(url), loadFromATF, std::move(listOfImages),
                                     std::move(imageContourDataDict), std::move(callback),
                                     std::move(failureCallback)) {}

// The weak pointers to this provider have expired by now, so the registry removes it as an expired
// entry. A mapped key that the registry does not hold is ignored there.
SpriteSheetTextureProvider::~SpriteSheetTextureProvider() {
    if (!isDisposed_) {
        for (const auto& [key, fileName] : keyToFileName_) {
            MasterTextureManager::instance().removeFromTextureReference(this, key);
        }
    }
}

void SpriteSheetTextureProvider::init() {
    disposeAllTextures();
    failureReported_ = false;
    masters_.clear();
    const std::string extension = loadFromATF_ ? textureExtension() : bitmapExtension();
    for (const auto& image : listOfImages_) {
        if (!image) {
            continue;
        }
        bool known = false;
        for (const auto& [file, m] : masters_) {
            // Several images may share a file name: names a, a, b give two masters, in that order.
            known = known || file == image->fileName;
        }
        if (known) {
            continue;
        }
        Master m;
        // Plain joining: url "ships/" and name "hull" give "ships/hull" plus the extension, so
        // url_ must bring its own separator.
        m.descriptor = r51core::assets::AssetsDescriptorManager::instance().makeAssetDescriptor(
            url_ + image->fileName + extension);
        mapKeyToFileName(m.descriptor->assetID(), image->fileName);
        masters_.emplace_back(image->fileName, m);
    }
    // Every master is mapped before any is requested: a file already loaded reports at once.
    const auto snapshot = masters_;
    // Runs over a copy, since a file that reports at once can lead back into this provider and
    // could change masters_ during the loop.
    for (const auto& [file, m] : snapshot) {
        requestFile(m.descriptor);
    }
    BaseSpriteSheetTextureProvider::init();
}

void SpriteSheetTextureProvider::requestFile(const r51core::assets::AssetDescriptorPtr& descriptor) {
    std::weak_ptr<BaseSpriteSheetTextureProvider> weak = weak_from_this();
    AssetsLoaderManager::instance().getSingleAsset(
        descriptor,
        [weak](platform::Event*) {
            if (auto self = std::static_pointer_cast<SpriteSheetTextureProvider>(weak.lock())) {
                self->onFileLoaded();
            }
        },
        [weak](platform::Event* event) {
            if (event != nullptr) {
                event->preventDefault();
                event->stopImmediatePropagation();
            }
            if (auto self = std::static_pointer_cast<SpriteSheetTextureProvider>(weak.lock())) {
                self->onFileFailed();
            }
        });
}

void SpriteSheetTextureProvider::onFileLoaded() {
    if (isDisposed_) {
        return;
    }
    // The arrival does not say which file it was for, so every master not yet done is looked up.
    // If the second of three arrives first, that pass hands over only the second, and the next
    // pass skips it.
    for (auto& [file, m] : masters_) {
        if (m.done) {
            continue;
        }
        MasterTextureManager::TextureData data = contentOf(m.descriptor);
        if (!data.bytes && !data.bitmap) {
            continue; // not there yet: the next arrival looks again
        }
        // Set first, because loadTexture can call addTexture on this provider before it returns.
        // That call may also dispose the provider, hence the check below.
        m.done = true;
        MasterTextureManager::instance().loadTexture(shared_from_this(), m.descriptor->assetID(), data,
                                                     loadFromATF_);
        if (isDisposed_) {
            return;
        }
    }
}

MasterTextureManager::TextureData
SpriteSheetTextureProvider::contentOf(const r51core::assets::AssetDescriptorPtr& descriptor) {
    auto& alm = AssetsLoaderManager::instance();
    // Content that is absent or of another kind leaves this empty, which onFileLoaded takes as not
    // loaded yet.
    MasterTextureManager::TextureData data;
    if (loadFromATF_) {
        if (auto bytes = alm.getContentbyType(descriptor, "Binary").asBytes()) {
            data = MasterTextureManager::TextureData::of(bytes->bytes());
        }
    } else {
        auto content = alm.getContentbyType(descriptor, "BitmapData");
        if (content.kind == r51core::assets::AssetContent::Kind::BitmapData) {
            data.bitmap = content.as<platform::BitmapData>();
        }
    }
    return data;
}

void SpriteSheetTextureProvider::onFileFailed() {
    if (isDisposed_) {
        return;
    }
    platform::trace(" Loading Texture Failed " + url_);
    reportFailure();
}

void SpriteSheetTextureProvider::disposeMasterTexture(const std::string& key) {
    MasterTextureManager::instance().removeFromTextureReference(this, key);
}

} // namespace assets::textures
