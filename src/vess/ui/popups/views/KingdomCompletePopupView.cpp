/*
 * Shows the congratulation popup for a finished kingdom by filling named parts of one art clip.
 * The constructor looks the kingdom up, addAssetsRequired() creates the background and requests
 * the art, and onAssetsArrived() fills in texts, buttons and picture before setting the view's
 * size. A part absent from the art is logged and skipped, so the rest still appears; only a
 * missing clip ends the setup early. updateLayout() then centres the share label and button, using
 * the parts stored during setup.
 */
#include "vess/ui/popups/views/KingdomCompletePopupView.h"

#include <utility>

#include "backend/VO/IslandTypeVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/views/backgrounds/SmallPopupBackgroundFlags.h"

namespace vess::ui::popups {

namespace {
// Registers the class by its qualified name during static initialisation, with no explicit call
// needed.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<KingdomCompletePopupView>(
        KingdomCompletePopupView::QUALIFIED_NAME, {});
    return true;
}();

using datatypes::VessAssetDescriptorEnum;

// Null stands for three cases alike: no parent, no child of that name, or a child of another type.
// Callers therefore need only one check.
template <class T> std::shared_ptr<T> part(const platform::DisplayObjectContainer* parent, const char* name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}
} // namespace

KingdomCompletePopupView::KingdomCompletePopupView(ConstructionKey key, std::string islandTypeKey)
    // The art brings its own close button.
    : PopupViewBase(key, false), islandTypeKey_(std::move(islandTypeKey)) {
    // The lookup uses the member because the parameter has already been moved from. An unknown key
    // leaves islandTypeVO_ null, which the title and picture steps check for.
    islandTypeVO_ = managers::islands::UserIslandManager::instance().getIslandInfo(islandTypeKey_);
    if (!islandTypeVO_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING,
                                   "[object KingdomCompletePopupView]",
                                   "no kingdom \"" + islandTypeKey_ + "\"", "KingdomCompletePopupView");
    }
}

// With a text of 140, a field of 100 and a background of 130, the result is 140 + 30 / 2 = 155 at
// scale 1 and 170 at scale 2. A text of 90 fits the field, so the background stays 130.
double KingdomCompletePopupView::widenedBackgroundWidth(double textWidth, double fieldWidth,
                                                        double backgroundWidth, double uiScale) {
    if (textWidth <= fieldWidth) {
        return backgroundWidth;
    }
    return textWidth + (backgroundWidth - fieldWidth) / 2 * uiScale;
}

void KingdomCompletePopupView::logMissing(const char* what) const {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "[object KingdomCompletePopupView]",
                               std::string("the art has no \"") + what + "\"", "onAssetsArrived");
}

void KingdomCompletePopupView::addAssetsRequired() {
    // onAssetsArrived() uses background_ without a null check, so it has to be created here.
    // waitForChild() makes this view wait for it as well as for its own art.
    background_ = r51core::assets::WaitingForAssetsSprite::create<SmallPopupBackgroundFlags>();
    waitForChild(background_);
    addAssetToDownload(VessAssetDescriptorEnum::kingdomCompleteView());
    PopupViewBase::addAssetsRequired();
}

void KingdomCompletePopupView::onAssetsArrived() {
    art_ = getClipAsset(VessAssetDescriptorEnum::kingdomCompleteView(), nullptr, false);
    // Without the clip there is nothing to fill, so the host popup is told and the setup ends. The
    // base method is still called, so its own arrival step runs on this path too.
    if (!art_) {
        if (auto host = std::dynamic_pointer_cast<VessPopup>(hostPopup.lock())) {
            host->onArtIncomplete();
        }
        PopupViewBase::onAssetsArrived();
        return;
    }
    art_->gotoAndStop(1);
    // 1. The background at the back, the art in front of it.
    addChild(background_);
    addChild(art_);

    // 2. Texts.
    const auto& texts = r51core::managers::I18nManager::instance();
    // An unknown kingdom gives an empty name, which goes into both the popup title and the info
    // line.
    const std::string kingdom = islandTypeVO_ ? islandTypeVO_->text_title() : std::string();
    setTitle(kingdom);
    if (!GameText::createFromChild(art_.get(), "title", texts.getGenericText("CONGRATS"))) {
        logMissing("title");
    }
    auto variables = platform::amf::Value::object();
    variables.set("title", platform::amf::Value(kingdom));
    if (auto info =
            GameText::createFromChild(art_.get(), "info", texts.getGenericText("YOU_FINISHED", variables))) {
        // A long kingdom title would run out of the line: the line gets smaller instead.
        const double width = info->width();
        // The width is read before wrapping is switched off, so the text is shrunk to the width
        // the field had in the art.
        info->setWordWrap(false);
        (void)GameText::shrinkTextSizeToWidth(*info, width);
    } else {
        logMissing("info");
    }

    // 3 to 5.
    configureShareBtn();
    configureCloseBtn();
    addSceneImage();

    // The view takes the size of the background sprite, or that of the art when there is no such
    // sprite. This comes before the base arrival step and the layout request, so both see the
    // final size.
    const auto& bg = background_->backgroundSprite();
    setSize(bg ? bg->width() : art_->width(), bg ? bg->height() : art_->height());
    // 6.
    PopupViewBase::onAssetsArrived();
    invalidate();
}

void KingdomCompletePopupView::configureShareBtn() {
    shareBtn_ = part<platform::Sprite>(art_.get(), "share_btn");
    if (!shareBtn_) {
        logMissing("share_btn");
        return;
    }
    shareBg_ = shareBtn_->getChildByName("btn_bg");
    auto authored = part<platform::TextField>(shareBtn_.get(), "btn_text");
    // Read before convertToButton() turns the field into the label, because the overflow test
    // below needs the original width.
    const double fieldWidth = authored ? authored->width() : 0;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    shareLabel_ =
        VessButton::convertToButton(shareBtn_, authored ? "btn_text" : "",
                                    r51core::managers::I18nManager::instance().getGenericText("AWESOME"),
                                    true, [this, weak](platform::Event&) {
                                        if (auto self = weak.lock(); self && !isDisposed()) {
                                            closeParentPopup();
                                        }
                                    });
    if (!shareLabel_) {
        logMissing("share_btn.btn_text");
        return;
    }
    const double textWidth = shareLabel_->textWidth();
    // A text of 140 in a field of 100 gets a label 142 wide at scale 1, the extra 2 being spare
    // room. The background is widened separately, and the label still grows when the background is
    // missing.
    if (textWidth > fieldWidth) {
        // A longer translation widens the button rather than overflowing it.
        if (shareBg_) {
            shareBg_->setWidth(widenedBackgroundWidth(textWidth, fieldWidth, shareBg_->width(), scaleFactor));
        } else {
            logMissing("share_btn.btn_bg");
        }
        shareLabel_->setWidth(textWidth + 2 * scaleFactor);
    }
}

// The existing art is handed to the new button instead of adding a second picture. Without
// "close_btn" no close button is made, and the share button can still close the popup.
void KingdomCompletePopupView::configureCloseBtn() {
    auto art = part<platform::Sprite>(art_.get(), "close_btn");
    if (!art) {
        logMissing("close_btn");
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    closeButton_ = r51core::assets::WaitingForAssetsSprite::create<PopupCloseButton>(
        [this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                closeParentPopup();
            }
        },
        art);
}

void KingdomCompletePopupView::addSceneImage() {
    imageHolder_ = part<platform::DisplayObjectContainer>(art_.get(), "image_holder");
    if (!imageHolder_) {
        logMissing("image_holder");
        return;
    }
    // The holder is kept even when there is no kingdom to picture, because updateLayout() centres
    // the share button on it.
    if (!islandTypeVO_) {
        return;
    }
    // An object's width includes its own scale, while a picture inside it is measured before that
    // scale. A holder 300 wide at scale 1.5 therefore asks for a picture 200 wide. A scale of zero
    // is replaced by 1 to avoid dividing by zero.
    const double sx = imageHolder_->scaleX() != 0 ? imageHolder_->scaleX() : 1;
    const double sy = imageHolder_->scaleY() != 0 ? imageHolder_->scaleY() : 1;
    // Covers the holder, its proportions kept; a failed picture leaves it empty (the loader logs it).
    image_ =
        managers::util::LoadImageUtil::loadImage(islandTypeVO_->imagePath(), nullptr, imageHolder_,
                                                 imageHolder_->width() / sx, imageHolder_->height() / sy);
}

void KingdomCompletePopupView::updateLayout() {
    PopupViewBase::updateLayout();
    if (!shareBtn_) {
        return;
    }
    // Centres the label on the background at its current width: a label of 142 on a background of
    // 155 starts 6.5 in from the background's left edge.
    if (shareLabel_ && shareBg_) {
        shareLabel_->setX(shareBg_->x() + (shareBg_->width() - shareLabel_->width()) / 2);
    }
    if (imageHolder_) {
        // Centred under the holder's middle, whatever the widening did to its width.
        const auto holder = imageHolder_->getBounds(art_.get());
        const auto button = shareBtn_->getBounds(art_.get());
        // Moves the button by the distance between the two middles, both measured in the art's
        // coordinates. With the holder's middle at 200 and the button's at 180 it moves by 20; a
        // second pass finds no distance and leaves it there, so repeated layouts do not drift.
        shareBtn_->setX(shareBtn_->x() + (holder.x + holder.width / 2) - (button.x + button.width / 2));
    }
}

// The close button and background are disposed while the view is still intact, and the references
// are dropped only after the base teardown. A repeated call returns at once.
void KingdomCompletePopupView::dispose() {
    if (isDisposed()) {
        return;
    }
    if (closeButton_) {
        closeButton_->dispose();
    }
    if (background_) {
        background_->dispose();
    }
    PopupViewBase::dispose();
    closeButton_.reset();
    background_.reset();
    art_.reset();
    shareBtn_.reset();
    shareLabel_.reset();
    shareBg_.reset();
    imageHolder_.reset();
    image_.reset();
}

} // namespace vess::ui::popups
