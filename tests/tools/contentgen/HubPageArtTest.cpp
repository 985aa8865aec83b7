// The content generator's hub page content: the newspaper's banners and rules, the named parts
// the pages look up in their libraries' symbols, and the theatre's pictures where the client asks.
#include "HubPageArt.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetFiles.h"
#include "ContentGenerator.h"
#include "backend/VO/T3SceneVO.h"
#include "support/TempDir.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace {

// Three tests look at the hub pages from different sides: the rows a seed 1 generator holds in
// memory, the clip libraries derived from the content manifest, and the picture files written into
// a temporary directory. The banner and rule checks count rows, so an added or a dropped row
// shows. The library checks search a symbol and the symbols nested in it by name. The picture
// checks turn the addresses the client forms into file paths and look for each one at both scales.
TEST(HubPagesContent, ThreeStripBannersOneOfAnUnknownActionOneTopRightPanelAndASevenDayList) {
    const contentgen::ContentGenerator world(1);
    int strip = 0, topRight = 0, unknown = 0;
    for (const auto& row : world.tables().at("NewspaperVO")) {
        strip += row.str("category") == "top_left_corner" ? 1 : 0;
        topRight += row.str("category") == "top_right_corner" ? 1 : 0;
        const std::string action = row.str("action_type");
        // An action counts as unknown when it differs from all five names listed here, whatever
        // the row's category.
        unknown += action != "none" && action != "take_to_davave" && action != "take_to_kingdom" &&
                           action != "take_to_social_lobby" && action != "take_to_location"
                       ? 1
                       : 0;
    }
    EXPECT_EQ(strip, 3);
    EXPECT_EQ(topRight, 1);
    EXPECT_EQ(unknown, 1);
    // Each key keeps the values of all its rows, so a rule entered twice shows up as a list of two
    // instead of one value hiding the other.
    std::map<std::string, std::vector<std::string>> rules;
    for (const auto& row : world.tables().at("RuleVO"))
        rules[row.str("key")].push_back(row.str("value"));
    ASSERT_EQ(rules["daily_bonus_reward_list"].size(), 1U) << "one rule, not two to choose from";
    const std::string list = rules["daily_bonus_reward_list"][0];
    // Seven days separated by commas make six commas.
    EXPECT_EQ(std::count(list.begin(), list.end(), ','), 6) << list;
    // With its trailing comma the pattern matches an amount of exactly 5 that is not the last
    // entry; "*50," would not match.
    EXPECT_NE(list.find("*5,"), std::string::npos) << list;
    EXPECT_EQ(rules["newspaper_swipe_timer"], std::vector<std::string>{"5"});
    EXPECT_EQ(rules["min_level_to_show_newspaper"].size(), 1U);
}

// The names a symbol holds: its boxes, its nested instances and, one level down, theirs.
std::set<std::string> partsOf(const contentgen::ClipLibrarySpec& lib, const std::string& symbol) {
    std::set<std::string> names;
    // The lambda calls itself, so it needs a named std::function that it can capture by reference.
    std::function<void(const std::string&, int)> walk = [&](const std::string& name, int depth) {
        const auto it = std::find_if(lib.symbols.begin(), lib.symbols.end(),
                                     [&](const contentgen::ClipSymbolSpec& s) { return s.name == name; });
        // Depth 0 is the symbol asked for, so names are gathered from it and from two levels of
        // nested symbols, and the call at depth 3 returns. The limit also ends the walk if symbols
        // nest each other. A symbol the library does not define adds nothing.
        if (it == lib.symbols.end() || depth > 2)
            return;
        for (const auto& box : it->boxes)
            names.insert(box.name);
        for (const auto& nested : it->nested) {
            // The instance's own name is recorded before its symbol is looked up, so it counts
            // even when that symbol is not in this library. The walk goes on by symbol name, which
            // may differ from the instance name.
            names.insert(nested.name);
            walk(nested.symbol, depth + 1);
        }
    };
    walk(symbol, 0);
    return names;
}

TEST(HubPagesContent, TheLibrariesHoldEveryPartThePagesLookUp) {
    // The lookup below returns pointers into this object, so it has to live as long as they are
    // used.
    const auto files = contentgen::assetFilesOf(vess::datatypes::VessAssetDescriptorEnum::contentManifest());
    auto library = [&](const std::string& tail) -> const contentgen::ClipLibrarySpec* {
        // Libraries are matched by the end of their path. The size test comes first because the
        // subtraction is unsigned and would wrap for a path shorter than the tail. The slash that
        // starts each tail makes the whole file name match, so "/NewspaperPopup.clip" does not
        // find a file called "OldNewspaperPopup.clip".
        for (const auto& lib : files.libraries)
            if (lib.spec.file.size() >= tail.size() &&
                lib.spec.file.compare(lib.spec.file.size() - tail.size(), tail.size(), tail) == 0)
                return &lib.spec;
        return nullptr;
    };
    struct Case {
        const char* file;
        const char* symbol;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"/NewspaperPopup.clip", "NewspaperPopup", {"closeBtn", "right_clasp", "header_divider", "title_tf"}},
        {"/NewspaperPopup.clip",
         "assets",
         {"daily_bonus_area", "top_right_corner", "go_button_top_right", "tf_go_button_top_right",
          "title_top_right"}},
        {"/NewspaperPopup.clip",
         "top_left",
         {"top_left_corner", "go_button_top_left", "tf_go_button_top_right", "title_top_left"}},
        {"/NewspaperPopup.clip", "daily_bonus_partition", {"daily_bonus_tf"}},
        {"/NewspaperPopup.clip", "rewardTile", {"tf_title", "item_image", "tf_value", "tick_tile"}},
        {"/NewspaperPopup.clip", "collectBG", {"iconHolder"}},
        {"/NewspaperPopup.clip", "collectedBG", {"iconHolder"}},
        {"/GameProgressPopup.clip", "upgrade_title", {"davave_island_upgrade_txt"}},
        {"/GameProgressPopup.clip", "kingdom_title", {"kingdom_progress"}},
        {"/GameProgressPopup.clip",
         "UpgradeTile",
         {"building_title", "building_thumb", "score_container", "score_value", "upgrade_button",
          "tf_upgrade"}},
        {"/GameProgressPopup.clip",
         "KingdomTile",
         {"kingdom_name", "kingdom_progress_txt", "kingdom_image", "progress_bar", "tf_progressbar",
          "tf_quest", "tf_mastery", "tf_upgrades", "tf_characters"}},
        {"/GameProgressPopup.clip", "CraftingLockOverlay", {"crafting_lock_overlay", "crafting_lock"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        const auto* lib = library(c.file);
        // A null pointer means no library path has this ending; stopping here keeps it from being
        // dereferenced.
        ASSERT_TRUE(lib) << c.file;
        // A symbol missing from the library gives an empty set, so each of its wanted parts is
        // then reported by name.
        const auto parts = partsOf(*lib, c.symbol);
        for (const auto& part : c.parts)
            EXPECT_TRUE(parts.count(part)) << part;
    }
}

// The hub's theatre building shows the running scene's thumbnail; the theatre page its background
// (and the tablet's), logo, scene and more pictures. Each is asked for at both UI scales.
TEST(HubPagesContent, TheRunningTheatreScenesPicturesAreWrittenWhereTheClientAsksForThem) {
    const testsupport::TempDir dir;
    contentgen::writeHubPageFiles(dir.path(), {});
    backend::VO::T3SceneVO scene;
    scene.key = "theater_scene1";
    // The thumbnail's address comes from the client's own scene class, given just the key, so the
    // test follows that class if its path scheme changes. The other five addresses are spelled out
    // below.
    const std::string thumb = scene.overlay_img_url();
    const std::string folder = "$CATALOG$/img/t3/";
    // Six addresses at two scales make twelve files.
    for (const std::string scale : {"1x", "2x"}) {
        for (const std::string& url :
             {thumb, folder + "background/$UISCALE$/theater_scene1.jxr",
              folder + "background/$UISCALE$/theater_scene1_pad.jxr",
              folder + "logo/$UISCALE$/theater_scene1.jxr", folder + "scene/$UISCALE$/theater_scene1.jxr",
              folder + "more/$UISCALE$/theater_scene1.jxr"}) {
            std::string path = contentgen::contentPath(url);
            // The path has to contain "/1x/": if it did not, find would return npos and replace
            // would throw. For "2x" the folder "/1x/" becomes "/2x/"; for "1x" the path stays as
            // it is.
            path.replace(path.find("/1x/"), 4, "/" + scale + "/");
            EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / path)) << path;
        }
    }
}

} // namespace
