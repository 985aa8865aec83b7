/*
 * Builds the clip symbols of the result screen and the scene selector, generates friends with
 * scores and pictures, and writes those friends to disk. Symbols come in two steps:
 * resultArtSymbol returns an outer symbol that names its nested ones, and addResultArtHelpers adds
 * the nested ones to the library. addHelperSymbols is the shared step behind this and the quest
 * art. For the friends, generatedFriends makes the list from indices alone, and writeFriends later
 * relies on the same order to tell which picture is the broken one.
 */
#include "ResultArt.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "CommunityPlayers.h"
#include "DisplayNames.h"
#include "PngWriter.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;

// Names the label field and adds no text box, in contrast to the congratulation buttons in
// helpers(), which carry a box with a fixed caption.
ClipSymbolSpec labelButton(const std::string& name, int w, int h, std::uint32_t fill) {
    auto s = plain(name, w, h, fill, {"_up", "_over", "_disabled"});
    s.labelField = "label_tf";
    return s;
}

// The breakdown's five lines, each a title, a value and a description.
void addBreakdownLines(ClipSymbolSpec& s, float top) {
    const char* lines[] = {"base", "chain", "time", "skill", "total"};
    for (int i = 0; i < 5; ++i) {
        // Lines stand 44 apart: with top 40 they start at 40, 84, 128, 172 and 216, and the last
        // description ends at 254, above the close button at 264 in "ScoreDetailPanel".
        const float y = top + static_cast<float>(i) * 44;
        // The word is both the prefix of the three field names and the first text of the title, so
        // "chain" gives "chain_title", "chain_score" and "chain_desc".
        const std::string line = lines[i];
        s.boxes.push_back(textBox(line + "_title", 20, y, 140, 20, line, 16, INK, 0));
        s.boxes.push_back(textBox(line + "_score", 170, y, 110, 20, "0", 16, INK, 1));
        s.boxes.push_back(textBox(line + "_desc", 20, y + 20, 260, 18, "", 12, INK, 0));
    }
}

std::vector<ClipSymbolSpec> helpers() {
    std::vector<ClipSymbolSpec> list;
    list.push_back(plain("rewardImageHolder", 96, 96, 0x00000000));
    {
        auto rank = plain("rankHolderArt", 36, 36, 0xFFD8C8A0);
        rank.boxes = {textBox("rank", 0, 8, 36, 22, "4", 16, INK, 1)};
        list.push_back(rank);
    }
    list.push_back(plain("photoHolderArt", 36, 36, 0xFF9AA4B0));
    list.push_back(labelButton("ResultButton", 150, 44, 0xFF3F8F3A));
    // The congratulation's buttons keep the labels they were drawn with.
    for (const auto& [symbol, caption] :
         {std::pair{"CongratzDoneButton", "Continue"}, std::pair{"CongratzPlayAgainButton", "Play again"}}) {
        auto button = plain(symbol, 150, 44, 0xFF3F8F3A, {"_up", "_over", "_disabled"});
        button.boxes = {textBox("label_tf", 0, 11, 150, 22, caption, 16, 0xFFFFFF, 1)};
        list.push_back(button);
    }
    list.push_back(plain("ResultInfoButton", 36, 36, 0xFF3060A0));
    list.push_back(plain("ResultCloseButton", 32, 32, 0xFFB03020));
    {
        auto tab = plain("PageNumTab", 28, 24, 0xFFE0B040);
        tab.boxes = {textBox("numTxt", 0, 2, 28, 20, "1", 14, INK, 1)};
        list.push_back(tab);
    }
    {
        auto thumb = plain("PagingThumbArt", 70, 28, 0x00000000);
        // Both tabs are instances of the same symbol, told apart only by instance name, so a
        // change to "PageNumTab" shows in both.
        thumb.nested = {{"OnNumTab", "PageNumTab", 2, 2}, {"OffNumTab", "PageNumTab", 38, 2}};
        list.push_back(thumb);
    }
    {
        auto detail = plain("ScoreDetailPanel", 300, 300, 0xF0F3E6C8);
        detail.boxes = {textBox("sceneTitle", 20, 8, 220, 24, "Score", 18, INK, 0)};
        addBreakdownLines(detail, 40);
        detail.nested = {{"pagingThumb", "PagingThumbArt", 220, 6},
                         {"score_info_close", "ResultCloseButton", 264, 264}};
        list.push_back(detail);
    }
    {
        auto label = plain("RewardLabelArt", 200, 26, 0xFF7A5A2A);
        label.boxes = {textBox("btn_text", 0, 3, 200, 20, "Items", 16, 0xFFFFFF, 1)};
        list.push_back(label);
    }
    list.push_back(plain("RewardAreaArt", 420, 60, 0x00000000));
    list.push_back(plain("RewardTileAreaArt", 420, 120, 0x20FFFFFF));
    {
        auto holder = plain("RewardHolderArt", 440, 220, 0xFFE8D8B0);
        // The three parts stack without overlap inside the height of 220: label 4 to 30, area 34
        // to 94, tiles 96 to 216.
        holder.nested = {{"label_mc", "RewardLabelArt", 120, 4},
                         {"area_mc", "RewardAreaArt", 10, 34},
                         {"tileArea_mc", "RewardTileAreaArt", 10, 96}};
        list.push_back(holder);
    }
    list.push_back(plain("HighScoreHolderArt", 400, 440, 0xFFD8C8A0));
    return list;
}

} // namespace

std::vector<GeneratedFriend> generatedFriends(const std::vector<std::string>& scenes) {
    static const char* FIRST[] = {"Ada", "Bram", "Chen", "Dalia", "Emil", "Farah", "Gus",  "Hana",
                                  "Ivo", "Jun",  "Kai",  "Lena",  "Milo", "Nora",  "Otto", "Pia"};
    static const char* LAST[] = {"Lind", "Oyel", "Wei", "Moreau", "Sark", "Quist", "Tam", "Vale"};
    std::vector<GeneratedFriend> friends;
    for (int i = 0; i < FRIEND_COUNT; ++i) {
        GeneratedFriend f;
        f.serverId = FIRST_FRIEND_SERVER_ID + i;
        // Every third friend is on "gc": index 2 gets "gc_100074", while 0 and 1 are on "fb".
        f.network = i % 3 == 2 ? "gc" : "fb";
        f.socialId = f.network + "_" + std::to_string(100000 + i * 37);
        // The i / 16 term shifts the last name on each pass through the first names, so all 120
        // full names differ: index 0 is "Ada Lind", index 16 "Ada Oyel". With i % 8 alone every
        // Ada would be a Lind.
        f.name = std::string(FIRST[i % 16]) + " " + LAST[(i / 16 + i) % 8];
        // The broken picture claims to be a JPEG; its bytes are no picture at all.
        if (i != FRIEND_WITHOUT_PICTURE) {
            f.picture = "catalog/img/friends/friend_" + std::to_string(i) +
                        (i == FRIEND_WITH_BROKEN_PICTURE ? ".jpg" : ".png");
        }
        for (std::size_t s = 0; s < scenes.size(); ++s) {
            // Forty values 50 apart for 120 friends: every score is shared by about three.
            const auto h = static_cast<std::uint32_t>(i * 2654435761u + s * 40503u) >> 7;
            // Scores run from 400 to 2350. Friend 0 has h = 0 and 400 in the first scene; in the
            // second, 40503 >> 7 = 316, 316 % 40 = 36 and the score is 2200. The hash takes the
            // scene's position, not its name, so reordering `scenes` changes the scores.
            f.bestScores[scenes[s]] = 400 + static_cast<int>(h % 40) * 50;
        }
        friends.push_back(std::move(f));
    }
    return friends;
}

void writeFriends(const std::filesystem::path& out, const std::vector<GeneratedFriend>& friends) {
    // Creates the parent folders first, since opening a file does not. A failed open leaves the
    // stream failed, so the one check after the write catches it as well. Binary mode keeps the
    // PNG bytes unchanged.
    auto write = [](const std::filesystem::path& p, const std::string& bytes) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream file(p, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file)
            throw std::runtime_error("cannot write " + p.string());
    };
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < friends.size(); ++i) {
        const auto& f = friends[i];
        // The player and hub fields are written as they stand: without an earlier addFriendHubs
        // they hold their defaults, such as userId 0 and level 1. A friend without a recipe gets a
        // null "craft", not an object with empty fields.
        list.push_back({{"serverId", f.serverId},
                        {"snfType", f.network},
                        {"snfId", f.socialId},
                        {"name", f.name},
                        {"picture", f.picture},
                        {"bestScores", f.bestScores},
                        {"userId", f.userId},
                        {"playId", f.playId},
                        {"level", f.level},
                        {"hubLevels", f.hubLevels},
                        {"socialInk", f.socialInk},
                        {"craft",
                         f.craftRecipe.empty()
                             ? nlohmann::json(nullptr)
                             : nlohmann::json{{"recipe", f.craftRecipe},
                                              {"type", f.craftType},
                                              {"startedSecondsAgo", f.craftStartedSecondsAgo}}}});
        // The friend is already in the list by now, with an empty "picture"; only the image file
        // is skipped.
        if (f.picture.empty())
            continue;
        // Goes by position in the vector, as generatedFriends did when it chose the ".jpg" name.
        // Sorting or filtering the friends in between would give the wrong friend the broken
        // bytes.
        if (static_cast<int>(i) == FRIEND_WITH_BROKEN_PICTURE) {
            write(out / f.picture, "<html>not a picture</html>");
        } else {
            // 36 by 36 is also the size of "photoHolderArt", the photo's place in a leaderboard
            // row.
            auto png = encodePng(drawPlaceholder(f.name, 36, 36));
            write(out / f.picture, std::string(png.begin(), png.end()));
        }
    }
    // Comes last, so a picture that cannot be written throws before the list is replaced.
    write(out / "server/friends.json",
          nlohmann::json{{"friends", list}, {"community", communityPlayers()}}.dump(1) + "\n");
}

const std::vector<std::string>& inkMaterials() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> keys = {"ink_crimson", "ink_azure"};
    return keys;
}

void addResultTexts(std::map<std::string, std::map<std::string, std::string>>& texts) {
    auto& generic = texts["generic"];
    // emplace leaves a text that is already in the group untouched, so earlier entries win and a
    // second call changes nothing. The %...% marks are stored literally.
    generic.emplace("ME", "Me");
    generic.emplace("xp", "XP");
    generic.emplace("scene_complete_page_number", "Page %numScene%");
    generic.emplace("scene_complete_score_breakdown", "Score breakdown");
    generic.emplace("scene_complete_base_score_title", "Base score");
    generic.emplace("scene_complete_chain_score_title", "Chain bonus");
    generic.emplace("scene_complete_time_score_title", "Time bonus");
    generic.emplace("scene_complete_skill_score_title", "Skill bonus");
    generic.emplace("scene_complete_total_score_title", "Total");
    generic.emplace("scene_complete_base_score_desc", "%numObj% objects found");
    generic.emplace("scene_complete_chain_score_desc", "Best chain x%numCombo%");
    generic.emplace("scene_complete_time_score_desc", "Played in %time%");
    generic.emplace("scene_complete_skill_score_desc", "%numHints% hints used");
    generic.emplace("scene_complete_skill_score_desc_no_hint", "No hint used");
    generic.emplace("scene_complete_total_score_desc", "Your score for this module");
    texts["scene_text"].emplace("ITEMS_FOUND", "Items found");
    auto& scenes = texts["scenes"];
    scenes.emplace("SCENE_SELECTOR_TITLE", "Play a scene");
    scenes.emplace("SCENE_SELECTOR_DESC", "Choose a kingdom, then a scene");
    scenes.emplace("SCENE_SELECTOR_BTN_LABEL", "Show rewards");
    scenes.emplace("SCENE_COMPLETE_CONGRATZ", "Well done! You found them all.");
    texts["tooltip"].emplace("TOOLTIP_TEXT_ZEPPELIN_INK", "Flip the tiles to see what each scene rewards");
    for (const auto& ink : inkMaterials())
        texts["material"].emplace(ink + "_title", displayNameOf(ink));
}

std::optional<ClipSymbolSpec> resultArtSymbol(const std::string& name) {
    if (name == "sceneFinishRewardTile") {
        // Stops on its first frame; played from the second to the last once its image is in.
        auto s = plain(name, 101, 101, 0xFFF3E6C8, {"rest", "pop1", "pop2", "shine"});
        // The shine stands on frame 4 only, the one labelled "shine"; the earlier frames show the
        // tile without it.
        s.boxes = {shapeBox("shine_mc", 4, 4, 93, 93, 0x60FFF2A0, 4, 4)};
        s.nested = {{"imageHolder_mc", "rewardImageHolder", 2, 2}};
        return s;
    }
    if (name == "highScoreTile" || name == "highScoreTile2") {
        // Both names give the same row and differ only in the background colour.
        auto s = plain(name, 360, 44, name == "highScoreTile" ? 0xFFF3E6C8 : 0xFFE0D0A8);
        s.boxes = {textBox("btn_text1", 96, 11, 170, 22, "Name", 16, INK, 0),
                   textBox("btn_text2", 270, 11, 84, 22, "0", 16, INK, 1)};
        s.nested = {{"rankHolder", "rankHolderArt", 6, 4}, {"photo", "photoHolderArt", 50, 4}};
        return s;
    }
    if (name == "gold" || name == "silver" || name == "bronze") {
        // The enclosing test admits just three names, so the last branch can only be bronze.
        const std::uint32_t fill = name == "gold" ? 0xFFE0B030 : name == "silver" ? 0xFFC0C8D0 : 0xFFB07040;
        auto s = plain(name, 36, 36, 0x00000000);
        auto disc = shapeBox("badge", 0, 0, 36, 36, fill);
        disc.ellipse = true;
        s.boxes = {disc};
        return s;
    }
    if (name == "FinalModal") {
        auto s = plain(name, 640, 420, 0xFFE8DCC0);
        s.boxes = {textBox("congratz_message_text", 20, 40, 600, 300, "", 12, INK, 1)};
        // Two 150 wide buttons with 40 between them leave 150 free on either side of the 640 wide
        // popup.
        s.nested = {{"done_btn", "CongratzDoneButton", 150, 356},
                    {"play_again", "CongratzPlayAgainButton", 340, 356}};
        return s;
    }
    if (name == "SceneSelectorView") {
        auto s = plain(name, 900, 560, 0xFFE8DCC0);
        s.boxes = {shapeBox("bg_mc", 0, 0, 900, 560, 0xFFE8DCC0),
                   shapeBox("left_mc", 20, 90, 190, 440, 0x20000000),
                   shapeBox("right_mc", 230, 90, 650, 420, 0x10000000),
                   textBox("title_tf", 20, 12, 600, 36, "Scenes", 26, INK, 0),
                   textBox("desc_tf", 20, 50, 600, 26, "Choose", 16, INK, 0)};
        // The ink button covers y 40 to 84 and so ends above the right column, which starts at 90.
        s.nested = {{"close_btn", "ResultCloseButton", 860, 8}, {"inkButton", "ResultButton", 700, 40}};
        return s;
    }
    return std::nullopt;
}

void addHelperSymbols(ClipLibrarySpec& spec, const std::vector<std::string>& designed,
                      std::vector<ClipSymbolSpec> helpers) {
    // Tested before anything is added, so a helper cannot trigger its own group. An empty library
    // stays empty.
    const bool holdsOne = std::any_of(spec.symbols.begin(), spec.symbols.end(), [&](const ClipSymbolSpec& s) {
        return std::find(designed.begin(), designed.end(), s.name) != designed.end();
    });
    if (!holdsOne) {
        return;
    }
    for (auto& helper : helpers) {
        // Searches the library as it grows, so a name that occurs twice in `helpers` is added
        // once, and a repeated call adds nothing. The comparison has to come before the move,
        // which may empty helper.name.
        const bool present = std::any_of(spec.symbols.begin(), spec.symbols.end(),
                                         [&](const ClipSymbolSpec& s) { return s.name == helper.name; });
        if (!present) {
            spec.symbols.push_back(std::move(helper));
        }
    }
}

void addResultArtHelpers(ClipLibrarySpec& spec) {
    // "SceneCompleteView" is not built by resultArtSymbol, yet a library that holds it gets the
    // helpers too. One match adds the whole set, not just the symbols which that match nests.
    addHelperSymbols(
        spec,
        {"sceneFinishRewardTile", "highScoreTile", "FinalModal", "SceneCompleteView", "SceneSelectorView"},
        helpers());
}

} // namespace contentgen
