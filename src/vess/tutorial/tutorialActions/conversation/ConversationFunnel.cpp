/*
 * Turns a dialogue key into at most one tracked funnel line. The lines sit in one constant set of
 * tables, built on first use, and the popup actions call in with the table for their moment, so
 * one key can give one line when a conversation starts and another when it ends. A matching row
 * goes to TutorialManager, with or without the device word as the row asks. Nothing records what
 * was sent, so a repeated call with a listed key tracks again.
 */
#include "vess/tutorial/tutorialActions/conversation/ConversationFunnel.h"

#include <map>
#include <utility>
#include <vector>

#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::conversation {

namespace {

// Rows are filled by position, and the first three fields are all plain strings, so a swapped pair
// still compiles and only shows up as wrong tracking. The pointers own nothing: they must point at
// literals or other constants that live as long as the program.
struct Line {
    const char* dialogue;
    const char* message;
    // Text, not a number, and not unique: "4.75" stands on two rows of table A, and
    // "tutorial-lsd-1.5" is as valid as "16".
    const char* context;
    // The context gets the device word ("phone-4.25") when true.
    bool platform;
    // Either the manager's default action or the name of a separate small funnel such as
    // "tutorial-speedup". In the present rows the default always goes with platform true and a
    // named action with false, but no code ties the two together, so a new row must set both.
    const char* action;
};

constexpr const char* NUF = TutorialManager::DEFAULT_TRACKING_ACTION;

// A static inside the function is built on the first call, so it does not depend on the order in
// which other files' globals are set up. Every enumerator of Table needs an entry here, even an
// empty one, because the lookup in send throws for a missing table.
const std::map<ConversationFunnel::Table, std::vector<Line>>& tables() {
    using T = ConversationFunnel::Table;
    static const std::map<T, std::vector<Line>> all = {
        {T::A0, {{"tutorial_welcome1", "davave_dialog_loaded", "0.5-davaveload", true, NUF}}},
        {T::A,
         {
             {"tutorial_welcome1", "dialog_davave-welcome", "1", true, NUF},
             {"tutorial_welcome2", "dialog_davave-orvane-imagination", "2", true, NUF},
             {"tutorial_items2", "dialog_davave-examine", "3", true, NUF},
             {"tutorial_items3", "dialog_davave-closer-look", "4.25", true, NUF},
             {"tutorial_zoom", "click_zoom-quadrant", "4.5", true, NUF},
             {"tutorial_zoom2", "dialog_davave-found-something", "4.75", true, NUF},
             {"tutorial_swipe_iphone", "dialog_davave-quadrant", "5.25", true, NUF},
             {"found_objects", "dialog_davave-found-something", "4.75", true, NUF},
             {"tutorial_davave", "dialog_davave-intro", "14", true, NUF},
             {"tutorial_inklings", "dialog_davave-inkling_imagination", "15", true, NUF},
             {"tutorial_first_world_dialog", "dialog_davave-kingdom-intro", "16", true, NUF},
             {"tutorial_first_qel_dialog", "dialog_davave-qel-welcome", "18", true, NUF},
             {"tutorial_black_ink", "dialog_davave-ohno", "19", true, NUF},
             {"tutorial_clues", "dialog_davave-quenna-missing-basket", "21", true, NUF},
             {"tutorial_odd", "dialog_davave-craft-basket", "27", true, NUF},
         }},
        {T::B,
         {
             {"tutorial_collect_for_gold", "dialog_davave-speedup", "31", true, NUF},
             {"ostrel_craft_tutorial_2", "dialog_davave-friend-help", "tutorial-speedup-3", false,
              "tutorial-speedup"},
             {"ostrel_craft_tutorial_3", "dialog_davave-more-friends", "tutorial-speedup-7", false,
              "tutorial-speedup"},
             {"tutorial_recipe_book", "dialog_davave_recipe_book", "28.7", true, NUF},
         }},
        {T::C1,
         {
             {"tutorial_qel_basket", "hog_scene-complete", "25", true, NUF},
             {"tutorial_lsd_scene1", "dialog_davave-lsd-challenge", "tutorial-lsd-1", false, "tutorial-lsd"},
         }},
        {T::C2,
         {
             {"tutorial_qel_morning", "dialog_quenna-another-morning", "20", true, NUF},
             {"tutorial_found_ink", "dialog_davave-ink-drop", "24", true, NUF},
             {"tutorial_qel_basket", "dialog_quenna-looking-basket", "26", true, NUF},
             {"tutorial_craft_all_items_web", "dialog_blott-craft", "29", true, NUF},
             {"tutorial_here", "dialog_quenna-to-village", "33", true, NUF},
             {"tutorial_std_scene1", "dialog_davave-details", "tutorial-std-1", false, "tutorial-std"},
             // The colon belongs to the key.
             {"tutorial_std_scenes:", "dialog_davave-great", "tutorial-std-3", false, "tutorial-std"},
             {"tutorial_lsd_scene2", "dialog_davave-help", "tutorial-lsd-1.5", false, "tutorial-lsd"},
             {"tutorial_lsd_scene3", "dialog_davave-second-scene", "tutorial-lsd-2", false, "tutorial-lsd"},
         }},
        {T::D,
         {
             {"tutorial_mastery_star", "dialog_davave-paper-house", "tutorial-house-1", false, "tutorial-house"},
             {"play_button_tutorial", "dialog_blott-ink", "tutorial-play-1", false, "tutorial-play"},
             {"davave_house_tutorial", "dialog_davave-house-upgrade", "tutorial-davavehouse-1", false,
              "tutorial-davavehouse"},
             {"tutorial_davave1", "dialog_davave-welcome-island", "tutorial-island-1", false, "tutorial-island"},
             {"tutorial_davave2", "dialog_davave-ready-zeppelin", "tutorial-island-2", false, "tutorial-island"},
             {"upgrade_building_tutorial", "dialog_davave-upgrade", "tutorial-upgrade-1", false,
              "tutorial-upgrade"},
             {"complex_crafting_tutorial_1", "dialog_davave-complicated-recipe", "tutorial-int-1", false,
              "tutorial-int"},
             {"ostrel_craft_tutorial_1", "dialog_davave-speed-along", "tutorial-speedup-1", false,
              "tutorial-speedup"},
         }},
        {T::E,
         {{"social_meter_tutorial1", "dialog_davave-imagination-ink", "tutorial-inkmeter-1", false,
           "tutorial-inkmeter"}}},
    };
    return all;
}

} // namespace

// For example, "tutorial_qel_basket" with C1 tracks "hog_scene-complete" with context "25", while
// the same key with C2 tracks "dialog_quenna-looking-basket" with "26". With table D it matches no
// row, nothing is tracked and the result is false.
bool ConversationFunnel::send(Table table, const std::string& dialogue) {
    const auto& rows = tables().at(table);
    for (const auto& row : rows) {
        // Compares the characters of the whole key, not the pointers, so case and punctuation
        // count: "tutorial_std_scenes" without its colon finds nothing.
        if (dialogue != row.dialogue) {
            continue;
        }
        auto& manager = TutorialManager::instance();
        if (row.platform) {
            manager.trackStepWithPlatform(row.message, row.context, row.action);
        } else {
            manager.trackStep(row.message, row.context, row.action);
        }
        // The first match ends the search, so a second row with the same key in one table would
        // never be sent.
        return true;
    }
    // An unlisted key is an ordinary outcome, not an error: many conversations can run without a
    // funnel line of their own.
    return false;
}

} // namespace vess::tutorial::tutorialActions::conversation
