/*
 * Describes the clip symbols of the scene popups as data, and writes the texts, sounds and
 * pictures that go with them. tallyArtSymbol() turns a requested name into a spec of text boxes,
 * shapes and nested instances, or returns nothing for a name it does not know. Nested instances
 * refer to other symbols by name alone, so addTallyArtHelpers() adds those parts to the library.
 * The header's frame counts set the labels of the animated parts, and the box ranges in star() and
 * helpers() are worked out to fit them.
 */
#include "TallyArt.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "AssetFiles.h"
#include "PngWriter.h"
#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;
constexpr int CATEGORY_BAR_WIDTH = 600;
constexpr std::uint32_t CATEGORY_RULE = 0xFF8A7A5A;

// Labels count from 1, so frames("f", 100) gives f1 to f100 and a label's number is also its
// frame's number. A count of 0 gives an empty list.
std::vector<std::string> frames(const std::string& prefix, int count) {
    std::vector<std::string> labels;
    for (int i = 1; i <= count; ++i)
        labels.push_back(prefix + std::to_string(i));
    return labels;
}

// A star of 40 x 40: its gold grows from the bottom in ten steps over the 100 frames; the flourish
// frames ring it with light.
ClipSymbolSpec star(const std::string& name, bool flourish) {
    auto s =
        plain(name, 40, 40, 0xFF6A5A40, frames("f", STAR_FRAMES + (flourish ? STAR_FLOURISH_FRAMES : 0)));
    // Step 7, for instance, is a box 28 high with its top at 12, shown on frames 70 to 79. The
    // ranges meet without overlapping, so one box shows at a time, and frames 1 to 9 show no gold.
    for (int step = 1; step <= 10; ++step) {
        const float h = 4.0F * static_cast<float>(step);
        // A last frame of 0 leaves the range open. The full box of step 10 needs that: an end at
        // 100 would make the gold vanish on the flourish frames 101 to 110.
        s.boxes.push_back(shapeBox("fill" + std::to_string(step), 0, 40 - h, 40, h, 0xFFE0B030, step * 10,
                                   step == 10 ? 0 : step * 10 + 9));
    }
    if (flourish)
        s.boxes.push_back(shapeBox("shine", -4, -4, 48, 48, 0x80FFF2A0, STAR_FRAMES + 1, 0));
    return s;
}

// Returns one flat list in which a part stands before the symbol that nests it, as IntroStar does
// before IntroHeader. Renaming a part means changing the nested entries here, in tallyView() and
// in tallyArtSymbol() too.
std::vector<ClipSymbolSpec> helpers() {
    std::vector<ClipSymbolSpec> list;
    // The intro's parts.
    {
        auto s = plain("IntroStar", 30, 30, 0xFFE0B030);
        list.push_back(s);
    }
    {
        auto s = plain("IntroHeader", 200, 36, 0x00000000);
        // Five stars 30 wide at a pitch of 40: x runs from 5 to 165, so the last one ends at 195
        // and the row keeps 5 free at both ends.
        for (int i = 1; i <= 5; ++i)
            s.nested.push_back(
                {"star" + std::to_string(i), "IntroStar", static_cast<float>((i - 1) * 40 + 5), 3});
        list.push_back(s);
    }
    {
        auto s = plain("IntroPlayButton", 200, 56, 0xFF3F8F3A, {"_up", "_over", "_disabled"});
        s.boxes = {textBox("btn_text", 10, 16, 120, 26, "Play", 20, 0xFFFFFF, 1),
                   shapeBox("energy_icon", 140, 16, 20, 24, 0xFFF0D040),
                   textBox("gold_number", 160, 16, 36, 26, "0", 20, 0xFFFFFF, 1)};
        list.push_back(s);
    }
    list.push_back(plain("IntroCloseButton", 40, 40, 0xFFB03020));
    list.push_back(plain("IntroImageHolder", 400, 200, 0x20000000));
    {
        auto s = plain("IntroPreview", 400, 200, 0xFF9AA4B0);
        s.nested = {{"imageHolder_mc", "IntroImageHolder", 0, 0}};
        list.push_back(s);
    }
    list.push_back(plain("IntroRewardBar", 560, 120, 0x20000000));
    {
        auto s = plain("IntroRewards", 560, 120, 0xFFD8C8A0);
        s.nested = {{"bar_mc", "IntroRewardBar", 0, 0}};
        list.push_back(s);
    }
    list.push_back(plain("RewardTileImageHolder", 64, 64, 0x00000000));
    list.push_back(plain("ThumbImageHolder", 190, 140, 0x20000000));
    {
        auto s = plain("LsdThumb", 190, 140, 0xFF9AA4B0);
        s.nested = {{"imageHolder_mc", "ThumbImageHolder", 0, 0}};
        list.push_back(s);
    }
    list.push_back(plain("LsdLockIcon", 30, 36, 0xFF8A6A2A));
    {
        auto s = plain("LsdQuestionMark", 60, 80, 0x00000000);
        s.boxes = {textBox("mark", 0, 10, 60, 60, "?", 48, 0xFFFFFF, 1)};
        list.push_back(s);
    }
    {
        // The holder is called imageHolder here but imageHolder_mc in LsdThumb, so a lookup by
        // instance name differs between the two thumbs. Lock and question mark are both centred
        // and share the middle of the picture.
        auto s = plain("LsdThumb2", 190, 140, 0xFF5A6470);
        s.nested = {{"imageHolder", "ThumbImageHolder", 0, 0},
                    {"lockIcon", "LsdLockIcon", 80, 52},
                    {"question_mark", "LsdQuestionMark", 65, 30}};
        list.push_back(s);
    }
    // The ready popup's parts.
    {
        auto s = plain("ReadyButton", 200, 48, 0xFF3F8F3A, {"_up", "_over", "_disabled"});
        s.boxes = {textBox("label_tf", 0, 12, 140, 24, "Play", 20, 0xFFFFFF, 1)};
        list.push_back(s);
    }
    list.push_back(plain("ReadyLock", 40, 48, 0xFF8A6A2A));
    list.push_back(plain("ReadyFsIcon", 36, 36, 0xFF3060A0));
    // The ask tile's picture holder.
    list.push_back(plain("AskIconHolder", 80, 80, 0x00000000));
    // The tally's parts.
    list.push_back(star("TallyStar", false));
    list.push_back(star("TallyStarFlourish", true));
    {
        // A reward clip: a paper house that pops up over its frames.
        auto s = plain("TallyForm", 80, 80, 0x00000000, frames("r", REWARD_CLIP_FRAMES));
        // The sizes 20, 40, 60 and 80 show on frames 1 to 5, 6 to 10, 11 to 15 and from 16 on.
        // These bounds are written for a REWARD_CLIP_FRAMES of 20; a shorter clip would lose the
        // last steps.
        for (int step = 1; step <= 4; ++step) {
            const float size = 20.0F * static_cast<float>(step);
            // Keeps the bottom edge at 80 and the middle at x = 40, so the house grows upwards in
            // place: step 2 is a 40 x 40 box at (20, 40).
            s.boxes.push_back(shapeBox("house" + std::to_string(step), 40 - size / 2, 80 - size, size, size,
                                       0xFFF3E6C8, (step - 1) * 5 + 1, step == 4 ? 0 : step * 5));
        }
        list.push_back(s);
    }
    {
        auto s = plain("TallyGem", 60, 60, 0x00000000, frames("g", REWARD_CLIP_FRAMES));
        auto gem = shapeBox("gem", 10, 10, 40, 40, 0xFF40C0A0);
        gem.ellipse = true;
        s.boxes = {gem};
        list.push_back(s);
    }
    {
        auto s = plain("TallyGemPot", 120, 120, 0x00000000, frames("p", GEM_POT_FRAMES));
        auto pot = shapeBox("pot", 10, 30, 100, 90, 0xFF8A5A2A);
        pot.ellipse = true;
        s.boxes = {pot, shapeBox("sparkle", 30, 0, 60, 30, 0xC0FFF2A0, 20, 0)};
        list.push_back(s);
    }
    list.push_back(plain("TallyPointer", 20, 20, 0xFFFF00FF));
    {
        auto s = plain("TallyButton", 170, 50, 0xFF3F8F3A, {"_up", "_over", "_disabled"});
        s.boxes = {textBox("btn_text", 0, 13, 170, 24, "Done", 20, 0xFFFFFF, 1)};
        list.push_back(s);
    }
    {
        auto s = plain("TallyPlayButton", 200, 50, 0xFF3060A0, {"_up", "_over", "_disabled"});
        s.boxes = {textBox("btn_text", 6, 13, 130, 24, "Play again", 18, 0xFFFFFF, 1),
                   shapeBox("energy_icon", 140, 13, 18, 24, 0xFFF0D040),
                   textBox("gold_number", 160, 13, 36, 24, "0", 18, 0xFFFFFF, 1)};
        list.push_back(s);
    }
    {
        auto s = plain("TallySpecialTile", 200, 70, 0xFFD8C8A0);
        s.boxes = {textBox("base_title", 6, 4, 188, 24, "You missed", 16, INK, 1),
                   textBox("tf_special_tile", 6, 34, 188, 28, "Special", 18, INK, 1)};
        list.push_back(s);
    }
    list.push_back(plain("TallyDivider", 4, 120, 0xFF7A5A2A));
    return list;
}

// The tally's view; `flavour` "" (plain), "social" or "revisit".
ClipSymbolSpec tallyView(const std::string& name, const std::string& flavour) {
    // Any value other than "social" and "revisit" falls through to the plain look. "revisit"
    // differs from it in this fill alone, while "social" also swaps the reward clips and adds
    // parts.
    const std::uint32_t fill = flavour == "social"    ? 0xFFE0E8D0
                               : flavour == "revisit" ? 0xFFE8D8E0
                                                      : 0xFFE8DCC0;
    auto s = plain(name, 900, 560, fill);
    // timeLabel_tf and bonus_tf form a single row at y = 130. The numbered pairs form two columns,
    // x 40 to 240 and 250 to 450, with their labels above that row and their bonuses below it.
    s.boxes = {textBox("title_tf", 20, 14, 440, 36, "Scene complete", 26, INK, 0),
               textBox("final_score_text", 40, 70, 200, 28, "Final score", 20, INK, 0),
               textBox("score_tf", 240, 64, 220, 36, "0", 30, INK, 0),
               textBox("timeLabel_tf", 40, 130, 300, 30, "", 22, INK, 0),
               textBox("bonus_tf", 340, 130, 120, 30, "", 22, INK, 1),
               textBox("timeLabel0_tf", 40, 110, 200, 22, "Scene 1", 16, INK, 1),
               textBox("timeLabel1_tf", 250, 110, 200, 22, "Scene 2", 16, INK, 1),
               textBox("bonus0_tf", 40, 160, 200, 30, "", 22, INK, 1),
               textBox("bonus1_tf", 250, 160, 200, 30, "", 22, INK, 1),
               textBox("mastery_tf", 40, 224, 420, 30, "", 22, INK, 1)};
    if (flavour == "social")
        s.boxes.push_back(textBox("gemCount", 340, 70, 120, 30, "", 22, INK, 0));
    // The divider, 4 wide at x = 244, stands in the gap between the two columns, so it has to move
    // with them.
    s.nested = {
        {"lsdDivider", "TallyDivider", 244, 110},     {"lsd_special_tile", "TallySpecialTile", 250, 130},
        {"rewardHolder", "RewardHolderArt", 20, 225}, {"highScoreHolder", "HighScoreHolderArt", 480, 70},
        {"score_info", "ResultInfoButton", 424, 16},  {"done_btn", "TallyButton", 60, 505},
        {"play_btn", "TallyPlayButton", 250, 505}};
    // x is 70, 140, 210, 280 and 350. The 80 wide reward form starts 20 further left, which
    // centres it on its star (both at 90 for the first), and its bottom at 98 + 80 = 178 clears
    // the stars at 180.
    for (int i = 0; i < 5; ++i) {
        const float x = 70.0F + static_cast<float>(i) * 70;
        // Instances count from 0. Only the middle one, star2, has the flourish frames, so a frame
        // above 100 exists for that star alone.
        s.nested.push_back({"star" + std::to_string(i), i == 2 ? "TallyStarFlourish" : "TallyStar", x, 180});
        // Instance name and symbol change together: a social view has gem0 to gem4 and no form
        // instances, the other views the reverse.
        s.nested.push_back({(flavour == "social" ? "gem" : "form") + std::to_string(i),
                            flavour == "social" ? "TallyGem" : "TallyForm", x - 20, 98});
    }
    if (flavour == "social") {
        s.nested.push_back({"gemPotAnimation", "TallyGemPot", 40, 380});
        s.nested.push_back({"pointer", "TallyPointer", 380, 100});
    }
    s.nested.push_back({"score_detail_mc", "ScoreDetailPanel", 90, 80});
    return s;
}

// Creates the parent directories first, because ofstream does not, and replaces a file that is
// already there. A failed open leaves the stream in a failed state in which write() does nothing,
// so the one check at the end covers the open as well.
void save(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f)
        throw std::runtime_error("cannot write " + p.string());
}

} // namespace

// emplace() does nothing for a key that is present, so the order of calls decides: if generic
// already holds OKAY as "Okay", that text stays instead of "OK". Indexing creates a missing group,
// and a second call changes nothing.
void addSceneLoopTexts(std::map<std::string, std::map<std::string, std::string>>& texts) {
    auto& generic = texts["generic"];
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"PLAY", "Play"},
             {"OKAY", "OK"},
             {"ENERGY", "Energy"},
             {"NEED_MORE_GOLD_TITLE", "Need more gold"},
             {"NEED_MORE_GOLD", "You need more gold for this."},
             {"BUY_GOLD", "Buy gold"},
             {"HogPlayReadyToStartPopup_title", "Ready?"},
             {"HogPlayReadyToStartPopup_body", "The scene is set. %click_begin%"},
             {"HogPlayReadyToStartPopup_InFS_button", "Start"},
             {"CLICK_BEGIN_SENTENCE_MOBILE", "Tap to begin."},
             {"scene_complete_scene1_title", "Scene 1"},
             {"scene_complete_scene2_title", "Scene 2"}})
        generic.emplace(key, value);
    auto& scenes = texts["scenes"];
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"SCENE_INTRO_TEXT", "Find every hidden object."},
             {"LSD_SCENE_INTRO_TEXT_PART1", "Find the"},
             {"LSD_SCENE_INTRO_TEXT_PART2", "to open the second layer"},
             {"LSD_SCENE_YOU_MISSED", "You missed"},
             {"MASTERY_LEVEL_NEW", "Mastery level %LEVEL%!"}})
        scenes.emplace(key, value);
    auto& trading = texts["trading"];
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"OUT_OF_ENERGY_POPUP_TITLE", "Out of energy"},
             {"OUT_OF_ENERGY_POPUP_DESC", "Ask your friends, or buy a pack of energy."},
             {"ASK_ENERGY_FROM_FRIEND_TILE_DESC", "Ask friends for energy"},
             {"TRADE_SUCCESSFUL", "Enjoy your energy!"},
             {"TRADE_FAILED", "The trade did not go through."}})
        trading.emplace(key, value);
    auto& sceneText = texts["scene_text"];
    sceneText.emplace("DONE", "Done");
    sceneText.emplace("PLAY_AGAIN", "Play again");
    sceneText.emplace("FINAL_SCORE", "Final score");
    texts["crafting"].emplace("CRAFT_BUY_BTN", "Buy");
    texts["tooltip"].emplace("CONTEXT_MENU_TOOLTIP_LSD_4", "Special");
    // These keys are a recipe's key plus "_sale_text", so they belong to the recipes energy_3 and
    // energy_6 and must follow any renaming of those.
    texts["trading_recipes"].emplace("energy_3_sale_text", "Popular");
    texts["trading_recipes"].emplace("energy_6_sale_text", "Best value");
}

void writeSceneLoopFiles(const std::filesystem::path& out) {
    // Built once and shared by the sounds below. A sound that already exists is left alone, so an
    // earlier writer's file wins, whereas the pictures are overwritten on every run.
    const auto mp3 = silentMp3();
    for (const char* sound : {"UI/BV_UI_HOGScoreTallyWindow.mp3", "UI/BV_UI_HOGScoreTallyBell.mp3",
                              "UI/BV_UI_HOGScoreTallyStop_1.mp3", "UI/BV_UI_HOGScoreTallyStop_2.mp3",
                              "UI/BV_UI_HOGScoreTallyStop_3.mp3", "UI/BV_UI_HOGScoreTallyStop_4.mp3",
                              "UI/BV_UI_HOGScoreMasterLevel.mp3", "UI/BV_UI_PaperHouse.mp3",
                              "UI/BV_UI_HOGStarTally.mp3", "UI/BV_UI_Close.mp3"}) {
        const auto p = out / "catalog/sounds" / sound;
        if (!std::filesystem::exists(p))
            save(p, mp3);
    }
    // The bytes are PNG although the name ends in .jxr. The trade materials use energy_pack_10 and
    // energy_pack_25 as their image paths, so the base names must stay the same in both places.
    for (const char* picture : {"energy_pack_10", "energy_pack_25", "energy_gift"})
        save(out / "catalog/img/materials/1x" / (std::string(picture) + ".jxr"),
             encodePng(drawPlaceholder(picture, 60, 60)));
}

// Names must match exactly, letter case included. The spec takes on the requested name, which lets
// the two reward tiles share one branch.
std::optional<ClipSymbolSpec> tallyArtSymbol(const std::string& name) {
    if (name == "SceneIntroBackground") {
        // Header and play button are centred: 220 + 200 + 220 = 640. info and info2 occupy the
        // same rectangle, so text shown in both at once would lie on top of itself.
        auto s = plain(name, 640, 560, 0xFFE8DCC0);
        s.boxes = {textBox("title", 40, 56, 560, 40, "Scene", 28, INK, 1),
                   textBox("info", 40, 100, 560, 30, "Two layers", 18, INK, 1),
                   textBox("info2", 40, 100, 560, 30, "Find every object", 18, INK, 1)};
        s.nested = {{"header", "IntroHeader", 220, 10},
                    {"preview_mc", "IntroPreview", 120, 140},
                    {"rewards_mc", "IntroRewards", 40, 350},
                    {"playBtn", "IntroPlayButton", 220, 486},
                    {"closeBtn", "IntroCloseButton", 596, 4}};
        return s;
    }
    if (name == "divider") {
        return plain(name, 4, 90, 0xFF7A5A2A);
    }
    if (name == "sceneIntroRewardTile" || name == "sceneIntroRewardTile2") {
        auto s = plain(name, 97, 100, name == "sceneIntroRewardTile" ? 0xFFF3E6C8 : 0xFFD8E0F0);
        s.boxes = {textBox("title", 2, 76, 93, 20, "Reward", 12, INK, 1)};
        s.nested = {{"imageHolder_mc", "RewardTileImageHolder", 16, 6}};
        return s;
    }
    if (name == "lsd_2_body") {
        auto s = plain(name, 420, 160, 0x00000000);
        s.nested = {{"thumbHolder", "LsdThumb", 10, 10}, {"thumbHolder2", "LsdThumb2", 220, 10}};
        return s;
    }
    if (name == "lsd_special_tile") {
        auto s = plain(name, 90, 44, 0xFFE0B030);
        s.boxes = {textBox("tf_special_tile", 2, 10, 86, 24, "Special", 14, INK, 1)};
        return s;
    }
    if (name == "HogPlayReadyToStartPopup") {
        auto s = plain(name, 480, 300, 0xFFE8DCC0);
        s.boxes = {textBox("title_text", 30, 20, 420, 36, "Ready", 26, INK, 1),
                   textBox("body_text", 30, 70, 420, 130, "Tap to begin", 20, INK, 1)};
        s.nested = {{"lock", "ReadyLock", 220, 196},
                    {"button", "ReadyButton", 140, 232},
                    {"fsIcon", "ReadyFsIcon", 420, 20}};
        return s;
    }
    if (name == "FullScreenTransition") {
        auto s = plain(name, 480, 160, 0xC0182030, frames("t", TRANSITION_FRAMES), false);
        s.boxes = {textBox("label", 20, 60, 440, 40, "", 28, 0xFFFFFF, 1)};
        return s;
    }
    if (name == "AskForItemTile") {
        auto s = plain(name, 180, 150, 0xFFF3E6C8);
        s.boxes = {textBox("title", 6, 4, 168, 22, "Ask", 16, INK, 1),
                   textBox("desc", 6, 110, 168, 36, "Ask your friends", 14, INK, 1)};
        s.nested = {{"iconHolder", "AskIconHolder", 50, 26}};
        return s;
    }
    // The category title bar: a centred label between two rules. The right rule is drawn leftwards
    // from its own origin, which stands at the bar's right end, so a rule as long as the room left
    // of the label ends there.
    if (name == "CategoryTitleBar") {
        auto s = plain(name, CATEGORY_BAR_WIDTH, 36, 0x00000000);
        // The label covers x 200 to 400 and leaves 200 on either side, the length of each rule.
        // That length is written out again in addTallyArtHelpers(), so a change of margin has to
        // be made in both.
        s.boxes = {textBox("label_tf", 200, 4, CATEGORY_BAR_WIDTH - 400, 28, "Category", 22, INK, 1)};
        s.nested = {{"leftBar_mc", "CategoryTitleBarLeft", 0, 16},
                    {"rightBar_mc", "CategoryTitleBarRight", CATEGORY_BAR_WIDTH, 16}};
        return s;
    }
    if (name == "SceneCompleteView") {
        return tallyView(name, "");
    }
    if (name == "SocialSceneCompleteView") {
        return tallyView(name, "social");
    }
    if (name == "RevisitSceneCompleteView") {
        return tallyView(name, "revisit");
    }
    return std::nullopt;
}

// Two calls, because each has its own trigger names: the category bar brings in just its two
// rules, while one symbol of the second set is enough to bring in the whole list from helpers(),
// tally parts included.
void addTallyArtHelpers(ClipLibrarySpec& spec) {
    {
        auto left = plain("CategoryTitleBarLeft", 200, 4, CATEGORY_RULE);
        // The symbol itself is a transparent strip; the visible rule is its box, from -200 to 0.
        // Placed at x = 600 it covers 400 to 600, and stretching it sideways moves the left end
        // only.
        auto right = plain("CategoryTitleBarRight", 1, 4, 0x00000000);
        right.boxes = {shapeBox("rule", -200, 0, 200, 4, CATEGORY_RULE)};
        addHelperSymbols(spec, {"CategoryTitleBar"}, {left, right});
    }
    addHelperSymbols(spec,
                     {"SceneIntroBackground", "HogPlayReadyToStartPopup", "AskForItemTile",
                      "SceneCompleteView", "lsd_2_body"},
                     helpers());
}

} // namespace contentgen
