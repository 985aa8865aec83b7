/*
 * Shows a message with two choices at the end of a scene and reports the chosen one through a
 * callback. render() takes the authored art, turns its two named children into buttons and puts a
 * larger message field in place of the authored one. Both buttons go through choose(), which
 * accepts a single choice and then closes the popup.
 */
#include "vess/ui/popups/CongratzPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<CongratzPopup>(CongratzPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

CongratzPopup::CongratzPopup(ConstructionKey key, std::function<void()> continueCallback,
                             std::function<void()> playAgainCallback, std::string message)
    : VessPopup(key, CategoryList{&datatypes::VessPopupCategoryEnum::SCENE_TYPE_CATEGORY}),
      continueCallback_(std::move(continueCallback)), playAgainCallback_(std::move(playAgainCallback)),
      text_(std::move(message)) {}

void CongratzPopup::addAssetsRequired() {
    VessPopup::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::congratzPopup());
}

void CongratzPopup::render() {
    auto art = r51core::assets::AssetsContentManager::instance().getSpriteBitmapCached(
        datatypes::VessAssetDescriptorEnum::congratzPopup(), this, false);
    // Without art the popup neither displays anything nor runs the base render, and the button and
    // message members stay null.
    if (!art) {
        onArtIncomplete();
        return;
    }
    done_ = std::dynamic_pointer_cast<platform::Sprite>(art->getChildByName("done_btn"));
    playAgain_ = std::dynamic_pointer_cast<platform::Sprite>(art->getChildByName("play_again"));
    // Each button is optional: one missing from the art is left out, and the other still works.
    if (done_) {
        (void)VessButton::convertToButton(done_, "", std::nullopt, true, [this](platform::Event&) {
            choose(continueCallback_, "continue");
        });
    }
    if (playAgain_) {
        (void)VessButton::convertToButton(playAgain_, "", std::nullopt, true, [this](platform::Event&) {
            choose(playAgainCallback_, "play again");
        });
    }
    // The authored field gives its place; the shown one wraps words over a box of its own size.
    auto authored =
        std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("congratz_message_text"));
    message_ = std::make_shared<r51core::ui::CustomTextField>();
    message_->setName("congratz_message_text");
    message_->setWordWrap(true);
    message_->setMultiline(true);
    message_->setWidth(MESSAGE_WIDTH);
    message_->setHeight(MESSAGE_HEIGHT);
    // The format is a copy, so it must be set back, and before the text, because a default format
    // applies to text set after it.
    auto format = message_->defaultTextFormat();
    format.size = 12;
    format.align = "center";
    message_->setDefaultTextFormat(format);
    message_->setText(text_);
    // The authored field is removed once its position is taken, or its text would show under the
    // new one. If the art has no such field, the message is still added, at a new field's default
    // position.
    if (authored) {
        message_->setX(authored->x());
        message_->setY(authored->y());
        if (auto* parent = authored->parent()) {
            parent->removeChild(authored.get());
        }
    }
    art->addChild(message_);
    auto window = std::make_shared<platform::Sprite>();
    window->addChild(art);
    display(window);
    VessPopup::render();
}

void CongratzPopup::choose(const std::function<void()>& callback, const char* slot) {
    // The first choice wins. If "done" and then "play again" are tapped before the popup is gone,
    // only continueCallback_ runs.
    if (chosen_) {
        return;
    }
    // Set before the callback, so a callback that leads back here cannot run a second choice.
    chosen_ = true;
    // An empty callback is allowed; the button then just closes the popup.
    if (callback) {
        runGuarded(slot, callback);
    }
    closeThisPopup();
}

} // namespace vess::ui::popups
