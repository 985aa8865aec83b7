/*
 * Adapts a quest task row to the tutorial. The skip button is disabled once the base class has set
 * up its buttons and hidden when its cost would be added, while show-me runs the caller's
 * callback, then the tracking, then the closing of the popups.
 */
#include "vess/tutorial/ui/TutorialQuestActionTile.h"

#include <utility>

#include "platform/display/Sprite.h"
#include "r51core/popups/PopupManager.h"
#include "vess/quests/ui/popups/QuestDescriptionPopup.h"
#include "vess/tutorial/ui/TutorialQuestFunnel.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::tutorial::ui {

TutorialQuestActionTile::TutorialQuestActionTile(ConstructionKey key,
                                                 platform::DisplayObjectContainer* holder,
                                                 std::string questTypeKey, std::string macroQuestTypeKey)
    : QuestActionTile(key, holder, std::move(questTypeKey), std::move(macroQuestTypeKey)) {}

void TutorialQuestActionTile::setUpButtons() {
    // The base goes first so that a skip button it sets up can be disabled; skipBtn_ may still be
    // null.
    QuestActionTile::setUpButtons();
    if (skipBtn_) {
        vess::ui::VessButton::disableButton(skipBtn_);
    }
}

void TutorialQuestActionTile::addCompleteNowButton(std::int32_t realCashCost) {
    static_cast<void>(realCashCost);
    if (skipBtn_) {
        skipBtn_->setVisible(false);
    }
}

void TutorialQuestActionTile::onShowMeClicked() {
    // Closing the popup disposes this row: keep it to the end.
    auto self = shared_from_this();
    if (onShowFunction) {
        // Called through a copy, since the callback could clear or replace onShowFunction while it
        // runs.
        auto show = onShowFunction;
        show(nullptr);
    }
    (void)TutorialQuestFunnel::track(macroQuestTypeKey(), TutorialQuestFunnel::Moment::showMe);
    (void)r51core::popups::PopupManager::instance()
        .killActiveOfType<vess::quests::ui::popups::QuestDescriptionPopup>();
}

} // namespace vess::tutorial::ui
