/*
 * Builds the placeholder art, static rows, texts and image files of the hub's pages: the theatre,
 * the ink meter, the idle hint, the newspaper and the house. hubPageArtSymbol lays out one named
 * symbol of a clip library and refers to its nested parts by name; addHubPageArtHelpers hands
 * those parts to the same library, so a renamed part has to change on both sides. The rows, texts
 * and image files are tied by shared keys and not by calls: "news_hub" is a banner's title, a text
 * key and a picture's file name. The functions share no mutable state; they return values or
 * change the spec, the texts or the folder they are given.
 */
#include "HubPageArt.h"

#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ContentGenerator.h"
#include "PngWriter.h"
#include "ResultArt.h"

namespace contentgen {

namespace {

using toolamf::N;
using toolamf::S;

// --- the theatre, the meter and the idle hint ------------------------------------------------

constexpr std::uint32_t INK = 0x4A2E10;
// Text colours are written with six hex digits; the fills of symbols and shape boxes carry one
// more byte at the top.
constexpr std::uint32_t WHITE = 0xFFFFFF;
// Frame 1 is the empty bar and 100 more follow it; inkBar also uses this as the last frame of its
// segments, so a lit segment stays lit to the end.
constexpr int BAR_FRAMES = 101;

// A bare rectangle for other symbols to nest under an instance name. The default fill leaves a
// faint mark; callers that want no mark pass 0x00000000.
ClipSymbolSpec holder(const std::string& name, int w, int h, std::uint32_t fill = 0x18000000) {
    return plain(name, w, h, fill);
}

// A button with one caption, inset 6 pixels from each edge: at 170 by 52 the text box is 158 by
// 40. The field name is a parameter because the pages look for different ones, such as "label_tf"
// and "show_btn_text".
ClipSymbolSpec labelled(const std::string& name, int w, int h, std::uint32_t fill, const std::string& field,
                        const std::string& caption) {
    // The three button states are frame labels; the text box gives no frame range of its own.
    auto s = plain(name, w, h, fill, {"_up", "_over", "_disabled"});
    s.boxes = {
        textBox(field, 6, 6, static_cast<float>(w - 12), static_cast<float>(h - 12), caption, 18, WHITE, 1)};
    return s;
}

// A picture on the left and a number on the right: the 28 pixel picture ends at x 32, the number
// runs from 36 to 92. The nested "T3BadgeImage" is not made here, so the list that holds a badge
// must hold that symbol too.
ClipSymbolSpec badge(const std::string& name) {
    auto s = plain(name, 96, 32, 0xFF2A6F9E);
    s.boxes = {textBox("gems_tf", 36, 4, 56, 24, "0", 16, WHITE, 1)};
    s.nested = {{"gems_image", "T3BadgeImage", 4, 2}};
    return s;
}

ClipSymbolSpec inkBar() {
    // One frame per step of the fill; ten segments light up from the bottom as the frames go on.
    std::vector<std::string> labels;
    // Labels count from 1, so "f1" is the first frame and "f101" the last, in step with the frame
    // numbers used for the segments below.
    for (int f = 1; f <= BAR_FRAMES; ++f)
        labels.push_back("f" + std::to_string(f));
    auto s = plain("InkBar", 40, 400, 0xFF3A3A48, labels);
    // Segment k first shows at frame 2 + 10k: the first at 2, the last at 92. Frame 51 therefore
    // shows five segments, frame 52 six, and frames 92 to 101 all ten.
    for (int k = 0; k < 10; ++k) {
        const int from = 2 + k * 10;
        // Segments stand 40 pixels apart and are 38 high, which leaves a 2 pixel gap: k = 0 sits
        // at y 360 near the bottom, k = 9 at y 0. The names count from 1, "ink_fill_1" being the
        // lowest.
        s.boxes.push_back(shapeBox("ink_fill_" + std::to_string(k + 1), 4, static_cast<float>(360 - k * 40),
                                   32, 38, 0xFF3060C0, from, BAR_FRAMES));
    }
    return s;
}

// Both states cover the same square on the same frame and nothing here chooses between them; they
// can be told apart only by their box names.
ClipSymbolSpec indicator() {
    auto s = plain("InkIndicator", 28, 28, 0x00000000);
    s.boxes = {shapeBox("off_state", 0, 0, 28, 28, 0xFF808080),
               shapeBox("on_state", 0, 0, 28, 28, 0xFF40C040)};
    return s;
}

// Lists the parts nested by the theatre popup, the meter pages and the idle hint. A part comes
// after the parts it nests itself, and the link between them is the symbol name alone, so a
// misspelt name is not caught by the compiler.
std::vector<ClipSymbolSpec> theatreMeterAndHintHelpers() {
    std::vector<ClipSymbolSpec> list;
    // The theatre page's parts.
    list.push_back(holder("T3ThumbHolder", 900, 300, 0x00000000));
    {
        // The 900 by 300 strip has the size of the 1x background that writeHubPageFiles draws. The
        // logo, scene, "more" and reward holders below match their 1x pictures in the same way, so
        // a size changed here should change there too.
        auto s = plain("T3BgStrip", 900, 300, 0xFF2B1E3A);
        s.nested = {{"bg_thumb_holder", "T3ThumbHolder", 0, 0}};
        list.push_back(s);
    }
    list.push_back(holder("T3Logo", 300, 80));
    list.push_back(plain("T3CloseButton", 40, 40, 0xFFB03020));
    {
        auto s = plain("T3CloseHolder", 40, 40, 0x00000000);
        s.nested = {{"close_btn", "T3CloseButton", 0, 0}};
        list.push_back(s);
    }
    list.push_back(holder("T3SceneImageHolder", 200, 150));
    {
        // The glow is 8 pixels larger than the picture both ways and the holder sits at 4, 4, so a
        // 4 pixel rim shows all round.
        auto s = plain("T3SceneGlow", 208, 158, 0xFFF0D060);
        s.nested = {{"scene_image_holder", "T3SceneImageHolder", 4, 4}};
        list.push_back(s);
    }
    {
        // Caption and energy cost are separate fields side by side, x 8 to 108 and 112 to 162, so
        // the number can change without touching the word.
        auto s = plain("T3PlayButton", 170, 48, 0xFF3F8F3A, {"_up", "_over", "_disabled"});
        s.boxes = {textBox("play_tf", 8, 10, 100, 28, "Play", 18, WHITE, 1),
                   textBox("energy_tf", 112, 10, 50, 28, "0", 18, 0xFFE070, 1)};
        list.push_back(s);
    }
    list.push_back(holder("T3RewardImage", 48, 48));
    {
        // The picture is centred between the two text lines: (170 - 48) / 2 = 61. The tick stands
        // to its right, from x 136, and does not cover it.
        auto s = plain("T3RewardHolder", 170, 96, 0xFFF4ECD8);
        s.boxes = {textBox("reward_tf", 4, 4, 162, 20, "Reward", 14, INK, 1),
                   textBox("reward_name_tf", 4, 74, 162, 20, "Reward name", 13, INK, 1),
                   shapeBox("tick_image", 136, 28, 28, 28, 0xFF40C040)};
        s.nested = {{"reward_image", "T3RewardImage", 61, 24}};
        list.push_back(s);
    }
    {
        // Two columns over a button: the glow ends at x 216 and the texts begin at 224. The play
        // button is centred across the whole tile, (420 - 170) / 2 = 125.
        auto s = plain("T3SceneTile", 420, 240, 0xFFE8DCC0);
        s.boxes = {textBox("scene_title", 224, 8, 188, 28, "Scene", 18, INK, 1),
                   textBox("time_left_counter", 224, 36, 188, 22, "Time left", 14, INK, 1)};
        s.nested = {{"scene_glow", "T3SceneGlow", 8, 8},
                    {"reward_holder", "T3RewardHolder", 234, 62},
                    {"play_button", "T3PlayButton", 125, 184}};
        list.push_back(s);
    }
    list.push_back(holder("T3BadgeImage", 28, 28));
    list.push_back(badge("T3GemsBadge"));
    list.push_back(holder("T3MoreImageHolder", 120, 64));
    {
        auto s = plain("T3MoreTile", 200, 120, 0xFFD8C8A8);
        s.boxes = {textBox("more_tf", 4, 72, 120, 22, "More", 16, INK, 1),
                   shapeBox("more_tick", 168, 4, 28, 28, 0xFF40C040)};
        s.nested = {{"more_image_holder", "T3MoreImageHolder", 4, 4},
                    {"more_gems_bottom", "T3GemsBadge", 100, 84}};
        list.push_back(s);
    }
    {
        auto s = plain("T3ShareTile", 200, 120, 0xFFA8C0D8);
        s.boxes = {textBox("share_tf", 4, 40, 192, 26, "Share", 18, INK, 1),
                   shapeBox("share_tick", 168, 4, 28, 28, 0xFF40C040)};
        s.nested = {{"share_gems_bottom", "T3GemsBadge", 100, 84}};
        list.push_back(s);
    }
    // The intro's button has a single "label_tf" and no energy field, which is why it is not the
    // scene tile's T3PlayButton.
    list.push_back(labelled("T3IntroPlayButton", 170, 52, 0xFF3F8F3A, "label_tf", "Play"));
    // The meter's parts.
    list.push_back(inkBar());
    list.push_back(indicator());
    {
        // The marks climb in steps of 130 pixels beside the 400 pixel bar, roughly a third each,
        // with the third at the top. The captions 50, 100 and 150 equal the levels in
        // addHubContent's "meter_reward_levels" rule, but they are literals and do not follow a
        // change of METER_FULL.
        auto s = plain("InkGroup", 150, 420, 0x00000000);
        s.nested = {{"ink", "InkBar", 8, 10},
                    {"indicator_1", "InkIndicator", 56, 270},
                    {"indicator_2", "InkIndicator", 56, 140},
                    {"indicator_3", "InkIndicator", 56, 10}};
        s.boxes = {textBox("threshold_1_text", 90, 272, 56, 24, "50", 16, INK, 0),
                   textBox("threshold_2_text", 90, 142, 56, 24, "100", 16, INK, 0),
                   textBox("threshold_3_text", 90, 12, 56, 24, "150", 16, INK, 0)};
        list.push_back(s);
    }
    {
        auto s = plain("MeterTexts", 460, 80, 0x00000000);
        s.boxes = {textBox("message_1", 0, 0, 460, 36, "Message", 22, INK, 1),
                   textBox("message_2", 0, 40, 460, 30, "Ink", 18, INK, 1)};
        list.push_back(s);
    }
    {
        auto s = plain("MeterHelpButton", 200, 48, 0xFF3F8F3A, {"_up", "_over", "_disabled"});
        s.boxes = {textBox("button_text", 8, 10, 184, 28, "Ask friends", 18, WHITE, 1)};
        list.push_back(s);
    }
    {
        auto s = plain("MeterBottom", 300, 110, 0x00000000);
        s.boxes = {textBox("message_3", 0, 0, 300, 44, "Friends help", 16, INK, 1)};
        s.nested = {{"button", "MeterHelpButton", 50, 56}};
        list.push_back(s);
    }
    list.push_back(holder("MeterItemHolder", 96, 96));
    list.push_back(holder("MeterTileHolder", 200, 200, 0x00000000));
    {
        // The first two rewards are alike and come from the loop; the third level's reward is a
        // scene, so it gets a tile holder and a threshold text in place of an item.
        auto s = plain("MeterRewards", 560, 300, 0x00000000);
        for (int n = 1; n <= 2; ++n) {
            // Columns are 170 pixels apart, so item 1 starts at x 0 and item 2 at 170. The field
            // names are built from n: "item_2", "item_2_threshold", "item_2_complete" and
            // "item_2_holder".
            const float x = static_cast<float>((n - 1) * 170);
            const std::string p = "item_" + std::to_string(n);
            s.boxes.push_back(textBox(p, x, 130, 150, 40, "Reward", 14, INK, 1));
            s.boxes.push_back(textBox(p + "_threshold", x, 172, 150, 40, "Ink level", 13, INK, 1));
            s.boxes.push_back(shapeBox(p + "_complete", x + 110, 10, 32, 32, 0xFF40C040));
            // The offset centres the 96 pixel holder in the 150 pixel column: (150 - 96) / 2 = 27.
            s.nested.push_back({p + "_holder", "MeterItemHolder", x + 27, 20});
        }
        s.boxes.push_back(textBox("item_3_threshold", 350, 250, 200, 44, "Ink level", 13, INK, 1));
        // This holder is 200 by 200, the size of the "playscenetile" symbol in hubPageArtSymbol.
        s.nested.push_back({"tileHolder", "MeterTileHolder", 350, 40});
        list.push_back(s);
    }
    // The meter tile's parts.
    {
        auto s = plain("SocialDays", 180, 24, 0x30000000);
        s.boxes = {textBox("daysText", 0, 0, 180, 24, "", 14, WHITE, 1)};
        list.push_back(s);
    }
    list.push_back(holder("SocialStars", 110, 20, 0x00000000));
    list.push_back(holder("SocialImageHolder", 180, 110));
    list.push_back(labelled("SocialPlayButton", 100, 36, 0xFF3F8F3A, "label_tf", "Play"));
    // The idle hint's parts.
    list.push_back(labelled("VovidavuDoneButton", 150, 44, 0xFF8A6A2A, "not_btn_text", "Not now"));
    list.push_back(labelled("VovidavuShowButton", 150, 44, 0xFF3F8F3A, "show_btn_text", "Show me"));
    list.push_back(plain("VovidavuCloseButton", 40, 40, 0xFFB03020));
    // One symbol serves two instances in the idle popup, "inklingImg" and "vovidavuImg".
    list.push_back(holder("VovidavuImage", 110, 110));
    return list;
}

// Writes a whole file, creating missing parent folders and replacing what was there. Existing
// folders are no error, so callers need not prepare the tree; a failure ends in an exception, not
// a return value.
void save(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One test covers the open and the write: a stream that failed to open stays failed, and
    // writing to it does not clear that.
    if (!f)
        throw std::runtime_error("cannot write " + p.string());
}

// --- the newspaper and the house --------------------------------------------------------------

constexpr std::uint32_t NEWS_INK = 0x3A2A18;
constexpr std::uint32_t PAPER = 0xFFF2EAD8;

// The leading slash makes this match a whole file name: "ui/NewspaperPopup.clip" matches, while
// "ui/OldNewspaperPopup.clip" and a bare "NewspaperPopup.clip" do not. The match is
// case-sensitive.
bool isNewspaperFile(const std::string& file) {
    return file.find("/NewspaperPopup.clip") != std::string::npos;
}

bool isHouseFile(const std::string& file) {
    return file.find("/GameProgressPopup.clip") != std::string::npos;
}

// Unlike labelled, the text box spans the full width and is a fixed 18 pixels high, centred
// vertically: a height of 26 puts it at y 4. The cast comes before the division, so an odd height
// keeps its half pixel (27 gives 4.5).
ClipSymbolSpec captioned(const std::string& name, int w, int h, std::uint32_t fill, const std::string& label,
                         const std::string& caption) {
    auto s = plain(name, w, h, fill, {"_up", "_over", "_disabled"});
    s.boxes = {textBox(label, 0, static_cast<float>(h - 18) / 2, static_cast<float>(w), 18, caption, 13,
                       0xFFFFFF, 1)};
    return s;
}

// The parts nested by the newspaper's symbols. Texts here use NEWS_INK, not the theatre's INK.
std::vector<ClipSymbolSpec> newspaperHelpers() {
    std::vector<ClipSymbolSpec> list;
    list.push_back(plain("NewspaperCloseButton", 30, 30, 0xFFB03020));
    list.push_back(captioned("NewspaperGoButton", 96, 26, 0xFF3F8F3A, "tf_go_button_top_right", "Go"));
    list.push_back(plain("NewspaperDailyArea", 600, 112, 0x30806040));
    list.push_back(plain("NewspaperBannerHolder", 400, 170, 0xFFD8C8A8));
    list.push_back(plain("NewspaperItemPlaceholder", 40, 40, 0xFFB0A090));
    list.push_back(plain("NewspaperIconHolder", 40, 40, 0x00000000));
    {
        auto s = plain("NewspaperTick", 22, 22, 0x00000000);
        s.boxes = {shapeBox("tick_disc", 0, 0, 22, 22, 0xFF3F8F3A)};
        // The box is made as a 22 pixel square; this flag turns it into a disc.
        s.boxes.back().ellipse = true;
        list.push_back(s);
    }
    {
        // The size, 190 by 170, is that of the "news_social" picture, the only banner in the right
        // corner. The go button is centred: (190 - 96) / 2 = 47.
        auto s = plain("NewspaperTopRight", 190, 170, 0xFFE0D0B0);
        s.boxes = {textBox("title_top_right", 5, 6, 180, 22, "Davave", 15, NEWS_INK, 1)};
        s.nested = {{"go_button_top_right", "NewspaperGoButton", 47, 136}};
        list.push_back(s);
    }
    return list;
}

std::vector<ClipSymbolSpec> houseHelpers() {
    std::vector<ClipSymbolSpec> list;
    // The building thumbnails are drawn at this same 80 by 56 in writeHubPageFiles.
    list.push_back(plain("HouseThumbHolder", 80, 56, 0x20000000));
    {
        auto s = plain("HouseScoreBox", 84, 26, 0xFFE8DCC0);
        s.boxes = {textBox("score_value", 0, 3, 84, 20, "0", 14, NEWS_INK, 1)};
        list.push_back(s);
    }
    list.push_back(captioned("HouseUpgradeButton", 84, 26, 0xFF3F8F3A, "tf_upgrade", "Upgrade"));
    list.push_back(plain("KingdomImageHolder", 194, 90, 0x20000000));
    list.push_back(plain("KingdomProgressFill", 200, 12, 0xFF3F8F3A));
    // Covers a whole KingdomTile, which is also 560 by 106; the two sizes have to stay equal for
    // the shade to fit.
    list.push_back(plain("HouseLockShade", 560, 106, 0xFF202020));
    {
        auto s = plain("HouseLockIcon", 36, 44, 0x00000000);
        s.boxes = {shapeBox("shackle", 8, 0, 20, 20, 0xFFD0D0D0),
                   shapeBox("body", 0, 16, 36, 28, 0xFFE0B040)};
        // The shackle must stay the first box, since only the front one becomes an ellipse. The
        // body starts at y 16, over the shackle's lower end at 20, so the two join.
        s.boxes.front().ellipse = true;
        list.push_back(s);
    }
    return list;
}

} // namespace

// Looks a symbol up by file and name. The newspaper's and the house's names count only in their
// own file, because words like "assets" are too general to claim elsewhere; a name not found there
// falls through to the shared ones. The nested parts named in the result are not included: the
// library gets them from addHubPageArtHelpers.
std::optional<ClipSymbolSpec> hubPageArtSymbol(const std::string& file, const std::string& name) {
    if (isNewspaperFile(file)) {
        if (name == "NewspaperPopup") {
            auto s = plain(name, 620, 470, PAPER);
            s.boxes = {textBox("title_tf", 160, 6, 300, 30, "Newspaper", 22, NEWS_INK, 1),
                       shapeBox("right_clasp", 548, 0, 20, 36, 0xFF8A6A40),
                       shapeBox("header_divider", 20, 40, 580, 3, 0xFF8A6A40)};
            s.nested = {{"closeBtn", "NewspaperCloseButton", 584, 6}};
            return s;
        }
        if (name == "assets") {
            // The right corner takes x 410 to 600 and the daily area the bottom 112 pixels, from y
            // 188 to 300. The upper left stays free; "top_left", 400 wide, is a symbol of its own.
            auto s = plain(name, 600, 300, 0x00000000);
            s.nested = {{"top_right_corner", "NewspaperTopRight", 410, 0},
                        {"daily_bonus_area", "NewspaperDailyArea", 0, 188}};
            return s;
        }
        if (name == "top_left") {
            auto s = plain(name, 400, 170, 0x00000000);
            s.boxes = {textBox("title_top_left", 8, 136, 280, 26, "Banner", 15, NEWS_INK, 0)};
            s.nested = {{"top_left_corner", "NewspaperBannerHolder", 0, 0},
                        {"go_button_top_left", "NewspaperGoButton", 296, 136}};
            // The title stands above the holder: boxes are drawn over nested symbols.
            return s;
        }
        if (name == "daily_bonus_partition") {
            auto s = plain(name, 600, 24, 0xFF8A6A40);
            s.boxes = {textBox("daily_bonus_tf", 0, 3, 600, 18, "Daily bonus", 14, 0xFFFFFF, 1)};
            return s;
        }
        if (name == "burstly_banner") {
            return plain(name, 320, 28, 0x40000000);
        }
        if (name == "rewardTile") {
            // The tile has no fill of its own and has the size of "collectBG" and "collectedBG",
            // with its picture at the same 20, 28 as their icon holder, so the pieces line up when
            // stacked.
            auto s = plain(name, 80, 108, 0x00000000);
            s.boxes = {textBox("tf_title", 0, 4, 80, 16, "Day", 11, NEWS_INK, 1),
                       textBox("tf_value", 2, 80, 76, 18, "Reward", 11, NEWS_INK, 1)};
            s.nested = {{"item_image", "NewspaperItemPlaceholder", 20, 28},
                        {"tick_tile", "NewspaperTick", 54, 24}};
            return s;
        }
        if (name == "collectBG" || name == "collectedBG") {
            auto s = plain(name, 80, 108, name == "collectBG" ? 0xFFE8DCC0 : 0xFFF0C860);
            s.nested = {{"iconHolder", "NewspaperIconHolder", 20, 28}};
            return s;
        }
    }
    if (isHouseFile(file)) {
        if (name == "upgrade_title" || name == "kingdom_title") {
            // Both headings share one layout and differ only in the field's name:
            // "davave_island_upgrade_txt" for the upgrades, "kingdom_progress" for the kingdoms.
            auto s = plain(name, 400, 28, 0x00000000);
            s.boxes = {textBox(name == "upgrade_title" ? "davave_island_upgrade_txt" : "kingdom_progress", 0,
                               2, 400, 24, "Heading", 18, NEWS_INK, 1)};
            return s;
        }
        if (name == "UpgradeTile") {
            auto s = plain(name, 96, 122, 0xFFF2EAD8);
            s.boxes = {textBox("building_title", 0, 2, 96, 18, "Building", 11, NEWS_INK, 1)};
            // Score box and upgrade button have the same size and place, 84 by 26 at 6, 88, so
            // they cover each other when both are visible.
            s.nested = {{"building_thumb", "HouseThumbHolder", 8, 24},
                        {"score_container", "HouseScoreBox", 6, 88},
                        {"upgrade_button", "HouseUpgradeButton", 6, 88}};
            return s;
        }
        if (name == "KingdomTile") {
            // The picture's place has the kingdom thumbnails' proportions, so that covering it fills it.
            auto s = plain(name, 560, 106, 0xFFF2EAD8);
            // The texts start at x 206, clear of the picture that ends at 199. The percentage
            // stands just after the 200 pixel progress bar, and the four counters are 80 wide, one
            // every 84 pixels.
            s.boxes = {textBox("kingdom_name", 206, 4, 300, 22, "Kingdom", 16, NEWS_INK, 0),
                       textBox("kingdom_progress_txt", 206, 28, 200, 18, "Progress", 12, NEWS_INK, 0),
                       textBox("tf_progressbar", 414, 46, 60, 18, "0%", 12, NEWS_INK, 0),
                       textBox("tf_quest", 206, 74, 80, 20, "0%", 12, NEWS_INK, 0),
                       textBox("tf_mastery", 290, 74, 80, 20, "0/0", 12, NEWS_INK, 0),
                       textBox("tf_upgrades", 374, 74, 80, 20, "0/0", 12, NEWS_INK, 0),
                       textBox("tf_characters", 458, 74, 80, 20, "0/0", 12, NEWS_INK, 0)};
            s.nested = {{"kingdom_image", "KingdomImageHolder", 5, 8},
                        {"progress_bar", "KingdomProgressFill", 206, 50}};
            return s;
        }
        if (name == "CraftingLockOverlay") {
            auto s = plain(name, 560, 106, 0x00000000);
            // The lock is centred on the row: (560 - 36) / 2 = 262 and (106 - 44) / 2 = 31.
            s.nested = {{"crafting_lock_overlay", "HouseLockShade", 0, 0},
                        {"crafting_lock", "HouseLockIcon", 262, 31}};
            return s;
        }
    }
    // From here on the file's name no longer decides: this symbol and "foreGroundPopup" are
    // answered for any library.
    if (name == "T3Popup") {
        auto s = plain(name, 900, 600, 0x00000000);
        // Laid out around x 450: the scene tile at 240 is 420 wide, the intro button at 365 is 170
        // wide, and the "more" and share tiles sit 20 pixels to either side of the middle.
        s.nested = {{"bg_holder", "T3BgStrip", 0, 150},
                    {"bg_logo", "T3Logo", 300, 10},
                    {"close_btn_holder", "T3CloseHolder", 856, 4},
                    {"scene_tile", "T3SceneTile", 240, 110},
                    {"more_tile", "T3MoreTile", 230, 470},
                    {"share_tile", "T3ShareTile", 470, 470},
                    {"PlayButton", "T3IntroPlayButton", 365, 380}};
        return s;
    }
    // "foreground" is a common name, so it is taken for the meter page only under a "/social/"
    // folder.
    if (name == "foreground" && file.find("/social/") != std::string::npos) {
        auto s = plain(name, 900, 560, 0x00000000);
        s.nested = {{"inkAsset", "InkGroup", 0, 0},
                    {"textAsset", "MeterTexts", 220, 0},
                    {"bottomAsset", "MeterBottom", 600, 450},
                    {"rewardAsset", "MeterRewards", 170, 120}};
        return s;
    }
    if (name == "playscenetile" && file.find("/social/") != std::string::npos) {
        auto s = plain(name, 200, 200, 0xFFE8DCC0);
        s.boxes = {textBox("sceneName", 10, 4, 180, 24, "Scene", 16, INK, 1),
                   shapeBox("timer", 10, 146, 18, 18, 0xFF808080)};
        // Five stars, one every 24 pixels: "star1" at x 40, "star5" at 136.
        for (int n = 1; n <= 5; ++n)
            s.boxes.push_back(shapeBox("star" + std::to_string(n), static_cast<float>(40 + (n - 1) * 24), 172,
                                       20, 20, 0xFFF0C020));
        s.nested = {{"stars_mc", "SocialStars", 40, 172},
                    {"imageHolder", "SocialImageHolder", 10, 30},
                    {"daysMC", "SocialDays", 10, 144},
                    {"playButton", "SocialPlayButton", 50, 100}};
        return s;
    }
    if (name == "foreGroundPopup") {
        auto s = plain(name, 480, 320, 0xFFE8DCC0);
        s.boxes = {textBox("title", 20, 10, 440, 34, "Davave", 26, INK, 1),
                   textBox("titleTf", 20, 46, 440, 26, "Your island", 18, INK, 1),
                   textBox("paperTf1", 140, 84, 320, 24, "Paper 1", 15, INK, 0),
                   textBox("paperTf2", 140, 112, 320, 24, "Paper 2", 15, INK, 0),
                   textBox("paperTf3", 140, 140, 320, 24, "Paper 3", 15, INK, 0),
                   textBox("paperTf4", 140, 168, 320, 24, "Paper 4", 15, INK, 0)};
        s.nested = {{"inklingImg", "VovidavuImage", 16, 84},
                    {"vovidavuImg", "VovidavuImage", 16, 200},
                    {"done_btn", "VovidavuDoneButton", 150, 260},
                    {"show_btn", "VovidavuShowButton", 310, 260},
                    {"close_btn", "VovidavuCloseButton", 436, 4}};
        return s;
    }
    // No value means that this module has no art for the symbol, which is an ordinary answer and
    // not an error.
    return std::nullopt;
}

// Hands a library the parts that hubPageArtSymbol's layouts nest. The name lists hold symbols
// whose layouts use those parts, so a new layout with nested parts needs a look here as well. The
// file tests must agree with the ones in hubPageArtSymbol.
void addHubPageArtHelpers(ClipLibrarySpec& spec) {
    if (isNewspaperFile(spec.file)) {
        addHelperSymbols(spec, {"NewspaperPopup", "assets", "top_left", "rewardTile", "collectBG"},
                         newspaperHelpers());
    }
    if (isHouseFile(spec.file)) {
        addHelperSymbols(spec, {"UpgradeTile", "KingdomTile", "CraftingLockOverlay"}, houseHelpers());
    }
    // "foreground" and "playscenetile" are listed only for "/social/" files, the same condition
    // under which hubPageArtSymbol answers for them.
    const bool social = spec.file.find("/social/") != std::string::npos;
    addHelperSymbols(
        spec,
        social ? std::vector<std::string>{"T3Popup", "foreGroundPopup", "foreground", "playscenetile"}
               : std::vector<std::string>{"T3Popup", "foreGroundPopup"},
        theatreMeterAndHintHelpers());
}

// Returns pairs of a row's type name and its value, banners first and rules after. It needs at
// least five materials; with fewer, at() throws std::out_of_range.
std::vector<std::pair<std::string, toolamf::Value>> hubPageRows(const std::vector<std::string>& materials,
                                                                const std::string& kingdom) {
    std::vector<std::pair<std::string, toolamf::Value>> rows;
    // The title is used twice, as the text's key and as the picture's name, so a new banner also
    // needs a text in addHubPageTexts and a file in writeHubPageFiles.
    auto banner = [&](const char* category, const char* title, const char* action, const std::string& data) {
        rows.emplace_back("NewspaperVO", obj("NewspaperVO", {{"category", S(category)},
                                                             {"text_title", S(title)},
                                                             {"action_type", S(action)},
                                                             {"action_data", S(data)},
                                                             {"image_url", S(title)}}));
    };
    banner("top_left_corner", "news_hub", "take_to_davave", "");
    // The only banner whose data depends on the caller: the kingdom to open.
    banner("top_left_corner", "news_kingdom", "take_to_kingdom", kingdom);
    // Static data the client does not know how to follow: its tap is logged and ignored.
    banner("top_left_corner", "news_mystery", "take_to_the_moon", "");
    banner("top_right_corner", "news_social", "take_to_social_lobby", "gifts");
    // Seven rewards from five materials, the first two coming round again. Materials a, b, c, d, e
    // give "a,b*5,c,d,e,a,b"; "*5" is an amount, written as in the other reward strings.
    const std::string days = materials.at(0) + "," + materials.at(1) + "*5," + materials.at(2) + "," +
                             materials.at(3) + "," + materials.at(4) + "," + materials.at(0) + "," +
                             materials.at(1);
    // The three rules take ids 4790 to 4792, apart from the social meter's rules, which
    // addHubContent numbers from 4690.
    double id = 4790;
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"daily_bonus_reward_list", days},
             {"newspaper_swipe_timer", "5"},
             // A new player (level 1) is not met by the newspaper at start-up: from level 3 it opens
             // on the day's first start; its building opens it at any level.
             {"min_level_to_show_newspaper", "3"}})
        rows.emplace_back("RuleVO", obj("RuleVO", {{"id", N(id++)},
                                                   {"group", S("game")},
                                                   {"key", S(key)},
                                                   {"title", S(key)},
                                                   {"value", S(value)},
                                                   {"boost_transform", S("")}}));
    return rows;
}

// Fills the texts in two ways: the plain assignments replace a text that is already there, while
// keep leaves it alone. Missing groups are created on first use.
void addHubPageTexts(std::map<std::string, std::map<std::string, std::string>>& texts) {
    auto& generic = texts["generic"];
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"PLAY", "Play"},
             {"REWARD", "Reward"},
             {"SHARE_IT", "Share it"},
             {"MORE", "More"},
             {"LOGIN", "Log in"},
             {"PLEASE_LOGIN_FB", "Please log in to Facebook to share the scene."},
             {"OKAY_MSG", "Okay"},
             {"DAYS", "days"},
             {"HOURS", "hours"},
             {"HOUR", "hour"},
             {"NOT_NOW", "Not now"},
             {"SHOW_ME", "Show me"},
             {"VOVIDAVU_IDLE_POPUP_HEADING", "Davave"},
             {"VOVIDAVU_IDLE_POPUP_TITLE", "Your own island awaits"},
             {"VOVIDAVU_IDLE_POPUP_PAPER1", "Upgrade your buildings."},
             {"VOVIDAVU_IDLE_POPUP_PAPER2", "Watch the timed scenes."},
             {"VOVIDAVU_IDLE_POPUP_PAPER3", "Fill the ink meter with friends."},
             {"VOVIDAVU_IDLE_POPUP_PAPER4", "Read the daily newspaper."}})
        generic[key] = value;
    auto& social = texts["social"];
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"SOCIAL_METER_TITLE", "Ink meter"},
             {"SOCIAL_METER_MESSAGE_1", "Friends fill your ink meter"},
             {"SOCIAL_METER_MESSAGE_2", "You have %X% ink"},
             {"SOCIAL_METER_MESSAGE_3", "Ask your friends for ink"},
             {"SOCIAL_METER_BUTTON_TEXT", "Ask friends"},
             {"SOCIAL_METER_INK_LEVEL_TEXT", "At %X% ink"},
             {"SOCIAL_METER_PLAY_NOW_TEXT", "Play now!"}})
        social[key] = value;
    // The key is the "scene_title_key" that addHubContent gives the running theatre scene.
    texts["theater"]["theater_scene1"] = "The midnight show";
    // addHubContent titles only the scenes named "social_scene"; the chain's last one gets its
    // title here, in both groups as the others do.
    texts["scene"]["ink_davaves_bdrm_lsd1_title"] = "Davave's bedroom";
    texts["scenes"]["ink_davaves_bdrm_lsd1_title"] = "Davave's bedroom";
    // try_emplace adds a text only where the key is absent, so an earlier one wins. "DAYS", for
    // example, is already set by the first loop, and the later keep has no effect on it.
    auto keep = [&](const char* group, const char* key, const char* text) {
        texts[group].try_emplace(key, text);
    };
    keep("newspaper", "NEWSPAPER_TITLE", "The Davave Times");
    keep("newspaper", "DAILY_BONUS", "Daily Bonus");
    keep("newspaper", "GO_NOW", "Go now");
    keep("newspaper", "davave_island", "Davave Island");
    keep("newspaper", "news_hub", "Visit your island");
    keep("newspaper", "news_kingdom", "A kingdom awaits");
    keep("newspaper", "news_mystery", "Stop the presses");
    keep("newspaper", "news_social", "Friends");
    keep("generic", "COLLECTED", "Collected");
    keep("generic", "COLLECT", "Collect");
    keep("generic", "TOMORROW", "Tomorrow");
    keep("generic", "DAYS", "days");
    keep("generic", "UPGRADE", "Upgrade");
    keep("generic", "COMING_SOON_NEW", "Coming soon");
    keep("davave_house", "davave_house_title", "Davave House");
    keep("davave_house", "DAVAVE_ISLAND_UPGRADES", "Island upgrades");
    keep("davave_house", "KINGDOM_PROGRESS", "Kingdom progress");
}

// Draws placeholder pictures under the output folder. They are encoded by encodePng whatever the
// extension, so the ".jxr" files hold PNG data too. An exception from save stops the run and
// leaves the files written so far.
void writeHubPageFiles(const std::filesystem::path& out, const std::vector<std::string>& hubBuildings) {
    const std::string key = "theater_scene1";
    // Writes the theatre's pictures at two scales, multiplying the sizes: the background is 900 by
    // 300 in "1x/" and 1800 by 600 in "2x/".
    for (int k : {1, 2}) {
        const std::string scale = std::to_string(k) + "x/";
        const auto t3 = out / "catalog/img/t3";
        save(t3 / ("background/" + scale + key + ".jxr"),
             encodePng(drawPlaceholder(key + "_bg", 900 * k, 300 * k)));
        // The "_pad" variant is narrower, 788 against 900, at the same height.
        save(t3 / ("background/" + scale + key + "_pad.jxr"),
             encodePng(drawPlaceholder(key + "_bg_pad", 788 * k, 300 * k)));
        save(t3 / ("logo/" + scale + key + ".jxr"),
             encodePng(drawPlaceholder(key + "_logo", 300 * k, 80 * k)));
        save(t3 / ("scene/" + scale + key + ".jxr"),
             encodePng(drawPlaceholder(key + "_scene", 200 * k, 150 * k)));
        save(t3 / ("more/" + scale + key + ".jxr"),
             encodePng(drawPlaceholder(key + "_more", 120 * k, 64 * k)));
        // The theatre building's overlay on the hub shows the running scene's thumbnail, square.
        save(t3 / ("thumb/" + scale + key + ".jxr"),
             encodePng(drawPlaceholder(key + "_thumb", 110 * k, 110 * k)));
        save(out / ("catalog/img/materials/" + scale + "real_cash.jxr"),
             encodePng(drawPlaceholder("real_cash", 48 * k, 48 * k)));
    }
    auto write = [](const std::filesystem::path& path, const Image& image) { save(path, encodePng(image)); };
    // The newspaper's pictures, like the building thumbnails below, are written at 1x only.
    const auto newspaper = out / "catalog/img/newspaper/1x";
    for (const char* key : {"news_hub", "news_kingdom", "news_mystery"})
        write(newspaper / (std::string(key) + ".jxr"), drawPlaceholder(key, 400, 170));
    // Drawn apart from the loop because the right corner is 190 wide, while the left banners fill
    // a 400 pixel holder.
    write(newspaper / "news_social.jxr", drawPlaceholder("news_social", 190, 170));
    // Tomorrow's highlight is a frame: the tile shows through it.
    Image frame(80, 101);
    // Sets only a border 4 pixels wide; of the 80 by 101 picture, the inner 72 by 93 pixels are
    // left as Image created them.
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (x < 4 || y < 4 || x >= frame.width - 4 || y >= frame.height - 4)
                frame.set(x, y, 0xFFC020FF);
    write(newspaper / "tomorrow_highlight.png", frame);
    // One thumbnail for each building name passed in; an empty list simply writes none.
    for (const auto& base : hubBuildings)
        write(out / "catalog/img/davave_buildings/1x" / (base + ".jxr"), drawPlaceholder(base, 80, 56));
}

} // namespace contentgen
