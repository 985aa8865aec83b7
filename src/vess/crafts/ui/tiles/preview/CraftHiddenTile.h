#pragma once

#include <memory>
#include <string>

#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/tiles/UITile.h"

namespace platform {
class Bitmap;
class DisplayObjectContainer;
} // namespace platform

namespace vess::crafts::ui::tiles::preview {

// A face-down card for a recipe the player may not see yet. Its data is a picture folder (ending
// in "/"); the picture is "Hidden.jxr" in it. The card holds back its readiness until the picture
// has loaded or failed, and lays out a sixth of the picture wide, so that a row of cards stacks
// them a sixth of a card apart. It has no title, no state and ignores taps.
class CraftHiddenTile : public vess::ui::UITile {
public:
    static constexpr const char* IMAGE_NAME = "Hidden";
    static constexpr const char* IMAGE_EXTENSION = ".jxr";
    // Below the tile's top, times the UI scale.
    static constexpr double IMAGE_TOP = 17;

    explicit CraftHiddenTile(ConstructionKey key);

    // The sheet record of a card for a picture folder.
    [[nodiscard]] static vess::ui::TileCreationData creationData(const std::string& folder);

    void render(const platform::amf::Value& data) override;
    [[nodiscard]] const std::string& getImageURL() const { return url_; }
    // A sixth of the picture's width once the picture object exists (0 until it has loaded); before
    // the data, the base tile's width.
    [[nodiscard]] double tileWidth() const override;
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& bitmap() const { return bitmap_; }

    void dispose() override;

protected:
    void loadImage();
    void loadImageURL(const std::string& url,
                      const std::shared_ptr<platform::DisplayObjectContainer>& holder);
    void onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap);
    void onImageError();

private:
    std::string url_;
    std::shared_ptr<platform::Bitmap> bitmap_;
    bool loading_ = false;
};

} // namespace vess::crafts::ui::tiles::preview
