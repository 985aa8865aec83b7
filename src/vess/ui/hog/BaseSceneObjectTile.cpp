#include "vess/ui/hog/BaseSceneObjectTile.h"

#include <algorithm>

#include "vess/ui/hog/BaseObjectListLayOut.h"

namespace vess::ui::hog {

BaseSceneObjectTile::BaseSceneObjectTile(ConstructionKey key, BaseObjectListLayOut* parent)
    : UIComponentSprite(key), parentSp(parent) {}

std::optional<std::string> BaseSceneObjectTile::currentItemName() const {
    if (_itemNames.empty()) {
        return std::nullopt;
    }
    return _itemNames.front();
}

void BaseSceneObjectTile::setSceneObjItemNames(std::vector<std::string> names) {
    _itemNames = std::move(names);
}

void BaseSceneObjectTile::addObjectNameToTile(const std::string& name) {
    _itemNames.push_back(name);
    refresh();
}

void BaseSceneObjectTile::removeItem(const std::string& name) {
    const auto it = std::find(_itemNames.begin(), _itemNames.end(), name);
    if (it != _itemNames.end()) {
        _itemNames.erase(it);
    }
}

void BaseSceneObjectTile::setIsMarkedSpecial(bool value) {
    if (!value) {
        stopTimer();
    }
    if (value != _isMarkedSpecial) {
        _isMarkedSpecial = value;
        refreshUI();
    }
}

void BaseSceneObjectTile::setTileReady() {
    if (parentSp) {
        parentSp->tileReady();
    }
}

} // namespace vess::ui::hog
