/*
 * Draws one quadrant of the mini map and keeps its selection and tick in step with the region
 * calls it receives. Those calls may come before createUI has made the pictures, so the wish is
 * stored and replayed at the end of createUI. The quadrant number comes from the tile's data each
 * time it is needed.
 */
#include "vess/HOG/ui/QuadrantMiniMapTile.h"

#include "platform/display/Sprite.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"

namespace vess::HOG::ui {

using datatypes::VessAssetDescriptorEnum;

QuadrantMiniMapTile::QuadrantMiniMapTile(ConstructionKey key) : UITile(key) {}

int QuadrantMiniMapTile::quadrant() const {
    // Data that is not a number gives -1, which equals no region numbered from 0.
    return data().isNumber() ? static_cast<int>(data().asNumber()) : -1;
}

void QuadrantMiniMapTile::addAssetsRequired() {
    addAssetToDownloadBatch({VessAssetDescriptorEnum::unselectedQuadrant(),
                             VessAssetDescriptorEnum::selectedQuadrant(),
                             VessAssetDescriptorEnum::quadrantMiniMaptickMark()});
}

std::shared_ptr<platform::DisplayObject>
QuadrantMiniMapTile::picture(const r51core::assets::AssetDescriptorPtr& ad) {
    return getSpriteAsset(ad, nullptr, false);
}

void QuadrantMiniMapTile::createUI() {
    unselected_ = picture(VessAssetDescriptorEnum::unselectedQuadrant());
    _selected = picture(VessAssetDescriptorEnum::selectedQuadrant());
    if (unselected_) {
        addChild(unselected_);
        tileWidth_ = unselected_->width();
        tileHeight_ = unselected_->height();
        // The selected picture becomes a child of the background, so it moves and scales with it.
        if (auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(unselected_.get());
            holder && _selected) {
            holder->addChild(_selected);
        }
    }
    if (_selected) {
        _selected->setVisible(false);
    }
    setMouseEnabled(false);
    setMouseChildren(false);
    UITile::createUI();
    // The replay comes after both pictures are in place; -1 means that no selection was asked for.
    if (pendingRegion_ >= 0) {
        setStatus(pendingRegion_);
    }
    if (tickPending_) {
        showTick();
    }
}

void QuadrantMiniMapTile::setStatus(int currActiveRegion) {
    if (!_selected) {
        pendingRegion_ = currActiveRegion;
        return;
    }
    _selected->setVisible(currActiveRegion == quadrant());
}

bool QuadrantMiniMapTile::isSelected() const {
    return _selected && _selected->visible();
}

void QuadrantMiniMapTile::addTick(int region) {
    if (region != quadrant()) {
        return;
    }
    if (!uiCreated()) {
        // Only the wish is kept; createUI calls showTick later.
        tickPending_ = true;
        return;
    }
    showTick();
}

bool QuadrantMiniMapTile::hasTick() const {
    return tick_ && tick_->parent() == this;
}

void QuadrantMiniMapTile::showTick() {
    tickPending_ = false;
    // A tick already on the tile is left alone, so repeated calls never stack pictures.
    if (hasTick()) {
        return;
    }
    tick_ = picture(VessAssetDescriptorEnum::quadrantMiniMaptickMark());
    if (!tick_) {
        return;
    }
    addChild(tick_);
    tick_->setX((tileWidth() - tick_->width()) / 2);
    tick_->setY((tileHeight() - tick_->height()) / 2);
}

void QuadrantMiniMapTile::onMouseClick(platform::Event&) {
    // Kept as it stands: the tile takes no input, so this is never reached.
    events::hog::HogEvent event(events::hog::HogEvent::SWITCH_REGION, quadrant());
    managers::hog::HOGEventManager::instance().dispatchEvent(event);
}

} // namespace vess::HOG::ui
