// What the generated world holds for a running scene's HUD, hints and loot: the rule values, the
// sounds, a bottle picture for every scene reward, and the art the HUD, the hint and the idle arrow
// use.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "AssetFiles.h"
#include "ContentGenerator.h"
#include "SceneHudArt.h"
#include "platform/amf/Amf0Reader.h"
#include "support/GeneratedWorld.h"
#include "support/TempDir.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace {

namespace fs = std::filesystem;

// One world, generated from seed 7, is written before the first test and shared by the whole
// suite. Most tests decode rows from the written static data and then look for the files those
// rows name, so data and files are checked against each other; the HUD library test reads the
// symbol specs in memory instead. The helper here returns a file's raw bytes, and an empty string
// when the file cannot be opened, which the callers rely on to notice missing files.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Writing a world for each test would repeat the same work, so the directory belongs to the suite.
// The tests just read from it and can run in any order.
class SceneHudContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempDir();
        testsupport::writeWorld(7, dir_->path());
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // Usable between the suite's set-up and tear-down alone, as the pointer is null outside them.
    static const fs::path& root() { return dir_->path(); }
    // The static-data rows of one type, decoded with the client's reader.
    static std::vector<platform::amf::Value> rows(const std::string& type) {
        pugi::xml_document doc;
        // A fatal assertion cannot be used in a function that returns a value, so a failed load is
        // reported and the code goes on. The empty document then yields no names and the result is
        // an empty list.
        EXPECT_TRUE(doc.load_file((root() / "catalog/xml/common/meta_data.xml").c_str()));
        std::vector<platform::amf::Value> out;
        // The first child of the root element holds the data files' names separated by commas, and
        // they are read one by one from the folder of the index file.
        std::stringstream names(doc.document_element().first_child().text().get());
        for (std::string name; std::getline(names, name, ',');) {
            const std::string bytes = readFile(root() / "catalog/xml/common" / name);
            const auto v =
                platform::amf::Amf0Reader::decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
            const auto table = v.get(type);
            // Rows are appended in the order of the files, so a type spread over several files
            // comes back as one list.
            for (std::size_t i = 0; i < table.size(); ++i) {
                out.push_back(table.at(i));
            }
        }
        return out;
    }

private:
    static testsupport::TempDir* dir_;
};

testsupport::TempDir* SceneHudContent::dir_ = nullptr;

TEST_F(SceneHudContent, TheRulesOfTheSceneHudHintsAndTapBlockHaveTheirValues) {
    std::map<std::string, std::string> rules;
    for (const auto& r : rows("RuleVO")) {
        // Group and key together name a rule, as in "hint/circle_radius", so equal keys in
        // different groups stay apart.
        rules[r.get("group").asString() + "/" + r.get("key").asString()] = r.get("value").asString();
    }
    const std::map<std::string, std::string> expected = {
        {"scene_block/tap_count", "3"},         {"scene_block/tap_duration", "2000"},
        {"scene_block/block_duration", "5000"}, {"hint_cooldown_timer/default_scene", "3000"},
        {"hint/tick_interval", "100"},          {"combo_bar/time_intervals", "4,3,3,2,2"},
        {"game/hint_idle_time_interval", "10"}, {"hint/circle_radius", "240"}};
    for (const auto& [key, value] : expected) {
        // A missing rule reads as an empty string and fails against its expected value.
        EXPECT_EQ(rules[key], value) << key;
    }
}

TEST_F(SceneHudContent, EveryRewardOfAKnownItemHasItsBottleAndTheFaultyRowsKeyNamesNoFile) {
    std::set<std::string> items;
    for (const auto& r : rows("TransactionItemTypeVO")) {
        items.insert(r.get("key").asString());
    }
    int bottles = 0;
    for (const auto& r : rows("SceneRewardVO")) {
        const std::string key = r.get("rewardTypeKey").asString();
        // A reward whose key is no known item is accepted if that key is empty; it is then
        // skipped, since there is no picture to look for.
        if (!items.count(key)) {
            EXPECT_TRUE(key.empty()) << "a reward of an unknown item: " << key;
            continue;
        }
        const auto file = root() / "catalog/img/materials/1x" / (key + ".jxr");
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_EQ(readFile(file).substr(1, 3), "PNG");
        ++bottles;
    }
    // Without this count the test would pass when no reward rows were decoded at all.
    EXPECT_GT(bottles, 0);
}

// Every material of the static data has its picture where its image path leads, the ones no
// kingdom crafts too (the social ink the ask-friends popup shows, the gifts).
TEST_F(SceneHudContent, EveryMaterialHasThePictureItsImagePathNames) {
    int materials = 0;
    for (const auto& r : rows("MaterialTypeVO")) {
        const std::string key = r.get("key").asString();
        const std::string picture = r.get("image_path").asString();
        SCOPED_TRACE(key);
        ASSERT_FALSE(picture.empty());
        // The file is named by the row's image path, not by its key, so the two may differ.
        const auto file = root() / "catalog/img/materials/1x" / (picture + ".jxr");
        EXPECT_TRUE(fs::exists(file)) << file;
        EXPECT_EQ(readFile(file).substr(0, 4), "\x89PNG");
        ++materials;
    }
    EXPECT_GT(materials, 0);
}

TEST_F(SceneHudContent, TheHintSparkleAndInkSoundsAreWritten) {
    for (const auto& sound : contentgen::sceneHudSounds()) {
        const auto bytes = readFile(root() / "catalog/sounds" / sound);
        // A missing file reads as zero bytes and stops here, before its first byte is accessed.
        ASSERT_GE(bytes.size(), 2U) << sound;
        // The cast matters where char is signed: the byte 0xFF would then compare as -1 and never
        // equal 255.
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF) << sound << ": an MPEG frame first";
    }
}

TEST_F(SceneHudContent, TheHudLibraryHoldsTheBottomBarAndTheHintPictureBesideTheIdleArrowsClip) {
    const auto files = contentgen::assetFilesOf(vess::datatypes::VessAssetDescriptorEnum::contentManifest());
    // The map points into the libraries above, so they must outlive it. If two libraries define a
    // symbol of the same name, the one visited later stays.
    std::map<std::string, const contentgen::ClipSymbolSpec*> symbols;
    for (const auto& lib : files.libraries) {
        for (const auto& s : lib.spec.symbols) {
            symbols[s.name] = &s;
        }
    }
    for (const char* name : {"bottomBase", "mag_glass", "inkPot", "too_many_clicks", "hudBG"}) {
        // The presence check has to come first, because indexing with an unknown name would insert
        // a null pointer that the next line dereferences.
        ASSERT_TRUE(symbols.count(name)) << name;
        EXPECT_GT(symbols[name]->width, 0) << name;
    }
    // The pointing arrow the idle arrow plays: a clip of more than one frame.
    ASSERT_TRUE(symbols.count("CTAArrow"));
    EXPECT_GT(symbols["CTAArrow"]->labels.size(), 1U);
}

} // namespace
