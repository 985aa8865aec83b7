#pragma once

#include <memory>
#include <string_view>

#include "vess/tutorial/datatypes/StepsVO.h"

namespace vess::tutorial::utils {
class TutorialStepTable;
}

namespace vess::tutorial::tutorialActions {
class TutorialBaseAction;
}

namespace vess::tutorial::tutorialActions::waitActions {

// Makes the wait of a "wait" step by its "action_type".
class WaitActionFactory {
public:
    static constexpr std::string_view DOOBER_ACTION = "form_paper";
    static constexpr std::string_view INK_ACTION = "ink";
    static constexpr std::string_view MASTERY_ACTION = "mastery";
    static constexpr std::string_view CRAFT_ACTION = "craft";
    static constexpr std::string_view CRAFTING_SLOT_ACTION = "crafting_slot";
    static constexpr std::string_view QUEST_ACTION = "quest";
    static constexpr std::string_view VIEW_SWITCH_EVENT = "view_switch_event";
    static constexpr std::string_view STAGE_CLEARED = "stage_cleared";
    static constexpr std::string_view POPUP_ACTION = "popup_action";
    static constexpr std::string_view MESSAGE_CENTER_POPUP = "message_center_popup";
    static constexpr std::string_view CRAFTING_TILES_READY = "crafting_tiles";
    static constexpr std::string_view FRIENDS_LADDER = "friends_ladder";
    static constexpr std::string_view INKLING_VILLAGE_POPUP = "inkling_village_popup";
    static constexpr std::string_view FRIENDS_TAB_CONTENT = "friends_tab_content";
    static constexpr std::string_view SOCIAL_METER = "social_meter";
    static constexpr std::string_view CRAFTING_START = "crafting_start";
    static constexpr std::string_view FRIEND_TILE = "friend_tile";
    // Known, and makes nothing: such a step stays until something else completes it.
    static constexpr std::string_view CONTEXT_MENU = "context_menu";

    // The started wait, or null for a sub-type that has none.
    static std::shared_ptr<TutorialBaseAction> generateWaitAction(const datatypes::StepsVO& stepVO);

    // The step runner's "wait" row: a sub-type the game does not know is logged and passed.
    static void installStepRows(utils::TutorialStepTable& table);
    static void uninstallStepRows(utils::TutorialStepTable& table);
};

} // namespace vess::tutorial::tutorialActions::waitActions
