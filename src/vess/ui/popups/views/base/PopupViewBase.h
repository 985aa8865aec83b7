#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Rectangle.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace r51core::popups {
class Popup;
}
namespace r51core::ui {
class CustomTextField;
}

namespace vess::ui::popups {

class PopupCloseButton;

// The base of a popup's view: an optional title field, a close button that closes the popup
// holding the view, and the rectangle it lays out in.
class PopupViewBase : public UIComponentSprite {
public:
    static constexpr const char* POPUP_CLOSE_BUTTON_CLICKED = "POPUP_CLOSE_BUTTON_CLICKED";

    explicit PopupViewBase(ConstructionKey key, bool showCloseButton = true);

    [[nodiscard]] const std::string& title() const;
    // Null or empty stores the empty text; a title field shows it, shrunk to its width.
    void setTitle(const std::optional<std::string>& value);
    [[nodiscard]] const std::shared_ptr<PopupCloseButton>& closeBtn() const { return closeBtn_; }
    // A different old button is disposed; the view waits for the new one while it loads.
    void setCloseBtn(const std::shared_ptr<PopupCloseButton>& value);
    [[nodiscard]] bool showCloseButton() const { return showCloseButton_; }
    // On a ready view the button goes on top (true) or off the view (false).
    void setShowCloseButton(bool value);
    [[nodiscard]] bool showTitle() const { return showTitle_; }
    void setShowTitle(bool value);
    [[nodiscard]] const platform::Rectangle& contentRect() const { return contentRect_; }
    void setContentRect(const platform::Rectangle& value);
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleTf() const { return titleTf_; }

    // Closes the staged popup showing this view, else the host, else every staged popup; then
    // announces POPUP_CLOSE_BUTTON_CLICKED on the global bus. The close button's close function.
    virtual void closeParentPopup(platform::Event* event = nullptr);

    void dispose() override;

    // The game popup whose display this view is; set by that popup.
    std::weak_ptr<r51core::popups::Popup> hostPopup;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void onStageResized(platform::Event& e) override;
    virtual void createCloseButton();
    // A close button that closes the popup holding this view; built from `art` when given, else
    // from the button's own art.
    [[nodiscard]] std::shared_ptr<PopupCloseButton>
    makeCloseButton(std::shared_ptr<platform::Sprite> art = nullptr);
    // Runs on every stage resize, before the widget's own resize handling.
    virtual void configureMaxViewArea() {}
    // The game's visible rectangle.
    [[nodiscard]] static platform::Rectangle gameArea();

    std::shared_ptr<PopupCloseButton> closeBtn_;
    std::optional<std::string> title_;
    bool showCloseButton_ = true;
    bool showTitle_ = true;
    std::shared_ptr<r51core::ui::CustomTextField> titleTf_;
    platform::Rectangle contentRect_;
};

} // namespace vess::ui::popups
