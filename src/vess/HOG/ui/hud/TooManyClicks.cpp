/*
 * Loads the slow-down panel, replaces its two authored text fields with framework ones and centres
 * it, hidden, on the stage. onAssetsArrived does all the building and reports ready even without
 * the art, so the scene HUD is not kept waiting. showTooManyClicksSprite then only switches
 * visibility, and the countdown text is left to whoever takes the field from getTimerTxt.
 */
#include "vess/HOG/ui/hud/TooManyClicks.h"

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::HOG::ui::hud {

namespace {
// Returns null, after logging, when the child is missing or is not a text field, so callers must
// check the result.
std::shared_ptr<platform::TextField> frameworkField(platform::Sprite& art, const char* name) {
    auto authored = std::dynamic_pointer_cast<platform::TextField>(art.getChildByName(name));
    if (!authored) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "TooManyClicks",
                                   std::string("no \"") + name + "\" in the slow-down panel's art");
        return nullptr;
    }
    return r51core::ui::CustomTextField::createFromTextField(authored);
}
} // namespace

TooManyClicks::TooManyClicks(ConstructionKey key, std::function<void()> onReadyCB)
    : UIComponentSprite(key), onReadyCB_(std::move(onReadyCB)) {}

void TooManyClicks::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::tooManyClicks());
    UIComponentSprite::addAssetsRequired();
}

void TooManyClicks::onAssetsArrived() {
    panel_ = getSpriteAsset(vess::datatypes::VessAssetDescriptorEnum::tooManyClicks(), nullptr, false);
    if (panel_) {
        slowDownTxt_ = frameworkField(*panel_, "slowdown_text");
        timerTxt_ = frameworkField(*panel_, "timer");
        if (slowDownTxt_) {
            slowDownTxt_->setText(r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
                "TOO_MANY_CLICKS_NEW", "scenes"));
            vess::ui::GameText::shrinkTextSizeToWidth(*slowDownTxt_, slowDownTxt_->width());
            // Shrunk to its width first, then free to take several lines.
            slowDownTxt_->setWordWrap(true);
            slowDownTxt_->setMultiline(true);
        }
        addChild(panel_);
        // Only the panel is hidden, not this sprite; showTooManyClicksSprite turns the same flag
        // back on.
        panel_->setVisible(false);
    } else {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "TooManyClicks",
                                   "the slow-down panel's art did not come");
    }
    // Runs before the scale and position below are set, so the callback cannot rely on either.
    if (onReadyCB_) {
        auto cb = std::move(onReadyCB_);
        onReadyCB_ = nullptr;
        cb();
    }
    const double scale = r51core::device::StageReference::stageUIscaleX();
    setScaleX(scale);
    setScaleY(scale);
    if (auto* stage = r51core::device::StageReference::stage()) {
        // Its size on the stage, the scale taken in.
        setX((stage->stageWidth() - width()) / 2);
        // At scale 1, a stage 800 high and a panel 300 high give (800 + 100 - 300) / 2 = 300,
        // which is 50 below the exact centre of 250. The offset grows with the scale.
        setY((stage->stageHeight() + 100 * scale - height()) / 2);
    }
    UIComponentSprite::onAssetsArrived();
}

void TooManyClicks::showTooManyClicksSprite() {
    // A call before the art is in does nothing and is not remembered: the panel is still built
    // hidden.
    if (panel_) {
        panel_->setVisible(true);
    }
}

void TooManyClicks::dispose() {
    onReadyCB_ = nullptr;
    UIComponentSprite::dispose();
}

} // namespace vess::HOG::ui::hud
