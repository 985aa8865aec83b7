#include "vess/HOG/ui/QuadrantMiniMapTile.h"

#include "platform/display/Sprite.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"

namespace vess::HOG::ui {

using datatypes::VessAssetDescriptorEnum;

QuadrantMiniMapTile::QuadrantMiniMapTile(ConstructionKey key) : UITile(key) {}

int QuadrantMiniMapTile::quadrant() const {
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
    _unselected = picture(VessAssetDescriptorEnum::unselectedQuadrant());
    _selected = picture(VessAssetDescriptorEnum::selectedQuadrant());
    if (_unselected) {
        addChild(_unselected);
        tileWidth_ = _unselected->width();
        tileHeight_ = _unselected->height();
        if (auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(_unselected.get());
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
    if (_pendingRegion >= 0) {
        setStatus(_pendingRegion);
    }
    if (_tickPending) {
        showTick();
    }
}

void QuadrantMiniMapTile::setStatus(int currActiveRegion) {
    if (!_selected) {
        _pendingRegion = currActiveRegion;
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
        _tickPending = true;
        return;
    }
    showTick();
}

bool QuadrantMiniMapTile::hasTick() const {
    return _tick && _tick->parent() == this;
}

void QuadrantMiniMapTile::showTick() {
    _tickPending = false;
    if (hasTick()) {
        return;
    }
    _tick = picture(VessAssetDescriptorEnum::quadrantMiniMaptickMark());
    if (!_tick) {
        return;
    }
    addChild(_tick);
    _tick->setX((tileWidth() - _tick->width()) / 2);
    _tick->setY((tileHeight() - _tick->height()) / 2);
}

void QuadrantMiniMapTile::onMouseClick(platform::Event&) {
    // Kept as it stands: the tile takes no input, so this is never reached.
    events::hog::HogEvent event(events::hog::HogEvent::SWITCH_REGION, quadrant());
    managers::hog::HOGEventManager::instance().dispatchEvent(event);
}

} // namespace vess::HOG::ui
