#include "vess/messagecenter/popups/RequestFromFriendPopupView.h"

#include <algorithm>
#include <utility>

#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/managers/MaterialManager.h"
#include "vess/ui/popups/VessPopup.h"

namespace vess::messagecenter::popups {

namespace {
constexpr double PANEL_WIDTH = 420;
constexpr double PANEL_HEIGHT = 220;
constexpr double CLOSE_SIZE = 44;
} // namespace

RequestFromFriendPopupView::RequestFromFriendPopupView(
    double width, double height, std::string materialKey, std::int32_t requestType,
    const std::shared_ptr<ui::popups::VessPopup>& parentPopup)
    : materialKey_(std::move(materialKey)), requestType_(requestType), parentPopup_(parentPopup) {
    auto& texts = r51core::managers::I18nManager::instance();
    title_ = texts.getTextByKeyAndGroup("request_from_friend_title", "social");
    description_ = texts.getTextByKeyAndGroup("request_from_friend_desc", "social");
    if (const auto material = managers::MaterialManager::instance().getMaterialTypeVOByKey(materialKey_)) {
        itemTitle_ = material->text_title();
        itemImage_ = material->imagePath();
    } else {
        itemTitle_ = texts.getTextByKeyAndGroup("ITEM_TITILE_SPEED_UP_CRAFTING", "crafting");
        itemImage_ = std::string(MATERIALS_IMAGE_PREFIX) + materialKey_ + ".jxr";
    }

    const double panelWidth = std::min(PANEL_WIDTH, width);
    const double panelHeight = std::min(PANEL_HEIGHT, height);
    const double left = (width - panelWidth) / 2;
    const double top = (height - panelHeight) / 2;
    // The whole rectangle the popup gives, clear, so the view is as large as its popup says.
    graphics()->beginFill(0x000000, 0);
    graphics()->drawRect(0, 0, width, height);
    graphics()->beginFill(0xF3E3C3);
    graphics()->drawRect(left, top, panelWidth, panelHeight);
    graphics()->endFill();

    titleField_ = r51core::ui::CustomTextField::createTextField(title_, 26, 0x3B2A1A, "bold", "center");
    titleField_->setName("title_tf");
    titleField_->setX(left);
    titleField_->setY(top + 30);
    titleField_->setWidth(panelWidth);
    addChild(titleField_);
    itemField_ = r51core::ui::CustomTextField::createTextField(itemTitle_, 22, 0x3B2A1A, "bold", "center");
    itemField_->setName("item_tf");
    itemField_->setX(left);
    itemField_->setY(top + 110);
    itemField_->setWidth(panelWidth);
    addChild(itemField_);

    closeButton_ = std::make_shared<platform::Sprite>();
    closeButton_->setName(CLOSE_BUTTON);
    closeButton_->setButtonMode(true);
    closeButton_->graphics()->beginFill(0x8A3B2A);
    closeButton_->graphics()->drawRect(0, 0, CLOSE_SIZE, CLOSE_SIZE);
    closeButton_->graphics()->endFill();
    closeButton_->setX(left + panelWidth - CLOSE_SIZE - 8);
    closeButton_->setY(top + 8);
    closeClick_ =
        closeButton_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onClose(); });
    addChild(closeButton_);
}

void RequestFromFriendPopupView::onClose() {
    if (auto popup = parentPopup_.lock()) {
        popup->closeThisPopup();
    }
}

} // namespace vess::messagecenter::popups
