#include "vess/ui/components/hud/core/GoldComponent.h"

#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/UserState.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/TradeViewTypeEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/UserStateEvent.h"
#include "vess/tradingPost/ui/TradingPostUIHelper.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonState.h"

namespace vess::ui::components::hud {

GoldComponent::GoldComponent(ConstructionKey key)
    : HUDValueComponent(key, datatypes::VessAssetDescriptorEnum::goldHUD()) {}

double GoldComponent::getValue() const {
    return UserState::instance().gold();
}

void GoldComponent::addAssetsRequired() {
    HUDValueComponent::addAssetsRequired();
    audio::AudioManager::instance().CreateAudio(TAP_SOUND, audio::AudioConstants::SOUND);
}

void GoldComponent::buildFromClip() {
    auto* clip = assetClip_.get();
    const auto onClick = [this](platform::Event&) { onTap(); };
    valueText_ = textChild("label_tf");
    addButton_ = VessButton::createFromChild(clip, "add_btn", "", std::nullopt, true, onClick);
    if (!addButton_) {
        missingPart("add_btn");
    }
    // On every device, unlike the energy meter's: the gem counter's small button is hard to hit.
    phoneHitButton_ = VessButton::createFromChild(clip, "phoneHit_btn", "", std::nullopt, true, onClick,
                                                  VessButtonState::NONE, VessButtonState::NONE);
    if (!phoneHitButton_) {
        missingPart("phoneHit_btn");
    }
    goldListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::UserStateEvent::GOLD_UPDATE, [this](platform::Event&) { update(); });
    update();
    setTooltipText(addButton_, r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
                                   "TOOLTIP_TEXT_GEMS_BAR", "tooltip"));
}

platform::Point GoldComponent::getGlobalCoords() const {
    return assetClip_ ? assetClip_->localToGlobal(platform::Point{0, 0})
                      : HUDValueComponent::getGlobalCoords();
}

void GoldComponent::onTap() {
    audio::AudioManager::instance().CreateAndPlay(TAP_SOUND, audio::AudioConstants::SOUND);
    // Gems are bought for real money, which this build cannot take: the trading post has no list page
    // for "Real_cash". The counter still opens the trading post, on its page of trade types, which is
    // otherwise out of the player's reach.
    const std::string view = tradingPost::ui::TradingPostUIHelper::hasListPage(TRADE_TYPE)
                                 ? vess::datatypes::TradeViewTypeEnum::TRADE_TYPE_LIST_PAGE_VIEW
                                 : vess::datatypes::TradeViewTypeEnum::TRADE_TYPE_MAIN_PAGE_VIEW;
    (void)tradingPost::ui::TradingPostUIHelper::showTradingPostPopup(view, TRADE_TYPE);
}

void GoldComponent::dispose() {
    goldListener_ = platform::ScopedListener();
    HUDValueComponent::dispose();
    phoneHitButton_.reset();
}

} // namespace vess::ui::components::hud
