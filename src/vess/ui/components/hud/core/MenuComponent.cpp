/*
 * Loads the play and social art, pairs it with a craft button and keeps all three in the
 * bottom-right corner. addAssetsRequired() has to run before onAssetsArrived(), because it creates
 * the row and the craft button that the second step fills and places without checking. Until the
 * art is there, playBtn_ and socialBtn_ are null, and the layout and the visibility setters for
 * them simply return. Taps on the hit areas lead to showFriendLadder() and showSceneSelector(),
 * while the badge keeps itself current through its own event listeners.
 */
#include "vess/ui/components/hud/core/MenuComponent.h"

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/UserState.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/MessageCenterStatus.h"
#include "vess/managers/RuleManager.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/components/hud/core/CraftButton.h"
#include "vess/ui/components/hud/core/MessageNotificationComponent.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorPopup.h"

namespace vess::ui::components::hud {

namespace {

using datatypes::VessAssetDescriptorEnum;

// Read afresh on each call, so every offset below is given in unscaled units and multiplied here:
// -25 becomes -50 at a scale of 2.
double uiScale() {
    return r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
}

// The caption sits two levels down, in "label_txt" inside "hit_mc". When the button or either part
// is missing, the text drawn in the art stays and nothing is reported.
void setLabel(platform::Sprite* button, const std::string& key) {
    auto hit =
        button ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(button->getChildByName("hit_mc"))
               : nullptr;
    auto label =
        hit ? std::dynamic_pointer_cast<platform::TextField>(hit->getChildByName("label_txt")) : nullptr;
    if (label) {
        label->setText(r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic"));
    }
}

} // namespace

MenuComponent::MenuComponent(ConstructionKey key) : UIComponentSprite(key) {}

MenuComponent::~MenuComponent() = default;

void MenuComponent::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    auto& audio = audio::AudioManager::instance();
    audio.CreateAudio(SOCIAL_SOUND, audio::AudioConstants::SOUND);
    audio.CreateAudio(PLAY_SOUND, audio::AudioConstants::SOUND);
    addAssetToDownload(VessAssetDescriptorEnum::playBtn());
    addAssetToDownload(VessAssetDescriptorEnum::socialBtn());
    craftButton_ = create<CraftButton>();
    // Makes this component's readiness depend on the craft button, which loads its own assets.
    waitForChild(craftButton_);
    row_ = create<RowContainer>(nullptr, r51core::ui::Align::RIGHT);
    row_->setVAlign(r51core::ui::Align::BOTTOM);
    // Negative spacing makes neighbouring buttons overlap, here by 25 units at a scale of 1.
    row_->setSpacing(-25 * uiScale());
    // A hidden button keeps its place.
    row_->setOnlyVisibleChildren(false);
}

void MenuComponent::onAssetsArrived() {
    playBtn_ = getSpriteAsset(VessAssetDescriptorEnum::playBtn(), nullptr, false);
    socialBtn_ = getSpriteAsset(VessAssetDescriptorEnum::socialBtn(), nullptr, false);
    // Both drawings are needed: if one is missing, the row is never filled or added, so the craft
    // button does not appear either. The base handler still runs on this path.
    if (!playBtn_ || !socialBtn_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "MenuComponent",
                                   "no playBtn or socialBtn art");
        showAssetFailurePopup();
        UIComponentSprite::onAssetsArrived();
        return;
    }
    // Named as their art, so that a script's tap tells the play button's hit area from the others'.
    playBtn_->setName("playBtn");
    socialBtn_->setName("socialBtn");
    socialHit_ = VessButton::createFromChild(socialBtn_.get(), "hit_mc", "", std::nullopt, true,
                                             [this](platform::Event&) { showFriendLadder(); });
    badge_ = std::make_unique<MessageNotificationComponent>();
    badge_->setComponentSkin(
        std::dynamic_pointer_cast<platform::Sprite>(socialBtn_->getChildByName("notice_flag")));
    // Only "hit_mc" of the play button takes touches.
    playBtn_->setMouseEnabled(false);
    if (auto back =
            std::dynamic_pointer_cast<platform::InteractiveObject>(playBtn_->getChildByName("back_mc"))) {
        back->setMouseEnabled(false);
    }
    playHit_ = VessButton::createFromChild(playBtn_.get(), "hit_mc", "", std::nullopt, true,
                                           [this](platform::Event&) { showSceneSelector(); });
    // Unlike missing art above, a missing part does not stop the build: the popup shows and the
    // buttons are still labelled and placed. The badge has a null clip when "notice_flag" was not
    // found.
    if (!socialHit_ || !playHit_ || !badge_->clip()) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "MenuComponent",
                                   "playBtn or socialBtn lacks \"hit_mc\" or \"notice_flag\"");
        showAssetFailurePopup();
    }
    setLabel(playBtn_.get(), "HUD_PLAY");
    setLabel(socialBtn_.get(), "HUD_SOCIAL");
    row_->addChild(socialBtn_);
    row_->addChild(craftButton_);
    // The row goes in before the play button, so the play button is drawn on top where the row
    // reaches under it.
    addChild(row_);
    addChild(playBtn_);
    UIComponentSprite::onAssetsArrived();
    // From the rule's level upwards the message centre opens by itself as soon as the menu is
    // built, with the same sound and page choice as a tap. At a minimum of 5, a level 5 player
    // sees it and a level 4 player does not.
    if (UserState::instance().level() >=
        managers::RuleManager::instance().getMinLevelToShowMessageNotification()) {
        showFriendLadder();
    }
}

// Both positions hang on the play button's width. With w = 1000, a play button 200 wide, a row 300
// wide and a scale of 1, the button starts at 807 and runs 7 past the right edge; the row starts
// at 1000 - 100 - 300 + 15 = 615 and ends at 915, under the button's middle.
void MenuComponent::updateLayout() {
    UIComponentSprite::updateLayout();
    if (!playBtn_ || !row_) {
        return;
    }
    const double s = uiScale();
    // An explicit size of NaN means that none was set, and the whole application area is used.
    const double w = std::isnan(explicitWidth()) ? r51core::Game::appWidth() : explicitWidth();
    const double h = std::isnan(explicitHeight()) ? r51core::Game::appHeight() : explicitHeight();
    playBtn_->setX(w - playBtn_->width() + 7 * s);
    playBtn_->setY(h - playBtn_->height());
    row_->setY(h - row_->height() - 15 * s);
    row_->setX(w - playBtn_->width() / 2 - row_->width() + 15 * s);
}

void MenuComponent::setPlayButtonVisibility(bool visible) {
    if (playBtn_) {
        playBtn_->setVisible(visible);
    }
}

// A call made before the craft button is fully ready is dropped, not remembered, so the caller has
// to repeat it afterwards.
void MenuComponent::setCraftButtonVisibility(bool visible) {
    if (craftButton_ && craftButton_->isAllReady()) {
        craftButton_->setVisible(visible);
    }
}

void MenuComponent::setSocialButtonVisibility(bool visible) {
    if (socialBtn_) {
        socialBtn_->setVisible(visible);
    }
}

// Before the craft button is created the answer is the stage origin, not an error.
platform::Point MenuComponent::craftButtonCoordinates() const {
    return craftButton_ ? craftButton_->localToGlobal(platform::Point{0, 0}) : platform::Point{0, 0};
}

void MenuComponent::showFriendLadder() {
    audio::AudioManager::instance().CreateAndPlay(SOCIAL_SOUND, audio::AudioConstants::SOUND);
    auto& centre = managers::MessageCenterStatus::get();
    std::string page = MESSAGES_PAGE;
    // Waiting requests come first. With none, a player short of friends is sent to the invites and
    // others to the gifts: for a minimum of 5, 3 friends give INVITES_PAGE and 5 give GIFTS_PAGE.
    if (centre.getNumRequest() <= 0) {
        page = centre.numberOfFriends() < managers::RuleManager::instance().getMinFriendsToDefaultToGiftPage()
                   ? INVITES_PAGE
                   : GIFTS_PAGE;
    }
    centre.showPopup(page);
}

void MenuComponent::showSceneSelector() {
    audio::AudioManager::instance().CreateAndPlay(PLAY_SOUND, audio::AudioConstants::SOUND);
    // The play button: a new selector on the popup queue, for no kingdom and no material.
    r51core::popups::PopupManager::instance().displayPopup(
        r51core::ui::UIComponent::create<popups::sceneSelector::SceneSelectorPopup>());
}

void MenuComponent::dispose() {
    if (badge_) {
        badge_->dispose();
    }
    if (craftButton_) {
        craftButton_->dispose();
    }
    if (row_) {
        row_->dispose();
    }
    UIComponentSprite::dispose();
    // With the art pointers null, a late layout pass or a call to the play or social setter does
    // nothing.
    playBtn_.reset();
    socialBtn_.reset();
    playHit_.reset();
    socialHit_.reset();
}

} // namespace vess::ui::components::hud
