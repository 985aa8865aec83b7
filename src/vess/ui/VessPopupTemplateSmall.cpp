/*
 * Builds a small dialog from one downloaded template sprite and lets callers fill it in before or
 * after that sprite exists. addAssetsRequired() makes the close button and queues the art,
 * onAssetsArrived() leads to init(), and init() looks up the named children, applies what was
 * stored and sets built_. Until then texts, close button visibility and default button settings
 * are kept in fields; afterwards they act directly. Adding two buttons needs the finished template
 * and is logged and dropped when it comes too early.
 */
#include "vess/ui/VessPopupTemplateSmall.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Event.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/VessWaitingForAssetsSprite.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/components/PopupCloseButtonSmall.h"

namespace vess::ui {

namespace {
// The lambda runs during static initialization for its side effect; the bool only gives it
// something to initialize.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<VessPopupTemplateSmall>(
        VessPopupTemplateSmall::QUALIFIED_NAME, {});
    return true;
}();

// Turns a click listener of the button toolkit into the handler's call, with or without the event.
VessButton::ClickHandler handlerOf(popups::ClickCallback callback) {
    // An empty callback stays an empty handler. Wrapped in the lambda it would look set, and a
    // click would then call an empty function.
    if (!callback) {
        return nullptr;
    }
    return [callback = std::move(callback)](platform::Event& e) { callback(e); };
}
} // namespace

VessPopupTemplateSmall::VessPopupTemplateSmall(ConstructionKey key, popups::PopupCallback onCloseCallback)
    : VessPopup(key, CategoryList{&datatypes::VessPopupCategoryEnum::VERY_IMPORTANT_CATEGORY}) {
    // The parameter hides the member of the same name, hence this->. With no callback given, the
    // member keeps the value the base class left in it.
    if (onCloseCallback) {
        this->onCloseCallback = std::move(onCloseCallback);
    }
    display(std::make_shared<platform::Sprite>());
}

VessPopupTemplateSmall::~VessPopupTemplateSmall() = default;

void VessPopupTemplateSmall::logMissing(const std::string& what) const {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING,
                               "[object " + platform::ClassRegistry::instance().qualifiedNameOf(*this) + "]",
                               what);
}

void VessPopupTemplateSmall::setTitle(const std::optional<std::string>& value) {
    title_ = value.value_or(std::string());
    if (built_ && titleTf_) {
        titleTf_->setText(title_);
        GameText::shrinkTextSizeToWidth(*titleTf_, titleWidthLimit_);
    }
}

void VessPopupTemplateSmall::setMessage(const std::optional<std::string>& value) {
    message_ = value.value_or(std::string());
    // Tests the field and not built_, because init() calls this itself to fit the stored message
    // before it sets built_.
    if (bodyTf_) {
        bodyTf_->setText(message_);
        bodyTf_->setAutoSize("center");
        GameText::shrinkTextSizeToTextHeight(*bodyTf_, messageHeightLimit_);
    }
}

void VessPopupTemplateSmall::configureMessage(const std::optional<std::string>& msg,
                                              const std::optional<std::string>& title) {
    setMessage(msg);
    setTitle(title);
}

void VessPopupTemplateSmall::setCloseBtnVisible(bool value) {
    closeBtnVisible_ = value;
    if (closeBtn_) {
        closeBtn_->setVisible(value);
    }
}

void VessPopupTemplateSmall::configureDefaultButton(const std::optional<std::string>& btnText,
                                                    popups::ClickCallback onClickBtnFunc) {
    DefaultButton config{btnText.value_or(std::string()), std::move(onClickBtnFunc)};
    if (built_) {
        applyDefaultButton(config);
    } else {
        // A second call before the build replaces the first, so init() sees just the latest text
        // and handler.
        pendingButton_ = std::move(config);
    }
}

void VessPopupTemplateSmall::applyDefaultButton(const DefaultButton& config) {
    if (!button_) {
        logMissing("configureDefaultButton: the template has no \"button\"; nothing configured");
        return;
    }
    button_->setVisible(true);
    button_->setButtonMode(true);
    button_->setUseHandCursor(true);
    button_->setMouseChildren(false);
    VessButton::convertToButton(button_, LABEL_NAME, config.text, false, handlerOf(config.onClick), "", "",
                                true);
}

void VessPopupTemplateSmall::configureTwoButton(
    const std::shared_ptr<platform::Sprite>& btn1, const std::shared_ptr<platform::Sprite>& btn2,
    const std::string& btn1TextLabelName, const std::string& btn2TextLabelName,
    const std::optional<std::string>& text1, const std::optional<std::string>& text2,
    popups::ClickCallback onClickBtn1_func, popups::ClickCallback onClickBtn2_func,
    bool overrideButtonPositions) {
    if (!built_ || !template_ || !background_) {
        logMissing("configureTwoButton before the template is built; nothing configured");
        return;
    }
    if (!btn1 || !btn2) {
        logMissing("configureTwoButton without its two button sprites; nothing configured");
        return;
    }
    template_->addChild(btn1);
    template_->addChild(btn2);
    VessButton::convertToButton(btn1, btn1TextLabelName, text1.value_or(""), true,
                                handlerOf(std::move(onClickBtn1_func)), "", "", true);
    VessButton::convertToButton(btn2, btn2TextLabelName, text2.value_or(""), true,
                                handlerOf(std::move(onClickBtn2_func)), "", "", true);
    if (overrideButtonPositions) {
        // With a background at 0, 0 of 400 by 300 and buttons of 120 by 50, f * width is 20: btn1
        // goes to 200 - (120 + 20) = 60 and ends at 180, and btn2 starts at 220, a gap of 40
        // around the centre. Both get y 300 - 25 = 275, half above and half below the bottom edge.
        const auto& bg = *background_;
        const double f = HORIZONTAL_BUTTON_PADDING_FACTOR;
        btn1->setX(bg.x() + bg.width() / 2 - (btn1->width() + f * bg.width()));
        btn2->setX(bg.x() + bg.width() / 2 + f * bg.width());
        btn1->setY(bg.y() + bg.height() - btn1->height() / 2);
        btn2->setY(bg.y() + bg.height() - btn2->height() / 2);
    }
    btn1->setUseHandCursor(true);
    btn2->setUseHandCursor(true);
}

void VessPopupTemplateSmall::showLock() {
    // Unlike the texts and the default button, a request made before init() has found the lock is
    // not stored.
    if (!lock_) {
        logMissing("showLock: the template has no \"lock\"; nothing shown");
        return;
    }
    lock_->setVisible(true);
}

void VessPopupTemplateSmall::addAssetsRequired() {
    // This popup owns the button, so a strong pointer in the callback would keep both alive. The
    // weak one is locked during the call, which holds the popup while closePopup() runs.
    std::weak_ptr<UIComponent> weak = weak_from_this();
    closeBtn_ = r51core::assets::WaitingForAssetsSprite::create<popups::PopupCloseButtonSmall>([this, weak] {
        if (auto self = weak.lock()) {
            closePopup();
        }
    });
    // The instance name the big popups' close buttons have, by which a script taps it.
    closeBtn_->setName("close_btn");
    // Its width is known only once its own art is in.
    closeBtnReady_ =
        closeBtn_->addEventListener(VessWaitingForAssetsSprite::ASSETS_READY_EVENT, [this](platform::Event&) {
            // If the button's art comes first there is no template to place it on yet; init() ends
            // with the same layout.
            if (built_) {
                updateLayout();
            }
        });
    addAssetToDownload(getAssetDescriptor());
    VessPopup::addAssetsRequired();
}

r51core::assets::AssetDescriptorPtr VessPopupTemplateSmall::getAssetDescriptor() const {
    return datatypes::VessAssetDescriptorEnum::genericPopup();
}

void VessPopupTemplateSmall::onAssetsArrived() {
    VessPopup::onAssetsArrived();
    init();
}

void VessPopupTemplateSmall::init() {
    template_ = r51core::assets::AssetsContentManager::instance().getSpriteBitmapCached(getAssetDescriptor(),
                                                                                        this, false);
    if (template_) {
        background_ = template_->getChildByName("background");
        bodyTf_ = GameText::createFromTextField(
            std::dynamic_pointer_cast<platform::TextField>(template_->getChildByName("body_text")));
        titleTf_ = GameText::createFromTextField(
            std::dynamic_pointer_cast<platform::TextField>(template_->getChildByName("title_text")));
    }
    if (!template_ || !background_ || !bodyTf_ || !titleTf_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR,
                                   "[object " + platform::ClassRegistry::instance().qualifiedNameOf(*this) +
                                       "]",
                                   "the template lacks \"background\", \"body_text\" or \"title_text\"");
        // With the fields dropped and built_ still false, later texts and default button settings
        // are only stored and do not touch a half-found template.
        bodyTf_.reset();
        titleTf_.reset();
        onArtIncomplete();
        return;
    }
    // Both limits are read before any text of this popup goes in, so shrinking compares with the
    // field's own size and not with that of a long message.
    messageHeightLimit_ = bodyTf_->height();
    bodyTf_->setText(message_);
    titleWidthLimit_ = titleTf_->width();
    titleTf_->setText(title_);
    if ((lock_ = template_->getChildByName("lock"))) {
        lock_->setVisible(false);
    }
    closeBtn_->setVisible(closeBtnVisible_);
    if ((button_ = std::dynamic_pointer_cast<platform::Sprite>(template_->getChildByName("button")))) {
        button_->setVisible(false);
    }
    display()->addChild(template_);
    // Comes after button_ is looked up and hidden, or the configured button would be missed or
    // hidden again. The exchange empties the store first, so the setting is applied once.
    if (auto pending = std::exchange(pendingButton_, std::nullopt)) {
        applyDefaultButton(*pending);
    }
    setMessage(message_);
    template_->addChild(closeBtn_);
    built_ = true;
    updateLayout();
}

void VessPopupTemplateSmall::updateLayout() {
    if (!background_ || !closeBtn_) {
        return;
    }
    // A background at x 10, y 5 and 300 wide with a 40 by 40 button gives x 10 + 300 - 20 = 290
    // and y 5 - 20 = -15, which puts the button's centre on the corner at 310, 5.
    closeBtn_->setX(background_->x() + background_->width() - closeBtn_->width() / 2);
    closeBtn_->setY(background_->y() - closeBtn_->height() / 2);
}

void VessPopupTemplateSmall::dispose() {
    // The listener holds a bare this, so it goes before anything is torn down. Clearing the
    // pending button also lets go of whatever its click handler captured.
    closeBtnReady_ = {};
    pendingButton_.reset();
    if (closeBtn_) {
        closeBtn_->dispose();
    }
    VessPopup::dispose();
}

} // namespace vess::ui
