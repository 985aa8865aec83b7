/*
 * Connects the conversation actions to the rest of the tutorial. One pair of methods adds and
 * removes the step table's factories, which turn a step type into a running action. The other pair
 * sets and clears hooks elsewhere: the hint popup maker, the inkling preloader, and the command's
 * line advancer and button probe. The probe searches the popups on stage for a button that the
 * player should tap and gives its centre in global coordinates.
 */
#include "vess/tutorial/tutorialActions/conversation/ConversationActionRows.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/DisplayObjectContainer.h"
#include "r51core/popups/PopupManager.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"
#include "vess/HOG/ui/sceneComplete/TutorialSceneCompletePopupView.h"
#include "vess/crafts/ui/tiles/CraftUnlockTile.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/datatypes/TutorialActionTypeEnum.h"
#include "vess/tutorial/tutorialActions/animationActions/PreloadAssetsAction.h"
#include "vess/tutorial/tutorialActions/conversation/AnimatedConversationPopupAction.h"
#include "vess/tutorial/tutorialActions/conversation/TutorialConversationPopupAction.h"
#include "vess/tutorial/tutorialActions/conversation/TutorialQuestDescriptionPopupAction.h"
#include "vess/tutorial/ui/TutorialArrow.h"
#include "vess/tutorial/ui/TutorialBuildingUnlockPopup.h"
#include "vess/tutorial/ui/TutorialQuestDescriptionPopup.h"
#include "vess/tutorial/ui/conversation/animated/InklingsConversationPopupTutorial.h"
#include "vess/tutorial/ui/conversation/animated/TutorialAnimatedConversationPopup.h"
#include "vess/tutorial/utils/TutorialCommand.h"
#include "vess/tutorial/utils/TutorialStepTable.h"

namespace vess::tutorial::tutorialActions::conversation {

namespace {

using T = datatypes::TutorialActionTypeEnum;

// Creating the action already starts its step, so the result can be dropped: the reset
// registration holds the action from then on. The index is not passed on, so stepNum stays -1 and
// the end completes whatever step is current in the same run.
template <class Action> void makes(const datatypes::StepsVO& step, std::int32_t /*index*/) {
    (void)TutorialBaseAction::create<Action>(step);
}

// Has to list the same types as installStepRows: a type added there but not here would keep its
// row after uninstallStepRows.
constexpr std::string_view TYPES[] = {T::SHOW_ANIMATED_CONVERSATION,
                                      T::INKLINGS_ANIMATED_CONVERSATION,
                                      T::SHOW_INDEPENDENT_ANIMATED_CONVERSATION,
                                      T::SHOW_CONVERSATION_POPUP,
                                      T::INKLINGS_CONVERSATION_POPUP,
                                      T::CRAFTING_RECIPE_POPUP,
                                      T::LSD_SCENE,
                                      T::SHOW_INDEPENDENT_CONVERSATION_POPUP,
                                      T::CRAFT_CONVERSATION_POPUP,
                                      T::SOCIAL_METER_CONVERSATION,
                                      T::QUEST_DESCRIPTION_POPUP_ACTION};

} // namespace

void ConversationActionRows::installStepRows(utils::TutorialStepTable& table) {
    // The table's keys are strings, so each view is copied into one here.
    auto row = [&table](std::string_view type, utils::TutorialStepTable::Factory factory) {
        table.add(std::string(type), std::move(factory));
    };
    row(T::SHOW_ANIMATED_CONVERSATION, makes<AnimatedConversationPopupAction>);
    row(T::INKLINGS_ANIMATED_CONVERSATION, makes<InklingAnimatedConversationPopupAction>);
    row(T::SHOW_INDEPENDENT_ANIMATED_CONVERSATION, makes<IndependentAnimatedConversationPopupAction>);
    // This type and the next three share one action class; the step they pass in is all that tells
    // them apart.
    row(T::SHOW_CONVERSATION_POPUP, makes<TutorialConversationPopupAction>);
    row(T::INKLINGS_CONVERSATION_POPUP, makes<TutorialConversationPopupAction>);
    row(T::CRAFTING_RECIPE_POPUP, makes<TutorialConversationPopupAction>);
    row(T::LSD_SCENE, makes<TutorialConversationPopupAction>);
    row(T::SHOW_INDEPENDENT_CONVERSATION_POPUP, makes<TutorialIndependentConversationPopupAction>);
    row(T::CRAFT_CONVERSATION_POPUP, makes<CraftConversationPopup>);
    row(T::SOCIAL_METER_CONVERSATION, makes<SocialMeterConversationAction>);
    row(T::QUEST_DESCRIPTION_POPUP_ACTION, makes<TutorialQuestDescriptionPopupAction>);
}

void ConversationActionRows::uninstallStepRows(utils::TutorialStepTable& table) {
    for (const std::string_view type : TYPES) {
        table.remove(std::string(type));
    }
}

namespace {

// Searches depth first, in child order, and returns the first match. A "close_btn" nested in child
// 0 is therefore found before one that is child 1 itself. The root's own name is not compared.
std::shared_ptr<platform::DisplayObject> findNamed(const platform::DisplayObject& root,
                                                   const std::string& name) {
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&root);
    // A display object that is no container is a leaf, which ends the recursion.
    if (container == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < container->numChildren(); ++i) {
        const auto child = container->getChildAt(i);
        // A hidden child is skipped with everything below it, so a button the player cannot see is
        // not returned.
        if (!child || !child->visible()) {
            continue;
        }
        if (child->name() == name) {
            return child;
        }
        if (auto found = findNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

std::optional<utils::TutorialCommand::Point>
centreOf(const std::shared_ptr<platform::DisplayObject>& button) {
    // A button off the stage has no place on the screen to report; null is accepted so that
    // callers can pass a failed search straight in.
    if (!button || !button->isOnStage()) {
        return std::nullopt;
    }
    // The bounds are in the button's own space, where the origin need not be a corner: x = -40
    // with width 80 gives a centre at x = 0. localToGlobal then applies the position and scale of
    // the button and its parents.
    const auto local = button->getBounds(button.get());
    const auto centre = button->localToGlobal({local.x + local.width / 2, local.y + local.height / 2});
    return utils::TutorialCommand::Point{centre.x, centre.y};
}

// The middle of the tutorial quest description's close button, where the player taps to go on.
std::optional<utils::TutorialCommand::Point> questDescriptionClose() {
    const auto popup =
        r51core::popups::PopupManager::instance().getStagedPopupOfType<ui::TutorialQuestDescriptionPopup>();
    // Each missing link, from popup to display to named child, becomes a null that centreOf turns
    // into no point.
    const auto display = popup ? popup->display() : nullptr;
    return centreOf(display ? findNamed(*display, "close_btn") : nullptr);
}

// The middle of the tutorial scene result's Done once its arrow points there: the player leaves
// the scene by it.
std::optional<utils::TutorialCommand::Point> sceneResultDone() {
    const auto popup = r51core::popups::PopupManager::instance()
                           .getStagedPopupOfType<HOG::ui::sceneComplete::SceneCompletePopup>();
    // The cast is null both when no result popup is on stage and when its display is another kind
    // of view, so the test below covers the two together.
    const auto view = std::dynamic_pointer_cast<HOG::ui::sceneComplete::TutorialSceneCompletePopupView>(
        popup ? popup->display() : nullptr);
    // Before the arrow is on stage there is no point, even if the button itself already shows.
    if (!view || !view->arrow() || !view->arrow()->isOnStage()) {
        return std::nullopt;
    }
    return centreOf(view->doneBtn());
}

// The middle of the tutorial unlock popup's UNLOCK once the player holds the unlock item: the
// village step ends when the popup leaves, and the unlock is what the lesson was for.
std::optional<utils::TutorialCommand::Point> unlockPopupUnlock() {
    const auto popup = std::dynamic_pointer_cast<ui::TutorialBuildingUnlockPopup>(
        r51core::popups::PopupManager::instance().getStagedPopupOfType<ui::TutorialBuildingUnlockPopup>());
    const auto view = popup ? popup->view() : nullptr;
    // A missing popup or view, or a tile of another class, ends up as a null tile.
    const auto tile =
        std::dynamic_pointer_cast<crafts::ui::tiles::CraftUnlockTile>(view ? view->craftTile() : nullptr);
    // While requirements are unmet the same button does not yet unlock, so no point is given for
    // it.
    if (!tile || !tile->unlockRequirementsMet()) {
        return std::nullopt;
    }
    // The collect button reads UNLOCK now; its art is what the player sees and taps.
    return centreOf(tile->craftBtnSprite());
}

// Where the tutorial sends the player through a popup's own button rather than a cut.
std::optional<utils::TutorialCommand::Point> pointedButton() {
    // The order is the priority: the first probe that finds a point wins and the later ones are
    // not run. A probe whose popup is not on stage gives none.
    for (const auto probe : {&questDescriptionClose, &sceneResultDone, &unlockPopupUnlock}) {
        if (auto at = probe()) {
            return at;
        }
    }
    return std::nullopt;
}

} // namespace

void ConversationActionRows::installParts() {
    // The maker starts the popup by creating its action; nothing needs to be kept here, as with
    // the step factories.
    TutorialManager::instance().setHintPopupMaker([](const datatypes::StepsVO& step) {
        (void)TutorialBaseAction::create<HintTutorialPopupAction>(step);
    });
    // PreloadAssetsAction does not know the conversation classes; it reaches the entrance through
    // this function alone.
    animationActions::PreloadAssetsAction::setInklingPreloader(
        &ui::conversation::animated::InklingsConversationPopupTutorial::startloadingInklingAnimation);
    utils::TutorialCommand::setLineAdvancer([]() -> std::string {
        using Conversation = ui::conversation::animated::TutorialAnimatedConversationPopup;
        // The open conversation is looked up on each call, since the one from an earlier call may
        // have closed.
        const auto open = Conversation::open();
        // A conversation that refuses to advance gives the same answer as none at all.
        if (!open || !open->advanceLine()) {
            return "no conversation open";
        }
        // Tested after the advance, because that step may have passed the last line; otherwise the
        // count is what remains, such as "3 lines left".
        if (open->isEnded()) {
            return "the conversation ended";
        }
        return std::to_string(open->linesLeft()) + " lines left";
    });
    utils::TutorialCommand::setButtonProbe(&pointedButton);
}

// Clears what installParts set, in reverse order. The step rows are separate and stay until
// uninstallStepRows runs.
void ConversationActionRows::uninstallParts() {
    utils::TutorialCommand::setButtonProbe(nullptr);
    utils::TutorialCommand::setLineAdvancer(nullptr);
    // Null makes the stored function empty, so a later "inklingintro" step logs a line and ends.
    animationActions::PreloadAssetsAction::setInklingPreloader(nullptr);
    TutorialManager::instance().setHintPopupMaker(nullptr);
}

} // namespace vess::tutorial::tutorialActions::conversation
