#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace vess::ui::popups {
class VessPopup;
}

namespace vess::messagecenter::popups {

// The view of the ask-friends popup until the friend picker that goes in it exists: it names what
// the player asks friends for and closes its popup. Drawn without art, so it shows whatever the
// catalogue holds.
class RequestFromFriendPopupView : public platform::Sprite {
public:
    static constexpr const char* CLOSE_BUTTON = "close_btn";
    static constexpr const char* MATERIALS_IMAGE_PREFIX = "$CATALOG$/img/materials/$UISCALE$/";

    // `parentPopup` is closed by the close button; it owns this view, so it is held weakly.
    RequestFromFriendPopupView(double width, double height, std::string materialKey, std::int32_t requestType,
                               const std::shared_ptr<ui::popups::VessPopup>& parentPopup);

    // The material's title, or for a key that names no material the speed-up text.
    [[nodiscard]] const std::string& itemTitle() const { return itemTitle_; }
    // The material's image path, or the materials folder's picture named after the key.
    [[nodiscard]] const std::string& itemImage() const { return itemImage_; }
    [[nodiscard]] const std::string& title() const { return title_; }
    [[nodiscard]] const std::string& description() const { return description_; }
    [[nodiscard]] const std::string& materialKey() const { return materialKey_; }
    [[nodiscard]] std::int32_t requestType() const { return requestType_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& closeButton() const { return closeButton_; }

private:
    void onClose();

    std::string materialKey_;
    std::int32_t requestType_;
    std::weak_ptr<ui::popups::VessPopup> parentPopup_;
    std::string title_;
    std::string description_;
    std::string itemTitle_;
    std::string itemImage_;
    std::shared_ptr<platform::TextField> titleField_;
    std::shared_ptr<platform::TextField> itemField_;
    std::shared_ptr<platform::Sprite> closeButton_;
    // Declared last: removed before the button could outlive this view's callback.
    platform::ScopedListener closeClick_;
};

} // namespace vess::messagecenter::popups
