/*
 * Lays out a message box from a template: title, message, an optional picture and a row of
 * buttons. onAssetsArrived() looks up the parts, reports failure if a required one is missing,
 * measures the picture's holder, builds the buttons and only then starts the picture. The measured
 * box and gap feed two layouts of the message, beside the picture or across the panel, and the
 * outcome of the image load picks one. Clicks pass through reportClick(), which turns the button
 * into its index for the owner's callback.
 */
#include "vess/ui/popups/AlertView.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/utils/Layout.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/GenericLabelButton.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace vess::ui::popups {

namespace {
const char* const REPORTER = "[object AlertView]";

void log(int level, const std::string& message) {
    r51core::R51::logger().log(level, REPORTER, message);
}

void setAlign(r51core::ui::CustomTextField& field, const char* align) {
    // Starts from the field's present format, so that only the alignment differs.
    auto format = field.getTextFormat();
    format.align = align;
    field.setDefaultTextFormat(format);
    field.setTextFormat(format);
}
} // namespace

AlertView::AlertView(ConstructionKey key, std::optional<std::string> title,
                     std::optional<std::string> message, std::vector<std::string> buttonLabels,
                     std::string iconURL, ClickFunction onButtonClickedCB, bool allowCloseButton)
    : PopupViewBase(key, allowCloseButton), message_(std::move(message)),
      buttonLabels_(std::move(buttonLabels)), iconURL_(std::move(iconURL)),
      onButtonClickedCB_(std::move(onButtonClickedCB)), allowCloseButton_(allowCloseButton) {
    title_ = title.value_or(std::string());
}

void AlertView::addAssetsRequired() {
    showCloseButton_ = allowCloseButton_;
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::genericPopup1());
    PopupViewBase::addAssetsRequired();
}

std::shared_ptr<platform::DisplayObject> AlertView::optionalPart(const char* name) const {
    // Needs a loaded template. A missing part is only logged, so callers must cope with null.
    auto part = template_->getChildByName(name);
    if (!part) {
        log(r51core::R51LogLevel::LOG_LEVEL_WARNING,
            std::string("GenericPopup1 has no \"") + name + "\"; skipped");
    }
    return part;
}

void AlertView::artFailed() {
    // A hosting popup decides what to do about the failure; the view shows its own failure popup
    // only when there is none.
    if (auto host = std::dynamic_pointer_cast<VessPopup>(hostPopup.lock())) {
        host->onArtIncomplete();
    } else {
        showAssetFailurePopup();
    }
}

void AlertView::assetDownloadingFailed(platform::Event&) {
    log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "the alert's art could not be loaded");
    artFailed();
}

void AlertView::onAssetsArrived() {
    template_ = getSpriteAsset(datatypes::VessAssetDescriptorEnum::genericPopup1(), nullptr, false);
    if (template_) {
        background_ = template_->getChildByName("background");
    }
    const std::string font = datatypes::FontFamilyEnum::getLocaleCompatibleFont();
    if (template_ && background_) {
        titleTf_ = GameText::createFromChild(template_.get(), "title_text", title_.value_or(""), font);
        bodyTf_ = GameText::createFromChild(template_.get(), "body_text", message_.value_or(""), font);
    }
    if (!template_ || !background_ || !titleTf_ || !bodyTf_) {
        log(r51core::R51LogLevel::LOG_LEVEL_ERROR,
            "GenericPopup1 lacks \"background\", \"title_text\" or \"body_text\"");
        artFailed();
        // Whatever art exists is still added and the base class still gets its arrival call. The
        // button row is never made on this path, which is why centreRowOnBand() and dispose()
        // check for it.
        if (template_) {
            addChild(template_);
        }
        PopupViewBase::onAssetsArrived();
        return;
    }

    // Close button: the art's own, or none at all.
    if (auto art = std::dynamic_pointer_cast<platform::Sprite>(optionalPart("close_btn"))) {
        if (allowCloseButton_) {
            setCloseBtn(makeCloseButton(art));
        } else {
            // Left in, the art would show a close button that does nothing.
            template_->removeChild(art.get());
        }
    }

    setTitle(title_);

    imageHolder_ = optionalPart("imageHolder_mc");
    if (imageHolder_) {
        // Measured before loadImage() puts a picture into the holder, which can change its size.
        holderBox_ = platform::Rectangle(imageHolder_->x(), imageHolder_->y(), imageHolder_->width(),
                                         imageHolder_->height());
        // With the holder at x 20, 100 wide, and the message at x 135, the gap is 15.
        // alignTextToPartial() adds the three up again to find the message's left edge, 135.
        gap_ = bodyTf_->x() - (holderBox_.x + holderBox_.width);
    } else {
        // Without a holder a box of no width stands at the message's own place, so
        // alignTextToFull() keeps its x and centres it on its original height. gap_ is not needed
        // then, as no picture is loaded.
        holderBox_ = platform::Rectangle(bodyTf_->x(), bodyTf_->y(), 0, bodyTf_->height());
    }

    // The row shares the panel's width in n + 1 equal gaps; wider buttons overlap evenly.
    buttonBand_ = optionalPart("buttonContainer_mc");
    buttonRow_ = WaitingForAssetsSprite::create<RowContainer>(template_.get(), r51core::ui::Align::CENTER_X);
    buttonRow_->setVAlign(r51core::ui::Align::CENTER_Y);
    buttonRow_->widthAlgorithm = MEASURE_EXPLICIT;
    buttonRow_->setWidth(background_->width());
    buttonRow_->autoSpace = true;
    buttonRow_->autoMargin = true;
    // Lets the gaps go below zero. On a panel 600 wide, two buttons of 200 leave (600 - 400) / 3,
    // about 67 a gap; four leave (600 - 800) / 5 = -40.
    buttonRow_->minAutoSpace = std::numeric_limits<double>::lowest();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    for (const auto& label : buttonLabels_) {
        auto button = WaitingForAssetsSprite::create<GenericLabelButton>(
            datatypes::VessAssetDescriptorEnum::GreenButton(), label,
            [this, weak](GenericLabelButton& b) {
                // Holds the view for the length of the click, as the owner's callback may let go
                // of it.
                if (auto keep = weak.lock()) {
                    reportClick(&b);
                }
            },
            !allowCloseButton_);
        // By its place in the row, whatever the labels' language: "alertButton0" is the first.
        button->setName("alertButton" + std::to_string(buttons_.size()));
        buttons_.push_back(button);
        waitForChild(button);
        buttonRow_->addChild(button);
    }
    centreRowOnBand();

    addChild(template_);
    setWidthAndHeightProxy(background_);
    // The message stays hidden until the load succeeds or fails, because its place and width
    // depend on that. Both outcomes make it visible again.
    if (!iconURL_.empty() && imageHolder_) {
        bodyTf_->setVisible(false);
        loadImage();
    } else {
        alignTextToFull();
    }
    PopupViewBase::onAssetsArrived();
}

void AlertView::centreRowOnBand() {
    if (!buttonRow_ || !background_) {
        return;
    }
    buttonRow_->setX(background_->x());
    // Without the band art, a band of no height lies on the panel's lower edge and the row
    // straddles it: for a panel at y 0, 400 high, and a row 60 high, y is 400 - 30 = 370.
    const platform::Rectangle band =
        buttonBand_ ? platform::Rectangle(buttonBand_->x(), buttonBand_->y(), buttonBand_->width(),
                                          buttonBand_->height())
                    : platform::Rectangle(background_->x(), background_->y() + background_->height(), 0, 0);
    buttonRow_->setY(band.y + band.height / 2 - buttonRow_->height() / 2);
}

void AlertView::loadImage() {
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(imageHolder_);
    if (!holder) {
        log(r51core::R51LogLevel::LOG_LEVEL_WARNING,
            "\"imageHolder_mc\" holds no picture; the message spans");
        alignTextToFull();
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The picture is sized in the holder's own units, so the holder's scale is divided out: a box
    // 120 high at scale 0.5 gives 240, which shows as 120. A scale of 0 is left out of the
    // division.
    const double localHeight =
        holder->scaleY() != 0 ? holderBox_.height / holder->scaleY() : holderBox_.height;
    managers::util::LoadImageUtil::loadImage(
        iconURL_, nullptr, holder, 0, localHeight,
        [this, weak](const std::shared_ptr<platform::Bitmap>&) {
            // A disposed view can still be referenced elsewhere, so being alive is not enough to
            // touch its fields.
            if (auto keep = weak.lock(); keep && !isDisposed()) {
                onImageLoaded();
            }
        },
        [this, weak] {
            if (auto keep = weak.lock(); keep && !isDisposed()) {
                onImageError();
            }
        },
        r51core::ui::Layout::HEIGHT_ASPECT);
}

void AlertView::onImageLoaded() {
    alignTextToPartial();
}

void AlertView::onImageError() {
    alignTextToFull();
}

void AlertView::alignTextToFull() {
    bodyTf_->setVisible(true);
    bodyTf_->setX(holderBox_.x);
    // The message takes the title's width, starting at the left edge of the picture's box.
    bodyTf_->setWidth(titleTf_->width());
    setAlign(*bodyTf_, "center");
    alignTextVertically();
}

void AlertView::alignTextToPartial() {
    bodyTf_->setVisible(true);
    const double left = holderBox_.x + holderBox_.width + gap_;
    bodyTf_->setX(left);
    // The right edge stays level with the title's: for a title at x 20, 460 wide, and left at 135,
    // the width is 345.
    bodyTf_->setWidth(titleTf_->x() + titleTf_->width() - left);
    setAlign(*bodyTf_, "left");
    alignTextVertically();
}

void AlertView::alignTextVertically() {
    // Taken before auto-size is switched on, because from then on the height follows the text and
    // could no longer serve as the limit.
    const double limit = bodyTf_->height();
    bodyTf_->setWordWrap(true);
    bodyTf_->setMultiline(true);
    bodyTf_->setAutoSize("left");
    GameText::shrinkTextSizeToHeight(*bodyTf_, limit);
    // Centred on the picture's box in both layouts: a box at y 80, 120 high, puts a text 50 high
    // at 80 + 60 - 25 = 115.
    bodyTf_->setY(holderBox_.y + holderBox_.height / 2 - bodyTf_->height() / 2);
}

void AlertView::updateLayout() {
    // The row's y depends on its height, so it is worked out anew with each layout pass.
    centreRowOnBand();
    PopupViewBase::updateLayout();
}

void AlertView::reportClick(const GenericLabelButton* button) {
    // Stays -1 if the button is not in the row; the callback is told even then.
    int index = -1;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].get() == button) {
            index = static_cast<int>(i);
        }
    }
    if (onButtonClickedCB_) {
        // The callback may close the popup and so reach dispose(), which clears the member; the
        // copy lasts until the call returns.
        auto callback = onButtonClickedCB_;
        callback(index);
    }
}

void AlertView::dispose() {
    if (isDisposed()) {
        return;
    }
    // Dropped first, so a click during the rest of the teardown reaches no owner.
    onButtonClickedCB_ = nullptr;
    for (const auto& button : buttons_) {
        button->dispose();
    }
    buttons_.clear();
    if (buttonRow_) {
        buttonRow_->dispose();
    }
    PopupViewBase::dispose();
}

} // namespace vess::ui::popups
