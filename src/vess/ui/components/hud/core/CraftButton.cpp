/*
 * The crafting button: it opens the recipes popup, flags finished crafts and glows for crafting
 * quests. The art is requested first, and everything visible is wired once it arrives, so the
 * other methods have to cope with a null clip or flag. After that, slot updates drive the flag,
 * while quest refreshes and starting tutorials drive the glow. Neither event carries state into
 * the button: each handler asks the managers again.
 */
#include "vess/ui/components/hud/core/CraftButton.h"

#include "backend/seams/SeamRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/datatypes/QuestCategoryTypeEnum.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/components/hud/core/MessageNotificationComponent.h"

namespace vess::ui::components::hud {

using datatypes::VessAssetDescriptorEnum;

CraftButton::CraftButton(ConstructionKey key) : UIComponentSprite(key) {
    // The name scripts and the tutorial tap it by.
    setName("craftingBtn");
}

void CraftButton::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::craftingBtn());
    addAssetToDownload(VessAssetDescriptorEnum::questFlag());
    audio::AudioManager::instance().CreateAudio(SOUND, audio::AudioConstants::SOUND);
}

void CraftButton::onAssetsArrived() {
    clip_ = getSpriteAsset(VessAssetDescriptorEnum::craftingBtn(), nullptr, false);
    _questArrow = getClipAsset(VessAssetDescriptorEnum::questFlag(), nullptr, false);
    if (_questArrow) {
        _questArrow->gotoAndStop(1);
    }
    // Without the art there is nothing to wire: no listeners are registered, and the base class is
    // still told that the assets arrived.
    if (!clip_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "CraftButton",
                                   "no craftingBtn art");
        showAssetFailurePopup();
        UIComponentSprite::onAssetsArrived();
        return;
    }
    addChild(clip_);
    completeFlag_ = clip_->getChildByName("complete_flag");
    if (auto flag = std::dynamic_pointer_cast<platform::InteractiveObject>(completeFlag_)) {
        flag->setMouseEnabled(false);
    }
    setFlagVisibility();
    // Has to follow setFlagVisibility(), which decides whether a finished craft is waiting. The
    // bounce starts here only if one is.
    if (completeFlag_ && completeFlag_->visible()) {
        startBounce(completeFlag_);
    }
    hit_ = VessButton::createFromChild(clip_.get(), "hit_mc", "", std::nullopt, true,
                                       [this](platform::Event&) { tap(); });
    if (auto container =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip_->getChildByName("hit_mc"))) {
        if (auto label =
                std::dynamic_pointer_cast<platform::TextField>(container->getChildByName("label_txt"))) {
            label->setText(
                r51core::managers::I18nManager::instance().getTextByKeyAndGroup("HUD_CRAFT", "generic"));
        }
    }
    // Incomplete art is reported, but setup goes on, so whichever part is present still works.
    if (!hit_ || !completeFlag_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "CraftButton",
                                   "craftingBtn lacks \"hit_mc\" or \"complete_flag\"");
        showAssetFailurePopup();
    }
    // Sets the starting glow, since the listeners below only react to later events.
    refreshGlow();
    auto& bus = r51core::managers::GlobalEventManager::instance();
    slotUpdate_ = bus.addEventListener(CRAFT_SLOT_UPDATE, [this](platform::Event&) { setFlagVisibility(); });
    questsRefreshed_ = bus.addEventListener(vess::events::QuestEvent::QUESTS_REFRESHED,
                                            [this](platform::Event&) { refreshGlow(); });
    // A tutorial that starts may be the one of a crafting quest, whose glow the button takes on.
    tutorialStarted_ = vess::managers::TutorialStatus::get().bus().addEventListener(
        TUTORIAL_START, [this](platform::Event&) { refreshGlow(); });
    UIComponentSprite::onAssetsArrived();
}

// Replaces the clip's whole filter list, so repeated refreshes do not stack glows.
void CraftButton::refreshGlow() {
    if (clip_) {
        clip_->setFilters(quests::helpers::QuestUIHelper::getGlowFilter(
            {quests::datatypes::QuestCategoryTypeEnum::CRAFT_ITEM}));
    }
}

// Reads the state of all slots afresh instead of the event, so repeated or late updates do no
// harm.
void CraftButton::setFlagVisibility() {
    if (completeFlag_) {
        completeFlag_->setVisible(crafts::managers::CraftSlotManager::instance().checkIfAnyComplete());
    }
}

void CraftButton::tap() {
    audio::AudioManager::instance().CreateAndPlay(SOUND, audio::AudioConstants::SOUND);
    if (_questArrow && _questArrow->parent()) {
        _questArrow->parent()->removeChild(_questArrow.get());
    }
    showCraftingRecipesPopup(managers::islands::UserIslandManager::instance().getActiveIsland());
}

// An island key opens the kingdom view for that island. No key, an empty key or the hub "davave"
// opens the popup without arguments.
void CraftButton::showCraftingRecipesPopup(const std::optional<std::string>& islandKey) {
    auto& workshop = crafts::ui::CraftViewManager::instance();
    if (islandKey && !islandKey->empty() && *islandKey != "davave") {
        (void)workshop.showCraftingPopup(std::string(KINGDOM_VIEW), *islandKey);
    } else {
        (void)workshop.showCraftingPopup();
    }
}

// The bounds are taken in the hit area's own space, so its origin need not be a corner: x -40 with
// width 80 gives a centre of 0. localToGlobal() then applies its position and scale. Before the
// art arrives, the button's own origin stands in.
platform::Point CraftButton::centerOfButton() const {
    auto hit = clip_ ? clip_->getChildByName("hit_mc") : nullptr;
    if (!hit) {
        return localToGlobal(platform::Point{0, 0});
    }
    const auto r = hit->getBounds(hit.get());
    return hit->localToGlobal(platform::Point{r.x + r.width / 2, r.y + r.height / 2});
}

// The listeners go first, so no event reaches a button being torn down.
void CraftButton::dispose() {
    slotUpdate_ = platform::ScopedListener();
    questsRefreshed_ = platform::ScopedListener();
    tutorialStarted_ = platform::ScopedListener();
    // The juggler is given a plain pointer to the flag, so the bounce is removed while
    // completeFlag_ still holds it.
    if (completeFlag_) {
        ToolkitJuggler::instance().removeTweens(completeFlag_.get());
    }
    UIComponentSprite::dispose();
    clip_.reset();
    completeFlag_.reset();
    hit_.reset();
    _questArrow.reset();
}

} // namespace vess::ui::components::hud
