#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/tiles/UITile.h"

namespace backend::VO {
class NewspaperVO;
}
namespace platform {
class Bitmap;
class DisplayObject;
class MovieClip;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}

namespace vess::ui {

// One banner of the newspaper's strip on the art "top_left": the banner's picture covering the
// holder "top_left_corner", its title and the go button. The tile takes every tap on itself, go
// button included, and follows the banner's link each time.
class NewspaperLeftBannerTile : public UITile {
public:
    using Banner = std::shared_ptr<backend::VO::NewspaperVO>;
    static constexpr const char* PICTURE_FOLDER = "$CATALOG$/img/newspaper/$UISCALE$/";

    explicit NewspaperLeftBannerTile(ConstructionKey key, Banner banner = nullptr);

    using UITile::render;
    // The base's, with the banner kept.
    void render(const Banner& banner);

    [[nodiscard]] const Banner& banner() const { return banner_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& goButton() const { return goButton_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleField() const { return title_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& picture() const { return picture_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    virtual void onGoButtonClicked(platform::Event& event);

private:
    Banner banner_;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::DisplayObject> holder_;
    std::shared_ptr<platform::DisplayObject> goButton_;
    std::shared_ptr<r51core::ui::CustomTextField> title_;
    std::shared_ptr<platform::Bitmap> picture_;
    platform::ScopedListener tap_;
};

} // namespace vess::ui
