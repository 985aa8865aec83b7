/*
 * Turns a "wait" step into the action that does the waiting. The row installed in the step table
 * calls generateWaitAction, which looks the step's "action_type" up in a fixed list of names and
 * makers. A null result comes back to the row, which tells the known sub-type without an action
 * from an unknown one: the first leaves the step open, the second completes it as unhandled.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitActionFactory.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/core/DebugOutput.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/datatypes/TutorialActionTypeEnum.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForBuyingCraftingSlotAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForCraftingFinishAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForCraftingStart.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForCraftingTileAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForDooberToStartAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForFriendLadderAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForFriendTabAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForFriendTileAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForInkDropAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForInklingVillagePopup.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForMessageCenterPopupAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForPopupAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForQuestLaunchAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForSocialMeterPopupAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForStageClearedAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForStarMasteryRewardAction.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitForViewSwitchEventAction.h"
#include "vess/tutorial/utils/TutorialStepTable.h"

namespace vess::tutorial::tutorialActions::waitActions {

namespace {

using Maker = std::function<std::shared_ptr<TutorialBaseAction>(const datatypes::StepsVO&)>;

// Gives the different action classes one signature, so that their creation fits the Maker type of
// the table.
template <class Action> std::shared_ptr<TutorialBaseAction> make(const datatypes::StepsVO& step) {
    return TutorialBaseAction::create<Action>(step);
}

// A new wait needs a name in the header and a row here. "context_menu" has no row on purpose; the
// step row below handles it after the failed lookup. The makers are std::function objects built at
// program start, so the table must not be used from another file's static initialisers.
const std::pair<std::string_view, Maker> WAITS[] = {
    {WaitActionFactory::DOOBER_ACTION, make<WaitForDooberToStartAction>},
    {WaitActionFactory::INK_ACTION, make<WaitForInkDropAction>},
    {WaitActionFactory::MASTERY_ACTION, make<WaitForStarMasteryRewardAction>},
    {WaitActionFactory::CRAFT_ACTION, make<WaitForCraftingFinishAction>},
    {WaitActionFactory::CRAFTING_SLOT_ACTION, make<WaitForBuyingCraftingSlotAction>},
    {WaitActionFactory::QUEST_ACTION, make<WaitForQuestLaunchAction>},
    {WaitActionFactory::VIEW_SWITCH_EVENT, make<WaitForViewSwitchEventAction>},
    {WaitActionFactory::STAGE_CLEARED, make<WaitForStageClearedAction>},
    {WaitActionFactory::POPUP_ACTION, make<WaitForPopupAction>},
    {WaitActionFactory::MESSAGE_CENTER_POPUP, make<WaitForMessageCenterPopupAction>},
    {WaitActionFactory::CRAFTING_TILES_READY, make<WaitForCraftingTileAction>},
    {WaitActionFactory::FRIENDS_LADDER, make<WaitForFriendLadderAction>},
    {WaitActionFactory::INKLING_VILLAGE_POPUP, make<WaitForInklingVillagePopup>},
    {WaitActionFactory::FRIENDS_TAB_CONTENT, make<WaitForFriendTabAction>},
    {WaitActionFactory::SOCIAL_METER, make<WaitForSocialMeterPopupAction>},
    {WaitActionFactory::CRAFTING_START, make<WaitForCraftingStart>},
    {WaitActionFactory::FRIEND_TILE, make<WaitForFriendTileAction>},
};

} // namespace

std::shared_ptr<TutorialBaseAction> WaitActionFactory::generateWaitAction(const datatypes::StepsVO& stepVO) {
    const std::string subType = stepVO.data("action_type");
    for (const auto& [name, maker] : WAITS) {
        // The whole name has to match, so "craft" does not catch "crafting_slot" or
        // "crafting_start". A step with "quest" passes five rows and gets its
        // WaitForQuestLaunchAction from the sixth.
        if (name == subType) {
            return maker(stepVO);
        }
    }
    // Null does not mean an error by itself: it stands for "context_menu" as well as for an
    // unknown name, and the caller has to tell them apart.
    return nullptr;
}

void WaitActionFactory::installStepRows(utils::TutorialStepTable& table) {
    table.add(std::string(datatypes::TutorialActionTypeEnum::WAIT_ACTION), [](const datatypes::StepsVO& step,
                                                                              std::int32_t /*index*/) {
        // The pointer is just tested and then dropped, so this row does not keep the wait alive;
        // an action has to be held by its own registrations until it ends.
        if (generateWaitAction(step)) {
            return;
        }
        const std::string subType = step.data("action_type");
        // Returns without completing the step. Falling through to the call below would pass the
        // step before the player has done anything.
        if (subType == CONTEXT_MENU) {
            platform::trace("WaitActionFactory: a \"context_menu\" wait makes nothing; its step waits "
                            "for whatever completes it");
            return;
        }
        // For an unknown sub-type such as "foo" the reason given is: no wait "foo".
        utils::TutorialStepTable::completeUnhandled(step, "no wait \"" + subType + "\"");
    });
}

void WaitActionFactory::uninstallStepRows(utils::TutorialStepTable& table) {
    // Uses the same key as the install, so the two have to be changed together.
    table.remove(std::string(datatypes::TutorialActionTypeEnum::WAIT_ACTION));
}

} // namespace vess::tutorial::tutorialActions::waitActions
