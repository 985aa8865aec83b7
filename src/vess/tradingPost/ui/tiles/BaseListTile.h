#pragma once

#include <memory>
#include <string>

#include "vess/ui/tiles/UITile.h"

namespace platform {
class Bitmap;
class Sprite;
class TextField;
} // namespace platform

namespace vess::tradingPost::ui::tiles {

// The list page's own tile, for a list that names no tile class: the item tile art with a picture
// box and a title, its lock hidden, the whole tile one button that does nothing of its own.
class BaseListTile : public vess::ui::UITile {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.tradingPost.ui.tiles::BaseListTile";
    static constexpr double WIDTH = 166;
    static constexpr double HEIGHT = 222;

    explicit BaseListTile(ConstructionKey key);

    // The item's title, and its picture fitted into the box and centred there once it is loaded.
    void loadCraftItemInfo(const std::string& itemKey);

    [[nodiscard]] const std::string& title() const { return title_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& layout() const { return layout_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& imageHolder() const { return imageHolder_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& titleField() const { return titleTf_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& image() const { return image_; }

    [[nodiscard]] double tileWidth() const override;
    [[nodiscard]] double tileHeight() const override;

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void createUI() override;
    virtual void init() {}
    virtual void onClicked(platform::Event&) {}

private:
    void onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap);

    std::shared_ptr<platform::Sprite> layout_;
    std::shared_ptr<platform::Sprite> imageHolder_;
    std::shared_ptr<platform::TextField> titleTf_;
    std::shared_ptr<platform::Bitmap> image_;
    std::string title_;
};

} // namespace vess::tradingPost::ui::tiles
