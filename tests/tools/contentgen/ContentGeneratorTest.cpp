/*
 * Checks whole generated worlds for repeatable bytes, catalogues that match the disk, tables whose
 * rows refer to existing rows, texts that read as words and pictures that decode. Most tests read
 * a shared world chosen by its seed, and a test that writes does so in a temporary folder, so the
 * shared ones stay as they were generated. The data is looked at from three sides: the client's
 * static tables through its AMF0 reader, the server's world.json, and the generator's own tables
 * in memory. The hub tests give the generator a fixed day, because the dates they expect are
 * derived from it. Loops that search for their subjects are mostly followed by a minimum count, so
 * that an empty search cannot pass.
 */
#include "ContentGenerator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <zlib.h>

#include "TutorialContent.h"
#include "platform/amf/Amf0Reader.h"
#include "r51core/social/FacebookMobile.h"
#include "support/GeneratedWorld.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
namespace amf = platform::amf;

// A file that cannot be opened comes back as an empty string without a failure. Comparisons of two
// files therefore need an existence check first, while the JSON callers fail by the parser's
// exception.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Follows getline: "a,,b" gives three parts with an empty middle one, "a," gives just "a", and an
// empty text gives no part at all. Callers that take part [0] must therefore pass a text that is
// not empty.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string part;
    while (std::getline(ss, part, sep))
        out.push_back(part);
    return out;
}

// One generated world per seed, shared by the tests.
const fs::path& world(std::uint32_t seed) {
    // The folder is shared by reference with the other tests that use this seed, so a caller must
    // not write into it.
    return testsupport::sharedWorld(seed);
}

// Parsed anew at each call. A missing manifest reads as empty text, which makes parse throw and so
// fails the calling test.
nlohmann::json manifestOf(const fs::path& root) {
    return nlohmann::json::parse(readFile(root / "server/manifest.json"));
}

// A catalogue row: the file's path below its top folder, its revision, and its size in KiB rounded
// up.
struct Row {
    std::string k;
    long r;
    long s;
};

// Reads a catalogue into a map by path. A path listed twice is reported here, because the map
// would hide it by keeping just the last row. A row without a number in r or s makes stol throw.
std::map<std::string, Row> catalogue(const fs::path& file) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(file.c_str())) << file;
    std::map<std::string, Row> rows;
    for (auto a : doc.document_element().children("a")) {
        Row row{a.child("k").text().get(), std::stol(a.child("r").text().get()),
                std::stol(a.child("s").text().get())};
        EXPECT_FALSE(rows.count(row.k)) << "listed twice: " << row.k;
        rows[row.k] = row;
    }
    return rows;
}

// The static-data tables decoded with the client's AMF0 reader, by type key.
std::map<std::string, std::vector<amf::Value>> tables(const fs::path& root) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((root / "catalog/xml/common/meta_data.xml").c_str()));
    std::map<std::string, std::vector<amf::Value>> out;
    // The root's first child holds the data files' names as one comma-separated text. The files
    // are read in that order, and rows keep it in the result.
    for (const auto& name : split(doc.document_element().first_child().text().get(), ',')) {
        std::string bytes = readFile(root / "catalog/xml/common" / name);
        amf::Value v = amf::Amf0Reader::decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        // Each file decodes to an object whose property names are type keys and whose values are
        // arrays of rows. Rows are appended, so a type spread over several files ends up in one
        // list.
        for (const auto& [type, arr] : v.properties())
            for (std::size_t i = 0; i < arr.size(); ++i)
                out[type].push_back(arr.at(i));
    }
    return out;
}

TEST(ContentGenerator, sameSeedGivesTheSameBytesAndAnotherSeedAnotherWorld) {
    testsupport::TempDir again;
    // This world is written by a generator made here, so that its bytes can be compared with the
    // shared world of the same seed.
    contentgen::ContentGenerator(7).write(again.path());
    std::size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(world(7))) {
        if (!e.is_regular_file())
            continue;
        auto rel = fs::relative(e.path(), world(7));
        // Stops at a missing file, since readFile would otherwise compare against an empty text
        // and hide the real reason.
        ASSERT_TRUE(fs::exists(again.path() / rel)) << rel;
        EXPECT_EQ(readFile(e.path()), readFile(again.path() / rel)) << rel;
        ++files;
    }
    EXPECT_GT(files, 20u);
    // The version is named after the catalogue's content, so two seeds with equal versions would
    // mean that the seed had no effect on it.
    EXPECT_NE(manifestOf(world(7))["catalogVersion"], manifestOf(world(8))["catalogVersion"]);
}

TEST(ContentGenerator, regeneratingReplacesTheOldWorldWithoutTouchingOtherFiles) {
    testsupport::TempDir dir;
    contentgen::ContentGenerator(8).write(dir.path());
    // Remembered before the second write replaces the manifest. The path contains seed 8's
    // version, so seed 7's catalogue lands elsewhere and does not overwrite it: the old one is
    // gone only if the generator removes it.
    std::string oldCatalogue = manifestOf(dir.path())["catalogAssetsXml"];
    { std::ofstream(dir.path() / "notes.txt") << "mine"; }
    contentgen::ContentGenerator(7).write(dir.path());
    EXPECT_FALSE(fs::exists(dir.path() / oldCatalogue)) << "a stale catalogue would still be served";
    // The folder may hold files that are not the generator's, and regenerating must keep them with
    // their content.
    EXPECT_EQ(readFile(dir.path() / "notes.txt"), "mine");
}

TEST(ContentGenerator, cataloguesListEveryFileWithItsRevisionAndSize) {
    const fs::path& root = world(7);
    auto manifest = manifestOf(root);
    std::string published = manifest["catalogAssetsXml"];
    // Published under a folder named after its content, so a new world is a new address.
    EXPECT_EQ(published,
              "catalog/index/" + manifest["catalogVersion"].get<std::string>() + "/catalogAssets.xml");

    // Pairs a content folder with the catalogue that lists it.
    struct Top {
        std::string folder;
        fs::path catalogueFile;
    };
    for (const Top& t : {Top{"catalog", root / published}, Top{"flash", root / "app/flashAssets.xml"}}) {
        SCOPED_TRACE(t.folder);
        auto rows = catalogue(t.catalogueFile);
        // Gathered from the disk and compared with the listed keys as a whole, so both an unlisted
        // file and a row without a file fail.
        std::set<std::string> onDisk;
        for (const auto& e : fs::recursive_directory_iterator(root / t.folder))
            if (e.is_regular_file())
                onDisk.insert(fs::relative(e.path(), root / t.folder).generic_string());
        // The published catalogue lies in the folder it describes but does not list itself. For
        // "catalog" the cut leaves "index/<version>/catalogAssets.xml"; for "flash" it leaves a
        // text starting with "g/index/", which matches no entry, so nothing is erased. The flash
        // catalogue lies under app/, outside the walk.
        onDisk.erase(published.substr(t.folder.size() + 1));
        std::set<std::string> listed;
        for (const auto& [k, row] : rows) {
            listed.insert(k);
            // file_size throws for a missing file, so the test stops here with the key's name
            // instead.
            ASSERT_TRUE(fs::is_regular_file(root / t.folder / k)) << k;
            auto size = fs::file_size(root / t.folder / k);
            // Sizes are whole KiB rounded up: 1 and 1024 bytes both give 1, 1025 bytes give 2.
            EXPECT_EQ(row.s, static_cast<long>((size + 1023) / 1024)) << k;
            EXPECT_GT(row.r, 0) << k;
        }
        EXPECT_EQ(listed, onDisk);
    }

    // Revisions follow the bytes: across two worlds a file keeps its revision exactly when it
    // kept its content.
    auto a = catalogue(root / published);
    // The second world has another version and so another catalogue path, which is why its own
    // manifest is asked.
    auto b = catalogue(world(8) / manifestOf(world(8))["catalogAssetsXml"].get<std::string>());
    int compared = 0;
    for (const auto& [k, row] : a) {
        auto it = b.find(k);
        if (it == b.end())
            continue;
        bool same = readFile(root / "catalog" / k) == readFile(world(8) / "catalog" / k);
        // Compares two truth values, so it fails in both directions: a file that changed but kept
        // its revision, and an unchanged file that got a new one.
        EXPECT_EQ(row.r == it->second.r, same) << k;
        ++compared;
    }
    // Paths found in just one of the worlds are skipped above, so this makes sure that enough
    // common ones were left to compare.
    EXPECT_GT(compared, 5);
}

TEST(ContentGenerator, metaDataNamesDataFilesThatHoldEveryRegistryType) {
    const fs::path& root = world(7);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((root / "catalog/xml/common/meta_data.xml").c_str()));
    pugi::xml_node first = doc.document_element().first_child();
    // tables() above reads the list through first_child() as well, so any other node in front of
    // it would hide the names.
    ASSERT_EQ(first.type(), pugi::node_element) << "the list must be the root's first child";
    std::string list = first.text().get();
    // Names are split at commas alone; a space would become part of a file name and the file would
    // not be found.
    EXPECT_EQ(list.find(' '), std::string::npos);
    for (const auto& name : split(list, ',')) {
        EXPECT_EQ(fs::path(name).extension(), ".binary") << "the loader reads these as bytes";
        EXPECT_TRUE(fs::is_regular_file(root / "catalog/xml/common" / name)) << name;
    }

    auto t = tables(root);
    for (const char* type : {"RuleVO",
                             "ABTestsVO",
                             "StaticDataABTestMappingVO",
                             "LevelTypeVO",
                             "TransactionItemTypeVO",
                             "MaterialTypeVO",
                             "NewspaperVO",
                             "PromotionalEventVO",
                             "StructureTypeVO",
                             "StructureBaseTypeVO",
                             "DavaveBuildingVO",
                             "IslandTypeVO",
                             "T3SceneVO",
                             "SceneVO",
                             "LocationVO",
                             "SceneRewardVO",
                             "SceneObjectVO",
                             "VessMacroQuestTypeVO",
                             "QuestTypeVO",
                             "CraftingRecipeQuestVO",
                             "CraftingRecipeIslandVO",
                             "CraftingRecipeCharacterVO",
                             "CraftingRecipeGeneralVO",
                             "TradingRecipeVO",
                             "MacroAchievementTypeVO",
                             "AchievementTypeVO",
                             "DeviceNotificationsVO",
                             "BurstlyInfoVO",
                             "AnimationTypeVO",
                             "VessViralTemplateVO",
                             "VazViralVO",
                             "BannedWordsTypeVO",
                             "SubtitleVO",
                             "IdlePopupVO"}) {
        SCOPED_TRACE(type);
        // Indexing the map creates an empty list for an absent type, so a missing type fails here
        // under its name instead of throwing.
        ASSERT_FALSE(t[type].empty());
        // The alias is the class name stored with each AMF object. It is a common package plus the
        // type key, as "com.tovrin.backend.VO.RuleVO"; one type belongs to a package of its own.
        std::string alias = std::string(type) == "BurstlyInfoVO"
                                ? "r51core.nativeExtensions.Burstly.BurstlyInfoVO"
                                : std::string("com.tovrin.backend.VO.") + type;
        for (const auto& row : t[type])
            EXPECT_EQ(row.alias(), alias);
    }
}

TEST(ContentGenerator, rowsReferToEachOther) {
    auto t = tables(world(7));
    // Collects one field over all rows of a type as a set of strings. These sets are the known
    // names that the references below are checked against.
    auto keys = [&](const std::string& type, const char* field) {
        std::set<std::string> s;
        for (const auto& row : t[type])
            s.insert(row.get(field).asString());
        return s;
    };
    auto islands = keys("IslandTypeVO", "key");
    auto bases = keys("StructureBaseTypeVO", "key");
    auto structureTypes = keys("StructureTypeVO", "key");
    auto locations = keys("LocationVO", "name");
    auto scenes = keys("SceneVO", "name");
    auto items = keys("TransactionItemTypeVO", "key");
    auto questTypes = keys("QuestTypeVO", "key");
    EXPECT_TRUE(islands.count("davave")) << "the hub";

    // Records a failure without stopping, so one run lists every broken reference. The last
    // argument says which kind of row made it.
    auto within = [](const std::set<std::string>& set, const std::string& v, const std::string& what) {
        EXPECT_TRUE(set.count(v)) << what << " names an unknown " << v;
    };
    // Every key named in the item notation (key, key*n, key*min:max) is a transaction item.
    auto notation = [&](const std::string& text, const std::string& what) {
        // An empty text means no cost or reward and is valid.
        if (text.empty())
            return;
        // "silver*20,xp" is checked as "silver" and "xp". The cut at the asterisk also drops a
        // min:max range, and the amounts themselves are not looked at.
        for (const auto& entry : split(text, ','))
            within(items, split(entry, '*')[0], what);
    };
    for (const auto& r : t["StructureBaseTypeVO"])
        within(islands, r.get("island_key").asString(), "building");
    for (const auto& r : t["StructureTypeVO"]) {
        within(bases, r.get("base_structure").asString(), "level");
        // An empty upgrade_to marks a level that leads to no further one, so there is nothing to
        // look up.
        std::string up = r.get("upgrade_to").asString();
        if (!up.empty())
            within(structureTypes, up, "upgrade");
        notation(r.get("upgrade_requirements").asString(), "upgrade cost");
        notation(r.get("upgrade_rewards").asString(), "upgrade reward");
    }
    for (const auto& r : t["DavaveBuildingVO"])
        within(bases, r.get("structure_base_key").asString(), "hub building");
    for (const auto& r : t["LocationVO"])
        within(bases, r.get("base_structure_key").asString(), "location");
    for (const auto& r : t["SceneVO"]) {
        within(locations, r.get("location").asString(), "scene");
        notation(r.get("rewards").asString(), "scene reward");
        notation(r.get("unlock_requirements").asString(), "scene unlock");
    }
    // Counted by scene name while the references are checked. A scene without any object has no
    // entry, and reading it below gives 0, which fails the minimum of 6.
    std::map<std::string, int> objectsPerScene;
    for (const auto& r : t["SceneObjectVO"]) {
        within(scenes, r.get("scene").asString(), "scene object");
        ++objectsPerScene[r.get("scene").asString()];
    }
    // The tutorial scene lists fewer objects on purpose: one at a time, circled.
    std::set<std::string> tutorialScenes;
    // Gathered in a pass of its own, because the scene names kept in the set above no longer carry
    // the tutorial flag.
    for (const auto& r : t["SceneVO"])
        if (r.get("is_tutorial").asBool())
            tutorialScenes.insert(r.get("name").asString());
    for (const auto& s : scenes) {
        if (!tutorialScenes.count(s)) {
            EXPECT_GE(objectsPerScene[s], 6) << s;
        }
    }
    // One reward row names a scene that does not exist on purpose: the client must skip it.
    for (const auto& r : t["SceneRewardVO"])
        if (r.get("scene").asString() != "no_such_scene")
            within(scenes, r.get("scene").asString(), "scene reward row");
    for (const auto& r : t["VessMacroQuestTypeVO"]) {
        // A plain list of keys without amounts, so each part is looked up whole.
        for (const auto& q : split(r.get("quest_type_keys").asString(), ','))
            within(questTypes, q, "macro quest");
        within(islands, r.get("kingdom").asString(), "macro quest kingdom");
        // Quests reward silver, XP and the dark ink, which flies as no doober.
        for (const auto& entry : split(r.get("reward_key").asString(), ','))
            within({"silver", "xp", "ink_black"}, split(entry, '*')[0], "quest reward");
    }
    // The four recipe tables share the ingredients field, and the table's name serves as the
    // failure text.
    for (const char* recipe : {"CraftingRecipeQuestVO", "CraftingRecipeIslandVO", "CraftingRecipeCharacterVO",
                               "CraftingRecipeGeneralVO"})
        for (const auto& r : t[recipe])
            notation(r.get("ingredients_list").asString(), recipe);
    for (const auto& r : t["CraftingRecipeIslandVO"])
        within(islands, r.get("island_type_key").asString(), "recipe");
    for (const auto& r : t["CraftingRecipeCharacterVO"])
        within(structureTypes, r.get("character").asString(), "recipe");
    // A trade is checked on both sides, what it takes and what it gives.
    for (const auto& r : t["TradingRecipeVO"]) {
        notation(r.get("ingredients_list").asString(), "trade cost");
        notation(r.get("trade_output").asString(), "trade output");
    }
    for (const auto& r : t["MaterialTypeVO"])
        within(items, r.get("key").asString(), "material");

    // Levels climb: level n+1 needs more XP than level n.
    double last = -1;
    // Relies on the rows' order in the table. The comparison is strict, so two levels with equal
    // XP fail, and starting from -1 lets the first level need 0.
    for (const auto& r : t["LevelTypeVO"]) {
        EXPECT_GT(r.get("xp_to_lvl").asNumber(), last);
        last = r.get("xp_to_lvl").asNumber();
    }

    // What the server gives a new player exists in the world.
    auto w = nlohmann::json::parse(readFile(world(7) / "server/world.json"));
    // The server reads a file of its own, so its starting state can drift from the client's
    // tables. These loops check it against the key sets gathered from the client's side.
    for (const auto& s : w["newPlayer"]["structures"])
        within(structureTypes, s, "starting building");
    for (const auto& s : w["newPlayer"]["scenes"])
        within(scenes, s, "starting scene");
    for (const auto& q : w["newPlayer"]["quests"])
        within(questTypes, q["quest_type_key"], "starting quest");
    for (const auto& i : w["newPlayer"]["inventory"])
        within(items, i["item_type_key"], "starting item");
}

TEST(ContentGenerator, textsOfBothLocalesCarryTheSameKeys) {
    const fs::path& root = world(7);
    // Maps "key|group" to the text, because the same key may stand in several groups;
    // "PLAY|ui_gallery" is the key PLAY in the group ui_gallery. An entry without content gives an
    // empty text.
    auto read = [&](const std::string& locale) {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file((root / "catalog/xml" / locale / "text_manager_server.xml").c_str()))
            << locale;
        std::map<std::string, std::string> texts;
        for (auto group : doc.document_element().children())
            for (auto entry : group.children())
                texts[std::string(entry.name()) + "|" + group.name()] = entry.first_child().value();
        return texts;
    };
    // The order matters, because the manifest's list is compared with this one element by element
    // at the end.
    const std::vector<std::string> locales = {"en_us", "fr_fr", "pt_br", "it_it", "de_de",
                                              "es_la", "ru_ru", "ja_jp", "zh_tw", "ko_kr"};
    auto en = read("en_us");
    for (const auto& locale : locales) {
        auto other = read(locale);
        // Equal counts here and the lookup of each English key below together prove that the two
        // key sets are the same.
        EXPECT_EQ(en.size(), other.size()) << locale;
        for (const auto& [key, text] : en) {
            // The probe address is empty on purpose: the start-up's own setting then holds.
            EXPECT_TRUE(!text.empty() || key == "NETWORK_TEST_CONNECT_URL|generic") << key;
            EXPECT_TRUE(other.count(key)) << locale << " " << key;
            // Keys are written as XML element names, which cannot begin with a digit.
            EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(key[0])) || key[0] == '_') << key;
        }
        if (locale != "en_us") {
            EXPECT_NE(other["PLAY|ui_gallery"], en["PLAY|ui_gallery"]) << locale << ": translated";
        }
    }
    // One exact text shows that non-Latin letters survive the way through the XML file.
    EXPECT_EQ(read("ja_jp")["PLAY|ui_gallery"], "プレイ");
    for (const char* k :
         {"OKAY|generic", "NETWORK_CHANGE_POPUP_TITLE|generic", "NEW_RELEASE_HEADER|generic",
          "MULTIPLE_GAME_HEADER|generic", "NET_ISSUE_HEADER|generic", "EXIT|generic", "RESUME|generic",
          "exit_hog_confirm_title|scenes", "exit_hog_confirm_body|scenes", "SCENE_LOADING_TEXT|scenes",
          "facebook_logout_body|social", "gamecenter_logout_title|social", "gamecenter_logout_body|social",
          "googleplus_logout_title|social", "googleplus_logout_body|social"})
        EXPECT_TRUE(en.count(k)) << k;
    EXPECT_EQ(manifestOf(root)["locales"], nlohmann::json(locales));
}

// The English texts of a world, as "key|group" to text.
std::map<std::string, std::string> englishTexts(const fs::path& root) {
    // A file that does not load records a failure and gives an empty map, so tests check that a
    // key is there before they read it with at().
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((root / "catalog/xml/en_us/text_manager_server.xml").c_str()));
    std::map<std::string, std::string> texts;
    for (auto group : doc.document_element().children())
        for (auto entry : group.children())
            texts[std::string(entry.name()) + "|" + group.name()] = entry.first_child().value();
    return texts;
}

// What a player reads names things in words: the titles of buildings, kingdoms, quests, tasks,
// materials and locations are never their keys, and a template that takes a title does not bring an
// article of its own.
TEST(ContentGenerator, theTitlesAPlayerReadsAreWordsNotKeys) {
    const auto en = englishTexts(world(7));
    struct Case {
        const char* key;
        const char* text;
    };
    // Exact wordings for samples of each kind of title; the sweep after this loop covers the rest
    // by pattern.
    for (const auto& c : std::vector<Case>{
             {"qel_cottage_title|structure", "Qel cottage"},
             {"qel_village_title|structure", "Qel village"},
             {"qel_title|island", "The kingdom of Qel"},
             {"world_quest_1_title|macro_quest_type", "World quest 1"},
             {"world_quest_1_task1_title|quest_type", "Earn 3 stars"},
             {"world_quest_1_task2_title|quest_type", "Earn 2 stars in quests"},
             {"qel_quest1_task1_title|quest_type", "Visit Qel"},
             // The scene by its title, written with the buildings' tiles after the quests.
             {"qel_quest2_task1_title|quest_type", "Play Moonlit Garden"},
             {"davave_every_task6_title|quest_type", "Reach mastery 2 in Moonlit Garden"},
             {"qel_side1_task2_title|quest_type", "Upgrade Qel cottage to level 2"},
             {"CRAFT_RECIPE_DESC|crafting", "Craft %title%"},
             // The first kingdom's revisit scene by its kingdom, as every later kingdom's.
             {"qel_cottage_location_revisit_title|scene", "Memories of Qel"},
             {"qel_moonstone_title|material", "Moonstone"},
         }) {
        ASSERT_TRUE(en.count(c.key)) << c.key;
        EXPECT_EQ(en.at(c.key), c.text) << c.key;
    }
    for (const auto& [key, text] : en) {
        // Splits the map's key at the bar: "qel_cottage_title|structure" gives the name
        // "qel_cottage_title" and the group "structure".
        const auto bar = key.find('|');
        const std::string group = key.substr(bar + 1);
        const std::string name = key.substr(0, bar);
        // Keeps the names that end in "_title" within the groups of named things. The length is
        // tested first, because size() - 6 would wrap around for a shorter name.
        if (name.size() < 6 || name.compare(name.size() - 6, 6, "_title") != 0 ||
            !std::set<std::string>{"structure", "island", "macro_quest_type", "quest_type", "material",
                                   "location", "davave_building"}
                 .count(group))
            continue;
        // Keys are joined with underscores and words are not, so an underscore in a title means
        // that the key itself was written as its text.
        EXPECT_EQ(text.find('_'), std::string::npos) << key << " reads a key: " << text;
        EXPECT_NE(text.rfind("The The", 0), 0U) << key;
    }
}

// Every conversation a generated tutorial plays has its text (the test tutorial of the fallback line
// aside), so that no player reads "KEY doesnt exist".
TEST(ContentGenerator, everyConversationTheTutorialsPlayHasItsText) {
    const auto en = englishTexts(world(7));
    pugi::xml_document doc;
    // The definitions come straight from the generator's function, while the texts come from the
    // written world, so the two sources are checked against each other.
    ASSERT_TRUE(doc.load_string(contentgen::tutorialDefinitionsXml().c_str()));
    int checked = 0;
    for (auto tutorial : doc.select_nodes("//tutorial")) {
        const std::string key = tutorial.node().attribute("key").value();
        if (key == "test_dialogues")
            continue;
        // The leading dot keeps the search inside this tutorial; without it the path would start
        // at the document's root and every tutorial would see all conversations.
        for (auto dialogue : tutorial.node().select_nodes(".//Dialogue")) {
            const std::string name = dialogue.node().text().get();
            // A name ending in ":" cannot be an element of the text file: its step speaks the
            // fallback line on purpose.
            if (name.empty() || name.back() == ':')
                continue;
            ++checked;
            EXPECT_TRUE(en.count(name + "|tutorial_dialogues")) << key << ": " << name;
        }
    }
    EXPECT_TRUE(en.count("tutorial_recipe_book|tutorial_dialogues"));
    // Steps are skipped above for several reasons, so this makes sure that a fair number was
    // really looked up.
    EXPECT_GT(checked, 10);
}

// Every quest and task row the quest screens draw has the texts they look up: a task's title and
// the line under it, a quest's title, hint, intro and outro ("_blank_" stands for none). A missing
// one is drawn as "Text Error: KEY" (the vault's task row once read "Text Error: qel_quest_unlock_t…").
TEST(ContentGenerator, everyQuestRowHasTheTextsTheQuestScreensRead) {
    const auto en = englishTexts(world(7));
    const auto w = nlohmann::json::parse(readFile(world(7) / "server/world.json"));
    ASSERT_FALSE(w["questTasks"].empty());
    for (const auto& task : w["questTasks"])
        for (const char* part : {"_title", "_hint"}) {
            // Builds the key the way the map holds it: the task "qel_quest_unlock_task1" with
            // "_hint" becomes "qel_quest_unlock_task1_hint|quest_type".
            const std::string key = task["key"].get<std::string>() + part + "|quest_type";
            EXPECT_TRUE(en.count(key)) << key;
        }
    ASSERT_FALSE(w["questMacros"].empty());
    for (const auto& macro : w["questMacros"])
        for (const char* part : {"_title", "_hint", "_intro", "_outro"}) {
            // Only the key's presence is checked, so a quest that has no intro still needs its
            // entry with the "_blank_" text.
            const std::string key = macro["key"].get<std::string>() + part + "|macro_quest_type";
            EXPECT_TRUE(en.count(key)) << key;
        }
    ASSERT_TRUE(en.count("qel_quest_unlock_task1_hint|quest_type"));
    EXPECT_EQ(en.at("qel_quest_unlock_task1_hint|quest_type"), "Open the vault in the observatory");
}

// The wordings the content writes stand: the placeholders every looked-up key gets ("Scene intro
// text" for SCENE_INTRO_TEXT) fill only what no wording filled, whichever was written first.
TEST(ContentGenerator, theContentsWordingsStandOverThePlaceholdersOfTheKeys) {
    const auto en = englishTexts(world(7));
    struct Case {
        const char* key;
        const char* text;
    };
    for (const auto& c : std::vector<Case>{
             {"SCENE_INTRO_TEXT|scenes", "Find every hidden object."},
             {"LSD_SCENE_INTRO_TEXT_PART2|scenes", "to open the second layer"},
             {"MASTERY_LEVEL_NEW|scenes", "Mastery level %LEVEL%!"},
             {"NEED_MORE_GOLD|generic", "You need more gold for this."},
             {"NEED_MORE_GOLD_TITLE|generic", "Need more gold"},
             {"TRADE_FAILED|trading", "The trade did not go through."},
         }) {
        ASSERT_TRUE(en.count(c.key)) << c.key;
        // Compares the whole text, because a placeholder made from the key would also be present
        // and not empty.
        EXPECT_EQ(en.at(c.key), c.text) << c.key;
    }
}

// The tutorial's conversations speak words: no line reads its own key ("tutorial_hint_arrow
// begins."), whoever speaks it.
TEST(ContentGenerator, theTutorialsConversationsSpeakWordsNotKeys) {
    const auto en = englishTexts(world(7));
    int lines = 0;
    for (const auto& [key, text] : en) {
        const auto bar = key.find('|');
        if (key.substr(bar + 1) != "tutorial_dialogues")
            continue;
        std::size_t from = 0;
        // Walks the lines parted by "###". For the last one find gives npos and min turns it into
        // the text's end; the next start then lies three past the end and stops the loop. An empty
        // text still counts as one empty line.
        while (from <= text.size()) {
            const auto end = std::min(text.find("###", from), text.size());
            std::string line = text.substr(from, end - from);
            from = end + 3;
            // "speaker:text[:sound]", or a line without a speaker.
            if (const auto colon = line.find(':'); colon != std::string::npos) {
                // The speaker goes first, since a name such as "_inkling" has an underscore and
                // would trip the check below. The cut at the next colon then drops a sound.
                // "_inkling:Tap the object it shows." leaves "Tap the object it shows."
                line = line.substr(colon + 1);
                line = line.substr(0, line.find(':'));
            }
            ++lines;
            EXPECT_EQ(line.find('_'), std::string::npos) << key << " says a key: " << line;
            // Also catches a key without underscores that is repeated in its own line.
            EXPECT_EQ(line.find(key.substr(0, bar)), std::string::npos) << key << ": " << line;
        }
    }
    EXPECT_GT(lines, 60);
    ASSERT_TRUE(en.count("tutorial_hint_arrow|tutorial_dialogues"));
    EXPECT_EQ(en.at("tutorial_hint_arrow|tutorial_dialogues"),
              "davave:Stuck? The hint arrow points the way.###_inkling:Tap the object it shows.");
}

// A kingdom's title is a heading ("The kingdom of Qel"): the lines that take it put it first, so
// that no capital article lands mid-sentence ("You finished the story of The kingdom of Qel!").
TEST(ContentGenerator, theLinesThatNameAKingdomByItsTitleStartWithIt) {
    const auto en = englishTexts(world(7));
    struct Case {
        const char* key;
        const char* variable;
    };
    // Gathers the titles of all islands: the suffix "_title|island" has 13 characters, and the
    // size test asks for at least one more in front of it.
    std::vector<std::string> titles;
    for (const auto& [key, text] : en)
        if (key.size() > 13 && key.compare(key.size() - 13, 13, "_title|island") == 0)
            titles.push_back(text);
    ASSERT_GT(titles.size(), 2u);
    for (const auto& c : std::vector<Case>{{"YOU_FINISHED|generic", "%title%"},
                                           {"TOOLTIP_TEXT_QUEST_UNLOCK|tooltip", "%kingdom%"},
                                           {"T4_PROGRESS_BAR_TITLE|quest_text", "%islandTitle%"}}) {
        ASSERT_TRUE(en.count(c.key)) << c.key;
        for (const auto& title : titles) {
            // A fresh copy of the template for each title, since the replacement below changes it.
            std::string line = en.at(c.key);
            const auto at = line.find(c.variable);
            ASSERT_NE(at, std::string::npos) << c.key;
            line.replace(at, std::string(c.variable).size(), title);
            // The leading space makes this match an article inside the line but not one at its
            // start. "%title%: you finished its story!" becomes "The kingdom of Qel: you finished
            // its story!" and passes.
            EXPECT_EQ(line.find(" The "), std::string::npos) << c.key << ": " << line;
            EXPECT_EQ(line.find("the The"), std::string::npos) << c.key << ": " << line;
        }
    }
    EXPECT_EQ(en.at("qel_title|island"), "The kingdom of Qel");
    EXPECT_EQ(en.at("YOU_FINISHED|generic"), "%title%: you finished its story!");
}

TEST(ContentGenerator, picturesArePngBytesEvenUnderJxrNames) {
    int checked = 0;
    for (const auto& e : fs::recursive_directory_iterator(world(7))) {
        auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".jxr" && ext != ".png"))
            continue;
        SCOPED_TRACE(e.path().string());
        std::string b = readFile(e.path());
        // The signature takes 8 bytes and the header chunk 25, so past this check the fixed
        // offsets up to 25 can be read.
        ASSERT_GT(b.size(), 33u);
        // The length is given so that the comparison covers exactly the eight signature bytes.
        ASSERT_EQ(b.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        // PNG numbers are big-endian: the bytes 00 00 01 00 give 256. The casts to unsigned char
        // matter, because a plain char may be signed and a byte from 0x80 up would then spill into
        // the higher bits.
        auto u32 = [&](std::size_t at) {
            return static_cast<std::uint32_t>(
                static_cast<unsigned char>(b[at]) << 24 | static_cast<unsigned char>(b[at + 1]) << 16 |
                static_cast<unsigned char>(b[at + 2]) << 8 | static_cast<unsigned char>(b[at + 3]));
        };
        ASSERT_EQ(b.substr(12, 4), "IHDR");
        // Width and height are the first two fields of the header chunk, after 8 bytes of
        // signature, 4 of length and 4 of type. Bit depth and colour type follow at 24 and 25.
        std::uint32_t w = u32(16), h = u32(20);
        EXPECT_EQ(b[24], 8);
        EXPECT_EQ(b[25], 6) << "RGBA";
        // The chunk CRCs hold, and the pixel data inflates to exactly the rows the header promises.
        std::size_t at = 8;
        std::string idat;
        // A chunk takes 12 bytes besides its data: length, type and checksum, four each. The loop
        // goes on while at least that much is left.
        while (at + 12 <= b.size()) {
            std::uint32_t len = u32(at);
            // The length comes from the file, so it is checked against the file's end before
            // anything is read by it.
            ASSERT_LE(at + 12 + len, b.size());
            std::string type = b.substr(at + 4, 4);
            // A chunk's checksum covers its type and data but not its length field, hence the
            // start at +4 and the 4 added to the length.
            uLong crc = crc32(0, reinterpret_cast<const Bytef*>(b.data() + at + 4), len + 4);
            EXPECT_EQ(crc, u32(at + 8 + len)) << type;
            // The pixel data may be spread over several chunks; joined in file order they form one
            // zlib stream.
            if (type == "IDAT")
                idat += b.substr(at + 8, len);
            at += 12 + len;
        }
        // Each row is one filter byte plus four bytes a pixel, so a picture 2 wide and 3 high has
        // 3 * 9 = 27 bytes. The buffer has one byte to spare, so that a stream one byte too long
        // shows in rawLen.
        std::vector<Bytef> raw(static_cast<std::size_t>(h) * (w * 4 + 1) + 1);
        // Goes in as the buffer's capacity and comes back as the number of bytes written. A stream
        // that does not fit makes uncompress return an error.
        uLongf rawLen = raw.size();
        ASSERT_EQ(uncompress(raw.data(), &rawLen, reinterpret_cast<const Bytef*>(idat.data()), idat.size()),
                  Z_OK);
        EXPECT_EQ(rawLen, static_cast<uLongf>(h) * (w * 4 + 1));
        ++checked;
    }
    EXPECT_GT(checked, 10);
    EXPECT_TRUE(fs::exists(world(7) / "catalog/img/kingdom/1x/davave.jxr"));
    EXPECT_TRUE(fs::exists(world(7) / "app/flash/embed/splash.png"));
    // The desktop's built-in Facebook players show one catalogue picture (on the scene-complete
    // board, among others): it is there, under its address's folders.
    std::string facebook = r51core::social::FacebookMobile::MOCK_PICTURE;
    // Fills in the two macros by hand, nine characters each. If the address stopped using one of
    // them, find would give npos and replace would throw, which fails the test.
    facebook.replace(facebook.find("$CATALOG$"), 9, "catalog");
    facebook.replace(facebook.find("$UISCALE$"), 9, "1x");
    EXPECT_TRUE(fs::exists(world(7) / facebook)) << facebook;
}

} // namespace

namespace {

TEST(ContentGenerator, clipLibrariesFollowTheGivenListAndStayInsideTheContentRoot) {
    testsupport::TempDir dir;
    contentgen::ContentGenerator gen(7);
    // The list has to be given before write. It names one library with two symbols, the second
    // with two labels.
    gen.setClipLibraries(
        {{"flash/swf/hud/1x/HUD.clip", {{"TopBar", {}, false}, {"Meter", {"a", "b"}, true}}}});
    gen.write(dir.path());
    std::string bytes = readFile(dir.path() / "flash/swf/hud/1x/HUD.clip");
    // The byte at offset 8 is read below, so a file that is too short must stop the test first.
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_EQ(bytes.substr(0, 4), "VCLP");
    EXPECT_EQ(static_cast<unsigned char>(bytes[8]), 2u); // the root follows the two symbols
    // The row leaves out the "flash/" folder, because keys are relative to the catalogue's top
    // folder.
    EXPECT_NE(readFile(dir.path() / "app/flashAssets.xml").find("<k>swf/hud/1x/HUD.clip</k>"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(dir.path() / "flash/swf/test")) << "the default list is replaced, not extended";

    // A climb out of the root, an absolute path, a wrong extension and a climb hidden in the
    // middle of a path. The refusal is expected from write; setClipLibraries stands outside the
    // EXPECT_THROW, so it must accept the list.
    for (const char* bad :
         {"../HUD.clip", "/tmp/HUD.clip", "flash/swf/hud/1x/HUD.swf", "flash/../../x.clip"}) {
        contentgen::ContentGenerator g(7);
        g.setClipLibraries({{bad, {{"A", {}, false}}}});
        EXPECT_THROW(g.write(dir.path()), std::runtime_error) << bad;
    }
}

} // namespace

namespace {

TEST(ContentGeneratorHub, TheTheatreIsScheduledAroundTheGivenDayAndNewPlayersFindHubBuildingsReady) {
    // 2013-12-26 is day 16065.
    const contentgen::ContentGenerator g(7, 2, 16065);
    std::map<std::string, std::pair<std::string, double>> windows;
    for (const auto& row : g.tables().at("T3SceneVO"))
        windows[row.str("key")] = {row.str("start_date"), row.num("scene_duration")};
    // The whole map is compared, so an additional scene fails too. With durations in days, the
    // scene from 12/25 with 7 days covers 12/26, the next starts after it, and the one from 12/6
    // with 12.4 days ended around 12/18.
    EXPECT_EQ(windows, (std::map<std::string, std::pair<std::string, double>>{
                           {"theater_scene1", {"12/25/2013", 7}},          // running: began the day before
                           {"theater_scene_next", {"1/25/2014", 3}},       // a month on
                           {"theater_scene_past", {"12/6/2013", 12.4}}})); // ended
    std::map<std::string, std::string> ranges;
    for (const auto& row : g.tables().at("DavaveBuildingVO"))
        ranges[row.str("structure_base_key")] = row.str("threshold_range");
    // One kingdom besides the hub, one comeback, one friend reach level 2 of these.
    for (const char* key : {"davave_village", "davave_messages", "davave_social"})
        EXPECT_EQ(ranges.at(key).rfind("0-1,1-", 0), 0u) << key;
    EXPECT_EQ(ranges.at("davave_house"), "0-99,100-499,500-1999,2000-9999");
    // The social scene chain: first, then each naming the next.
    std::map<std::string, std::pair<std::string, std::string>> social;
    // Takes the scenes of the one location and keeps the scene that follows each and the chain's
    // first scene. That first scene has an empty root, and the last one has an empty transition.
    for (const auto& row : g.tables().at("SceneVO"))
        if (row.str("location") == "davave_social")
            social[row.str("name")] = {row.str("transition"), row.str("root_scene")};
    EXPECT_EQ(social, (std::map<std::string, std::pair<std::string, std::string>>{
                          {"social_scene1", {"social_scene2", ""}},
                          {"social_scene2", {"social_scene3", "social_scene1"}},
                          {"social_scene3", {"ink_davaves_bdrm_lsd1", "social_scene1"}},
                          {"ink_davaves_bdrm_lsd1", {"", "social_scene1"}}}));
}

TEST(ContentGeneratorHub, TheSocialMeterFillsAtItsLastLevelAndTheServerPaysTheClientsLevels) {
    const contentgen::ContentGenerator g(7, 2, 16065);
    std::map<std::string, std::string> rules;
    for (const auto& row : g.tables().at("RuleVO"))
        if (row.str("group") == "social")
            rules[row.str("key")] = row.str("value");
    // The three levels are used one by one below, so a different list ends the test here.
    ASSERT_EQ(rules["meter_reward_levels"], "50,100,150");
    // Must equal the last reward level, or the meter would not be full when its last reward is
    // reached.
    EXPECT_EQ(rules["meter_play_requirement"], "150");
    for (const char* level : {"50", "100", "150"})
        EXPECT_FALSE(rules["meter_level_reward_" + std::string(level)].empty()) << level;
    // Every social scene asks a full meter, and the bedroom the meter page falls back on is a
    // scene with objects to find.
    std::set<std::string> withObjects;
    for (const auto& row : g.tables().at("SceneObjectVO"))
        withObjects.insert(row.str("scene"));
    for (const auto& row : g.tables().at("SceneVO"))
        if (row.str("location") == "davave_social") {
            // The item notation key*n, with the same 150 that meter_play_requirement holds.
            EXPECT_EQ(row.str("requirements"), "ink_social*150") << row.str("name");
            EXPECT_EQ(withObjects.count(row.str("name")), 1U) << row.str("name");
        }
    EXPECT_EQ(withObjects.count("ink_davaves_bdrm_lsd1"), 1U);
    // The ink is a material the gold price of the play check reads.
    int inkRows = 0;
    // Counts the rows instead of stopping at the first, so that a second row for the same ink
    // fails as well.
    for (const auto& row : g.tables().at("MaterialTypeVO"))
        if (row.str("key") == "ink_social") {
            ++inkRows;
            EXPECT_EQ(row.str("real_cash_cost"), "1");
            EXPECT_EQ(row.num("hide_from_inventory"), 1);
        }
    EXPECT_EQ(inkRows, 1);

    // The server pays the levels the client reads.
    auto w = nlohmann::json::parse(readFile(world(7) / "server/world.json"));
    // The loop below indexes three entries, so the size must be certain first.
    ASSERT_EQ(w["socialMeter"].size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        const int ink = w["socialMeter"][i]["ink"].get<int>();
        // The levels are 50 apart: index 0 gives 50 and index 2 gives 150. The number also builds
        // the rule's name, so the first entry is compared with "meter_level_reward_50".
        EXPECT_EQ(ink, 50 * static_cast<int>(i + 1));
        EXPECT_EQ(w["socialMeter"][i]["reward"], rules["meter_level_reward_" + std::to_string(ink)]);
    }
    // The server offers the chain's first only: the bedroom is reached through the chain.
    EXPECT_EQ(w["socialScenes"], nlohmann::json::array({"social_scene1"}));
}

// The first kingdom's locked places and its collect quest ask for its own location material, which
// its workshop page crafts; the later kingdoms' key is never asked for there, is not made from itself
// and is not held by a new player, so that a later kingdom's unlock popup starts on the craft. For
// two seeds: the key is whichever material the seed draws first.
TEST(ContentGenerator, theFirstKingdomAsksForItsOwnMaterialAndNeverForTheNextKingdomsKey) {
    for (std::uint32_t seed : {1u, 7u}) {
        SCOPED_TRACE(seed);
        const auto w = nlohmann::json::parse(readFile(world(seed) / "server/world.json"));
        std::string key;
        // Looks for a tier 1 island that has unlock requirements and takes the first item's key,
        // without its amount. The result depends on the seed, so it is read from the world instead
        // of being written here.
        for (const auto& island : w["islands"])
            if (island["tier"] == 1 && !island["unlock_requirements"].get<std::string>().empty())
                key = split(island["unlock_requirements"].get<std::string>(), '*')[0];
        ASSERT_FALSE(key.empty()) << "no locked kingdom asks for a key";
        const std::string own = "qel_moonstone";
        // Compares whole keys after cutting the amount, so an item whose key merely begins the
        // same does not count. An empty notation names nothing.
        auto names = [](const std::string& notation, const std::string& item) {
            for (const auto& entry : split(notation, ','))
                if (split(entry, '*')[0] == item)
                    return true;
            return false;
        };

        // Counts places, not amounts: a building or scene adds 1 however many of the material it
        // asks for. Two buildings and four scenes make the 6 expected below.
        int ownAsks = 0;
        for (const auto& s : w["structureTypes"])
            if (s["island"] == "qel") {
                EXPECT_FALSE(names(s["upgrade_requirements"], key)) << s["key"];
                ownAsks += names(s["upgrade_requirements"], own) ? 1 : 0;
            }
        for (const auto& s : w["scenes"])
            if (s["name"].get<std::string>().rfind("qel_", 0) == 0) {
                EXPECT_FALSE(names(s["unlock_requirements"], key)) << s["name"];
                ownAsks += names(s["unlock_requirements"], own) ? 1 : 0;
            }
        EXPECT_EQ(ownAsks, 6) << "the locked cottage and village and four locked scenes";
        for (const auto& t : w["questTasks"])
            if (t["key"].get<std::string>().rfind("qel_quest", 0) == 0) {
                // Covers each task of the quests whose keys begin with "qel_quest", whatever the
                // task's kind.
                EXPECT_NE(t["data"], key) << t["key"];
            }
        const auto collect = std::find_if(w["questTasks"].begin(), w["questTasks"].end(),
                                          [](const auto& t) { return t["key"] == "qel_quest2_task2"; });
        // The iterator is read on the next line, so a missing task has to end the test here.
        ASSERT_NE(collect, w["questTasks"].end());
        EXPECT_EQ((*collect)["data"], own);

        int ownRecipes = 0;
        for (const auto& r : w["crafting"]["recipes"]) {
            // Several recipes may make the key; each of them is checked not to use it up as an
            // ingredient, which would leave a player without the key unable to craft the first
            // one.
            if (names(r["crafting_output"], key)) {
                EXPECT_FALSE(names(r["ingredients_list"], key)) << r["key"] << " makes the key from itself";
            }
            ownRecipes += names(r["crafting_output"], own) ? 1 : 0;
        }
        EXPECT_EQ(ownRecipes, 1);
        for (const auto& i : w["newPlayer"]["inventory"]) {
            EXPECT_NE(i["item_type_key"], key) << "a new player holds the next kingdom's key";
            // The material may be absent from the starting inventory, but where it is present the
            // amount must be exactly 1.
            if (i["item_type_key"] == own) {
                EXPECT_EQ(i["amount"], 1) << "held once, so that it stays off the workshop page";
            }
        }
        // The picture's name is the material's key, so the file must exist under that name in each
        // seed's world.
        EXPECT_TRUE(fs::exists(world(seed) / "catalog/img/materials/1x" / (own + ".jxr")));
    }
}

} // namespace
