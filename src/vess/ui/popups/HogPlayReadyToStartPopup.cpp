/*
 * Wires every tap that may start the scene to one closing path, and plays a transition between the
 * tap and the actual close. `init` attaches the listeners; the button, the overlay and the
 * background all lead to `onClosePopup`, where `closing_` lets only the first through. That hides
 * the art and puts the transition on the overlay, whose last frame calls `closeThisPopup`.
 * `closeThisPopup` and `dispose` both release the transition, so whichever comes first leaves
 * nothing for the other to undo.
 */
#include "vess/ui/popups/HogPlayReadyToStartPopup.h"

#include "platform/core/ClassRegistry.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/popups/components/PopupCloseButtonSmall.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<HogPlayReadyToStartPopup>(
        HogPlayReadyToStartPopup::QUALIFIED_NAME, {});
    return true;
}();

using datatypes::VessAssetDescriptorEnum;

std::string generic(const char* key, const platform::amf::Value& variables = {}) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic", variables);
}
} // namespace

HogPlayReadyToStartPopup::HogPlayReadyToStartPopup(ConstructionKey key) : OneButtonPopupBase(key) {
    // The template's small close button never shows: only a tap starts the scene.
    setCloseBtnVisible(false);
}

// The transition is requested together with the popup's own assets because `onClosePopup` takes
// its clip at the moment of the tap and does not wait for a download.
void HogPlayReadyToStartPopup::addAssetsRequired() {
    OneButtonPopupBase::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::hogPlayReadyToStartTransition());
}

r51core::assets::AssetDescriptorPtr HogPlayReadyToStartPopup::getAssetDescriptor() const {
    return VessAssetDescriptorEnum::hogPlayReadyToStartPopup();
}

std::optional<std::string> HogPlayReadyToStartPopup::getTitleText() const {
    return generic("HogPlayReadyToStartPopup_title");
}

// The "click to begin" sentence is translated first and then handed to the body text as its
// `click_begin` variable, so both keys need a translation.
std::optional<std::string> HogPlayReadyToStartPopup::getBodyText() const {
    auto variables = platform::amf::Value::object();
    variables.set("click_begin", platform::amf::Value(generic("CLICK_BEGIN_SENTENCE_MOBILE")));
    return generic("HogPlayReadyToStartPopup_body", variables);
}

std::optional<std::string> HogPlayReadyToStartPopup::getButtonText() const {
    return generic("HogPlayReadyToStartPopup_InFS_button");
}

// The base runs first: the fields, the button and the art used below are read only after it has
// set up the template.
void HogPlayReadyToStartPopup::init() {
    OneButtonPopupBase::init();
    // With mouse input off, the two text fields cannot become the target of a tap, so it goes to
    // what lies behind them.
    if (titleField()) {
        titleField()->setMouseEnabled(false);
    }
    if (bodyField()) {
        bodyField()->setMouseEnabled(false);
    }
    const auto& art = templateSprite();
    // The game counts as full screen already: the icon that would offer it goes.
    if (auto icon = art ? art->getChildByName("fsIcon") : nullptr) {
        icon->setVisible(false);
        if (auto interactive = std::dynamic_pointer_cast<platform::InteractiveObject>(icon)) {
            interactive->setMouseEnabled(false);
        }
    }
    if (const auto& button = defaultButton()) {
        if (auto label = std::dynamic_pointer_cast<platform::TextField>(button->getChildByName(LABEL_NAME))) {
            // The button's width includes its scale while the label's x is in the button's own
            // units, hence the division. A button 300 wide at scale 1.5 is 200 inside, so a label
            // 120 wide goes to x = 40. The lower bound keeps a zero scale from dividing by zero.
            label->setX((button->width() / std::max(button->scaleX(), 1e-9) - label->width()) / 2);
        }
    }
    // The listeners sit on objects that may outlast the popup, so the raw `this` is used only
    // while the weak pointer still locks.
    std::weak_ptr<r51core::ui::UIComponent> weak = weak_from_this();
    auto start = [this, weak](platform::Event& e) {
        if (auto self = weak.lock()) {
            onClosePopup(&e);
        }
    };
    if (overlayReference && overlayReference->display()) {
        overlayTap_ = overlayReference->display()->addEventListener(platform::MouseEvent::CLICK, start);
    }
    // The background may be a plain shape that hears no taps itself: its taps reach the art.
    if (auto bg = std::dynamic_pointer_cast<platform::InteractiveObject>(background())) {
        backgroundTap_ = bg->addEventListener(platform::MouseEvent::CLICK, start);
    } else if (art) {
        backgroundTap_ = art->addEventListener(platform::MouseEvent::CLICK, start);
    }
}

// Replaces the base's handler, which would run the clicked callback and close at once; here the
// button takes the same path as the other taps.
void HogPlayReadyToStartPopup::onButtonClicked(platform::Event* e) {
    onClosePopup(e);
}

void HogPlayReadyToStartPopup::onClosePopup(platform::Event*) {
    if (closing_ || isDisposed()) {
        return;
    }
    // Set before anything else and never cleared, so a second tap, or a click that reaches both
    // the button and the art behind it, cannot start another transition.
    closing_ = true;
    overlayTap_ = platform::ScopedListener();
    backgroundTap_ = platform::ScopedListener();
    if (display()) {
        display()->setVisible(false);
    }
    transition_ = r51core::assets::AssetsContentManager::instance().getClipInstance(
        VessAssetDescriptorEnum::hogPlayReadyToStartTransition(), this, false);
    // The transition's parent is the overlay, not the popup's display, which has just been hidden
    // and would hide its children too.
    auto overlay = overlayReference ? overlayReference->display() : nullptr;
    if (!transition_ || !overlay || transition_->totalFrames() <= 1) {
        // Without its transition the popup goes at once, and play starts as it goes.
        closeThisPopup();
        return;
    }
    transition_->gotoAndStop(1);
    if (auto label = std::dynamic_pointer_cast<platform::TextField>(transition_->getChildByName("label"))) {
        label->setText(getTitleText().value_or(""));
    }
    // Centred only after the first frame and the label are set, since both can change the clip's
    // width. On an 800-wide clip in a 1024-wide app, x is 112.
    transition_->setX((r51core::Game::appWidth() - transition_->width()) / 2);
    transition_->setY((r51core::Game::appHeight() - transition_->height()) / 2);
    overlay->addChild(transition_);
    std::weak_ptr<r51core::ui::UIComponent> weak = weak_from_this();
    // Frame scripts count from 0 while `gotoAndStop` counts from 1: in a 30-frame clip the script
    // sits at index 29 and runs on frame 30.
    transition_->addFrameScript(transition_->totalFrames() - 1, [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            closeThisPopup();
        }
    });
    transition_->play();
}

// Also covers a close that arrives while the transition is still running: the script is removed so
// that it cannot close a second time, and the clip is taken off the overlay, where hiding the
// popup's art does not reach it.
void HogPlayReadyToStartPopup::closeThisPopup(platform::Event* event) {
    if (transition_) {
        transition_->stop();
        transition_->addFrameScript(transition_->totalFrames() - 1, nullptr);
        if (auto* parent = transition_->parent()) {
            parent->removeChild(transition_.get());
        }
        transition_.reset();
    }
    OneButtonPopupBase::closeThisPopup(event);
}

// Handles a popup disposed of without `closeThisPopup`; after a normal close `transition_` is
// already null and only the listeners are reset.
void HogPlayReadyToStartPopup::dispose() {
    overlayTap_ = platform::ScopedListener();
    backgroundTap_ = platform::ScopedListener();
    if (transition_) {
        transition_->stop();
        transition_->addFrameScript(transition_->totalFrames() - 1, nullptr);
        transition_.reset();
    }
    OneButtonPopupBase::dispose();
}

} // namespace vess::ui::popups
