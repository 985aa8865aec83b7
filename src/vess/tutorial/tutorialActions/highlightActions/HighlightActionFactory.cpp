/*
 * Turns tutorial steps into highlight actions. One static table maps a step's "action_type" text
 * to a maker, and generateHighlightAction looks the text up, runs the maker and numbers the
 * result. installStepRows connects this to the tutorial's step table: the general highlight step
 * goes through the lookup, while the island and the two hidden-object steps create their action
 * directly. Sub-types that yield no action are reported as unhandled, so the tutorial moves past
 * them. uninstallStepRows takes the same four step types out again.
 */
#include "vess/tutorial/tutorialActions/highlightActions/HighlightActionFactory.h"

#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "vess/tutorial/datatypes/TutorialActionTypeEnum.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftButtonHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftCloseButtonHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftingPlayButtonArrowHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftingPlayButtonHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/DavaveSocialHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/DefaultFriendHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/DefaultFriendPicHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/FillMeterHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendIslandBackButtonHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendPanelHideHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendSpeedCraftHiglightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendSpeedCraftWebHiglightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendsDavaveSocialHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendsDavaveVillageHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/HelpButtonHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/HighlightFirstSceneObjectAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/HighlightIslandAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/HighlightObjectInQuadrantAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/InviteFriendTabHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/MaterialCraftButtonHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/PaperBuildingHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/PlaySceneTileHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/PlaySceneWithUpgradeBtnHiglightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/QelCottageHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/QelIslandHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/QuennaBasketCraftBtnHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/QuennaBasketCraftTileHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/QuennaBasketSpeedUpBtnHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/QuennaBookCraftBtnHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/QuennaBookCraftTileHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/QuennaCharacterHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/RequestButtonHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/SceneSelectorTileHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/SecondCraftTileHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/SelectTileAndObjectHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/SlotPopupCloseButtonHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/SocialButtonHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/SocialMeterHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/SpecialObjectSelectHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/UnlockVillageHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/UpgradeBtnHighlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/WorldButtonHighlightAction.h"
#include "vess/tutorial/utils/TutorialStepTable.h"

namespace vess::tutorial::tutorialActions::highlightActions {

namespace {

using Maker = HighlightActionFactory::Maker;

// Wraps the creation of one action class in a function that captures nothing, so a row can be used
// for any number of steps and each call builds a new action. Creation goes through
// TutorialBaseAction::create, which classes such as HelpButtonHighlightAction name as a friend
// because their constructors are not public. The return type makes the compiler refuse a class
// that does not derive from HighlightBaseAction.
template <class Action> Maker make() {
    return [](const datatypes::StepsVO& step) -> std::shared_ptr<base::HighlightBaseAction> {
        return TutorialBaseAction::create<Action>(step);
    };
}

// Each row holds the sub-type text from the step data, the class name as text and the maker. The
// sub-type must match the data letter for letter, and whole strings are compared, so
// "morning_scene_select" does not catch "morning_scene_select_new". Keep the sub-types unique: the
// lookup stops at the first match, and a second row with the same text would never be reached.
// With unique keys the order of the rows has no effect.
std::vector<HighlightActionFactory::Row> initialRows() {
    return {
        {"social_button", "SocialButtonHighlightAction", make<SocialButtonHighlightAction>()},
        {"friend_tile", "DefaultFriendHighlightAction", make<DefaultFriendHighlightAction>()},
        {"back_button", "FriendIslandBackButtonHighlightAction",
         make<FriendIslandBackButtonHighlightAction>()},
        {"crafting_play_button", "CraftingPlayButtonHighlightAction",
         make<CraftingPlayButtonHighlightAction>()},
        {"crafting_play_button_arrow", "CraftingPlayButtonArrowHighlightAction",
         make<CraftingPlayButtonArrowHighlightAction>()},
        {"scene_selector_highlight", "SceneSelectorTileHighlightAction",
         make<SceneSelectorTileHighlightAction>()},
        {"davave_social_select", "DavaveSocialHighlightAction", make<DavaveSocialHighlightAction>()},
        {"friends_davave_social_select", "FriendsDavaveSocialHighlightAction",
         make<FriendsDavaveSocialHighlightAction>()},
        {"friends_davave_village_select", "FriendsDavaveVillageHighlightAction",
         make<FriendsDavaveVillageHighlightAction>()},
        {"cottage_select", "QelCottageHighlightAction", make<QelCottageHighlightAction>()},
        {"qel_select", "QelIslandHighlightAction", make<QelIslandHighlightAction>()},
        {"unlock_village", "UnlockVillageHighlightAction", make<UnlockVillageHighlightAction>()},
        {"morning_scene_select", "PlaySceneTileHighlightAction", make<PlaySceneTileHighlightAction>()},
        {"craft_button", "CraftButtonHighlightAction", make<CraftButtonHighlightAction>()},
        {"quenna_basket", "QuennaBasketCraftTileHighlightAction",
         make<QuennaBasketCraftTileHighlightAction>()},
        {"quenna_basket_craft_btn", "QuennaBasketCraftBtnHighlightAction",
         make<QuennaBasketCraftBtnHighlightAction>()},
        {"quenna_basket_speedup_btn", "QuennaBasketSpeedUpBtnHighlightAction",
         make<QuennaBasketSpeedUpBtnHighlightAction>()},
        {"quenna_book", "QuennaBookCraftTileHighlightAction", make<QuennaBookCraftTileHighlightAction>()},
        {"quenna_character_highlight", "QuennaCharacterHighlightAction",
         make<QuennaCharacterHighlightAction>()},
        {"quenna_book_craft_btn", "QuennaBookCraftBtnHighlightAction",
         make<QuennaBookCraftBtnHighlightAction>()},
        {"morning_scene_select_new", "PlaySceneWithUpgradeBtnHiglightAction",
         make<PlaySceneWithUpgradeBtnHiglightAction>()},
        {"upgrade_btn_highlight_action", "UpgradeBtnHighlightAction", make<UpgradeBtnHighlightAction>()},
        {"special_object_select", "SpecialObjectSelectHighlightAction",
         make<SpecialObjectSelectHighlightAction>()},
        {"select_tile_and_object", "SelectTileAndObjectHighlightAction",
         make<SelectTileAndObjectHighlightAction>()},
        {"default_friend_highlight_action", "DefaultFriendPicHighlightAction",
         make<DefaultFriendPicHighlightAction>()},
        {"request_button_highlight_action", "RequestButtonHighlightAction",
         make<RequestButtonHighlightAction>()},
        {"craft_close_button_highlight_action", "CraftCloseButtonHighlightAction",
         make<CraftCloseButtonHighlightAction>()},
        {"friend_speed_craft_highlight_action", "FriendSpeedCraftHiglightAction",
         make<FriendSpeedCraftHiglightAction>()},
        {"friend_speed_craft_web_highlight_action", "FriendSpeedCraftWebHiglightAction",
         make<FriendSpeedCraftWebHiglightAction>()},
        {"second_tile_highlight_action", "SecondCraftTileHighlightAction",
         make<SecondCraftTileHighlightAction>()},
        {"paper_building_highlight_action", "PaperBuildingHighlightAction",
         make<PaperBuildingHighlightAction>()},
        {"material_craft_button_highlight_action", "MaterialCraftButtonHighlightAction",
         make<MaterialCraftButtonHighlightAction>()},
        {"invite_friend_tab_highlight_action", "InviteFriendTabHighlightAction",
         make<InviteFriendTabHighlightAction>()},
        {"world_button", "WorldButtonHighlightAction", make<WorldButtonHighlightAction>()},
        {"fill_meter_highlight_action", "FillMeterHighlightAction", make<FillMeterHighlightAction>()},
        {"social_meter", "SocialMeterHighlightAction", make<SocialMeterHighlightAction>()},
        {"help_button_highlight_action", "HelpButtonHighlightAction", make<HelpButtonHighlightAction>()},
        {"friends_panel_hide_highlight_action", "FriendPanelHideHighlightAction",
         make<FriendPanelHideHighlightAction>()},
        {"slot_popup_close_button_highlight_action", "SlotPopupCloseButtonHighlightAction",
         make<SlotPopupCloseButtonHighlightAction>()},
    };
}

// The rows are built on the first call and then live until the program ends. Every access in this
// file goes through here, so a maker replaced by setMaker is seen by all later lookups. Nothing
// adds or removes rows afterwards, which keeps references to the vector and its rows valid.
std::vector<HighlightActionFactory::Row>& table() {
    static std::vector<HighlightActionFactory::Row> rows = initialRows();
    return rows;
}

} // namespace

// Gives out the live table, not a copy: a maker changed later through setMaker shows up in a
// reference taken earlier.
const std::vector<HighlightActionFactory::Row>& HighlightActionFactory::rows() {
    return table();
}

// Swaps the maker of an existing row and leaves its other fields alone. A sub-type that is not in
// the table is ignored without notice, so this cannot add a new one. An empty maker is allowed and
// makes the sub-type count as unhandled. Any other maker must return an action, because
// generateHighlightAction writes to the result without a null test.
void HighlightActionFactory::setMaker(const std::string& subType, Maker maker) {
    for (auto& row : table()) {
        if (row.subType == subType) {
            row.maker = std::move(maker);
            return;
        }
    }
}

// Returns null in two cases: no row has the sub-type, or its row has an empty maker. For
// "quenna_book" with step number 4, the loop passes the rows before it, its maker builds the
// action, stepNum becomes 4 and the action is returned. For an unknown text the loop runs out and
// the caller gets null. An error thrown by the maker is not caught here.
std::shared_ptr<base::HighlightBaseAction>
HighlightActionFactory::generateHighlightAction(const datatypes::StepsVO& stepVO, std::int32_t currStepNum) {
    const std::string subType = stepVO.data("action_type");
    for (const auto& row : table()) {
        if (row.subType != subType) {
            continue;
        }
        // Tested first because calling an empty std::function throws std::bad_function_call, which
        // the handler in installStepRows does not name.
        if (!row.maker) {
            return nullptr;
        }
        auto action = row.maker(stepVO);
        // Numbered only now: an action that ended inside its own start reported -1.
        action->stepNum = currStepNum;
        return action;
    }
    return nullptr;
}

void HighlightActionFactory::installStepRows(utils::TutorialStepTable& table) {
    using T = datatypes::TutorialActionTypeEnum;
    // The added functions capture nothing and reach the makers through the static table, so they
    // stay valid however long the step table keeps them. Only this one catches platform::Error; an
    // error from the three direct rows below travels on to whoever runs the row.
    table.add(std::string(T::HIGHLIGHT_ACTION), [](const datatypes::StepsVO& step, std::int32_t index) {
        try {
            // The action is only tested here and its pointer dropped, so this row does not keep it
            // alive. A null result for a sub-type "abc" completes the step with the message: no
            // highlight for the sub-type "abc".
            if (!generateHighlightAction(step, index)) {
                utils::TutorialStepTable::completeUnhandled(step, "no highlight for the sub-type \"" +
                                                                      step.data("action_type") + "\"");
            }
        } catch (const platform::Error& e) {
            // Thrown before the overlay touched any input: the step passes as one nothing starts.
            utils::TutorialStepTable::completeUnhandled(step, e.message());
        }
    });
    // The sub-type table plays no part for this step type: the class is fixed, setMaker cannot
    // replace it, and the step index is not passed on.
    table.add(std::string(T::HIGHTLIGHT_ISLAND), [](const datatypes::StepsVO& step, std::int32_t) {
        TutorialBaseAction::create<HighlightIslandAction>(step);
    });
    // The two hidden-object steps of their own carry no step number: their end completes the
    // current step.
    table.add(std::string(T::HIGHLIGHT_FIRST_OBJECT), [](const datatypes::StepsVO& step, std::int32_t) {
        (void)TutorialBaseAction::create<HighlightFirstSceneObjectAction>(step);
    });
    table.add(std::string(T::HIGHLIGHT_OBJECT_IN_QUADRANT), [](const datatypes::StepsVO& step, std::int32_t) {
        (void)TutorialBaseAction::create<HighlightObjectInQuadrantAction>(step);
    });
}

// Must name the same step types as installStepRows; one added there and forgotten here would stay
// in the step table. The makers are not touched, so a replacement made through setMaker is still
// in force after the rows are installed again.
void HighlightActionFactory::uninstallStepRows(utils::TutorialStepTable& table) {
    using T = datatypes::TutorialActionTypeEnum;
    table.remove(std::string(T::HIGHLIGHT_ACTION));
    table.remove(std::string(T::HIGHTLIGHT_ISLAND));
    table.remove(std::string(T::HIGHLIGHT_FIRST_OBJECT));
    table.remove(std::string(T::HIGHLIGHT_OBJECT_IN_QUADRANT));
}

} // namespace vess::tutorial::tutorialActions::highlightActions
