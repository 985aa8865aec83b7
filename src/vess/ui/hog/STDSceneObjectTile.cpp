#include "vess/ui/hog/STDSceneObjectTile.h"

#include <algorithm>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/hog/ISceneFlow.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"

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
    showPicture();
    if (_imageHolder) {
        _imageHolder->setVisible(!isFlipping());
    }
    if (picture_) {
        picture_->setVisible(!isFlipping());
    }
}

// Looked up on every refresh rather than once per name: the tiles get their names before the scene
// is placed and its pictures are taken, so the first look-up of a name may find none.
void STDSceneObjectTile::showPicture() {
    auto* parent = _imageHolder ? _imageHolder->parent() : nullptr;
    if (parent == nullptr) {
        return;
    }
    const auto name = currentItemName();
    auto* flow = parentSp ? parentSp->flow() : nullptr;
    auto data = name && flow ? flow->getSTDSceneObjectSnap(*name) : nullptr;
    if (!data || data->width() <= 0 || data->height() <= 0) {
        if (picture_) {
            picture_->setBitmapData(nullptr);
        }
        return;
    }
    if (picture_ && picture_->bitmapData() == data && picture_->parent() == parent) {
        return;
    }
    if (!picture_) {
        picture_ = std::make_shared<platform::Bitmap>(nullptr, "auto", true);
        picture_->setName("objectSnap");
    }
    picture_->setBitmapData(data);
    if (picture_->parent() != parent) {
        parent->addChildAt(picture_, parent->getChildIndex(_imageHolder.get()) + 1);
    }
    // Fitted inside the holder with its proportions kept and centred, so a tall object is not
    // squashed into the holder's wide box.
    const auto box = _imageHolder->getBounds(parent);
    const double scale = std::min(box.width / data->width(), box.height / data->height());
    picture_->setScaleX(scale);
    picture_->setScaleY(scale);
    picture_->setX(box.x + (box.width - data->width() * scale) / 2);
    picture_->setY(box.y + (box.height - data->height() * scale) / 2);
}

} // namespace vess::ui::hog
