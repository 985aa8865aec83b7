/*
 * Builds the question with its two buttons side by side and acts on the answer. The art is queued
 * first, init() then hands both sprites to the base and regroups them into one centred row. From
 * there control passes to a click handler: one ends the scene and clears its loot, the other
 * closes the popup and lets the hint timer run on.
 */
#include "vess/HOG/ui/popups/HogExitConfirmationPopup.h"

#include <algorithm>

#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/hog/HogLootRewardController.h"

namespace vess::HOG::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<HogExitConfirmationPopup>(
        HogExitConfirmationPopup::QUALIFIED_NAME, {});
    return true;
}();

using backend::seams::SeamRegistry;
using vess::datatypes::VessAssetDescriptorEnum;

std::string sceneText(const std::string& key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "scenes");
}

std::string genericText(const std::string& key) {
    return r51core::managers::I18nManager::instance().getGenericText(key);
}
} // namespace

HogExitConfirmationPopup::HogExitConfirmationPopup(ConstructionKey key) : TwoButtonPopupBase(key) {
    closeButtonAndr_ = true;
}

void HogExitConfirmationPopup::addAssetsRequired() {
    TwoButtonPopupBase::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::ExitButton());
    addAssetToDownload(VessAssetDescriptorEnum::GreenButton());
}

void HogExitConfirmationPopup::init() {
    // Art that did not come leaves the button out; the base logs it and wires nothing.
    auto& content = r51core::assets::AssetsContentManager::instance();
    // Both members are filled before the base's init(), which does the wiring. The row is laid out
    // after it, because layOutButtonRow() finds the container through the first button's parent.
    _button1Sprite = content.getSprite(VessAssetDescriptorEnum::ExitButton(), this, false);
    _button2Sprite = content.getSprite(VessAssetDescriptorEnum::GreenButton(), this, false);
    TwoButtonPopupBase::init();
    layOutButtonRow();
}

// Moves both buttons out of the popup's art into a sprite of their own, so that they can be
// centred as one block. If either button is missing, or the first has no parent, buttonRow_ stays
// null and the buttons keep their places.
void HogExitConfirmationPopup::layOutButtonRow() {
    setCloseBtnVisible(false);
    auto* art = _button1Sprite ? _button1Sprite->parent() : nullptr;
    if (!art || !_button2Sprite) {
        return;
    }
    const double scale = r51core::device::StageReference::stageUIscaleX();
    // Converts the spacings below by the stage's UI scale: at scale 2 a unit is 0.5, so the gap of
    // 10 becomes 5. A scale of zero or less falls back to 1 instead of dividing by it.
    const double unit = scale > 0 ? 1 / scale : 1;
    // Index and y have to be read before the button is moved into the row and its position is set
    // to zero.
    const int index = art->getChildIndex(_button1Sprite.get());
    buttonRow_ = std::make_shared<platform::Sprite>();
    buttonRow_->setY(_button1Sprite->y() - 13 * unit);
    buttonRow_->addChild(_button1Sprite);
    buttonRow_->addChild(_button2Sprite);
    _button1Sprite->setX(0);
    _button1Sprite->setY(0);
    _button2Sprite->setX(_button1Sprite->width() + 10 * unit);
    _button2Sprite->setY(0);
    // On the panel, not on the popup's bounds: those take in the small close button over the
    // panel's corner (hidden or not) once its art has come, which would put the row off centre.
    if (const auto& bg = background()) {
        // Needs both buttons in place, as the row's width comes from them. A panel at x 20, 400
        // wide, with a row of 300 puts the row at 20 + 50 = 70.
        buttonRow_->setX(bg->x() + (bg->width() - buttonRow_->width()) / 2);
    } else {
        buttonRow_->setX((width() - buttonRow_->width()) / 2);
    }
    // Taking the buttons out shortens the child list, so the saved index may lie past its end:
    // index 5 with 4 children left becomes 4. A negative index puts the row on top.
    art->addChildAt(buttonRow_, index < 0 ? art->numChildren() : std::min(index, art->numChildren()));
}

std::optional<std::string> HogExitConfirmationPopup::getTitleText() const {
    return sceneText("exit_hog_confirm_title");
}

std::optional<std::string> HogExitConfirmationPopup::getBodyText() const {
    return sceneText("exit_hog_confirm_body");
}

std::optional<std::string> HogExitConfirmationPopup::getButton1Text() const {
    return genericText("EXIT");
}

std::optional<std::string> HogExitConfirmationPopup::getButton2Text() const {
    return genericText("RESUME");
}

void HogExitConfirmationPopup::onButton1Clicked(platform::Event*) {
    // The scene stops taking touches before the abort is on its way.
    vess::managers::hog::HOGEventManager::instance().dispatchEvent(
        vess::events::hog::HogEvent(vess::events::hog::HogEvent::MODULE_ENDED));
    auto& flow = vess::HOG::managers::HogManager::instance();
    flow.abortScene();
    // The reward controller may be absent, in which case there is no loot data to reset.
    if (auto* loot = flow.lootRewardController()) {
        loot->resetLootRewardData();
    }
    closeThisPopup();
}

void HogExitConfirmationPopup::onButton2Clicked(platform::Event*) {
    closeThisPopup();
    // Belongs to resuming alone: the exit path leaves the idle timer as it is, since its scene is
    // being aborted.
    vess::HOG::managers::HogManager::instance().scenePlay().hints()->releaseIdleTimer();
}

} // namespace vess::HOG::ui::popups
