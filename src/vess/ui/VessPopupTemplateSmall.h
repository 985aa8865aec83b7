#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/popups/VessPopup.h"

namespace platform {
class DisplayObject;
class Sprite;
} // namespace platform

namespace r51core::ui {
class CustomTextField;
}

namespace vess::ui::popups {
class PopupCloseButtonSmall;
}

namespace vess::ui {

// The game's small dialog, in "VeryImportant" only: one template symbol ("GenericPopup" unless a
// subclass names another) with a title, a message, a lock badge that starts hidden, a small close
// button on the panel's top-right corner, and the template's own button or two a subclass brings.
// Texts and the default button may be set before the template is built; they are applied then.
//
// A template must have "background", "body_text" and "title_text": art without them goes down the
// asset-failure path. "lock" and "button" are optional; using them on art without them is logged
// and does nothing.
class VessPopupTemplateSmall : public popups::VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui::VessPopupTemplateSmall";
    static constexpr const char* LABEL_NAME = "label_tf";

    explicit VessPopupTemplateSmall(ConstructionKey key, popups::PopupCallback onCloseCallback = nullptr);
    ~VessPopupTemplateSmall() override;

    // Half the gap between the two buttons, as a fraction of the background's width.
    double HORIZONTAL_BUTTON_PADDING_FACTOR = 0.05;

    [[nodiscard]] const std::string& title() const { return title_; }
    // Once built, shrunk in steps of 2 (not below 8) to the field's authored width.
    void setTitle(const std::optional<std::string>& value);
    [[nodiscard]] const std::string& message() const { return message_; }
    // Once the field is there, shrunk in steps of 2 (not below 8) to the field's authored height.
    void setMessage(const std::optional<std::string>& value);
    // Given a message only, the title is emptied.
    void configureMessage(const std::optional<std::string>& msg,
                          const std::optional<std::string>& title = "");
    void setCloseBtnVisible(bool value);
    // The template's "button" with this text and click handler; before the build it is stored and
    // carried out by the build, once.
    void configureDefaultButton(const std::optional<std::string>& btnText,
                                popups::ClickCallback onClickBtnFunc);
    // Only once built: adds the two buttons to the template and, with `overrideButtonPositions`,
    // stands them left and right of the panel's centre line, straddling its bottom edge.
    void configureTwoButton(const std::shared_ptr<platform::Sprite>& btn1,
                            const std::shared_ptr<platform::Sprite>& btn2,
                            const std::string& btn1TextLabelName, const std::string& btn2TextLabelName,
                            const std::optional<std::string>& text1, const std::optional<std::string>& text2,
                            popups::ClickCallback onClickBtn1_func, popups::ClickCallback onClickBtn2_func,
                            bool overrideButtonPositions = true);
    void showLock();

    [[nodiscard]] bool built() const { return built_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& templateSprite() const { return template_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& background() const { return background_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleField() const { return titleTf_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& bodyField() const { return bodyTf_; }
    [[nodiscard]] const std::shared_ptr<popups::PopupCloseButtonSmall>& closeButton() const {
        return closeBtn_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& defaultButton() const { return button_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& lock() const { return lock_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    [[nodiscard]] virtual r51core::assets::AssetDescriptorPtr getAssetDescriptor() const;
    void onAssetsArrived() override;
    // Builds the template and ends with updateLayout().
    virtual void init();
    // Centres the small close button on the background's top-right corner.
    void updateLayout() override;

private:
    struct DefaultButton {
        std::string text;
        popups::ClickCallback onClick;
    };
    void applyDefaultButton(const DefaultButton& config);
    void logMissing(const std::string& what) const;

    std::string title_;
    std::string message_;
    bool closeBtnVisible_ = true;
    std::optional<DefaultButton> pendingButton_;
    bool built_ = false;
    std::shared_ptr<popups::PopupCloseButtonSmall> closeBtn_;
    platform::ScopedListener closeBtnReady_;
    std::shared_ptr<platform::Sprite> template_;
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<r51core::ui::CustomTextField> bodyTf_;
    std::shared_ptr<r51core::ui::CustomTextField> titleTf_;
    std::shared_ptr<platform::DisplayObject> lock_;
    std::shared_ptr<platform::Sprite> button_;
    double messageHeightLimit_ = 0;
    double titleWidthLimit_ = 0;
};

} // namespace vess::ui
