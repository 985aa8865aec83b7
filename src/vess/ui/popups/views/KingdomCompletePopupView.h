#pragma once

#include <memory>
#include <string>

#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace backend::VO {
class IslandTypeVO;
}
namespace platform {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}

namespace vess::ui::popups {

class PopupBackground;
class PopupCloseButton;

// The kingdom-complete view on the art "KingdomCompleteView" over the small background with flags:
// "CONGRATS", the kingdom named in "YOU_FINISHED", its picture covering "image_holder", and
// "AWESOME" on a button whose background widens when the translation is longer than its field.
// Both buttons close the popup; neither posts anything (the banner that opened it posts the story).
class KingdomCompletePopupView : public PopupViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups.views::KingdomCompletePopupView";

    // A key that names no kingdom still shows the popup, with an empty name and no picture.
    KingdomCompletePopupView(ConstructionKey key, std::string islandTypeKey);

    // The background of "share_btn" after a label of width `textWidth` was put in a field of
    // width `fieldWidth` on a background of width `backgroundWidth`: unchanged while the text fits,
    // else the text plus half of the room the art leaves beside the field, at the UI scale.
    [[nodiscard]] static double widenedBackgroundWidth(double textWidth, double fieldWidth,
                                                       double backgroundWidth, double uiScale);

    [[nodiscard]] const std::shared_ptr<backend::VO::IslandTypeVO>& islandTypeVO() const {
        return islandTypeVO_;
    }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& shareBtn() const { return shareBtn_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& shareLabel() const {
        return shareLabel_;
    }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& shareBackground() const { return shareBg_; }
    [[nodiscard]] const std::shared_ptr<PopupCloseButton>& closeButton() const { return closeButton_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& sceneImage() const { return image_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    // "close_btn" as the view's close button: the close sound, then the popup closes.
    virtual void configureCloseBtn();
    // The kingdom's picture in "image_holder", covering it with its proportions kept.
    virtual void addSceneImage();

private:
    void configureShareBtn();
    void logMissing(const char* part) const;

    std::string islandTypeKey_;
    std::shared_ptr<backend::VO::IslandTypeVO> islandTypeVO_;
    std::shared_ptr<PopupBackground> background_;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::Sprite> shareBtn_;
    std::shared_ptr<r51core::ui::CustomTextField> shareLabel_;
    std::shared_ptr<platform::DisplayObject> shareBg_;
    std::shared_ptr<platform::DisplayObjectContainer> imageHolder_;
    std::shared_ptr<platform::Bitmap> image_;
    std::shared_ptr<PopupCloseButton> closeButton_;
};

} // namespace vess::ui::popups
