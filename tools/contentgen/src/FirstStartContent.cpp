// The generated world's first start: the tutorial scene "nuf_part_1" plays, the three early scenes
// whose first plays the client gives fixed inks, those inks as materials, and "nuf_part_1" itself in
// the order of its funnel (0.5 to 16). The tutorial scene stands at a location of its own, so that no
// building's menu lists it; the early scenes at their buildings', whose menus the later lessons open.
#include "FirstStartContent.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetFiles.h"
#include "BundleNodes.h"
#include "ContentGenerator.h"
#include "DisplayNames.h"
#include "PngWriter.h"

namespace contentgen {

namespace {

using toolamf::B;
using toolamf::N;
using toolamf::S;
using toolamf::Value;

constexpr const char* NUF_LOCATION = "qel_nuf";

// The early scenes the client's fixed first-play inks name, with their kinds.
struct EarlyScene {
    const char* name;
    const char* kind;
    const char* title;
    std::size_t building; // among the kingdom's buildings: its location
};
const EarlyScene EARLY_SCENES[] = {
    {"qel_cottage_entrance", "regular", "The cottage entrance", 0},
    {"qel_village_market", "regular", "The village market", 1},
    {"qel_cottage_emergency_std", "std", "An emergency at the cottage", 0},
};

// The inks of those first plays: two of the kingdom's own, three of the colours.
struct DropMaterial {
    const char* key;
    const char* category;
    const char* title;
};
const DropMaterial DROP_MATERIALS[] = {
    {"qel_blue", "other", "Qel blue"}, {"qel_brown", "other", "Qel brown"},
    {"ink_yellow", "ink", "Yellow ink"},     {"ink_red", "ink", "Red ink"},
    {"ink_blue", "ink", "Blue ink"},
};

std::string step(const std::string& children, const std::string& device = {}) {
    return "    <step><type>" + children + (device.empty() ? "" : "<device>" + device + "</device>") +
           "</step>\n";
}

std::string conversation(const std::string& type, const std::string& dialogue,
                         const std::string& device = {}) {
    return step(type + "</type><Dialogue>" + dialogue + "</Dialogue>", device);
}

} // namespace

std::string nufPartOneStepsXml() {
    std::string xml;
    // 0.5: onto the hub island and the guide's welcome (1, 2).
    xml += step("transition</type><Entity_type>Island</Entity_type><Entity_name>davave</Entity_name>");
    xml += conversation("show_animated_conversation", "tutorial_welcome1");
    xml += conversation("show_animated_conversation", "tutorial_welcome2");
    // 3 to 4: the tutorial scene, the world HUD out of its way, the first object circled; its find
    // is the funnel's 4.
    xml += step("toggle_ui_visibility</type><name>world_hud</name><visible>0</visible>");
    xml += step("play_scene</type>");
    xml += conversation("show_animated_conversation", "tutorial_items2");
    xml += step("highlight_first_object</type><padding>0.25</padding>");
    xml += conversation("show_animated_conversation", "tutorial_items3");
    // 4.5 to 5.5 on a small screen: the hand shows the zoom into a quadrant, an object of that
    // quadrant is circled, then the hand shows the swipe to the next one.
    xml += conversation("show_animated_conversation", "tutorial_zoom", "small");
    xml += step("show_movieclip</type><AssetName>handZoom</AssetName>", "small");
    xml += conversation("show_animated_conversation", "tutorial_zoom2", "small");
    xml += step("highlight_object_in_quadrant</type><padding>0.25</padding>", "small");
    xml += conversation("show_animated_conversation", "tutorial_swipe_iphone", "small");
    xml += step("show_movieclip</type><AssetName>handSwipe</AssetName>", "small");
    // A big screen shows the whole scene: its second object is circled with its tile, and the
    // guide's "found something" takes the place of the zoom's.
    xml += step("highlight_action</type><action_type>select_tile_and_object</action_type>"
                "<highlight_alpha>0.4</highlight_alpha><arrow>top</arrow>",
                "big");
    xml += conversation("show_animated_conversation", "found_objects", "big");
    // The last object; its find ends the scene, whose exit goes back to the island.
    xml += step("highlight_action</type><action_type>select_tile_and_object</action_type>"
                "<highlight_alpha>0.4</highlight_alpha><arrow>bottom</arrow>");
    xml += step("exit_tutorial_scene</type>");
    xml += step("post_scene_exit</type>");
    xml += step("toggle_ui_visibility</type><name>world_hud</name><visible>1</visible>");
    // 14 to 16 on the hub island: the story video, the ink moment over the island and its splash
    // at the theatre, then the guide on the island, the inklings and the world ahead.
    xml += step("play_video</type><video_name>story_intro</video_name>");
    xml += step("shake_crona_animation</type><name>davave</name>");
    xml += step("show_ink_splash_animation</type>");
    xml += conversation("show_animated_conversation", "tutorial_davave");
    xml += conversation("inklings_animated_conversation", "tutorial_inklings");
    xml += conversation("show_animated_conversation", "tutorial_first_world_dialog");
    return xml;
}

void ContentGenerator::addFirstStartContent() {
    auto& en = texts_en_;
    for (const auto& m : DROP_MATERIALS) {
        Value row = tables_.at("MaterialTypeVO").back();
        row.set("key", S(m.key));
        row.set("image_path", S(m.key));
        row.set("inventory_category", S(m.category));
        addRow("MaterialTypeVO", row);
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(m.key)}, {"item_type", S("material")}}));
        en["material"][std::string(m.key) + "_title"] = m.title;
    }
    addRow("LocationVO", obj("LocationVO", {{"name", S(NUF_LOCATION)},
                                            {"base_structure_key", S(buildings_.at(kingdoms_[1])[0])},
                                            {"energy_cost", N(10)}}));
    en["location"][std::string(NUF_LOCATION) + "_title"] = "The first steps";

    auto sceneRow = [&](const std::string& name, const std::string& kind, bool tutorial,
                        const std::string& location, const std::string& introSfx,
                        const std::string& completeSfx) {
        scenes_.push_back(name);
        addRow("SceneVO", obj("SceneVO", {{"name", S(name)},
                                          {"kind", S(kind)},
                                          {"location", S(location)},
                                          {"transition", S("")},
                                          {"asset_path", S(name)},
                                          {"sound", S("")},
                                          {"width", N(2048)},
                                          {"height", N(1536)},
                                          {"rewards", S("xp*20,silver*50")},
                                          {"lsd_info", S("")},
                                          {"root_scene", S("")},
                                          {"intro_sfx", S(introSfx)},
                                          {"object_sfx_list", S("")},
                                          {"on_complete_sfx", S(completeSfx)},
                                          {"unlock_requirements", S("")},
                                          {"music", S(kingdoms_[1] + "_music")},
                                          {"music_loop", N(1)},
                                          {"ambience", S("")},
                                          {"ambience_loop", N(0)},
                                          {"sceneTier", N(1)},
                                          {"is_tutorial", B(tutorial)},
                                          {"global_order", N(static_cast<double>(scenes_.size()))},
                                          {"theme", S("")},
                                          {"hidden_items_amount", S(tutorial ? "3" : "5")},
                                          {"reward_base_score", S("1000")},
                                          {"requirements", S(tutorial ? "" : "energy*10")}}));
    };

    // The tutorial scene: three objects with titles of their own (one tile each) and one that is
    // never placed.
    sceneRow(TUTORIAL_SCENE, "regular", true, NUF_LOCATION, TUTORIAL_SCENE_INTRO_SFX,
             TUTORIAL_SCENE_COMPLETE_SFX);
    en["scene"][std::string(TUTORIAL_SCENE) + "_title"] = "A first look";
    en["scenes"][std::string(TUTORIAL_SCENE) + "_title"] = "A first look";
    en["scene"][std::string(TUTORIAL_SCENE) + "_desc"] = "Find the hidden objects.";
    struct TutorialObject {
        const char* symbol; // the art's root child
        const char* name;   // the record's, the symbol and "_" first
        const char* difficulty;
        const char* title;
    };
    const TutorialObject objects[] = {{"lamp0", "lamp0_0", "easy", "Lamp"},
                                      {"key1", "key1_1", "easy", "Key"},
                                      {"bell2", "bell2_2", "medium", "Bell"},
                                      {"mask3", "mask3_3", "never", "Mask"}};
    for (const auto& o : objects) {
        const std::string name = o.name;
        sceneSymbols_[TUTORIAL_SCENE].push_back(o.symbol);
        addRow("SceneObjectVO", obj("SceneObjectVO", {{"name", S(name)},
                                                      {"scene", S(TUTORIAL_SCENE)},
                                                      {"difficulty", S(o.difficulty)},
                                                      {"kind", S("normal")},
                                                      {"duplicate", N(0)}}));
        en["scene_objects"][name + "_title"] = o.title;
    }

    const auto& buildings = buildings_.at(kingdoms_[1]);
    for (const auto& s : EARLY_SCENES) {
        const std::string& base = buildings.at(s.building);
        // A building's location is named after its base key, as the context menu looks it up.
        const auto& locations = tables_["LocationVO"];
        if (std::none_of(locations.begin(), locations.end(),
                         [&](const Value& row) { return row.str("name") == base; })) {
            addRow("LocationVO",
                   obj("LocationVO",
                       {{"name", S(base)}, {"base_structure_key", S(base)}, {"energy_cost", N(10)}}));
            en["location"][base + "_title"] = displayNameOf(base);
        }
        sceneRow(s.name, s.kind, false, base, "", "");
        en["scene"][std::string(s.name) + "_title"] = s.title;
        en["scenes"][std::string(s.name) + "_title"] = s.title;
        en["scene"][std::string(s.name) + "_desc"] = "Find the hidden objects.";
        addSceneObjects(s.name, {"apple", "bell", "candle", "dice", "egg", "fan", "glove", "hat"});
        addRow("SceneRewardVO", obj("SceneRewardVO", {{"scene", S(s.name)},
                                                      {"rewardTypeKey", S(materials_[0])},
                                                      {"amount", N(1)},
                                                      {"max_amount", N(1)},
                                                      {"min_amount", N(1)},
                                                      {"probability", S("1")}}));
    }
}

void ContentGenerator::writeFirstStartFiles(const std::filesystem::path& out) const {
    const auto mp3 = silentMp3();
    for (const char* sound : {TUTORIAL_SCENE_INTRO_SFX, TUTORIAL_SCENE_COMPLETE_SFX}) {
        bundle::save(out / "catalog/sounds/SFX" / (std::string(sound) + ".mp3"), mp3);
    }
    // The bottles the early scenes' fixed drops fly to the ink pot: without one, no drop flies and
    // the tutorial's ink moment never comes.
    for (const auto& m : DROP_MATERIALS) {
        bundle::save(out / "catalog/img/materials/1x" / (std::string(m.key) + ".jxr"),
                     encodePng(drawPlaceholder(m.key, 80, 80)));
    }
}

} // namespace contentgen
