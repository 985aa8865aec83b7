/*
 * Builds the dialog box from two downloaded pieces of art, binds the text field and buttons found
 * inside the box, and turns taps into events on the conversation player. The parts exist only once
 * the assets have arrived, so text and layout calls check for them first. Each new line of text is
 * set at the field's original size and then shrunk step by step until it fits. Disposal cuts the
 * link to the player before the base is torn down.
 */
#include "vess/quests/ui/conversation/QuestConversationNativeDialogComponent.h"

#include <cmath>
#include <utility>

#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"
#include "r51core/Game.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::quests::ui::conversation {

namespace {
using datatypes::VessAssetDescriptorEnum;
using r51core::ui::Align;

platform::Rectangle visibleArea() {
    return {0, 0, r51core::Game::appWidth(), r51core::Game::appHeight()};
}
} // namespace

QuestConversationNativeDialogComponent::QuestConversationNativeDialogComponent(
    ConstructionKey key, platform::EventDispatcher* player)
    : UIComponentSprite(key), player_(player) {}

QuestConversationNativeDialogComponent::~QuestConversationNativeDialogComponent() = default;

void QuestConversationNativeDialogComponent::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    // onAssetsArrived() fetches its art by these same two descriptors, so the two lists must stay
    // in step.
    addAssetToDownload(VessAssetDescriptorEnum::contextBkgGradient());
    addAssetToDownload(VessAssetDescriptorEnum::dialogBox());
}

void QuestConversationNativeDialogComponent::onAssetsArrived() {
    gradient_ = getSpriteAsset(VessAssetDescriptorEnum::contextBkgGradient(), nullptr, false);
    dialogBox_ = getSpriteAsset(VessAssetDescriptorEnum::dialogBox(), nullptr, false);
    if (gradient_) {
        gradient_->setMouseEnabled(false);
        gradient_->setMouseChildren(false);
        addChild(gradient_);
    }
    // The buttons outlive nothing they call: a tap after the component went reaches no one.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    if (dialogBox_) {
        addChild(dialogBox_);
        lineField_ = vess::ui::GameText::createFromChild(dialogBox_.get(), "dialogText");
        if (lineField_) {
            lineField_->setMouseEnabled(false);
            // Read before any line has been fitted, so that setText() can return to the authored
            // size.
            fieldFontSize_ = lineField_->getTextFormat().size;
        }
        const std::string next =
            r51core::managers::I18nManager::instance().getTextByKeyAndGroup("NEXT", "quest_text");
        nextBtn_ = vess::ui::VessButton::createFromChild(
            dialogBox_.get(), "btn_next", "", std::nullopt, true, [weak](platform::Event& e) {
                if (auto self =
                        std::static_pointer_cast<QuestConversationNativeDialogComponent>(weak.lock())) {
                    self->onNext(e);
                }
            });
        // The label is looked up inside the Next button, so without the button there is no label
        // either.
        if (nextBtn_) {
            nextLabel_ = vess::ui::GameText::createFromChild(nextBtn_.get(), "btn_text", next);
            if (nextLabel_) {
                nextLabel_->setMouseEnabled(false);
                (void)vess::ui::GameText::shrinkWidthToRect(nextLabel_.get(), std::nullopt,
                                                            Align::CENTER_Y | Align::CENTER_X2);
            }
        }
        skipBtn_ = vess::ui::VessButton::createFromChild(
            dialogBox_.get(), "skip_btn", "", std::nullopt, true, [weak](platform::Event& e) {
                if (auto self =
                        std::static_pointer_cast<QuestConversationNativeDialogComponent>(weak.lock())) {
                    self->onSkip(e);
                }
            });
    }
    // Announced before the widget base reports ready, so a listener may still arrange the parts.
    dispatchEvent(platform::Event(UI_READY));
    UIComponentSprite::onAssetsArrived();
}

void QuestConversationNativeDialogComponent::updateLayout() {
    UIComponentSprite::updateLayout();
    if (gradient_) {
        const auto r = visibleArea();
        gradient_->setWidth(r.width);
        gradient_->setX(r.x);
        // The band's origin sits on the bottom edge, at y = 768 for an area 768 high, so only what
        // the art draws above its own origin is in view.
        gradient_->setY(r.y + r.height);
    }
}

// The text isn't kept: a line given before the field exists is dropped and has to be set again.
void QuestConversationNativeDialogComponent::setText(const std::string& text) {
    if (!lineField_) {
        return;
    }
    // Every line starts from the field's own size, whatever the line before needed.
    platform::TextFormat format = lineField_->getTextFormat();
    format.size = fieldFontSize_;
    lineField_->setHtmlText(text);
    // Applied after the text, since a format set on a field covers the characters it holds at that
    // moment.
    lineField_->setTextFormat(format);
    // At least 1, so every pass of the loop below makes the font smaller and the loop must end.
    const double step = std::max(1.0, r51core::managers::DeviceConfigManager::instance().getUIScaleFactor());
    // Falls back to 12 when the field's format names no size.
    double size = fieldFontSize_.value_or(12);
    while (
        (lineField_->textWidth() > lineField_->width() || lineField_->textHeight() > lineField_->height()) &&
        size > MIN_FONT_SIZE) {
        // The fraction is cut before the step is taken. From 20 with a step of 1.5 the sizes run
        // 18.5, 16.5, 14.5, 12.5, 10.5, 8.5; the next would be 6.5, so it is held at 8 and the
        // loop stops, even if the line still overflows.
        size = std::max(MIN_FONT_SIZE, std::trunc(size) - step);
        format.size = size;
        format.leading = 2;
        lineField_->setTextFormat(format);
    }
}

void QuestConversationNativeDialogComponent::onNext(platform::Event&) {
    // player_ is null after dispose(), and a tap that comes in then is dropped.
    if (player_ != nullptr && !isDisposed()) {
        player_->dispatchEvent(platform::Event(events::QuestEvent::SHOW_NEXT_DIALOG));
    }
}

void QuestConversationNativeDialogComponent::onSkip(platform::Event& e) {
    // Unlike Next, a Skip tap is kept from travelling on to the display objects above the button.
    e.stopPropagation();
    if (player_ != nullptr && !isDisposed()) {
        player_->dispatchEvent(platform::Event(events::QuestEvent::SKIP_ALL_DIALOGS));
    }
}

void QuestConversationNativeDialogComponent::dispose() {
    // Cleared first, so nothing the base does while disposing can reach the player through this
    // component.
    player_ = nullptr;
    UIComponentSprite::dispose();
}

} // namespace vess::quests::ui::conversation
