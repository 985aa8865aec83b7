/*
 * Shows the crafting slots as icons on one tappable sign and opens the slots popup from it. The
 * art is requested first, and its arrival builds the button, the tooltip and the icons. A tap
 * hides the sign and wraps the popup's close callback, which brings the sign back. Missing art is
 * logged: without the sign itself a failure popup appears, without a single clip only that icon is
 * left out.
 */
#include "vess/crafts/ui/components/CraftSlotsSign.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/I18nManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/components/SlotIcon.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/popups/VessPopup.h"

namespace vess::crafts::ui::components {

using datatypes::VessAssetDescriptorEnum;

CraftSlotsSign::CraftSlotsSign(ConstructionKey key) : UIComponentSprite(key) {
    setName(NAME);
}

CraftSlotsSign::~CraftSlotsSign() = default;

void CraftSlotsSign::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::craftSlotSign());
    UIComponentSprite::addAssetsRequired();
}

void CraftSlotsSign::onAssetsArrived() {
    const auto& texts = r51core::managers::I18nManager::instance();
    // The whole sign takes the taps; it plays no click of its own, the workshop's sound is the
    // slots popup's.
    asset_ = getButtonAsset(
        VessAssetDescriptorEnum::craftSlotSign(), TITLE_FIELD,
        texts.getTextByKeyAndGroup(TITLE_KEY, "crafting"), false, [this](platform::Event&) { onTap(); },
        nullptr, false);
    if (!asset_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "CraftSlotsSign",
                                   "no \"CraftSlotSign\" in the crafting art");
        showAssetFailurePopup();
        // The base step runs on the failure path too, so the component finishes its asset handling
        // even with no sign to show.
        UIComponentSprite::onAssetsArrived();
        return;
    }
    setToolTip(asset_, texts.getTextByKeyAndGroup(TOOLTIP_KEY, "tooltip"));
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // Index 2 gives "slot_02", because the prefix already ends in a zero.
        const std::string name = SLOT_CLIP_PREFIX + std::to_string(i);
        // Null both when the child is missing and when it is not a MovieClip; either way the icon
        // stays null and frames() reports "missing".
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(asset_->getChildByName(name));
        if (!clip) {
            // Shown without that icon: the rest of the sign still tells the other slots.
            r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "CraftSlotsSign",
                                       "the sign's art has no slot clip \"" + name + "\"");
            continue;
        }
        icons_[static_cast<std::size_t>(i)] = std::make_unique<SlotIcon>(std::move(clip), i);
    }
    addChild(asset_);
    UIComponentSprite::onAssetsArrived();
}

std::vector<std::string> CraftSlotsSign::frames() const {
    std::vector<std::string> out;
    // Gives one entry per slot even before the art arrives, so positions in the result match the
    // display indices.
    for (const auto& icon : icons_) {
        out.push_back(icon ? icon->frame() : std::string("missing"));
    }
    return out;
}

void CraftSlotsSign::onTap() {
    if (isDisposed()) {
        return;
    }
    auto popup = CraftViewManager::instance().showActiveCraftPopup();
    // Without a popup the sign must stay visible, since no close callback would bring it back.
    if (!popup) {
        return;
    }
    setVisible(false);
    // Held weakly: the popup may outlive the sign (a workshop closed under it), and then only the
    // popup's former callback runs.
    std::weak_ptr<CraftSlotsSign> sign = std::static_pointer_cast<CraftSlotsSign>(shared_from_this());
    // Taken out before the callback is replaced; the new closure keeps it and calls it last, so
    // the popup's earlier close behaviour is preserved.
    auto former = std::move(popup->onCloseCallback);
    popup->onCloseCallback = [sign, former](const std::shared_ptr<vess::ui::popups::VessPopup>& closed) {
        // A sign that is gone or disposed is skipped, but the former callback below still runs.
        if (auto shown = sign.lock(); shown && !shown->isDisposed()) {
            shown->setVisible(true);
        }
        if (former) {
            former(closed);
        }
    };
}

void CraftSlotsSign::dispose() {
    // The icons, which were built on clips inside the art, go before the art is released.
    for (auto& icon : icons_) {
        icon.reset();
    }
    if (asset_) {
        releaseAsset(asset_);
        asset_.reset();
    }
    UIComponentSprite::dispose();
}

} // namespace vess::crafts::ui::components
