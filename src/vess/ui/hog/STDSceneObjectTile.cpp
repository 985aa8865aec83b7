#include "vess/ui/hog/STDSceneObjectTile.h"

#include "platform/display/MovieClip.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::ui::hog {

STDSceneObjectTile::STDSceneObjectTile(ConstructionKey key, BaseObjectListLayOut* parent,
                                       audio::IAudioManager* audio)
    : BaseSceneObjectTile(key, parent, audio) {
    assetDesc = datatypes::VessAssetDescriptorEnum::stdSceneObjTile();
}

void STDSceneObjectTile::onAssetsArrived() {
    BaseSceneObjectTile::onAssetsArrived();
    if (_tileUI) {
        _imageHolder = _tileUI->getChildByName("imageHolder_mc");
    }
    refreshUI();
    setTileReady();
}

void STDSceneObjectTile::refreshUI() {
    BaseSceneObjectTile::refreshUI();
    if (_imageHolder) {
        _imageHolder->setVisible(!isFlipping());
    }
}

} // namespace vess::ui::hog
