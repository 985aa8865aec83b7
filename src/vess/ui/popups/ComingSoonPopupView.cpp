/*
 * Draws the coming-soon notice from a downloaded clip. addAssetsRequired() requests the clip, and
 * onAssetsArrived() picks the feature's frame, fills the texts, wires the button and sets the
 * size. Both paths through onAssetsArrived() end in the base's version, with or without usable
 * art.
 */
#include "vess/ui/popups/ComingSoonPopupView.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/VessPopup.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<ComingSoonPopupView>(
        ComingSoonPopupView::QUALIFIED_NAME, {});
    return true;
}();

// Answers null, after a logged warning, when the child is missing or is not a text field. Callers
// skip that text and still show the rest.
std::shared_ptr<platform::TextField> field(platform::DisplayObjectContainer& clip, const char* name) {
    auto tf = std::dynamic_pointer_cast<platform::TextField>(clip.getChildByName(name));
    if (!tf) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "[object ComingSoonPopupView]",
                                   std::string("ComingSoonPopup has no \"") + name + "\"", "onAssetsArrived");
    }
    return tf;
}
} // namespace

ComingSoonPopupView::ComingSoonPopupView(ConstructionKey key, std::string feature)
    : PopupViewBase(key, false), feature_(std::move(feature)) {}

void ComingSoonPopupView::addAssetsRequired() {
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::comingSoonPopupView());
    PopupViewBase::addAssetsRequired();
}

void ComingSoonPopupView::onAssetsArrived() {
    clip_ = getClipAsset(datatypes::VessAssetDescriptorEnum::comingSoonPopupView(), nullptr, false);
    auto background = clip_ ? clip_->getChildByName("background_mc") : nullptr;
    // The background is as necessary as the clip, since the view takes its size from it. Without
    // either, nothing is added and the host popup is told.
    if (!clip_ || !background) {
        if (auto host = std::dynamic_pointer_cast<VessPopup>(hostPopup.lock())) {
            host->onArtIncomplete();
        }
        PopupViewBase::onAssetsArrived();
        return;
    }
    // The frame is chosen before the text fields are looked up, since a timeline's children can
    // differ between frames. For "achievements" it stops at that frame, and the message key below
    // becomes "COMING_SOON_achievements".
    clip_->gotoAndStop(feature_);
    addChild(clip_);
    const auto& texts = r51core::managers::I18nManager::instance();
    if (auto title = field(*clip_, "title_tf")) {
        title->setText(texts.getGenericText("COMING_SOON_NEW"));
        (void)GameText::shrinkTextSizeToWidth(*title, title->width(), 2, 8, true);
    }
    if (auto message = field(*clip_, "message_tf")) {
        message->setText(texts.getGenericText("COMING_SOON_" + feature_));
        (void)GameText::shrinkHeightToRect(message.get());
    }
    if (auto label = field(*clip_, "button_label_tf")) {
        label->setText(texts.getGenericText("OKAY"));
        (void)GameText::shrinkTextSizeToWidth(*label, label->width(), 2, 8, true);
    }
    // Locking this in the handler skips a tap after the view is gone, and keeps the view alive
    // while closeParentPopup() runs.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    (void)VessButton::createFromChild(clip_.get(), "ok_btn", "", std::nullopt, true,
                                      [this, weak](platform::Event&) {
                                          if (auto keep = weak.lock()) {
                                              closeParentPopup();
                                          }
                                      });
    // The background alone gives the size, so other children of the clip that reach past it do not
    // count.
    setSize(background->width(), background->height());
    PopupViewBase::onAssetsArrived();
}

} // namespace vess::ui::popups
