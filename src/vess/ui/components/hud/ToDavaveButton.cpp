/*
 * Takes the player to the hub island and keeps a notice flag, a quest glow and a tutorial arrow in
 * step with events. The art arrives after construction, so the listeners may fire before the flag
 * exists, and refreshNotification() does nothing until then. The arrow is a sibling of the button
 * in the parent, not its child, so hiding and disposing have to deal with it separately.
 */
#include "vess/ui/components/hud/ToDavaveButton.h"

#include <string>

#include "backend/seams/SeamRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/datatypes/QuestCategoryTypeEnum.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/ui/base/TutorialArrows.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/consts/UIFilters.h"

namespace vess::ui::components::hud {

ToDavaveButton::ToDavaveButton(ConstructionKey key) : HudLocationNavButton(key) {
    clickHandler = [this] { tap(); };
    auto& bus = r51core::managers::GlobalEventManager::instance();
    inkUpdate_ = bus.addEventListener(SOCIAL_INK_UPDATE, [this](platform::Event&) { refreshNotification(); });
    upgrade_ = bus.addEventListener(UPGRADE_EVENT, [this](platform::Event&) { refreshNotification(); });
    questsRefreshed_ = bus.addEventListener(vess::events::QuestEvent::QUESTS_REFRESHED,
                                            [this](platform::Event&) { onQuestsRefreshed(); });
}

void ToDavaveButton::addAssetsRequired() {
    addAssetToDownload(assetDesc());
}

r51core::assets::AssetDescriptorPtr ToDavaveButton::assetDesc() const {
    return datatypes::VessAssetDescriptorEnum::toDavaveButton();
}

void ToDavaveButton::onButtonReady() {
    button()->setName(NAME);
    if (auto label = std::dynamic_pointer_cast<platform::TextField>(button()->getChildByName("label_txt"))) {
        // The width is taken before the text is set, so the translated label is fitted to the
        // space the art gives it.
        const double box = label->width();
        label->setText(r51core::managers::I18nManager::instance().getTextByKeyAndGroup(LABEL, "generic"));
        GameText::shrinkTextSizeToWidth(*label, box, 2);
    }
    flag_ = button()->getChildByName("notice_flag");
    if (auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(flag_)) {
        // The flag takes no mouse input, so it cannot catch a tap meant for the button.
        holder->setMouseEnabled(false);
        holder->setMouseChildren(false);
        count_ = std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("tf_num"));
    }
    if (flag_) {
        flag_->setVisible(false);
    }
}

// The base class goes first because refreshNotification() tests visible(). Hiding takes the arrow
// off its parent but keeps the object, so a later setQuestGlow() can add the same one again.
void ToDavaveButton::setButtonVisible(bool visible) {
    HudLocationNavButton::setButtonVisible(visible);
    if (arrow_) {
        if (visible) {
            arrow_->setVisible(true);
        } else if (auto* parent = arrow_->parent()) {
            parent->removeChild(arrow_.get());
        }
    }
    refreshNotification();
}

// With a count of 3 the flag shows "3"; with 0 it is hidden and its old text stays unseen. Art
// without the number field still gets the flag.
void ToDavaveButton::refreshNotification() {
    if (!flag_ || !visible()) {
        return;
    }
    const int count = managers::DavaveIslandManager::instance().getDavaveIslandUpdateCount();
    if (count > 0) {
        if (count_) {
            count_->setText(std::to_string(count));
        }
        flag_->setVisible(true);
    } else {
        flag_->setVisible(false);
    }
}

void ToDavaveButton::setQuestGlow() {
    if (!arrow_) {
        arrow_ = vess::ui::TutorialArrows::make();
    }
    if (arrow_ && parent() != nullptr) {
        // The arrow shares the button's parent, so the button's own coordinates serve unchanged. A
        // button at y 100 with height 60 puts the arrow at y 130, its vertical middle.
        arrow_->setX(x());
        arrow_->setY(y() + height() / 2);
        arrow_->setRotation(180);
        // Rotation 180: the arrow lies left of the button, pointing right at it. It plays while on the stage.
        arrow_->setVisible(visible());
        parent()->addChild(arrow_);
    }
    setFilters({UIFilters::GLOW_LIGHT_GOLD()});
}

void ToDavaveButton::onQuestsRefreshed() {
    // Only a button that already has a filter is updated, so a quest refresh never starts a glow
    // by itself.
    if (filters().empty()) {
        return;
    }
    setFilters(
        quests::helpers::QuestUIHelper::getGlowFilter({quests::datatypes::QuestCategoryTypeEnum::TAPPED}));
}

void ToDavaveButton::onShown() {
    // Set before the event goes out, so its listeners already find the button ready.
    btnReady = true;
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(DAVAVE_BUTTON_READY));
}

void ToDavaveButton::tap() {
    playAudio();
    managers::islands::UserIslandManager::instance().switchToIslandView(HUB);
}

void ToDavaveButton::dispose() {
    inkUpdate_ = platform::ScopedListener();
    upgrade_ = platform::ScopedListener();
    questsRefreshed_ = platform::ScopedListener();
    // Disposing the button would leave the arrow on the screen, as it belongs to the parent.
    if (arrow_ && arrow_->parent() != nullptr) {
        arrow_->parent()->removeChild(arrow_.get());
    }
    arrow_.reset();
    HudLocationNavButton::dispose();
    flag_.reset();
    count_.reset();
}

} // namespace vess::ui::components::hud
