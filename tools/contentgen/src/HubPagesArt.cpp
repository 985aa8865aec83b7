/*
 * Builds the symbols, table rows, texts and placeholder pictures behind the newspaper and house
 * pages. A symbol is chosen by library file first and label second, and it nests its buttons and
 * holders by symbol name, so the helper step has to add symbols of those same names to the
 * library. Shared keys join the data: a banner row's title is also the name of its picture and the
 * key of its text, so a new banner needs an entry in all three places. Picture sizes repeat the
 * sizes of the holders and panels drawn here.
 */
#include "HubPagesArt.h"

#include <fstream>

#include "ContentGenerator.h"
#include "PngWriter.h"
#include "ResultArt.h"

namespace contentgen {

namespace {

using toolamf::N;
using toolamf::S;

// Text colours such as this one carry no alpha byte; fills such as PAPER do, and a fill of
// 0x00000000 leaves the symbol clear.
constexpr std::uint32_t INK = 0x3A2A18;
constexpr std::uint32_t PAPER = 0xFFF2EAD8;

// The leading slash ties the match to a whole file name: "x/NewspaperPopup.clip" matches, while
// "x/OldNewspaperPopup.clip" and a bare "NewspaperPopup.clip" do not. Anything may follow ".clip".
bool isNewspaperFile(const std::string& file) {
    return file.find("/NewspaperPopup.clip") != std::string::npos;
}

bool isHouseFile(const std::string& file) {
    return file.find("/GameProgressPopup.clip") != std::string::npos;
}

// `label` is the name of the text part, which a page looks up, while `caption` is the text it
// starts with. The 18-high text is centred in the height: with h = 26 it starts at y = 4.
ClipSymbolSpec button(const std::string& name, int w, int h, std::uint32_t fill, const std::string& label,
                      const std::string& caption) {
    auto s = plain(name, w, h, fill, {"_up", "_over", "_disabled"});
    s.boxes = {textBox(label, 0, static_cast<float>(h - 18) / 2, static_cast<float>(w), 18, caption, 13,
                       0xFFFFFF, 1)};
    return s;
}

// The symbol names here are repeated in the nested lists of the newspaper's symbols, so a rename
// has to be made in both places.
std::vector<ClipSymbolSpec> newspaperHelpers() {
    std::vector<ClipSymbolSpec> list;
    list.push_back(plain("NewspaperCloseButton", 30, 30, 0xFFB03020));
    // Nested by the top-right panel and by the strip's banner alike, so its text part bears the
    // top-right name in both.
    list.push_back(button("NewspaperGoButton", 96, 26, 0xFF3F8F3A, "tf_go_button_top_right", "Go"));
    list.push_back(plain("NewspaperDailyArea", 600, 112, 0x30806040));
    list.push_back(plain("NewspaperBannerHolder", 400, 170, 0xFFD8C8A8));
    list.push_back(plain("NewspaperItemPlaceholder", 40, 40, 0xFFB0A090));
    list.push_back(plain("NewspaperIconHolder", 40, 40, 0x00000000));
    {
        auto s = plain("NewspaperTick", 22, 22, 0x00000000);
        s.boxes = {shapeBox("tick_disc", 0, 0, 22, 22, 0xFF3F8F3A)};
        // Rounds the last box of the list, so a box added after the disc would be rounded in its
        // place.
        s.boxes.back().ellipse = true;
        list.push_back(s);
    }
    {
        auto s = plain("NewspaperTopRight", 190, 170, 0xFFE0D0B0);
        s.boxes = {textBox("title_top_right", 5, 6, 180, 22, "Davave", 15, INK, 1)};
        // Centred in the panel: (190 - 96) / 2 = 47. The button ends at 136 + 26 = 162, inside the
        // panel's height of 170.
        s.nested = {{"go_button_top_right", "NewspaperGoButton", 47, 136}};
        list.push_back(s);
    }
    return list;
}

std::vector<ClipSymbolSpec> houseHelpers() {
    std::vector<ClipSymbolSpec> list;
    list.push_back(plain("HouseThumbHolder", 80, 56, 0x20000000));
    {
        auto s = plain("HouseScoreBox", 84, 26, 0xFFE8DCC0);
        s.boxes = {textBox("score_value", 0, 3, 84, 20, "0", 14, INK, 1)};
        list.push_back(s);
    }
    list.push_back(button("HouseUpgradeButton", 84, 26, 0xFF3F8F3A, "tf_upgrade", "Upgrade"));
    list.push_back(plain("KingdomImageHolder", 194, 90, 0x20000000));
    list.push_back(plain("KingdomProgressFill", 200, 12, 0xFF3F8F3A));
    list.push_back(plain("HouseLockShade", 560, 106, 0xFF202020));
    {
        auto s = plain("HouseLockIcon", 36, 44, 0x00000000);
        s.boxes = {shapeBox("shackle", 8, 0, 20, 20, 0xFFD0D0D0),
                   shapeBox("body", 0, 16, 36, 28, 0xFFE0B040)};
        // Rounds the shackle, which has to stay first in the list: the body follows it and so
        // covers its lowest 4 pixels, y 16 to 20, which joins the two shapes.
        s.boxes.front().ellipse = true;
        list.push_back(s);
    }
    return list;
}

} // namespace

// An empty result means that this file and label have no design here. The file is tested before
// the label because names such as "assets" and "top_left" are too general to identify a page.
std::optional<ClipSymbolSpec> hubPagesArtSymbol(const std::string& file, const std::string& name) {
    if (isNewspaperFile(file)) {
        if (name == "NewspaperPopup") {
            auto s = plain(name, 620, 470, PAPER);
            s.boxes = {textBox("title_tf", 160, 6, 300, 30, "Newspaper", 22, INK, 1),
                       shapeBox("right_clasp", 548, 0, 20, 36, 0xFF8A6A40),
                       shapeBox("header_divider", 20, 40, 580, 3, 0xFF8A6A40)};
            s.nested = {{"closeBtn", "NewspaperCloseButton", 584, 6}};
            return s;
        }
        if (name == "assets") {
            auto s = plain(name, 600, 300, 0x00000000);
            // The parts reach the frame's right and bottom edges: 410 + 190 = 600 and 188 + 112 =
            // 300. The 410 left free beside the corner panel has room for the 400-wide "top_left".
            s.nested = {{"top_right_corner", "NewspaperTopRight", 410, 0},
                        {"daily_bonus_area", "NewspaperDailyArea", 0, 188}};
            return s;
        }
        if (name == "top_left") {
            auto s = plain(name, 400, 170, 0x00000000);
            s.boxes = {textBox("title_top_left", 8, 136, 280, 26, "Banner", 15, INK, 0)};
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
            auto s = plain(name, 80, 108, 0x00000000);
            s.boxes = {textBox("tf_title", 0, 4, 80, 16, "Day", 11, INK, 1),
                       textBox("tf_value", 2, 80, 76, 18, "Reward", 11, INK, 1)};
            // The 40-wide picture is centred, (80 - 40) / 2 = 20, and ends at y = 68, above the
            // value text at 80. The tick overlaps its upper right corner.
            s.nested = {{"item_image", "NewspaperItemPlaceholder", 20, 28},
                        {"tick_tile", "NewspaperTick", 54, 24}};
            return s;
        }
        if (name == "collectBG" || name == "collectedBG") {
            auto s = plain(name, 80, 108, name == "collectBG" ? 0xFFE8DCC0 : 0xFFF0C860);
            // Same offset and size as "item_image" in "rewardTile", so the icon's place lines up
            // when the background and the tile share an origin.
            s.nested = {{"iconHolder", "NewspaperIconHolder", 20, 28}};
            return s;
        }
    }
    if (isHouseFile(file)) {
        if (name == "upgrade_title" || name == "kingdom_title") {
            auto s = plain(name, 400, 28, 0x00000000);
            s.boxes = {textBox(name == "upgrade_title" ? "davave_island_upgrade_txt" : "kingdom_progress", 0,
                               2, 400, 24, "Heading", 18, INK, 1)};
            return s;
        }
        if (name == "UpgradeTile") {
            auto s = plain(name, 96, 122, 0xFFF2EAD8);
            s.boxes = {textBox("building_title", 0, 2, 96, 18, "Building", 11, INK, 1)};
            // The score box and the upgrade button have the same size and position, so either one
            // fills the spot and showing both stacks them.
            s.nested = {{"building_thumb", "HouseThumbHolder", 8, 24},
                        {"score_container", "HouseScoreBox", 6, 88},
                        {"upgrade_button", "HouseUpgradeButton", 6, 88}};
            return s;
        }
        if (name == "KingdomTile") {
            // The picture's place has the kingdom thumbnails' proportions, so that covering it fills it.
            auto s = plain(name, 560, 106, 0xFFF2EAD8);
            // The picture ends at 5 + 194 = 199, so the texts start at 206. The four counters at
            // the bottom are 80 wide and 84 apart; the last ends at 538 of 560.
            s.boxes = {textBox("kingdom_name", 206, 4, 300, 22, "Kingdom", 16, INK, 0),
                       textBox("kingdom_progress_txt", 206, 28, 200, 18, "Progress", 12, INK, 0),
                       textBox("tf_progressbar", 414, 46, 60, 18, "0%", 12, INK, 0),
                       textBox("tf_quest", 206, 74, 80, 20, "0%", 12, INK, 0),
                       textBox("tf_mastery", 290, 74, 80, 20, "0/0", 12, INK, 0),
                       textBox("tf_upgrades", 374, 74, 80, 20, "0/0", 12, INK, 0),
                       textBox("tf_characters", 458, 74, 80, 20, "0/0", 12, INK, 0)};
            // The bar runs from 206 to 406, 8 short of "tf_progressbar" at 414; a wider bar means
            // moving that text.
            s.nested = {{"kingdom_image", "KingdomImageHolder", 5, 8},
                        {"progress_bar", "KingdomProgressFill", 206, 50}};
            return s;
        }
        if (name == "CraftingLockOverlay") {
            auto s = plain(name, 560, 106, 0x00000000);
            // The shade has the size of "KingdomTile" and so covers one whole tile. The icon is
            // centred on it: (560 - 36) / 2 = 262 and (106 - 44) / 2 = 31.
            s.nested = {{"crafting_lock_overlay", "HouseLockShade", 0, 0},
                        {"crafting_lock", "HouseLockIcon", 262, 31}};
            return s;
        }
    }
    return std::nullopt;
}

// Applies the same file tests as the symbol lookup, so another page's library that holds a
// "KingdomTile" is left as it is.
void addHubPagesArtHelpers(ClipLibrarySpec& spec) {
    if (isNewspaperFile(spec.file)) {
        addHelperSymbols(spec, {"NewspaperPopup", "assets", "top_left", "rewardTile", "collectBG"},
                         newspaperHelpers());
    }
    if (isHouseFile(spec.file)) {
        // The two headings nest nothing and are therefore not among the names that call for
        // helpers.
        addHelperSymbols(spec, {"UpgradeTile", "KingdomTile", "CraftingLockOverlay"}, houseHelpers());
    }
}

// Fewer than five materials make at() throw std::out_of_range, so no partial list is returned.
std::vector<std::pair<std::string, toolamf::Value>> hubPagesRows(const std::vector<std::string>& materials,
                                                                 const std::string& kingdom) {
    std::vector<std::pair<std::string, toolamf::Value>> rows;
    auto banner = [&](const char* category, const char* title, const char* action, const std::string& data) {
        rows.emplace_back("NewspaperVO", obj("NewspaperVO", {{"category", S(category)},
                                                             {"text_title", S(title)},
                                                             {"action_type", S(action)},
                                                             {"action_data", S(data)},
                                                             {"image_url", S(title)}}));
    };
    banner("top_left_corner", "news_hub", "take_to_davave", "");
    banner("top_left_corner", "news_kingdom", "take_to_kingdom", kingdom);
    // Static data the client does not know how to follow: its tap is logged and ignored.
    banner("top_left_corner", "news_mystery", "take_to_the_moon", "");
    banner("top_right_corner", "news_social", "take_to_social_lobby", "gifts");
    // Seven days from five materials: a, b, c, d, e give "a,b*5,c,d,e,a,b", the first two coming
    // round again on days six and seven.
    const std::string days = materials.at(0) + "," + materials.at(1) + "*5," + materials.at(2) + "," +
                             materials.at(3) + "," + materials.at(4) + "," + materials.at(0) + "," +
                             materials.at(1);
    // Counts up by one per rule, giving 4790, 4791 and 4792; a rule inserted before another shifts
    // the later ids.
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

void addHubPagesTexts(std::map<std::string, std::map<std::string, std::string>>& texts) {
    // try_emplace leaves an existing text alone, so the first writer of a key wins and the order
    // of the calls matters. A missing group is created.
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

void writeHubPagesPictures(const std::filesystem::path& out, const std::vector<std::string>& hubBuildings) {
    // Creates missing folders and encodes the image as PNG whatever the path's extension, so the
    // ".jxr" files hold PNG data too.
    auto write = [](const std::filesystem::path& path, const Image& image) {
        std::filesystem::create_directories(path.parent_path());
        const auto png = encodePng(image);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    };
    const auto newspaper = out / "catalog/img/newspaper/1x";
    // 400 x 170 is the size of "NewspaperBannerHolder"; the social picture below takes the 190 x
    // 170 of the top-right panel.
    for (const char* key : {"news_hub", "news_kingdom", "news_mystery"})
        write(newspaper / (std::string(key) + ".jxr"), drawPlaceholder(key, 400, 170));
    write(newspaper / "news_social.jxr", drawPlaceholder("news_social", 190, 170));
    // Tomorrow's highlight is a frame: the tile shows through it.
    Image frame(80, 101);
    // Paints a border 4 pixels thick. The inner 72 x 93 pixels keep the value a new Image starts
    // with.
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (x < 4 || y < 4 || x >= frame.width - 4 || y >= frame.height - 4)
                frame.set(x, y, 0xFFC020FF);
    write(newspaper / "tomorrow_highlight.png", frame);
    // 80 x 56 matches "HouseThumbHolder" in the upgrade tile.
    for (const auto& base : hubBuildings)
        write(out / "catalog/img/davave_buildings/1x" / (base + ".jxr"), drawPlaceholder(base, 80, 56));
}

} // namespace contentgen
