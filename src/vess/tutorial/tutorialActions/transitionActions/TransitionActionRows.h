#pragma once

namespace vess::tutorial::utils {
class TutorialStepTable;
}

namespace vess::tutorial::tutorialActions::transitionActions {

// The step runner's rows of the view moves: "transition" by its "Entity_type" (another value is
// logged and passed), "show_social_menu_popup" and "first_tab_select".
class TransitionActionRows {
public:
    static void installStepRows(utils::TutorialStepTable& table);
    static void uninstallStepRows(utils::TutorialStepTable& table);
};

} // namespace vess::tutorial::tutorialActions::transitionActions
