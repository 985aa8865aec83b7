/*
 * Loads one tile picture and shows it as a repeating image that fills the given size. The loader's
 * completion leads to the texture registry, and the texture found there becomes the single child.
 * Sizing acts on that child, so it has an effect once the picture is in.
 */
#include "vess/worldengine/display/IslandBackgroundTiles.h"

#include "assets/textures/MasterTextureManager.h"
#include "assets/textures/TextureLoader.h"
#include "platform/gpu/TiledImage.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::worldengine::display {

namespace {

using vess::datatypes::VessAssetDescriptorEnum;

const r51core::assets::AssetDescriptorPtr& tileOf(bool isRevisit) {
    return isRevisit ? VessAssetDescriptorEnum::RevisitBGTile() : VessAssetDescriptorEnum::StandardBGTile();
}

} // namespace

IslandBackgroundTiles::IslandBackgroundTiles(ConstructionKey, bool isRevisit) : isRevisit_(isRevisit) {
    setBlendMode("none");
}

IslandBackgroundTiles::~IslandBackgroundTiles() {
    if (loader_) {
        loader_->dispose();
    }
}

std::shared_ptr<assets::textures::TextureLoader> IslandBackgroundTiles::createTextureLoader() {
    return std::make_shared<assets::textures::TextureLoader>();
}

void IslandBackgroundTiles::startDownload() {
    loader_ = createTextureLoader();
    loader_->addAssetToDownload(tileOf(isRevisit_));
    // The listener goes on before the start, because the loader may complete inside
    // startDownloadingAssets.
    loaderListener_ = loader_->addEventListener(assets::textures::TextureLoader::COMPLETE,
                                                [this](platform::Event&) { onLoaderComplete(); });
    loader_->startDownloadingAssets();
}

void IslandBackgroundTiles::onLoaderComplete() {
    loaderListener_.reset();
    if (!tiled_) {
        // With no texture in the registry there is no child, yet completion is still announced and
        // `loaded` still set, so a waiting screen goes on.
        if (auto texture = assets::textures::MasterTextureManager::instance().getTexture(
                tileOf(isRevisit_)->uniqueID())) {
            tiled_ =
                std::make_shared<platform::gpu::TiledImage>(texture, texture->width(), texture->height());
            tiled_->setBlendMode("none");
            addChild(tiled_);
        }
    }
    // Handlers run before the flag changes: one that asks loaded() during the event still gets
    // false.
    dispatchEventWith(COMPLETE);
    loaded_ = true;
}

void IslandBackgroundTiles::setSize(double width, double height) {
    // A size given before the tile exists is not remembered; the owner gives it again after
    // completion.
    if (tiled_) {
        tiled_->setY(0);
        tiled_->setWidth(width);
        tiled_->setHeight(height);
    }
}

void IslandBackgroundTiles::dispose() {
    loaderListener_.reset();
    if (loader_) {
        loader_->dispose();
        loader_.reset();
    }
    if (tiled_) {
        tiled_->removeFromParent(true);
        tiled_.reset();
    }
    platform::gpu::Sprite::dispose();
}

} // namespace vess::worldengine::display
