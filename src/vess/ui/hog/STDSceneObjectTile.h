#pragma once

#include <memory>

#include "vess/ui/hog/BaseSceneObjectTile.h"

namespace vess::ui::hog {

// The silhouette tile of "std" scenes: the object's picture in the tile clip's "imageHolder_mc",
// hidden while the tile flips. It has no special clip.
class STDSceneObjectTile : public BaseSceneObjectTile {
public:
    STDSceneObjectTile(ConstructionKey key, BaseObjectListLayOut* parent,
                       audio::IAudioManager* audio = nullptr);

    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& imageHolder() const { return _imageHolder; }

protected:
    void onAssetsArrived() override;
    void refreshUI() override;

private:
    std::shared_ptr<platform::DisplayObject> _imageHolder;
};

} // namespace vess::ui::hog
