/*
 * Fills the two-button template for a scene intro: the art is requested first, init() fetches the
 * sprites and lets the base wire them, and the text getters supply the words. Title and
 * description come from the first scene in the list. Button 1 is overridden here to play, while
 * the click of button 2 is left to the base class.
 */
#include "vess/ui/popups/SceneIntroStandInPopup.h"

#include <utility>

#include "backend/VO/SceneVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SceneIntroStandInPopup>(
        SceneIntroStandInPopup::QUALIFIED_NAME, {});
    return true;
}();

using datatypes::VessAssetDescriptorEnum;
} // namespace

SceneIntroStandInPopup::SceneIntroStandInPopup(ConstructionKey key,
                                               std::vector<std::shared_ptr<backend::VO::SceneVO>> scenes,
                                               std::function<void()> play)
    : TwoButtonPopupBase(key), scenes_(std::move(scenes)), play_(std::move(play)) {}

void SceneIntroStandInPopup::addAssetsRequired() {
    TwoButtonPopupBase::addAssetsRequired();
    // Both descriptors must match the ones init() fetches by, or the sprites would be looked up
    // without having been requested here.
    addAssetToDownload(VessAssetDescriptorEnum::GreenButton());
    addAssetToDownload(VessAssetDescriptorEnum::ExitButton());
}

void SceneIntroStandInPopup::init() {
    // Art that did not come leaves the button out; the base logs it and wires nothing.
    auto& content = r51core::assets::AssetsContentManager::instance();
    _button1Sprite = content.getSprite(VessAssetDescriptorEnum::GreenButton(), this, false);
    // The instance name a script's "tap_on playBtn" taps, as the player taps Play.
    if (_button1Sprite) {
        _button1Sprite->setName(PLAY_BUTTON);
    }
    _button2Sprite = content.getSprite(VessAssetDescriptorEnum::ExitButton(), this, false);
    // The base call comes last because it works on the sprites assigned above; called earlier, it
    // would find no buttons to wire.
    TwoButtonPopupBase::init();
}

std::optional<std::string> SceneIntroStandInPopup::getTitleText() const {
    // An empty list and a null first entry both mean no title, and the body getter follows the
    // same rule.
    if (scenes_.empty() || !scenes_.front()) {
        return std::nullopt;
    }
    return scenes_.front()->title();
}

std::optional<std::string> SceneIntroStandInPopup::getBodyText() const {
    if (scenes_.empty() || !scenes_.front()) {
        return std::nullopt;
    }
    return scenes_.front()->description();
}

std::optional<std::string> SceneIntroStandInPopup::getButton1Text() const {
    return r51core::managers::I18nManager::instance().getGenericText("PLAY");
}

std::optional<std::string> SceneIntroStandInPopup::getButton2Text() const {
    return r51core::managers::I18nManager::instance().getGenericText("CLOSE");
}

void SceneIntroStandInPopup::onButton1Clicked(platform::Event*) {
    // Once: a second press while the popup closes starts nothing more.
    auto play = std::exchange(play_, nullptr);
    // The callback is already in a local, so it outlives whatever closing does to the popup's
    // members. Closing first means that anything the scene opens comes after this popup was told
    // to go. With an empty callback the button still closes the popup.
    closeThisPopup();
    if (play) {
        play();
    }
}

} // namespace vess::ui::popups
