#pragma once

#include <memory>
#include <string>

#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
class MaterialTypeVO;
} // namespace backend::VO
namespace platform {
class Bitmap;
class DisplayObjectContainer;
class MovieClip;
class Sprite;
} // namespace platform

namespace vess::ui::popups {

// The base of a tile that follows the crafting of an unlock item: its art (`assetDesc`, set by the
// subclass before the base is built) as a bitmap-cached copy, and the item's picture stretched into
// the art's "iconHolder" under a small spinner. The spinner goes when the picture is in or has
// failed; the tile is cached as a bitmap only while no spinner turns on it.
class BaseCraftTile : public UIComponentSprite {
public:
    static constexpr const char* ABSTRACT_ERROR = "Abstract function needs to be overridden in Child class";

    explicit BaseCraftTile(ConstructionKey key);

    [[nodiscard]] const std::shared_ptr<backend::VO::MaterialTypeVO>& unlockMaterialVO() const {
        return unlockMaterialVO_;
    }
    [[nodiscard]] const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& craftRecipe() const {
        return craftRecipe_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& assetUI() const { return assetUI_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& loader() const { return loader_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    // Both throw ABSTRACT_ERROR.
    [[nodiscard]] virtual std::string getTitle() const;
    [[nodiscard]] virtual std::string getImageUrl() const;
    virtual void onImageLoadComplete(const std::shared_ptr<platform::Bitmap>& bitmap);
    virtual void showLoader();
    virtual void removeLoader();

    r51core::assets::AssetDescriptorPtr assetDesc;
    std::shared_ptr<platform::Sprite> assetUI_;
    std::shared_ptr<backend::VO::MaterialTypeVO> unlockMaterialVO_;
    std::shared_ptr<backend::VO::CraftingRecipeBaseVO> craftRecipe_;
    std::shared_ptr<platform::MovieClip> loader_;
    std::shared_ptr<platform::DisplayObjectContainer> imageHolder_;
};

} // namespace vess::ui::popups
