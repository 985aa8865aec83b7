// The generated road from a building to a scene: the menu buildings' scenes and chains, the locked
// scenes and the quest that targets one, the scene thumbnails with the one left out, the effect
// bundles with their sounds, and the texts the tiles read.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ContentGenerator.h"
#include "EffectArt.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Scenes, locations, quests, pictures and sounds are checked for agreement with each other, partly
// from tables in memory and partly from a written world. Both come from seed 3 and have to keep
// the same seed, because names read from the tables are used to find files on disk. Each is built
// on first use and then shared by the tests, which do not change it. The helpers below read files,
// picture sizes and table rows, and name the kingdom whose buildings the tests examine.
const contentgen::ContentGenerator& generator() {
    static const contentgen::ContentGenerator gen(3);
    return gen;
}

// The world is written during the initialisation of a static, which happens once however often
// this is called. The directory is declared first because that initialiser writes into it.
const fs::path& world() {
    static testsupport::TempDir dir;
    static const bool written = [] {
        contentgen::ContentGenerator(3).write(dir.path());
        return true;
    }();
    // The flag exists for its initialiser alone; the cast marks it as used.
    static_cast<void>(written);
    return dir.path();
}

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A PNG's width and height from its header; (0, 0) when the file is missing.
std::pair<int, int> pngSize(const fs::path& p) {
    const std::string bytes = readFile(p);
    // The signature takes 8 bytes, the first chunk's length and type 8 more, and width and height
    // 4 each: 24 bytes are the least that hold both numbers.
    if (bytes.size() < 24)
        return {0, 0};
    // PNG stores numbers with the highest byte first: the bytes 0, 0, 1, 44 give 256 + 44 = 300.
    // The casts keep bytes above 127 from being extended as negative values.
    auto word = [&](std::size_t at) {
        return (std::uint8_t(bytes[at]) << 24) | (std::uint8_t(bytes[at + 1]) << 16) |
               (std::uint8_t(bytes[at + 2]) << 8) | std::uint8_t(bytes[at + 3]);
    };
    return {int(word(16)), int(word(20))};
}

// The reference points into the shared generator, so it stays valid between calls. An unknown type
// name throws.
const std::vector<toolamf::Value>& rows(const std::string& type) {
    return generator().tables().at(type);
}

// The second entry of the kingdom list. The list's first entry is the one that the scene count per
// kingdom leaves out further down.
std::string kingdom() {
    return generator().kingdoms().at(1);
}

} // namespace

TEST(SceneTileData, TheMenuBuildingsOfferNineFourAndThreeTilesOfEveryKindAndChainsNameOnlyTheirFirst) {
    // Roots and transitions refer to scenes by name, so the rows are indexed by name before any
    // chain is followed.
    std::map<std::string, toolamf::Value> byName;
    for (const auto& row : rows("SceneVO"))
        byName[row.str("name")] = row;
    std::map<std::string, int> tiles; // location -> scenes with a tile (no root, no theme)
    std::set<std::string> kinds;
    bool revisit = false, tier4 = false, chain = false;
    std::set<std::string> tier4Islands;
    // A scene's theme can be an island's key, so the keys of the tier 4 islands are gathered first
    // to recognise such themes.
    for (const auto& row : rows("IslandTypeVO"))
        if (row.num("tier") == 4)
            tier4Islands.insert(row.str("key"));
    for (const auto& [name, row] : byName) {
        SCOPED_TRACE(name);
        const std::string root = row.str("root_scene");
        EXPECT_NE(root, name) << "no scene names itself as its root: that would empty every menu";
        if (!root.empty()) {
            // A later module: its chain's first reaches it by the transitions, and has no root.
            ASSERT_TRUE(byName.count(root));
            // The root must itself have no root, so a later module names the start of its chain
            // and not just the module before it.
            EXPECT_TRUE(byName.at(root).str("root_scene").empty());
            std::string at = root;
            // Follows the transitions from the root until the scene is met. In a chain A, B, C,
            // where C names A as its root, the walk goes A, B, C and stops. It also stops at a
            // name no scene has, such as the empty transition at a chain's end, and after ten
            // steps, so a loop in the data cannot hang the test.
            for (int step = 0; step < 10 && at != name && byName.count(at); ++step)
                at = byName.at(at).str("transition");
            EXPECT_EQ(at, name) << "reached from " << root;
            continue;
        }
        // Reached by scenes without a root alone, so this finds a chain's first scene: one that
        // leads on to another.
        chain = chain || !row.str("transition").empty();
        const std::string location = row.str("location");
        // Searching backwards from position 0 matches at the very start or not at all, which makes
        // this a prefix test.
        if (location.rfind(kingdom() + "_observatory", 0) == 0 ||
            location.rfind(kingdom() + "_bakery", 0) == 0 || location.rfind(kingdom() + "_well", 0) == 0) {
            // Themed scenes count for the kinds and for the revisit and tier 4 flags, but not for
            // the tiles: just those with an empty theme raise the number below.
            kinds.insert(row.str("kind"));
            revisit = revisit || row.str("theme") == "revisit";
            tier4 = tier4 || tier4Islands.count(row.str("theme")) != 0;
            if (row.str("theme").empty())
                ++tiles[location];
        }
    }
    // The whole map is compared, so another location that shares one of the three prefixes would
    // fail the test just as a wrong count would.
    EXPECT_EQ(tiles,
              (std::map<std::string, int>{
                  {kingdom() + "_bakery", 4}, {kingdom() + "_observatory", 9}, {kingdom() + "_well", 3}}));
    EXPECT_EQ(kinds, (std::set<std::string>{"inkling", "lsd_combo_trigger", "lsd_keyword", "lsd_timed",
                                            "regular", "std"}));
    EXPECT_TRUE(chain) << "a chained special scene";
    EXPECT_TRUE(revisit) << "a revisit scene";
    EXPECT_TRUE(tier4) << "a scene themed for the tier-4 kingdom";
    // Every location lists its scenes, and the menu buildings are the first kingdom's.
    const auto& buildings = generator().buildings().at(kingdom());
    for (const char* b : {"_observatory", "_bakery", "_well"})
        EXPECT_NE(std::find(buildings.begin(), buildings.end(), kingdom() + b), buildings.end()) << b;
}

// The client finds a kingdom's scenes by its buildings' base keys, each taken as a location's name
// (the selector's tiles), and a building's locations by `base_structure_key` (the context menu):
// both roads must reach every scene of every building.
TEST(SceneTileData, EveryBuildingsScenesAreInTheLocationNamedByItsBaseKey) {
    std::map<std::string, std::string> islandOf; // building base key -> island
    for (const auto& row : rows("StructureBaseTypeVO"))
        islandOf[row.str("key")] = row.str("island_key");
    // The tutorial scene is played by the tutorial alone, from a location no menu lists.
    auto tutorial = [](const toolamf::Value& row) {
        const auto* flag = row.get("is_tutorial");
        // A row without the field gives a null pointer and counts as an ordinary scene.
        return flag != nullptr && flag->asBool();
    };
    // Gathered before the locations are read, so that a location used by no menu scene can be
    // skipped there.
    std::set<std::string> menuLocations;
    for (const auto& row : rows("SceneVO"))
        if (!tutorial(row))
            menuLocations.insert(row.str("location"));
    std::map<std::string, std::string> baseOf; // location name -> base_structure_key
    for (const auto& row : rows("LocationVO")) {
        SCOPED_TRACE(row.str("name"));
        if (!menuLocations.count(row.str("name")))
            continue;
        baseOf[row.str("name")] = row.str("base_structure_key");
        // The two roads meet just when these are the same string: one looks scenes up by the
        // location's name, the other by the building's base key.
        EXPECT_EQ(row.str("name"), row.str("base_structure_key"));
        EXPECT_TRUE(islandOf.count(row.str("base_structure_key"))) << "a building's location";
    }
    std::map<std::string, int> scenesByIsland;
    for (const auto& row : rows("SceneVO")) {
        SCOPED_TRACE(row.str("name"));
        if (tutorial(row))
            continue;
        const std::string location = row.str("location");
        // Both checks must stop the test, because the lookup after them throws for an unknown
        // location.
        ASSERT_TRUE(baseOf.count(location)) << "the scene's location is in the table";
        ASSERT_TRUE(islandOf.count(location)) << "a building's base key";
        ++scenesByIsland[islandOf.at(location)];
    }
    // Every kingdom with buildings offers scenes; the first kingdom's menu buildings among them.
    for (const auto& k : generator().kingdoms()) {
        // The presence of the kingdom is tested first, since at() throws for a kingdom without an
        // entry.
        const bool hasBuildings = generator().buildings().count(k) && !generator().buildings().at(k).empty();
        if (hasBuildings && k != generator().kingdoms().front()) {
            // A kingdom for which no scene was counted reads as 0 here and fails.
            EXPECT_GT(scenesByIsland[k], 0) << k;
        }
    }
    for (const char* b : {"_observatory", "_bakery", "_well"})
        EXPECT_EQ(baseOf.count(kingdom() + b), 1u) << b;
    // The names the scores and scripts know stay as they were.
    EXPECT_EQ(std::count_if(rows("SceneVO").begin(), rows("SceneVO").end(),
                            [](const toolamf::Value& r) {
                                return r.str("name") == kingdom() + "_bakery_location_ovens";
                            }),
              1);
}

TEST(SceneTileData, LockedScenesCostTheirUnlockAndTheKingdomsUnlockQuestTargetsOneOfThem) {
    const auto worldJson = nlohmann::json::parse(readFile(world() / "server/world.json"));
    std::set<std::string> unlocked;
    // Unlocks with another enum id are left out; the keys kept here are compared with scene names
    // below.
    for (const auto& u : worldJson["newPlayer"]["unlocks"])
        if (u["item_type_enum_id"] == 2)
            unlocked.insert(u["item_type_key"].get<std::string>());
    std::set<std::string> locked;
    for (const auto& s : worldJson["scenes"]) {
        const std::string name = s["name"];
        // A scene counts as locked when its unlock requirements are not empty. Just the
        // observatory's scenes are gathered, by the prefix of their names.
        if (name.rfind(kingdom() + "_observatory", 0) == 0 &&
            !s["unlock_requirements"].get<std::string>().empty()) {
            locked.insert(name);
            EXPECT_FALSE(unlocked.count(name)) << name << " is locked for a new player";
        }
    }
    // The sets must be equal, so a third locked scene in the observatory fails the test as much as
    // a missing one.
    EXPECT_EQ(locked, (std::set<std::string>{kingdom() + "_observatory_location_cellar",
                                             kingdom() + "_observatory_location_vault"}));
    EXPECT_TRUE(unlocked.count(kingdom() + "_observatory_location_garden")) << "open scenes are the player's";
    // A list and not a set, so two quests that target the same scene would show as two entries and
    // fail the comparison below.
    std::vector<std::string> targets;
    // The revisit's own unlock, of a scene that shows only during the revisit, is not the story's.
    for (const auto& task : rows("QuestTypeVO"))
        if (task.str("quest_category") == "unlock_scene" &&
            !task.str("category_specific_data").ends_with("_location_revisit"))
            targets.push_back(task.str("category_specific_data"));
    EXPECT_EQ(targets, std::vector<std::string>{kingdom() + "_observatory_location_vault"});
    bool line = false;
    // One row has to meet both conditions: a quest line of another kingdom with an unlock task
    // does not count.
    for (const auto& macro : rows("VessMacroQuestTypeVO"))
        line = line || (macro.str("kingdom") == kingdom() &&
                        macro.str("quest_type_keys").find("unlock") != std::string::npos);
    EXPECT_TRUE(line) << "the task belongs to a quest line of the scene's kingdom";
}

TEST(SceneTileData, EveryScenesThumbnailsComeAtBothScalesButOneContextThumbnail) {
    std::vector<std::string> withoutContext;
    for (const auto& row : rows("SceneVO")) {
        const std::string name = row.str("name");
        // The scale multiplies both sides: the context picture is 150 by 110 at 1x and 300 by 220
        // at 2x, the unlock picture 280 by 170 and 560 by 340.
        for (int k : {1, 2}) {
            const std::string scale = std::to_string(k) + "x/";
            SCOPED_TRACE(name + " at " + scale);
            const auto context = pngSize(world() / ("catalog/img/scenes/context/" + scale + name + ".jxr"));
            // A width of 0 is what the size helper returns for a missing or too short file, so
            // such a picture is treated as absent and not as one of the wrong size.
            if (context.first == 0) {
                // Noted at the first scale alone, so that a scene without the picture enters the
                // list once and not once per scale.
                if (k == 1)
                    withoutContext.push_back(name);
            } else {
                EXPECT_EQ(context, std::make_pair(150 * k, 110 * k)) << "the tile's thumbnail holder";
            }
            // No exception here: the scene without a context thumbnail still needs its unlock
            // picture at both scales.
            EXPECT_EQ(pngSize(world() / ("catalog/img/scenes/unlock/" + scale + name + ".jxr")),
                      std::make_pair(280 * k, 170 * k))
                << "the unlock tile's image holder";
        }
    }
    // The list has to hold exactly this one scene, and the test stops otherwise, because the next
    // line takes the list's first entry.
    ASSERT_EQ(withoutContext, std::vector<std::string>{kingdom() + "_well_location_depths"});
    EXPECT_FALSE(fs::exists(world() / ("catalog/img/scenes/context/2x/" + withoutContext.front() + ".jxr")));
}

TEST(SceneTileData, TheEffectBundlesTheirSoundsAndTheTilesTextsAreWritten) {
    const fs::path assets = world() / "catalog/assets";
    std::vector<fs::path> bundles = {
        "effects/CraftKingdomObject/web/1x",    "effects/CraftKingdomLanternObject/web/1x",
        "effects/UpgradeBuildingEffect/web/1x", "effects/UpgradeCharacterEffect/web/1x",
        "symbols/SceneUnlockGlow/web/1x",       "symbols/Inklings_intro/jxr/1x"};
    for (const auto& character : contentgen::inkCharacters()) {
        bundles.push_back(fs::path("effects") / character / "web/1x");
        // Cuts the leading "CraftAnimation" off the bundle's name, and the rest names the sounds:
        // "CraftAnimationFoo" gives "Foo" and the files BV_SFX_Craft_Foo_01.mp3 to
        // BV_SFX_Craft_Foo_04.mp3. This relies on the names starting with that word.
        const std::string who = character.substr(std::string("CraftAnimation").size());
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(fs::exists(
                world() / ("catalog/sounds/SFX/BV_SFX_Craft_" + who + "_0" + std::to_string(i) + ".mp3")))
                << who << " " << i;
    }
    // A bundle is taken as written when its scene definition is there; the file's content is not
    // read.
    for (const auto& b : bundles)
        EXPECT_TRUE(fs::exists(assets / b / "scene_definition.ba")) << b;
    for (const char* sound : {"UI/BV_UI_Click.mp3", "UI/BV_UI_HOGwindow.mp3", "SFX/BV_SFX_UnlockHOGScene.mp3",
                              "SFX/BV_SFX_VALMO_PU_1.mp3"})
        EXPECT_TRUE(fs::exists(world() / "catalog/sounds" / sound)) << sound;
    // The catalogue lists them, so that the game's loader finds them.
    const auto manifest = nlohmann::json::parse(readFile(world() / "server/manifest.json"));
    const std::string catalogue = readFile(world() / manifest["catalogAssetsXml"].get<std::string>());
    // One bundle is looked up in the catalogue, the one whose path has "jxr" where the others have
    // "web".
    EXPECT_NE(catalogue.find("assets/symbols/Inklings_intro/jxr/1x/scene_definition.ba"), std::string::npos);
    const std::string texts = readFile(world() / "catalog/xml/en_us/text_manager_server.xml");
    // The opening tag is part of each pattern, so the wording must stand under its own key. The
    // last pattern has no closing bracket and matches just the beginning of its text.
    for (const char* wording :
         {"<NEW_TEXT><![CDATA[NEW]]>", "<level><![CDATA[Level]]>", "<UPGRADE><![CDATA[Upgrade]]>",
          "<TOOLTIP_TEXT_ZEPPELIN_LOCK><![CDATA[Complete more quests"})
        EXPECT_NE(texts.find(wording), std::string::npos) << wording;
    // Display titles for the tiles, not the scenes' keys.
    for (const auto& row : rows("SceneVO")) {
        const std::string name = row.str("name");
        const auto at = texts.find("<" + name + "_title><![CDATA[");
        ASSERT_NE(at, std::string::npos) << name;
        // Skips the opening tag and the CDATA start: 1 for "<", 6 for "_title", 1 for ">" and 9
        // for "<![CDATA[" make 17 characters besides the name. The title then runs up to the next
        // "]]>".
        const auto start = at + name.size() + 17;
        const std::string title = texts.substr(start, texts.find("]]>", start) - start);
        // A title that contains the scene's location key would be a raw name shown to the player,
        // so the key must not occur anywhere in it.
        EXPECT_EQ(title.find(row.str("location")), std::string::npos) << name << ": " << title;
    }
}
