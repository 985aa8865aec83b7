/*
 * Builds an unlock popup in two phases. The asset phase asks the subclass for a preview and a
 * craft tile and queues the popup art; the arrival phase hangs them on named holders in that art,
 * fills the texts and sizes the view. The craft tile comes from one maker shared by the whole
 * process, which has to be set before a view gathers its assets. The tile and the close button
 * call back into the view through callbacks that hold it weakly. Operations left abstract throw
 * std::logic_error, so a concrete view must override those its path reaches.
 */
#include "vess/ui/popups/views/UnlockViewBase.h"

#include <stdexcept>
#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/components/BasePreview.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/views/backgrounds/SmallPopupBackground.h"
#include "vess/ui/tiles/UITile.h"

namespace vess::ui::popups {

namespace {
using datatypes::VessAssetDescriptorEnum;

// Null covers three cases alike: no parent, no child of that name, and a child of another type.
template <class T> std::shared_ptr<T> part(const platform::DisplayObjectContainer* parent, const char* name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}

UnlockTileMaker& tileMaker() {
    static UnlockTileMaker maker;
    return maker;
}

void setButtonOn(const std::shared_ptr<platform::Sprite>& button, bool on) {
    if (button) {
        button->setMouseEnabled(on);
        button->setMouseChildren(on);
    }
}
} // namespace

// The test of `onClose` runs before the move, so an empty function falls through to the default
// and closeFunction_ starts out callable.
UnlockViewBase::UnlockViewBase(ConstructionKey key, std::function<void()> onClose)
    // The art brings its own close button.
    : PopupViewBase(key, false), closeFunction_(onClose ? std::move(onClose) : std::function<void()>([] {
          r51core::popups::PopupManager::instance().killActivePopups();
      })) {}

std::shared_ptr<BasePreview> UnlockViewBase::getUnlockPreviewHolder() {
    throw std::logic_error(ABSTRACT_ERROR);
}
void UnlockViewBase::setUnlockTileMaker(UnlockTileMaker maker) {
    tileMaker() = std::move(maker);
}

std::shared_ptr<vess::ui::UITile>
UnlockViewBase::makeCraftUnlockTile(const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe,
                                    UIFilters::FilterList glow) {
    const auto& maker = tileMaker();
    if (!maker) {
        platform::trace("UnlockViewBase: no workshop tile maker; no craft tile");
        return nullptr;
    }
    // The view holds the tile, so a strong pointer in these callbacks would make a cycle if the
    // tile keeps them.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    UnlockTileRequest request;
    request.recipe = recipe;
    // Read once, while the tile is being made: a requirement met later does not change this
    // request.
    request.unlockRequirementsMet = checkRequirementsMet();
    request.unlockCallback = [this, weak] {
        if (weak.lock() && !isDisposed()) {
            onRequestUnlock();
        }
    };
    request.closePopupCallback = [this, weak] {
        if (weak.lock() && !isDisposed()) {
            onCloseClicked();
        }
    };
    request.glow = std::move(glow);
    return maker(std::move(request));
}

std::shared_ptr<vess::ui::UITile> UnlockViewBase::getCraftUnlockTile() {
    throw std::logic_error(ABSTRACT_ERROR);
}
void UnlockViewBase::onRequestUnlock(platform::Event*) {
    throw std::logic_error(ABSTRACT_ERROR);
}
void UnlockViewBase::onUnlockBtnForGoldClicked(platform::Event*) {
    throw std::logic_error(ABSTRACT_ERROR);
}
bool UnlockViewBase::checkRequirementsMet() const {
    throw std::logic_error(ABSTRACT_ERROR);
}
std::string UnlockViewBase::getTextTitle() const {
    throw std::logic_error(ABSTRACT_ERROR);
}
std::string UnlockViewBase::getDescription() const {
    throw std::logic_error(ABSTRACT_ERROR);
}
void UnlockViewBase::startCraft(platform::Event*) {
    throw std::logic_error(ABSTRACT_ERROR);
}
void UnlockViewBase::onUnlockSuccess() {
    throw std::logic_error(ABSTRACT_ERROR);
}

// Both subclass hooks run before the popup art is there, so they cannot rely on popupSprite_ or
// the text fields. Either may return null, and the view then opens without that part.
void UnlockViewBase::addAssetsRequired() {
    preview_ = getUnlockPreviewHolder();
    if (preview_) {
        (void)waitForChild(preview_);
    }
    craftTile_ = getCraftUnlockTile();
    if (craftTile_) {
        (void)waitForChild(craftTile_);
    }
    background_ = r51core::assets::WaitingForAssetsSprite::create<SmallPopupBackground>();
    (void)waitForChild(background_);
    addAssetToDownload(VessAssetDescriptorEnum::unlockPopup());
    PopupViewBase::addAssetsRequired();
}

void UnlockViewBase::onAssetsArrived() {
    popupSprite_ = getSpriteAsset(VessAssetDescriptorEnum::unlockPopup(), nullptr, false);
    if (!popupSprite_) {
        // Without the art the host is told, if it still exists and is a VessPopup. The base step
        // runs all the same, but no child is added and no size is set here.
        if (auto host = std::dynamic_pointer_cast<VessPopup>(hostPopup.lock())) {
            host->onArtIncomplete();
        }
        PopupViewBase::onAssetsArrived();
        return;
    }
    auto* art = popupSprite_.get();
    pictureHolder_ = part<platform::DisplayObjectContainer>(art, "imageHolder_mc");
    if (pictureHolder_ && preview_) {
        // The holder's width is taken as including its scale, while the preview is placed in the
        // holder's own coordinates, so the scale is divided out. A holder 300 wide at scale 1.5 is
        // 200 inside, and 200 * 0.015 puts the preview at x = 3. A scale of 0 counts as 1, which
        // avoids a division by zero. The measuring comes before the preview is added, as a new
        // child could change the holder's size.
        const double sx = pictureHolder_->scaleX() != 0 ? pictureHolder_->scaleX() : 1;
        const double sy = pictureHolder_->scaleY() != 0 ? pictureHolder_->scaleY() : 1;
        preview_->setX(pictureHolder_->width() / sx * PREVIEW_MARGIN_X);
        preview_->setY(pictureHolder_->height() / sy * PREVIEW_MARGIN_Y);
        pictureHolder_->addChildAt(preview_, 0);
    } else if (!pictureHolder_) {
        platform::trace("UnlockViewBase: the unlock art has no \"imageHolder_mc\"");
    }
    tileHolder_ = part<platform::DisplayObjectContainer>(art, "craftTileHolder");
    if (tileHolder_ && craftTile_) {
        tileHolder_->addChild(craftTile_);
    } else if (!tileHolder_) {
        platform::trace("UnlockViewBase: the unlock art has no \"craftTileHolder\"");
    }
    configureButtons();
    titleTf_ = GameText::createFromChild(art, "title_tf");
    infoTf_ = GameText::createFromChild(art, "info_tf");
    // The fields have to be looked up before this point: both setters skip a field that is still
    // null.
    setUnlockTitle(getTextTitle());
    setDescription(getDescription());
    // The background goes in first, so that index 1 exists for the art and the art is drawn over
    // it.
    addChildAt(background_, 0);
    addChildAt(popupSprite_, 1);
    if (const auto& bg = background_->backgroundSprite()) {
        bg->setWidth(popupSprite_->width());
        bg->setHeight(popupSprite_->height());
    }
    setSize(popupSprite_->width(), popupSprite_->height());
    PopupViewBase::onAssetsArrived();
    invalidate();
}

void UnlockViewBase::configureButtons() {
    auto art = part<platform::Sprite>(popupSprite_.get(), "close_btn");
    if (!art) {
        platform::trace("UnlockViewBase: the unlock art has no \"close_btn\"");
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    closeButton_ = r51core::assets::WaitingForAssetsSprite::create<PopupCloseButton>(
        [this, weak] {
            if (weak.lock() && !isDisposed()) {
                onCloseClicked();
            }
        },
        art);
}

void UnlockViewBase::onCloseClicked() {
    // A copy is called because closing may destroy this view, and closeFunction_ with it, while
    // the call is still running.
    if (auto close = closeFunction_) {
        close();
    }
}

// The text is remembered even when there is no field to show it.
void UnlockViewBase::setDescription(const std::string& value) {
    description_ = value;
    if (!infoTf_) {
        return;
    }
    // Taken before the text goes in, so the font is fitted to the field as the art drew it, even
    // if setting the text resizes the field.
    const double width = infoTf_->width();
    infoTf_->setText(value);
    (void)GameText::shrinkTextSizeToWidth(*infoTf_, width);
}

void UnlockViewBase::setUnlockButtonText(const std::string& value) {
    if (auto label = startNowBtn_ ? part<platform::TextField>(startNowBtn_.get(), "btn_text") : nullptr) {
        label->setText(value);
    }
}

// The base puts the text in first, because the format and the shrinking act on text already in the
// field.
void UnlockViewBase::setUnlockTitle(const std::string& value) {
    setTitle(value);
    if (!titleTf_) {
        return;
    }
    titleTf_->setWordWrap(false);
    platform::TextFormat centred;
    centred.align = "center";
    titleTf_->setTextFormat(centred);
    (void)GameText::shrinkTextSizeToWidth(*titleTf_, titleTf_->width());
}

void UnlockViewBase::disableButtons() {
    // The list holds the addresses of the fields, so no shared pointer is copied; setButtonOn
    // passes over the empty ones.
    for (const auto* button : {&startNowBtn_, &unlockNowBtn_, &collectBtn_, &speedUpBtn_}) {
        setButtonOn(*button, false);
    }
}

void UnlockViewBase::enableButtons() {
    for (const auto* button : {&startNowBtn_, &unlockNowBtn_, &collectBtn_, &speedUpBtn_}) {
        setButtonOn(*button, true);
    }
    // The tile's UNLOCK stays off after its press until the tile draws itself again.
    if (craftTile_ && !craftTile_->isDisposed()) {
        craftTile_->refresh();
    }
}

void UnlockViewBase::onCraftingActionFail() {
    // Cleared before the buttons come back, since a request still marked as pending would keep a
    // new tap from sending anything.
    unlockPending_ = false;
    enableButtons();
}

void UnlockViewBase::hideAllButtons() {
    for (const auto* button : {&startNowBtn_, &unlockNowBtn_, &collectBtn_, &speedUpBtn_}) {
        if (*button) {
            (*button)->setVisible(false);
        }
    }
}

void UnlockViewBase::dispose() {
    PopupViewBase::dispose();
    // The base's dispose may already have reached the close button, hence the check. The preview
    // and the tile are just released here.
    if (closeButton_ && !closeButton_->isDisposed()) {
        closeButton_->dispose();
    }
    closeButton_.reset();
    preview_.reset();
    craftTile_.reset();
}

} // namespace vess::ui::popups
