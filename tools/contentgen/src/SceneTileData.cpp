// The road from a building to a scene, as data: three more buildings of the first kingdom whose
// menus hold nine, four and three scene tiles (every kind, chained special scenes, locked scenes and
// the quest that targets one of them, a revisit and a tier-4 scene), the scene thumbnails the tiles
// and the unlock tile load, and the texts and sounds the tiles use.
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AssetFiles.h"
#include "ContentGenerator.h"
#include "PngWriter.h"
#include "QuestIconArt.h"
#include "SceneTileArt.h"

namespace contentgen {

namespace fs = std::filesystem;
using toolamf::B;
using toolamf::N;
using toolamf::S;

namespace {

void save(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f)
        throw std::runtime_error("cannot write " + p.string());
}

// One tile of a building's menu: a scene, or the first module of a chain of `modules`.
struct TileScene {
    std::string suffix, kind, title;
    int modules = 1;
    std::string lsdInfo = {};
    enum class Lock { Open, Locked, LockedTarget } lock = Lock::Open;
    std::string theme = {};
    int energy = 1;
};

struct MenuBuilding {
    std::string building, title;
    std::vector<TileScene> scenes;
};

// The kingdom's tier-4 theme is filled in when the scenes are written.
const std::vector<MenuBuilding> BUILDINGS = {
    {"observatory",
     "The observatory",
     {{"garden", "regular", "Moonlit Garden"},
      {"vault", "regular", "Star Vault", 1, "", TileScene::Lock::LockedTarget},
      {"cellar", "regular", "Deep Cellar", 1, "", TileScene::Lock::Locked},
      {"attic", "std", "Dusty Attic"},
      {"clock", "lsd_timed", "Race the Clock", 2, "times:[40,30];probability:100"},
      {"words", "lsd_keyword", "Word Hunt", 3, "objCount:2,probability:100"},
      {"combo", "lsd_combo_trigger", "Quick Hands", 2, "combo:3,probability:100"},
      {"dial", "lsd_timed", "The Sundial", 1, "times:[40];probability:100"},
      {"inkwell", "inkling", "The Inkwell"},
      // Shown only while the revisit and tier-4 managers offer them.
      {"memories", "regular", "Old Memories", 1, "", TileScene::Lock::Open, "revisit"},
      {"stardust", "regular", "Stardust Hall", 1, "", TileScene::Lock::Open, "tier4"}}},
    {"bakery",
     "The bakery",
     {{"ovens", "regular", "Warm Ovens"},
      {"pantry", "std", "The Pantry"},
      {"rush", "lsd_timed", "Morning Rush", 2, "times:[35,25];probability:100"},
      {"loft", "regular", "Flour Loft", 1, "", TileScene::Lock::Locked}}},
    {"well",
     "The wishing well",
     // The bucket costs more energy than a new player has.
     {{"bucket", "regular", "The Bucket", 1, "", TileScene::Lock::Open, "", 25},
      {"echo", "lsd_keyword", "Echoes", 2, "objCount:2,probability:100"},
      {"depths", "std", "Dark Depths"}}},
};

// The one scene whose context thumbnail is left out: its tile shows the failure path.
std::string missingThumbnailScene(const std::string& kingdom) {
    return kingdom + "_well_location_depths";
}

std::string moduleName(const std::string& loc, const TileScene& s, int m) {
    return loc + "_" + s.suffix + (s.modules > 1 ? std::to_string(m) : std::string());
}

} // namespace

void ContentGenerator::addSceneTileBuildings() {
    auto& en = texts_en_;
    const std::string& kingdom = kingdoms_[1];
    const std::string tier4 = extraIslands_.empty() ? kingdoms_.back() : extraIslands_.back();
    std::size_t order = 300;
    std::vector<std::string> targets;
    std::vector<toolamf::Value> sceneRows;
    for (const auto& b : BUILDINGS) {
        const std::string base = kingdom + "_" + b.building;
        const std::size_t index = buildings_[kingdom].size();
        buildings_[kingdom].push_back(base);
        newPlayerOpenBuildings_.insert(base);
        addBuildingRecords(base, kingdom,
                           {static_cast<double>(index + 1), static_cast<double>(index), 100, 25, b.title});
        // The location is named by the building's base key; its scenes by "<building>_location_".
        const std::string loc = base + "_location";
        for (const auto& s : b.scenes) {
            const std::string first = moduleName(loc, s, 1);
            for (int m = 1; m <= s.modules; ++m) {
                const std::string name = moduleName(loc, s, m);
                const std::string next = m < s.modules ? moduleName(loc, s, m + 1) : std::string();
                const bool locked = s.lock != TileScene::Lock::Open;
                // A locked scene opens with the kingdom's own material.
                const std::string unlockBy = locked ? std::string(FIRST_KINGDOM_MATERIAL) + "*1" : "";
                scenes_.push_back(name);
                sceneRows.push_back(
                    obj("SceneVO", {{"name", S(name)},
                                    {"kind", S(s.kind)},
                                    {"location", S(base)},
                                    {"transition", S(next)},
                                    {"asset_path", S(name)},
                                    {"sound", S("")},
                                    {"width", N(2048)},
                                    {"height", N(1536)},
                                    {"rewards", S("xp*20,silver*50")},
                                    {"lsd_info", S(s.lsdInfo)},
                                    // Only later modules name their chain's first: the menu leaves them out.
                                    {"root_scene", S(m == 1 ? std::string() : first)},
                                    {"intro_sfx", S("")},
                                    {"object_sfx_list", S("")},
                                    {"on_complete_sfx", S("")},
                                    {"unlock_requirements", S(unlockBy)},
                                    {"music", S(kingdom + "_music")},
                                    {"music_loop", N(1)},
                                    {"ambience", S("")},
                                    {"ambience_loop", N(0)},
                                    {"sceneTier", N(s.theme == "tier4" ? 4 : 1)},
                                    {"is_tutorial", B(false)},
                                    {"global_order", N(static_cast<double>(order++))},
                                    {"theme", S(s.theme == "tier4" ? tier4 : s.theme)},
                                    {"hidden_items_amount", S("5")},
                                    {"reward_base_score", S("1000")},
                                    {"requirements", S("energy*" + std::to_string(s.energy))}}));
                const std::string title =
                    s.modules > 1 && m > 1 ? s.title + ", part " + std::to_string(m) : s.title;
                en["scene"][name + "_title"] = title;
                en["scenes"][name + "_title"] = title;
                en["scene"][name + "_desc"] = "Find the hidden objects.";
                addSceneObjects(name, {"apple", "bell", "candle", "dice", "egg", "fan", "glove", "hat"});
                // A chain's later modules pay another material: the selector's merged tile shows both.
                addRow("SceneRewardVO",
                       obj("SceneRewardVO", {{"scene", S(name)},
                                             {"rewardTypeKey", S(materials_[m == 1 ? 1 : 2])},
                                             {"amount", N(1)},
                                             {"max_amount", N(1)},
                                             {"min_amount", N(1)},
                                             {"probability", S("1")}}));
                if (!locked && s.theme.empty())
                    newPlayerSceneUnlocks_.push_back(name);
                if (s.lock == TileScene::Lock::LockedTarget)
                    targets.push_back(name);
            }
        }
        addRow(
            "LocationVO",
            obj("LocationVO", {{"name", S(base)}, {"base_structure_key", S(base)}, {"energy_cost", N(1)}}));
        en["location"][base + "_title"] = b.title;
    }

    // Before the mode and vocabulary scenes in the table: readers that take the last scene of a
    // kind keep finding theirs.
    auto& table = tables_["SceneVO"];
    auto at = std::find_if(table.begin(), table.end(), [](const toolamf::Value& row) {
        return row.str("name").find("_mode_") != std::string::npos;
    });
    table.insert(at, sceneRows.begin(), sceneRows.end());

    // The kingdom's next scene unlock: a quest line whose task unlocks the observatory's vault, so
    // that of the building's locked scenes only that one shows its lock. A side line the player has
    // from the start, so that it stays the next unlock beside the kingdom's story.
    const std::string macro = kingdom + "_quest_unlock";
    const std::string task = macro + "_task1";
    addRow("QuestTypeVO", obj("QuestTypeVO", {{"key", S(task)},
                                              {"threshold", N(1)},
                                              {"quest_category", S("unlock_scene")},
                                              {"category_specific_data", S(targets.front())},
                                              {"image_url", S("")},
                                              {"show_link", N(1)},
                                              {"min_level", N(1)},
                                              {"is_passive", N(0)},
                                              {"real_cash_cost", N(2)}}));
    addRow("VessMacroQuestTypeVO", obj("VessMacroQuestTypeVO", {{"key", S(macro)},
                                                                {"image_url", S(questIconPictureOf(macro))},
                                                                {"character_url", S("")},
                                                                {"unlock_level", N(1)},
                                                                {"quest_type_keys", S(task)},
                                                                {"quest_prereq_keys", S("")},
                                                                {"reward_key", S("xp*50")},
                                                                {"sort", N(100)},
                                                                {"invisible", N(0)},
                                                                {"character_url_redeem", S("")},
                                                                {"tutorial_key", S("")},
                                                                {"kingdom", S(kingdom)},
                                                                {"auto_redeem", N(0)},
                                                                {"side_quest", N(1)},
                                                                {"priority", N(1)},
                                                                {"auto_trigger", N(1)},
                                                                {"trigger_type", S("")},
                                                                {"trigger", S("")},
                                                                {"type", S("side")}}));
    en["macro_quest_type"][macro + "_title"] = "Open the star vault";
    // The quest's line on its icon and its task's line under the task's title in the description.
    en["macro_quest_type"][macro + "_hint"] = "The observatory keeps a vault of stars";
    en["macro_quest_type"][macro + "_intro"] = "_blank_";
    en["macro_quest_type"][macro + "_outro"] = "_blank_";
    en["quest_type"][task + "_title"] = "Unlock the Star Vault";
    en["quest_type"][task + "_hint"] = "Open the vault in the observatory";

    // The tiles' and the upgrade tile's own wordings.
    en["generic"]["NEW_TEXT"] = "NEW";
    en["generic"]["level"] = "Level";
    en["generic"]["UPGRADE"] = "Upgrade";
    en["tooltip"]["TOOLTIP_TEXT_ZEPPELIN_LOCK"] = "Complete more quests to unlock this scene.";
    // What the intro a tile opens reads: every scene's description in the scenes' group, and its
    // close button.
    en["generic"].emplace("CLOSE", "Close");
    for (const auto& scene : scenes_)
        en["scenes"].emplace(scene + "_desc", "Find the hidden objects.");
}

void ContentGenerator::writeSceneTileArt(const fs::path& out) const {
    // Every scene's context thumbnail (the tile's front, 150 x 110 at 1x) and unlock picture (the
    // unlock tile's holder, 280 x 170 at 1x), at both UI scales; one context thumbnail is missing.
    const std::string missing = missingThumbnailScene(kingdoms_[1]);
    for (const auto& scene : scenes_) {
        for (int k : {1, 2}) {
            const std::string scale = std::to_string(k) + "x/";
            if (scene != missing)
                save(out / ("catalog/img/scenes/context/" + scale + scene + ".jxr"),
                     encodePng(drawPlaceholder(scene, 150 * k, 110 * k)));
            save(out / ("catalog/img/scenes/unlock/" + scale + scene + ".jxr"),
                 encodePng(drawPlaceholder(scene + "_unlock", 280 * k, 170 * k)));
            // The intro's picture.
            save(out / ("catalog/img/scenes/info/" + scale + scene + ".jxr"),
                 encodePng(drawPlaceholder(scene + "_info", 400 * k, 200 * k)));
        }
    }
    // The tiles' sounds: every tap, the intro opening, the unlock animation; and the sound a
    // scene's completion plays when its module names none.
    const auto mp3 = silentMp3();
    for (const char* sound : {"UI/BV_UI_Click.mp3", "UI/BV_UI_HOGwindow.mp3", "SFX/BV_SFX_UnlockHOGScene.mp3",
                              "SFX/BV_SFX_VALMO_PU_1.mp3"}) {
        const fs::path p = out / "catalog/sounds" / sound;
        if (!fs::exists(p))
            save(p, mp3);
    }
}

} // namespace contentgen
