/*
 * Loads one image through the shared assets loader and shows it as a textured child, in place of
 * the base class's folder load. loadFromUrl sets the status and requests the image, and
 * onImageLoaded builds the texture and posts the announcement to the main loop. Missing data and
 * an empty path both go to onFailure. The callbacks hold weak references, so a pending load does
 * not keep the renderer alive.
 */
#include "vess/entities/entityTypes/islands/IslandThumbObjectRenderer.h"

#include "backend/VO/ValueText.h"
#include "platform/core/MainLoop.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Texture.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::entities::entityTypes::islands {

using r51core::assets::AssetsLoaderManager;

IslandThumbObjectRenderer::IslandThumbObjectRenderer(ConstructionKey key, entities::WorldObjectEntity* entity,
                                                     const std::string& islandKey)
    : WorldObjectRenderer(key, entity, pathFor(islandKey)) {
    loadEmptyConstructionPath_ = true;
}

std::string IslandThumbObjectRenderer::pathFor(const std::string& islandKey) {
    return backend::VO::assetPath(THUMBS_FOLDER, backend::VO::Text(islandKey), THUMB_FILE,
                                  "IslandThumbEntity", "key");
}

void IslandThumbObjectRenderer::loadFromUrl(const std::string& path) {
    // A second request during a load is dropped, so _assetDesc still names the image that the
    // pending callback will fetch.
    if (loadStatus() == worldengine::LoadStatusEnum::LOADING || isDisposed()) {
        return;
    }
    setLoadStatus(worldengine::LoadStatusEnum::LOADING);
    setUrl(path);
    if (path.empty()) {
        onFailure();
        return;
    }
    _assetDesc = datatypes::VessAssetDescriptorEnum::makeDescriptorForImageLoad(path);
    std::weak_ptr<platform::gpu::DisplayObject> weak = weak_from_this();
    // Gives null once the renderer is gone or disposed, so a late answer from the loader does
    // nothing.
    auto self = [weak]() -> std::shared_ptr<IslandThumbObjectRenderer> {
        auto r = std::static_pointer_cast<IslandThumbObjectRenderer>(weak.lock());
        return r && !r->isDisposed() ? r : nullptr;
    };
    AssetsLoaderManager::instance().getSingleAsset(
        _assetDesc,
        [self](platform::Event*) {
            if (auto r = self()) {
                r->onImageLoaded();
            }
        },
        [self](platform::Event*) {
            if (auto r = self()) {
                r->onFailure();
            }
        });
}

void IslandThumbObjectRenderer::onImageLoaded() {
    auto data = AssetsLoaderManager::instance().getContentbyType(_assetDesc, "BitmapData").asBitmapData();
    // The loader can report success while its content is not available as bitmap data; that counts
    // as a failed load.
    if (!data) {
        onFailure();
        return;
    }
    // A reload replaces the earlier picture: the image is disposed before the texture it draws,
    // and both before the new pair is made.
    if (_img) {
        removeChild(_img.get());
        _img->dispose();
    }
    if (texture_) {
        texture_->dispose();
    }
    texture_ = platform::gpu::Texture::fromBitmapData(*data, false);
    _img = std::make_shared<platform::gpu::Image>(texture_);
    addChild(_img);
    setLoadStatus(worldengine::LoadStatusEnum::LOADED);
    std::weak_ptr<platform::gpu::DisplayObject> weak = weak_from_this();
    // On the next turn, as the folder renderers' arrival would come.
    platform::MainLoop::instance().post([weak] {
        auto r = std::static_pointer_cast<IslandThumbObjectRenderer>(weak.lock());
        // The renderer may be disposed between the post and this turn, so it is checked again.
        if (r && !r->isDisposed()) {
            r->onAssetLoaded();
        }
    });
}

void IslandThumbObjectRenderer::dispose() {
    if (isDisposed()) {
        return;
    }
    WorldObjectRenderer::dispose();
    if (_img) {
        _img->dispose();
        _img.reset();
    }
    if (texture_) {
        texture_->dispose();
        texture_.reset();
    }
}

} // namespace vess::entities::entityTypes::islands
