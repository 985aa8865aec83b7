/*
 * Downloads one piece of popup art, fills its named fields with localised texts and turns its
 * named children into working buttons. Not-now and close both end in closeParentPopup, which
 * leaves a running scene before the popup goes, while show-me is passed to the controller. The art
 * is searched by child name, and a missing text field or close button is skipped. The class also
 * registers itself under its qualified name when the program's statics are initialised.
 */
#include "vess/ui/popups/views/VovidavuPopupView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/VovidavuPopupController.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/views/backgrounds/SmallPopupBackground.h"

namespace vess::ui::popups {

namespace {
// The lambda exists to run the registration during static initialisation. Nothing reads the flag,
// hence the maybe_unused.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<VovidavuPopupView>(VovidavuPopupView::QUALIFIED_NAME,
                                                                         {});
    return true;
}();

std::string generic(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic");
}

// Sets the text before shrinking, so a long translation gets a smaller font instead of running
// past the field. A missing field, or one of another type, is left alone.
void shrunkText(platform::DisplayObjectContainer* parent, const char* name, const char* key) {
    auto field =
        parent ? std::dynamic_pointer_cast<platform::TextField>(parent->getChildByName(name)) : nullptr;
    if (!field) {
        return;
    }
    field->setText(generic(key));
    (void)GameText::shrinkTextSizeToWidth(*field, field->width());
}
} // namespace

VovidavuPopupView::VovidavuPopupView(ConstructionKey key) : PopupViewBase(key, false) {}

void VovidavuPopupView::addAssetsRequired() {
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::vovidavuPopup());
    background_ = r51core::assets::WaitingForAssetsSprite::create<SmallPopupBackground>();
    (void)waitForChild(background_);
    PopupViewBase::addAssetsRequired();
}

void VovidavuPopupView::onAssetsArrived() {
    // Runs before the base step, which follows even when setupUI returns early for want of art.
    setupUI();
    PopupViewBase::onAssetsArrived();
}

void VovidavuPopupView::setupUI() {
    foreground_ = getClipAsset(datatypes::VessAssetDescriptorEnum::vovidavuPopup(), nullptr, false);
    // Placed even when the foreground is missing; the foreground is added later and so lies above
    // it.
    if (background_) {
        addChildAt(background_, 0);
    }
    if (!foreground_) {
        platform::trace("VovidavuPopupView: no \"foreGroundPopup\" art");
        return;
    }
    addChild(foreground_);
    auto* fg = foreground_.get();
    shrunkText(fg, "title", "VOVIDAVU_IDLE_POPUP_HEADING");
    shrunkText(fg, "titleTf", "VOVIDAVU_IDLE_POPUP_TITLE");
    shrunkText(fg, "paperTf1", "VOVIDAVU_IDLE_POPUP_PAPER1");
    shrunkText(fg, "paperTf2", "VOVIDAVU_IDLE_POPUP_PAPER2");
    shrunkText(fg, "paperTf3", "VOVIDAVU_IDLE_POPUP_PAPER3");
    shrunkText(fg, "paperTf4", "VOVIDAVU_IDLE_POPUP_PAPER4");
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    doneBtn_ = VessButton::createFromChild(fg, "done_btn", "not_btn_text", generic("NOT_NOW"), true,
                                           [this, weak](platform::Event& e) {
                                               // `self` keeps the view alive until the close
                                               // returns, although closing may drop the other
                                               // references to it.
                                               if (auto self = weak.lock(); self && !isDisposed()) {
                                                   closeParentPopup(&e);
                                               }
                                           });
    // Captures nothing of the view, so unlike not-now it needs no check that the view still lives.
    showBtn_ = VessButton::createFromChild(
        fg, "show_btn", "show_btn_text", generic("SHOW_ME"), true,
        [](platform::Event& e) { VovidavuPopupController::instance().onShowMeClicked(&e); });
    // The label names must match those given to createFromChild above, or the label is not found
    // and keeps its font size.
    for (const auto& [button, label] :
         {std::pair{doneBtn_, "not_btn_text"}, std::pair{showBtn_, "show_btn_text"}}) {
        if (!button) {
            continue;
        }
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(button->getChildByName(label))) {
            (void)GameText::shrinkTextSizeToWidth(*field, field->width());
        }
    }
    inklingImg_ =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(fg->getChildByName("inklingImg"));
    vovidavuImg_ =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(fg->getChildByName("vovidavuImg"));
    configureCloseBtn();
    setSize(foreground_->width(), foreground_->height());
}

void VovidavuPopupView::configureCloseBtn() {
    auto art = foreground_
                   ? std::dynamic_pointer_cast<platform::Sprite>(foreground_->getChildByName("close_btn"))
                   : nullptr;
    if (!art) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Handed to the base through setCloseBtn, so this class keeps no pointer of its own and its
    // dispose has none to release.
    setCloseBtn(r51core::assets::WaitingForAssetsSprite::create<PopupCloseButton>(
        [this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                closeParentPopup();
            }
        },
        art));
}

// The scene is left first, because the base call may tear this view down. The close button passes
// no event, so `event` can be null.
void VovidavuPopupView::closeParentPopup(platform::Event* event) {
    VovidavuPopupController::instance().leaveSceneIfPlaying();
    PopupViewBase::closeParentPopup(event);
}

void VovidavuPopupView::updateLayout() {
    PopupViewBase::updateLayout();
    // The background follows the art and not the view's size: art of 800 by 600 gives a background
    // of 800 by 600. Either one can be null when its art is missing or after dispose.
    if (background_ && foreground_) {
        background_->setSize(foreground_->width(), foreground_->height());
    }
}

void VovidavuPopupView::dispose() {
    // A second call does nothing. On the first, the base runs while the references below are still
    // set.
    if (isDisposed()) {
        return;
    }
    PopupViewBase::dispose();
    foreground_.reset();
    doneBtn_.reset();
    showBtn_.reset();
    inklingImg_.reset();
    vovidavuImg_.reset();
    background_.reset();
}

} // namespace vess::ui::popups
