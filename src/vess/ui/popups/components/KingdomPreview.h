#pragma once

#include <functional>
#include <memory>

#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace backend::VO {
class IslandTypeVO;
}
namespace platform {
class Bitmap;
class DisplayObjectContainer;
class MovieClip;
} // namespace platform

namespace vess::ui::popups {

// A kingdom's picture in its holder art (`kingdomPreviewHolder` unless told otherwise): the picture
// goes into the holder's child "holder", bounded by that child, with a small spinner over the holder
// while it loads. The widget is ready once the holder is in, not the picture: `onImageLoaded` runs
// once, when the picture is in and the spinner gone, never after a failed picture (the spinner goes
// then too) nor after the widget is disposed.
class KingdomPreview : public UIComponentSprite {
public:
    using Island = std::shared_ptr<backend::VO::IslandTypeVO>;
    using Loaded = std::function<void(KingdomPreview&)>;

    KingdomPreview(ConstructionKey key, Island island, Loaded onImageLoaded = nullptr,
                   r51core::assets::AssetDescriptorPtr assetDescriptor = nullptr);

    [[nodiscard]] const Island& islandTypeVO() const { return island_; }
    // The picture is in.
    [[nodiscard]] bool loaded() const { return loaded_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& holder() const { return holder_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& loader() const { return loader_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& bitmap() const { return bitmap_; }

    void onImageComplete(const std::shared_ptr<platform::Bitmap>& bitmap);
    void onImageFailed();
    void dispose() override;

    // Run once, by the rules above.
    Loaded onImageLoaded;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    virtual void loadKingdomImage(const std::shared_ptr<platform::DisplayObjectContainer>& holder);
    virtual void showLoader();
    virtual void removeLoader();

private:
    Island island_;
    r51core::assets::AssetDescriptorPtr assetDescriptor_;
    std::shared_ptr<platform::DisplayObjectContainer> holder_;
    std::shared_ptr<platform::MovieClip> loader_;
    std::shared_ptr<platform::Bitmap> bitmap_;
    bool loaded_ = false;
};

} // namespace vess::ui::popups
