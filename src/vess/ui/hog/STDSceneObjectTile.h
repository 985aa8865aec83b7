#pragma once

#include <memory>

#include "vess/ui/hog/BaseSceneObjectTile.h"

namespace platform {
class Bitmap;
}

namespace vess::ui::hog {

// The silhouette tile of "std" scenes: the object's picture in the tile clip's "imageHolder_mc",
// hidden while the tile flips. It has no special clip. The picture is the scene manager's snapshot of
// the tile's current object, laid over the holder; a name without a picture leaves the holder bare.
class STDSceneObjectTile : public BaseSceneObjectTile {
public:
    STDSceneObjectTile(ConstructionKey key, BaseObjectListLayOut* parent,
                       audio::IAudioManager* audio = nullptr);

    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& imageHolder() const { return _imageHolder; }
    // The shown picture; none before the first picture, its data empty while the name has none.
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& picture() const { return picture_; }

protected:
    void onAssetsArrived() override;
    void refreshUI() override;

private:
    void showPicture();

    std::shared_ptr<platform::DisplayObject> _imageHolder;
    std::shared_ptr<platform::Bitmap> picture_;
};

} // namespace vess::ui::hog
