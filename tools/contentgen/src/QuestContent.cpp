// The quest lines of the generated world: the first kingdom's line from its one "tapped" task, the
// other kingdoms' lines after the first world quest, side quests, a passive and an invisible quest,
// two quests naming one prerequisite, a task of every category, and the conversations of the story
// quests; with their texts and the rule of the actions the client reports.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ContentGenerator.h"
#include "DisplayNames.h"
#include "QuestIconArt.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

namespace {

struct Task {
    std::string key, category, data;
    int threshold = 1;
    bool passive = false;
    int cost = 2;
    int showLink = 1;
    std::string image = {};
    // The skip price as the data writes it; empty: `cost` and a half.
    std::string price = {};
};

// What a task row reads: the task's deed in words, never its key.
std::string taskTitleOf(const Task& t, const std::map<std::string, std::string>& sceneTitles) {
    const std::string n = std::to_string(t.threshold);
    const auto scene = [&] {
        const auto it = sceneTitles.find(t.data + "_title");
        return it == sceneTitles.end() ? displayNameOf(t.data) : it->second;
    };
    if (t.category == "tapped") {
        return "Visit " + displayNameOf(t.data);
    }
    if (t.category == "play_scene") {
        return "Play " + scene();
    }
    if (t.category == "collect_item") {
        return "Collect " + n + " " + displayNameOf(t.data);
    }
    if (t.category == "earn_stars") {
        return "Earn " + n + " stars";
    }
    if (t.category == "stars_quest") {
        return "Earn " + n + " stars in quests";
    }
    if (t.category == "upgrade_location") {
        // The data names the level to reach: "qel_cottage_2".
        const auto cut = t.data.rfind('_');
        return cut == std::string::npos ? "Upgrade " + displayNameOf(t.data)
                                        : "Upgrade " + displayNameOf(t.data.substr(0, cut)) + " to level " +
                                              t.data.substr(cut + 1);
    }
    if (t.category.rfind("mastery_", 0) == 0) {
        return "Reach mastery " + t.category.substr(8) + " in " + scene();
    }
    if (t.category == "send_virals") {
        return "Send " + n + " requests to friends";
    }
    if (t.category == "collect_dark_ink") {
        return "Collect dark ink in " + displayNameOf(t.data);
    }
    return displayNameOf(t.category) + (t.data.empty() ? "" : ": " + displayNameOf(t.data));
}

} // namespace

void ContentGenerator::addQuests() {
    auto& en = texts_en_;
    int sort = 1;
    auto quest = [&](const std::string& macro, const std::string& kingdom, const std::string& type,
                     const std::string& prereqs, const std::vector<Task>& tasks, const std::string& reward,
                     int invisible = 0) {
        std::string keys;
        for (const auto& t : tasks) {
            addRow("QuestTypeVO",
                   obj("QuestTypeVO",
                       {{"key", S(t.key)},
                        {"threshold", N(t.threshold)},
                        {"quest_category", S(t.category)},
                        {"category_specific_data", S(t.data)},
                        {"image_url", S(t.image)},
                        {"show_link", N(t.showLink)},
                        {"min_level", N(1)},
                        {"is_passive", N(t.passive ? 1 : 0)},
                        {"real_cash_cost", S(t.price.empty() ? std::to_string(t.cost) + ".5" : t.price)}}));
            en["quest_type"][t.key + "_title"] = taskTitleOf(t, en["scenes"]);
            // The scenes of the buildings' tiles get their titles after the quests: a task that names
            // one reads its title, not its key ("Play Moonlit Garden").
            if (t.category == "play_scene" || t.category.rfind("mastery_", 0) == 0)
                lateTexts_.push_back([this, t] {
                    texts_en_["quest_type"][t.key + "_title"] = taskTitleOf(t, texts_en_["scenes"]);
                });
            // Every other task has no hint.
            en["quest_type"][t.key + "_hint"] =
                keys.empty() ? "Look around " + displayNameOf(kingdom) : "_blank_";
            keys += (keys.empty() ? "" : ",") + t.key;
            quests_.push_back({t.key, macro});
        }
        addRow("VessMacroQuestTypeVO",
               obj("VessMacroQuestTypeVO", {{"key", S(macro)},
                                            {"image_url", S(questIconPictureOf(macro))},
                                            {"character_url", S("")},
                                            {"unlock_level", N(1)},
                                            {"quest_type_keys", S(keys)},
                                            {"quest_prereq_keys", S(prereqs)},
                                            {"reward_key", S(reward)},
                                            {"sort", N(sort++)},
                                            {"invisible", N(invisible)},
                                            {"character_url_redeem", S("")},
                                            {"tutorial_key", S("")},
                                            {"kingdom", S(kingdom)},
                                            {"auto_redeem", N(0)},
                                            {"side_quest", N(type == "side" ? 1 : 0)},
                                            {"priority", N(-1)},
                                            {"auto_trigger", N(1)},
                                            {"trigger_type", S("")},
                                            {"trigger", S("")},
                                            {"type", S(type)}}));
        en["macro_quest_type"][macro + "_title"] = displayNameOf(macro);
        en["macro_quest_type"][macro + "_hint"] = "Help " + displayNameOf(kingdom);
        // Story quests talk; side quests say nothing.
        const bool talks = type != "side";
        en["macro_quest_type"][macro + "_intro"] =
            talks ? "Guide: Welcome to " + displayNameOf(kingdom) + "." : "_blank_";
        en["macro_quest_type"][macro + "_outro"] = talks ? "Guide: Well done." : "_blank_";
    };
    // A conversation of several lines: still and animated speakers, sound keys, action lines (one
    // whose action the player does not know), a colon inside a text (what follows it is read as a
    // sound key) and a trailing "###".
    auto talk = [&](const std::string& macro, const std::string& part, const std::string& text) {
        en["macro_quest_type"][macro + "_" + part] = text;
    };

    const std::string& first = kingdoms_[1];
    const std::string scene1 = first + "_observatory_location_garden";
    // The first kingdom's line starts when the player first enters it.
    // Its one-line outro ends the first redeem; its XP takes a new player past the second level.
    quest(first + "_quest1", first, "normal", "", {{first + "_quest1_task1", "tapped", first}},
          "xp*120,silver*100");
    // A task with its picture and a skip of "2.5" gold; one without a link, skipped for nothing.
    Task playScene{first + "_quest2_task1", "play_scene", scene1};
    playScene.image = "play_scene";
    Task collect{first + "_quest2_task2", "collect_item", FIRST_KINGDOM_MATERIAL, 2};
    collect.showLink = 0;
    collect.price = "0";
    collect.image = "collect_item";
    quest(first + "_quest2", first, "normal", first + "_quest1", {playScene, collect}, "xp*60");
    quest("world_quest_1", "davave", "normal", "",
          {{"world_quest_1_task1", "earn_stars", "", 3}, {"world_quest_1_task2", "stars_quest", "", 2}},
          "silver*200");
    // A new player has it from the start: an intro would meet the player before the first kingdom.
    talk("world_quest_1", "intro", "_blank_");
    for (std::size_t ki = 2; ki < kingdoms_.size(); ++ki) {
        const std::string& k = kingdoms_[ki];
        const std::string base = buildings_[k].empty() ? k + "_building" : buildings_[k][0];
        quest(k + "_quest1", k, "normal", "world_quest_1",
              {{k + "_quest1_task1", "play_scene", base + "_location_scene1"},
               {k + "_quest1_task2", "upgrade_location", base + "_2"}},
              "xp*50,silver*100");
        quest(k + "_quest2", k, "normal", k + "_quest1",
              {{k + "_quest2_task1", "mastery_1", base + "_location_scene1"}}, "xp*80");
        talk(k + "_quest1", "intro",
             "hermit: " + k +
                 " has waited for you.:dialog_hermit_hello###_vess: Look at the tower: there!###"
                 "@@zoom_building@" +
                 base + "@@###Stranger: Who goes there?###");
        talk(k + "_quest1", "outro",
             "_inkling: Ink everywhere.:dialog_ink_splash###@@mystery_effect@now@@###davave: Home soon.");
        talk(k + "_quest2", "intro",
             "@@kingdom_unlock_effect@" + k + "@@###_vess: A new land.###Guide: Go on.");
        talk(k + "_quest2", "outro", "Guide: Done here.:dialog_hermit_hello###_inkling: Off we go.###");
        // The way on: once the kingdom before is done, a hub quest asks for a visit, whose "tapped"
        // task has the locked kingdom's unlock popup offer to craft its key. It says nothing.
        const std::string visit = "davave_visit_" + k;
        quest(visit, "davave", "normal", kingdoms_[ki - 1] + "_quest2", {{visit + "_task1", "tapped", k}},
              "xp*20");
        en["macro_quest_type"][visit + "_title"] = "The way to " + displayNameOf(k);
        talk(visit, "intro", "_blank_");
        talk(visit, "outro", "_blank_");
    }
    // The tier-2 kingdom's line, held from the first world quest on like the other kingdoms' lines:
    // the quest book lists the kingdom by it, and its entry counts down to the kingdom's end. Its
    // building's upgrades; neither talks. No "tapped" task: with one its unlock popup offers to
    // craft a key, and this kingdom has none.
    const std::string timed = "sunreach";
    if (std::find(extraIslands_.begin(), extraIslands_.end(), timed) != extraIslands_.end()) {
        const std::string base = buildings_[timed].empty() ? timed + "_building" : buildings_[timed][0];
        quest(timed + "_quest1", timed, "normal", "world_quest_1",
              {{timed + "_quest1_task1", "upgrade_location", base + "_2"}}, "xp*40,silver*80");
        quest(timed + "_quest2", timed, "normal", timed + "_quest1",
              {{timed + "_quest2_task1", "upgrade_location", base + "_3"}}, "xp*60");
        for (const char* macro : {"_quest1", "_quest2"}) {
            talk(timed + macro, "intro", "_blank_");
            talk(timed + macro, "outro", "_blank_");
        }
    }
    // After the last kingdom's line a world quest with an intro, which unlocks none of its quests.
    const std::string& last = kingdoms_.back();
    quest("world_quest_2", "davave", "normal", last + "_quest2",
          {{"world_quest_2_task1", "earn_stars", "", 5}}, "silver*300");
    // Side quests beside the story; a passive one (the second naming the world quest) that redeems
    // itself; an invisible one that only the server counts. No quest a new player has, or has next,
    // unlocks a kingdom: its preload would hold the first transitions.
    // Rewards are silver, XP and "ink_black", which no doober carries.
    // The first side quest also upgrades the cottage past the level the first tutorial opens it at:
    // its link leads there, where the upgrade lesson starts. Being a side quest it stays out of the
    // kingdom's story and unlocks, and it keeps its place in the HUD's column.
    quest(first + "_side1", first, "side", "",
          {{first + "_side1_task1", "collect_item", materials_[1], 3},
           {first + "_side1_task2", "upgrade_location", buildings_[first][0] + "_2"}},
          "silver*50,ink_black*2");
    auto passive = Task{"davave_passive_task1", "collect_dark_ink", first};
    passive.passive = true;
    quest("davave_passive", "davave", "side", "world_quest_1", {passive}, "xp*20");
    quest("davave_hidden", "davave", "side", "", {{"davave_hidden_task1", "send_virals", "", 5}}, "xp*10", 1);
    // The first kingdom's tutorial quests, whose descriptions the tutorial's quest step opens: every
    // player holds them from the start, and being invisible they stay out of the HUD and the book.
    for (int i = 1; i <= 3; ++i) {
        const std::string macro = "qel_kingdom_quest_" + std::to_string(i);
        std::vector<Task> tasks = {{macro + "_task1", "send_virals", "", 5}};
        if (i == 1) {
            tasks.push_back({macro + "_task2", "send_virals", "", 3});
        }
        quest(macro, first, "side", "", tasks, "xp*10", 1);
    }
    // Every other category ("unlock_scene" is the vault line's), in a side line the player reaches later.
    std::vector<Task> rest;
    int n = 1;
    for (const auto& [category, data] :
         std::vector<std::pair<std::string, std::string>>{{"play_location", "davave_house"},
                                                          {"craft_item", materials_[2]},
                                                          {"use_item", materials_[3]},
                                                          {"unlock_kingdom", kingdoms_.back()},
                                                          {"ask_gift", materials_[0]},
                                                          {"mastery_2", scene1},
                                                          {"mastery_3", scene1},
                                                          {"mastery_4", scene1},
                                                          {"mastery_5", scene1},
                                                          {"play_video", "story_intro"},
                                                          {"play_story", "story_1"},
                                                          {"send_gift", ""},
                                                          {"receive_gift", ""}})
        rest.push_back({"davave_every_task" + std::to_string(n++), category, data});
    quest("davave_every", "davave", "side", first + "_quest2", rest, "ink_black*5");

    // The banner of a quest icon that made progress.
    en["generic"]["PROGRESS"] = "Progress!";
    // The description's task rows and story banner.
    en["generic"]["SHOW_ME"] = "Show me";
    en["generic"]["VIEW"] = "View";
    en["generic"]["SKIP"] = "Skip";
    en["generic"]["QUEST_STORY_TITLE"] = "The story so far";

    addRow("RuleVO", obj("RuleVO", {{"id", N(900)},
                                    {"group", S("quest")},
                                    {"key", S("fe_quest_action_trigger")},
                                    {"title", S("fe_quest_action_trigger")},
                                    {"value", S("tapped,ask_gift,play_video,play_story")},
                                    {"boost_transform", S("")}}));
}

std::vector<std::string> questUISounds() {
    // The conversations' sound keys, then the description popup's and the reward flight's sounds.
    return {"SFX/dialog_hermit_hello.mp3", "SFX/dialog_ink_splash.mp3", "SFX/BV_SFX_CoinXpReward.mp3",
            "UI/BV_UI_WindowPopUp.mp3"};
}

} // namespace contentgen
