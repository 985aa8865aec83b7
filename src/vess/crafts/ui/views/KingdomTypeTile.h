#pragma once

#include <memory>
#include <string>

#include "vess/ui/tiles/UITile.h"

namespace backend::VO {
class IslandTypeVO;
}
namespace platform {
class Bitmap;
class MovieClip;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}

namespace vess::crafts::ui::views {

// One kingdom of the workshop's kingdom page: its picture between background and frame, its name,
// and a lock while it is locked (as it was when the tile was built). A tap opens the kingdom's
// recipes, or its unlock popup while it is locked. The tile's data is the kingdom's key.
class KingdomTypeTile : public vess::ui::UITile {
public:
    static constexpr const char* IMAGE_URL_HEAD = "$CATALOG$/img/kingdom/craftingThumbs/$UISCALE$/";
    // Unlock type of kingdoms.
    static constexpr std::int32_t ISLAND_UNLOCK_TYPE = 1;

    explicit KingdomTypeTile(ConstructionKey key);

    [[nodiscard]] std::shared_ptr<backend::VO::IslandTypeVO> islandTypeVO() const;
    // Asked at the moment: a tile without a kingdom counts as unlocked.
    [[nodiscard]] bool isUnlocked() const;
    // Empty for a key that is not a plain name.
    [[nodiscard]] std::string getImageURL() const;

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& tileClip() const { return tileClip_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& lockClip() const { return lockClip_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleField() const { return titleTf_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& picture() const { return bitmap_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& loader() const { return loader_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    void onMouseClick(platform::Event& event) override;
    virtual void loadImage();
    virtual void loadImageURL(const std::string& url);
    virtual void onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap);
    virtual void onImageError();

private:
    void endLoading();

    std::string kingdomKey_;
    std::shared_ptr<platform::Sprite> tileClip_;
    std::shared_ptr<platform::DisplayObjectContainer> imageHolder_;
    std::shared_ptr<platform::DisplayObject> bgClip_;
    std::shared_ptr<platform::DisplayObject> lockClip_;
    std::shared_ptr<r51core::ui::CustomTextField> titleTf_;
    std::shared_ptr<platform::Bitmap> bitmap_;
    std::shared_ptr<platform::MovieClip> loader_;
};

} // namespace vess::crafts::ui::views
