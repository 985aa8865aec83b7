/*
 * Turns the bundle's display object into a working dialog box and sends the player's choices on as
 * quest events. The constructor wraps the asset and calls build(), which orders the background,
 * swaps the button art for real buttons and attaches the touch handlers. For each line setText()
 * has a text field off the display list lay out the HTML, copies it into a bitmap and shows that
 * as a GPU picture, after freeing the previous one. The handlers capture a plain `this`, so their
 * listeners must not outlive the box; dispose() drops them before the base goes.
 */
#include "vess/quests/ui/conversation/QuestConversationStage3DDialogBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/GpuHelpers.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/TouchEvent.h"
#include "r51core/Game.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/GpuAlign.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/ui/base/text/GameTextGPU.h"
#include "vess/ui/buttons/GpuButton.h"

namespace vess::quests::ui::conversation {

namespace {
using r51core::ui::Align;
using r51core::ui::GpuAlign;

// Makes the asset's child `original` a button standing where it stood in `parent`, at the same
// place and depth. The place and depth are read first: the button takes the child in as its skin,
// which takes it out of `parent` and puts it at the button's origin.
std::shared_ptr<vess::ui::GpuButton>
buttonFrom(platform::gpu::DisplayObjectContainer& parent,
           const std::shared_ptr<platform::gpu::DisplayObject>& original) {
    const int index = parent.getChildIndex(original.get());
    const double x = original->x();
    const double y = original->y();
    parent.removeChild(original.get());
    auto button = std::make_shared<vess::ui::GpuButton>(original);
    button->setX(x);
    button->setY(y);
    // With the child gone its old index is at most the new count: the last of 4 children had index
    // 3, and adding at 3 among the remaining 3 puts the button last again. The clamp keeps the
    // index within the range for adding.
    parent.addChildAt(button, std::clamp(index, 0, parent.numChildren()));
    return button;
}
} // namespace

QuestConversationStage3DDialogBox::QuestConversationStage3DDialogBox(
    std::shared_ptr<platform::gpu::DisplayObject> asset, platform::EventDispatcher* player)
    : player_(player) {
    setName("dialogBox");
    asset_ = std::dynamic_pointer_cast<platform::gpu::Sprite>(asset);
    if (!asset_) {
        // Not a container (or none): an empty box still swallows touches and reports taps.
        asset_ = std::make_shared<platform::gpu::Sprite>();
        if (asset) {
            asset_->addChild(asset);
        }
    }
    // Clears the offset the asset brought from the bundle, so that the box's own position alone
    // decides where it stands.
    asset_->setX(0);
    asset_->setY(0);
    addChild(asset_);
    build();
}

QuestConversationStage3DDialogBox::~QuestConversationStage3DDialogBox() = default;

// Sizes follow the content scale factor: at 2 the paddings are 60 and 40 and the line's font size
// is 44. Both buttons are optional; a part the asset lacks is skipped and its pointer stays null.
void QuestConversationStage3DDialogBox::build() {
    const double c = r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
    padX_ = 30 * c;
    padY_ = 20 * c;
    if (auto bg = asset_->getChildByName("bg")) {
        // The box's face stands at the back: the line and the buttons go over it.
        asset_->removeChild(bg.get());
        asset_->addChildAt(bg, 0);
        // Measured in the asset's own coordinates, the space in which setText() places the line,
        // and before the buttons are rebuilt.
        textArea_ = bg->getBounds(asset_.get());
    } else {
        textArea_ = asset_->getBounds(asset_.get());
    }
    const std::string font = datatypes::FontFamilyEnum::getLocaleCompatibleFont();
    // Never put on the display list: this field only lays the HTML out and is the source for the
    // bitmap in setText().
    source_ = r51core::ui::CustomTextField::createTextField(
        "", static_cast<int>(22 * c), 0x3A2410, "regular", "left", false, 2, false, true, font, true, "none");
    // The lower limit of 1 covers a box smaller than its paddings: a text area 50 wide with padX_
    // at 60 would give -70.
    source_->setWidth(std::max(1.0, textArea_.width - 2 * padX_));
    source_->setHeight(std::max(1.0, textArea_.height - 2 * padY_));

    if (auto next = asset_->getChildByName("next_btn")) {
        nextBtn_ = buttonFrom(*asset_, next);
        nextBtn_->setName("next_btn");
        const r51core::ui::Margins right(0, 0.07); // fractions of the box's width
        GpuAlign::alignTo(nextBtn_.get(), asset_->getBounds(asset_.get()), Align::BOTTOM | Align::RIGHT,
                          &right);
        // Read before the label becomes a child, so the label cannot enlarge the size it is
        // centred in.
        const double bw = nextBtn_->width();
        const double bh = nextBtn_->height();
        nextLabel_ = std::make_shared<platform::gpu::TextField>(
            std::max(1.0, 0.7 * bw), std::max(1.0, bh),
            r51core::managers::I18nManager::instance().getTextByKeyAndGroup("NEXT", "quest_text"), font,
            32 * c, 0xFFFFFF, true);
        nextLabel_->setName("btn_text");
        // A touch on the words must hit the button beneath them.
        nextLabel_->setTouchable(false);
        (void)vess::ui::GameTextGPU::shrinkTextSizeToWidth(*nextLabel_, -1, 2, 8);
        // Centred after the shrinking, with the label's size read afresh: a label 140 wide on a
        // button 200 wide starts at 30.
        nextLabel_->setX((bw - nextLabel_->width()) / 2);
        nextLabel_->setY((bh - nextLabel_->height()) / 2);
        nextBtn_->addChild(nextLabel_);
        nextClicked_ = nextBtn_->addEventListener(vess::ui::GpuButton::CLICKED, [this](platform::Event& e) {
            e.stopPropagation();
            report(events::QuestEvent::SHOW_NEXT_DIALOG);
        });
    }
    if (auto skip = asset_->getChildByName("skip_btn")) {
        skipBtn_ = buttonFrom(*asset_, skip);
        skipBtn_->setName("skip_btn");
        const r51core::ui::Margins right(0, 0.05);
        // The negative top padding lifts the button over the box's upper edge by a third of its
        // height: a button 60 high stands 20 above it.
        const r51core::ui::Padding above(0, 0, -skipBtn_->height() / 3, 0);
        GpuAlign::alignTo(skipBtn_.get(), asset_->getBounds(asset_.get()), Align::TOP | Align::RIGHT, &right,
                          &above);
        skipClicked_ = skipBtn_->addEventListener(vess::ui::GpuButton::CLICKED, [this](platform::Event& e) {
            e.stopPropagation();
            report(events::QuestEvent::SKIP_ALL_DIALOGS);
        });
    }
    // A tap anywhere else on the box is Next too; no touch on the box reaches what lies beneath.
    touch_ = addEventListener(platform::gpu::TouchEvent::TOUCH, [this](platform::Event& e) {
        auto& event = static_cast<platform::gpu::TouchEvent&>(e);
        e.stopPropagation();
        // Only the end of a touch counts as a tap; its start and its moves are stopped here but
        // report nothing.
        if (event.getTouch(this, platform::gpu::TouchPhase::Ended)) {
            report(events::QuestEvent::SHOW_NEXT_DIALOG);
        }
    });
}

// The one way out to the player, silent once dispose() has run.
void QuestConversationStage3DDialogBox::report(const char* type) {
    if (!disposed_ && player_ != nullptr) {
        player_->dispatchEvent(platform::Event(type));
    }
}

// The texture is fetched while the picture still exists and freed after it, so no picture on the
// display list is left with a freed texture. Without a line it does nothing.
void QuestConversationStage3DDialogBox::releaseLine() {
    if (!line_) {
        return;
    }
    auto texture = line_->texture();
    line_->removeFromParent();
    line_->dispose();
    line_.reset();
    if (texture) {
        texture->dispose();
    }
}

void QuestConversationStage3DDialogBox::setText(const std::string& text) {
    if (disposed_) {
        return;
    }
    releaseLine();
    source_->setHtmlText(text);
    // Rounded up so that the last partial column and row are kept: 240.3 becomes 241. The minimum
    // of 1 gives an empty field a valid bitmap.
    const int w = std::max(1, static_cast<int>(std::ceil(source_->width())));
    const int h = std::max(1, static_cast<int>(std::ceil(source_->height())));
    platform::BitmapData bitmap(w, h, true, 0x00000000);
    // Without a drawer the bitmap stays transparent, and the line is an empty picture that is
    // placed like any other.
    if (platform::BitmapData::hasDrawer()) {
        // Drawn within the field's bounds: a longer line is cut there.
        const platform::Rectangle clip(0, 0, w, h);
        bitmap.draw(*source_, nullptr, nullptr, &clip, true);
    }
    auto texture = platform::gpu::Texture::fromBitmapData(bitmap, false);
    bitmap.dispose();
    line_ = std::make_shared<platform::gpu::Image>(std::move(texture));
    line_->setName("dialogLine");
    line_->setTouchable(false);
    // Below the two buttons, which stay on top.
    asset_->addChildAt(line_, std::max(0, asset_->numChildren() - 2));
    const r51core::ui::Padding pad(padX_, padX_, padY_, padY_);
    GpuAlign::alignTo(line_.get(), textArea_, Align::TOP_LEFT, nullptr, &pad);
    if (nextLabel_) {
        platform::gpu::GpuHelpers::applyPixelSnapping(*nextLabel_);
    }
}

void QuestConversationStage3DDialogBox::dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    player_ = nullptr;
    // The handlers go before the objects they use; a second call has already returned at the flag.
    touch_.reset();
    nextClicked_.reset();
    skipClicked_.reset();
    releaseLine();
    source_.reset();
    Sprite::dispose();
}

} // namespace vess::quests::ui::conversation
