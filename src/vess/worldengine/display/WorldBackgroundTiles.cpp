/*
 * Loads two pictures through one loader and stacks them: a header on top and a repeated tile under
 * it. When the loader completes, each picture is looked up in the texture registry by its
 * descriptor's id and added as a child if found. Sizing places the tiles from the header's bottom
 * edge, so it depends on what has arrived by then.
 */
#include "vess/worldengine/display/WorldBackgroundTiles.h"

#include "assets/textures/MasterTextureManager.h"
#include "assets/textures/TextureLoader.h"
#include "platform/gpu/TiledImage.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::worldengine::display {

namespace {

using vess::datatypes::VessAssetDescriptorEnum;

// The registry's texture of a download as an opaque tiled image; null when the registry has none.
std::shared_ptr<platform::gpu::TiledImage> opaqueTiles(const std::string& key,
                                                       platform::gpu::TextureSmoothing smoothing) {
    auto texture = assets::textures::MasterTextureManager::instance().getTexture(key);
    if (!texture) {
        return nullptr;
    }
    auto image = std::make_shared<platform::gpu::TiledImage>(texture, texture->width(), texture->height());
    image->setBlendMode("none");
    image->setSmoothing(smoothing);
    return image;
}

} // namespace

WorldBackgroundTiles::WorldBackgroundTiles(ConstructionKey) {
    setBlendMode("none");
}

WorldBackgroundTiles::~WorldBackgroundTiles() {
    if (loader_) {
        loader_->dispose();
    }
}

std::shared_ptr<assets::textures::TextureLoader> WorldBackgroundTiles::createTextureLoader() {
    return std::make_shared<assets::textures::TextureLoader>();
}

void WorldBackgroundTiles::startDownloads() {
    loader_ = createTextureLoader();
    loader_->addAssetToDownload(VessAssetDescriptorEnum::WorldHeader());
    loader_->addAssetToDownload(VessAssetDescriptorEnum::StandardBGTile());
    // Listening starts before the download, since textures already at hand can complete the loader
    // during the start call.
    loaderListener_ = loader_->addEventListener(assets::textures::TextureLoader::COMPLETE,
                                                [this](platform::Event&) { onLoaderComplete(); });
    loader_->startDownloadingAssets();
}

void WorldBackgroundTiles::onLoaderComplete() {
    loaderListener_.reset();
    using platform::gpu::TextureSmoothing;
    if (!header_) {
        header_ = opaqueTiles(VessAssetDescriptorEnum::WorldHeader()->uniqueID(), TextureSmoothing::None);
        if (header_) {
            // The header goes in at index 0, behind the other children, and the tiles are appended
            // after it.
            addChildAt(header_, 0);
        }
    }
    if (!tiled_) {
        tiled_ = opaqueTiles(VessAssetDescriptorEnum::StandardBGTile()->uniqueID(), TextureSmoothing::None);
        if (tiled_) {
            addChild(tiled_);
        }
    }
    // The event comes before the flag, so a handler sees both children in place but loaded() still
    // false.
    dispatchEventWith(COMPLETE);
    loaded_ = true;
}

void WorldBackgroundTiles::setSize(double width, double height) {
    // With a header at y 0 and 200 high, setSize(1000, 800) puts the tiles at y 200 with height
    // 600. Without a header they start at 0 and take the full height. Nothing is stored, so a call
    // made before completion has to be repeated after it.
    double top = 0;
    if (header_) {
        header_->setWidth(width);
        top = header_->y() + header_->height();
    }
    if (tiled_) {
        tiled_->setY(top);
        tiled_->setWidth(width);
        tiled_->setHeight(height - top);
    }
}

void WorldBackgroundTiles::dispose() {
    loaderListener_.reset();
    if (loader_) {
        loader_->dispose();
        loader_.reset();
    }
    // The loop runs over the addresses of the two fields, so that reset empties the members
    // themselves and not copies of them.
    for (auto* image : {&header_, &tiled_}) {
        if (*image) {
            (*image)->removeFromParent(true);
            image->reset();
        }
    }
    platform::gpu::Sprite::dispose();
}

} // namespace vess::worldengine::display
