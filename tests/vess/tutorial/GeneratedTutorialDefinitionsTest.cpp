// The generated world's tutorial definitions, handed to the manager as the catalogue serves them:
// they parse whole (readiness is announced), every key with a bit is there to start and end at once
// and be saved in its own field, and the engine's and the chain's tutorials run as the scripts
// expect.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FirstStartContent.h"
#include "TutorialContent.h"
#include "backend/VO/CraftingSlotVO.h"
#include "platform/codec/Xml.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/WorkshopRequests.h"
#include "vess/tutorial/TutorialManagerFixture.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"
#include "vess/tutorial/tutorialActions/highlightActions/HighlightActionFactory.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"

namespace {

using tutorialtest::TutorialManagerFixture;
using vess::tutorial::datatypes::TutorialEnum;

class GeneratedTutorialDefinitionsTest : public TutorialManagerFixture {
protected:
    void SetUp() override {
        TutorialManagerFixture::SetUp();
        workshop.install();
        // The workshop's tutorial pages go to a paused popup queue, never staged.
        r51core::popups::PopupManager::instance().initialize(popupLayer,
                                                             std::make_shared<r51core::popups::Transition>());
        r51core::popups::PopupManager::instance().disable();
    }
    void TearDown() override {
        workshop.uninstall();
        r51core::popups::PopupManager::instance().killAll();
        r51core::popups::PopupManager::instance().reset();
        vess::ui::popups::PopupManagerBV::dispose();
        TutorialManagerFixture::TearDown();
    }
    // A start-up on the generated file as it stands, for a player who has played nothing.
    void startUpOnTheGeneratedFile() {
        serveDefinitions(contentgen::tutorialDefinitionsXml());
        manager().setTutorialStatus("", "");
        manager().initialize();
        pump(200);
    }
    static void keepASlotGoing() {
        auto slot = std::make_shared<backend::VO::CraftingSlotVO>();
        slot->slot_id = 1;
        slot->crafting_recipe_type_key = "craft_long";
        slot->crafting_state = backend::VO::CraftingSlotVO::STATE_CRAFTING;
        vess::crafts::managers::CraftSlotManager::instance().setCraftSlotVOByKey(slot);
    }

    crafttest::WorkshopRequests workshop;
    std::shared_ptr<r51core::ui::Layer> popupLayer =
        std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
};

TEST_F(GeneratedTutorialDefinitionsTest, EveryKeyWithABitStartsEndsAndIsSavedInItsField) {
    startUpOnTheGeneratedFile();
    ASSERT_EQ(manager().definitionsError(), "");
    ASSERT_EQ(heard, (std::vector<std::string>{"tutorial_manager_ready:"}));
    // The new-user flow and the feature tutorials with steps wait for what they point at: the
    // scripts run them.
    const char* keys[] = {"revisit_lantern_tutorial",
                          "qel_kingdom_quest_2",
                          "qel_kingdom_quest_3",
                          "black_ink_tutorial_key",
                          "revisit_first_quest_object",
                          "lsd_scene_tutorial",
                          "character_tutorial",
                          "std_scene_tutorial",
                          "davave_island_achievements",
                          "davave_island_movie_theater",
                          "davave_island_crafting",
                          "davave_house",
                          "paper_house_tutorial",
                          "davave_island_tutorial",
                          "davave_island_newspaper",
                          "lsd_scene_end_tutorial",
                          "rate_this_app",
                          "fb_connect"};
    std::uint32_t bits = 0;
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        saves.clear();
        ASSERT_TRUE(manager().tryLaunchingTutorial(key));
        EXPECT_FALSE(manager().isTutorialPlaying()) << "no steps yet: it ends within the launch";
        ASSERT_EQ(saves.size(), 1U);
        const bool newUserFlow = std::string(key).rfind("nuf_part_", 0) == 0;
        EXPECT_EQ(saves[0].type(), newUserFlow ? 1 : 0);
        EXPECT_EQ(saves[0].mask(), TutorialEnum::getTutorialMask(key));
        EXPECT_NE(saves[0].mask(), 0);
        bits |= static_cast<std::uint32_t>(saves[0].mask());
    }
    // The 18 keys above, the two parts of the new-user flow, the feature tutorials with steps
    // (each saved at its end, as the scripts play them) and "activate_hint_arrow" hold the 29 bits.
    for (const char* key :
         {"nuf_part_1", "nuf_part_2", "upgrade_btn_highlight", "social_meter_tutorial1", "social_meter",
          "upgrade_building_tutorial", "crafting_slot_tutorial", "complex_crafting_tutorial",
          "play_button_tutorial", "ostrel_cart_craft", "activate_hint_arrow"}) {
        bits |= static_cast<std::uint32_t>(TutorialEnum::getTutorialMask(key));
    }
    EXPECT_EQ(bits, 0xFFFFFFFFu & ~((1u << 9) | (1u << 13) | (1u << 14)));
}

TEST_F(GeneratedTutorialDefinitionsTest, TheFirstKingdomsHighlightHasNoBitAndTheChainEndsOnAMissingKey) {
    startUpOnTheGeneratedFile();
    ASSERT_TRUE(manager().tryLaunchingTutorial("highlight_qel_key"));
    ASSERT_EQ(saves.size(), 1U);
    EXPECT_EQ(saves[0].mask(), 0);
    EXPECT_TRUE(manager().isTutorialPlayed("highlight_qel_key"));

    heard.clear();
    ASSERT_TRUE(manager().tryLaunchingTutorial("test_chain"));
    EXPECT_FALSE(manager().isTutorialPlaying());
    EXPECT_EQ(manager().getCurrentTutorialVO(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"tutorial_start:test_chain"}));
    EXPECT_TRUE(traced("tutorial doesn't exist---test_chain_gone"));
    EXPECT_EQ(saves.size(), 2U);
}

TEST_F(GeneratedTutorialDefinitionsTest, TheEngineTutorialJumpsOnlyWhileACraftIsGoing) {
    struct Case {
        bool craftGoing;
        int run, skipped;
        std::size_t pagesOpened;
    };
    // A big screen: the small and the web steps are passed over either way.
    const Case cases[] = {{false, 5, 2, 0}, {true, 3, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.craftGoing ? "a craft going" : "every slot idle");
        vess::crafts::managers::CraftSlotManager::instance().reset();
        if (c.craftGoing) {
            keepASlotGoing();
        }
        workshop.opened.clear();
        saves.clear();
        startUpOnTheGeneratedFile();
        ASSERT_TRUE(manager().tryLaunchingTutorial("test_engine"));
        EXPECT_FALSE(manager().isTutorialPlaying());
        ASSERT_EQ(saves.size(), 2U) << "the mark step's save and the end's";
        confirm(0);
        confirm(1);
        const auto& run = manager().lastRun();
        EXPECT_EQ(run.stepsRun, c.run);
        EXPECT_EQ(run.stepsSkipped, c.skipped);
        EXPECT_EQ(run.savesConfirmed, 2);
        EXPECT_EQ(workshop.opened.size(), c.pagesOpened);
        if (c.pagesOpened != 0) {
            EXPECT_EQ(workshop.opened[0].viewType, "details_page_view_tutorial");
        }
        manager().reset();
    }
}

} // namespace

namespace {

// The funnel numbers of the new-user flow's conversations (their end lines; welcome1 also starts
// the island's 0.5).
const std::map<std::string, double> FUNNEL = {
    {"tutorial_welcome1", 1},
    {"tutorial_welcome2", 2},
    {"tutorial_items2", 3},
    {"tutorial_items3", 4.25},
    {"tutorial_zoom", 4.5},
    {"tutorial_zoom2", 4.75},
    {"tutorial_swipe_iphone", 5.25},
    {"found_objects", 4.75},
    {"tutorial_davave", 14},
    {"tutorial_inklings", 15},
    {"tutorial_first_world_dialog", 16},
};

// The flow's first part, as the parser reads the generated file.
vess::tutorial::datatypes::TutorialsVO nufPartOne() {
    vess::tutorial::TutorialXmlParser parser;
    parser.parse(platform::Xml::parse(contentgen::tutorialDefinitionsXml()));
    return parser.getTutorialData().at("nuf_part_1");
}

// Each device class finds every object of the tutorial scene by a circle, the first one first; the
// scene's play precedes the finds and its exit follows them, on both.
TEST(GeneratedNewUserFlow, EachDeviceClassCirclesTheTutorialScenesThreeObjectsBetweenPlayAndExit) {
    const auto flow = nufPartOne();
    ASSERT_EQ(flow.steps.size(), 26u);
    for (const std::string device : {"small", "big"}) {
        SCOPED_TRACE(device);
        std::vector<std::string> order;
        for (const auto& [index, step] : flow.steps) {
            if (step.device && !step.device->empty() && *step.device != device) {
                continue;
            }
            const std::string type = step.action_type.value_or("");
            const bool finds =
                type == "highlight_first_object" || type == "highlight_object_in_quadrant" ||
                (type == "highlight_action" && step.data("action_type") == "select_tile_and_object");
            if (finds || type == "play_scene" || type == "exit_tutorial_scene" || type == "post_scene_exit") {
                order.push_back(finds ? "find" : type);
            }
        }
        EXPECT_EQ(order, (std::vector<std::string>{"play_scene", "find", "find", "find",
                                                   "exit_tutorial_scene", "post_scene_exit"}));
    }
    EXPECT_EQ(flow.steps.at(6).action_type.value_or(""), "highlight_first_object");
}

// On each device class the conversations come in the funnel's order, from the welcome to the world
// ahead (16): the zoom's lines on a small screen, the found-objects line on a big one.
TEST(GeneratedNewUserFlow, ItsConversationsFollowTheFunnelsNumbersOnEachDeviceClass) {
    const auto flow = nufPartOne();
    for (const std::string device : {"small", "big"}) {
        SCOPED_TRACE(device);
        double last = 0;
        std::vector<std::string> seen;
        for (const auto& [index, step] : flow.steps) {
            const std::string dialogue = step.data("Dialogue");
            if (dialogue.empty() || (step.device && !step.device->empty() && *step.device != device)) {
                continue;
            }
            SCOPED_TRACE(dialogue);
            ASSERT_TRUE(FUNNEL.contains(dialogue));
            EXPECT_GE(FUNNEL.at(dialogue), last);
            last = FUNNEL.at(dialogue);
            seen.push_back(dialogue);
        }
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), "tutorial_welcome1");
        EXPECT_EQ(seen.back(), "tutorial_first_world_dialog");
    }
    EXPECT_EQ(flow.nextTutorialToStart, "nuf_part_2") << "a new player goes on with the second part at once";
}

// The funnel number each step of the second part reports, from its dialogue, its highlight's
// sub-type or its move onto the first kingdom; 0 for a step that reports none.
double funnelOfSecondPartStep(const vess::tutorial::datatypes::StepsVO& step) {
    static const std::map<std::string, double> dialogues = {
        {"tutorial_first_qel_dialog", 18},
        {"tutorial_black_ink", 19},
        {"tutorial_qel_morning", 20},
        {"tutorial_clues", 21},
        {"tutorial_found_ink", 24},
        {"tutorial_qel_basket", 25},
        {"tutorial_odd", 27},
        {"tutorial_recipe_book", 28.7},
        {"tutorial_craft_all_items_web", 29},
        {"tutorial_collect_for_gold", 31},
        {"tutorial_here", 33},
    };
    static const std::map<std::string, double> highlights = {
        {"qel_select", 16.5},
        {"cottage_select", 22.5},
        {"morning_scene_select", 23},
        {"craft_button", 28.5},
        {"quenna_basket", 28.8},
        {"quenna_basket_craft_btn", 30},
        {"quenna_basket_speedup_btn", 32},
        {"unlock_village", 35},
    };
    const std::string type = step.action_type.value_or("");
    if (const auto d = dialogues.find(step.data("Dialogue")); d != dialogues.end()) {
        return d->second;
    }
    if (type == "highlight_action") {
        const auto h = highlights.find(step.data("action_type"));
        return h == highlights.end() ? 0 : h->second;
    }
    return type == "transition" && step.data("Entity_name") == "qel" ? 17 : 0;
}

// The second part reports every number of its funnel from 16.5 to 36, each once and in order, and
// is saved in the new-user field; no step is for one device class only.
TEST(GeneratedNewUserFlow, TheSecondPartFollowsItsFunnelFromTheFirstKingdomToTheVillage) {
    vess::tutorial::TutorialXmlParser parser;
    parser.parse(platform::Xml::parse(contentgen::tutorialDefinitionsXml()));
    const auto flow = parser.getTutorialData().at("nuf_part_2");
    EXPECT_EQ(flow.tutorialType, 1);
    EXPECT_EQ(flow.status_to_be_saved, 1);
    EXPECT_EQ(flow.nextTutorialToStart, "");
    std::vector<double> seen;
    for (const auto& [index, step] : flow.steps) {
        EXPECT_TRUE(!step.device || step.device->empty()) << index;
        if (const double n = funnelOfSecondPartStep(step); n != 0) {
            seen.push_back(n);
        }
    }
    EXPECT_EQ(seen, (std::vector<double>{16.5, 17,   18,   19,   20, 21, 22.5, 23, 24, 25,
                                         27,   28.5, 28.7, 28.8, 29, 30, 31,   32, 33, 35}));
    EXPECT_EQ(flow.steps.size(), 34u) << "docs/tutorial-definitions.md counts them";
    // The quest tables of a player still in the flow wait for its quest step; it comes last, once
    // the village is unlocked, so that the session goes on with its quests.
    ASSERT_FALSE(flow.steps.empty());
    EXPECT_EQ(flow.steps.rbegin()->second.action_type.value_or(""), "init_quests");
}

// Every highlight step of the generated tutorials names a sub-type the factory knows, with the kind
// its class draws: none falls through to the unknown sub-type's pass.
TEST(GeneratedNewUserFlow, EveryHighlightStepNamesAKnownSubTypeWithItsKind) {
    using vess::tutorial::tutorialActions::highlightActions::HighlightActionFactory;
    // The kinds the classes fill; the glows and the members that ignore the kind are left out.
    const std::map<std::string, std::string> kinds = {
        {"quenna_basket", "rectangle_cut"},
        {"quenna_basket_craft_btn", "rectangle_cut"},
        {"quenna_basket_speedup_btn", "rectangle_cut"},
        {"crafting_play_button_arrow", "rectangle_cut"},
        {"friend_speed_craft_highlight_action", "rectangle_cut"},
        {"morning_scene_select", "rectangle_cut"},
        {"upgrade_btn_highlight_action", "rectangle_cut"},
        {"scene_selector_highlight", "rectangle_cut"},
        {"help_button_highlight_action", "rectangle_cut"},
        {"fill_meter_highlight_action", "rectangle_cut"},
        {"craft_close_button_highlight_action", "circle_cut"},
        {"slot_popup_close_button_highlight_action", "circle_cut"},
        {"craft_button", "circle_cut"},
        {"social_button", "circle_cut"},
        {"qel_select", "circle_cut"},
        {"cottage_select", "circle_cut"},
        {"unlock_village", "circle_cut"},
        {"material_craft_button_highlight_action", "filter"},
        {"paper_building_highlight_action", "filter"},
        {"second_tile_highlight_action", "filter"},
    };
    vess::tutorial::TutorialXmlParser parser;
    parser.parse(platform::Xml::parse(contentgen::tutorialDefinitionsXml()));
    for (const char* key : {"nuf_part_2", "ostrel_cart_craft", "play_button_tutorial",
                            "upgrade_btn_highlight", "upgrade_building_tutorial", "crafting_slot_tutorial",
                            "complex_crafting_tutorial", "social_meter", "social_meter_tutorial1"}) {
        SCOPED_TRACE(key);
        const auto& tutorial = parser.getTutorialData().at(key);
        EXPECT_FALSE(tutorial.steps.empty());
        for (const auto& [index, step] : tutorial.steps) {
            if (step.action_type.value_or("") != "highlight_action") {
                continue;
            }
            const std::string subType = step.data("action_type");
            SCOPED_TRACE(subType);
            const auto& rows = HighlightActionFactory::rows();
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                    [&](const auto& row) { return row.subType == subType; }));
            if (const auto kind = kinds.find(subType); kind != kinds.end()) {
                EXPECT_EQ(step.data("highlight_type"), kind->second);
            }
        }
    }
}

} // namespace
