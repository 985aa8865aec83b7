/*
 * Supplies what the progression popups need: their clip symbols, their texts, and the sound and
 * picture files. The symbols come in two steps, first a designed one by name and then the helpers
 * its nested entries refer to, matched by name alone. Texts go into the caller's map and files go
 * below the given output folder, and neither step depends on the other. The reward names
 * "refilled_fuel_icon" and "silver" link the two, serving both as text keys and as picture file
 * names.
 */
#include "ProgressionPopupArt.h"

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
constexpr std::uint32_t WHITE = 0xFFFFFF;

// Returns a fresh list on each call. Names here have to match the nested entries in
// progressionPopupArtSymbol exactly.
std::vector<ClipSymbolSpec> helpers() {
    std::vector<ClipSymbolSpec> list;
    list.push_back(plain("ProgressionCloseButton", 40, 40, 0xFFB03020));
    {
        // The label's field is narrower than its button: a longer translation widens the button.
        auto s = plain("LevelUpShareButton", 160, 44, 0xFF3F8F3A, {"_up", "_over", "_disabled"});
        // The field leaves 20 free on either side: 20 + 120 + 20 = 160.
        s.boxes = {textBox("btn_text", 20, 10, 120, 24, "Share", 18, WHITE, 1)};
        list.push_back(s);
    }
    {
        // Transparent, with its background as a part of its own ("btn_bg") that the view widens.
        auto s = plain("KingdomShareButton", 140, 44, 0x00000000, {"_up", "_over", "_disabled"});
        // The background covers the whole button at first, and it comes before the text so that
        // the label stands on it.
        s.boxes = {shapeBox("btn_bg", 0, 0, 140, 44, 0xFF3F8F3A),
                   textBox("btn_text", 20, 10, 100, 24, "Awesome", 18, WHITE, 1)};
        list.push_back(s);
    }
    // The kingdom pictures' proportions (4:3): covering it, a picture fills it exactly.
    list.push_back(plain("KingdomImageHolder", 200, 150, 0x30000000));
    list.push_back(plain("LevelUpIconHolder", 56, 56, 0x00000000));
    list.push_back(plain("RewardIconHolder", 64, 64, 0x18000000));
    list.push_back(plain("RewardButton", 120, 40, 0xFF3F8F3A));
    return list;
}

// Creates the folders first, since opening a stream does not, and replaces an existing file. The
// one check after the write also catches a failed open, because a stream that did not open stays
// in its failed state.
void save(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f)
        throw std::runtime_error("cannot write " + p.string());
}

} // namespace

std::optional<ClipSymbolSpec> progressionPopupArtSymbol(const std::string& name) {
    if (name == "LevelUpView") {
        // Transparent over the small background with flags (480 x 340), which gives the paper.
        auto s = plain(name, 480, 340, 0x00000000);
        // Made apart from the list because the ellipse flag has to be set on it. It is listed
        // ahead of "level_number" so that the number stands on the badge; both are 80 wide from x
        // = 200.
        auto badge = shapeBox("level_badge", 200, 62, 80, 64, 0xFFE0B030);
        badge.ellipse = true;
        s.boxes = {textBox("title_tf", 40, 18, 400, 40, "Level up", 28, INK, 1), badge,
                   textBox("level_number", 200, 70, 80, 48, "0", 36, INK, 1),
                   textBox("info_tf", 40, 130, 400, 26, "Message", 18, INK, 1),
                   shapeBox("rewardTilesHolder", 40, 162, 400, 100, 0x18000000)};
        // The share button is centred: 160 + 160 / 2 = 240, half the view's width.
        s.nested = {{"close_btn", "ProgressionCloseButton", 432, 8},
                    {"share_btn", "LevelUpShareButton", 160, 276}};
        return s;
    }
    if (name == "levelupRewardTile") {
        auto s = plain(name, 100, 100, 0xFFF4ECD8);
        // Texts start at 62, just below the icon, which ends at 4 + 56 = 60.
        s.boxes = {textBox("title_tf", 2, 62, 96, 20, "Reward", 13, INK, 1),
                   textBox("num_tf", 2, 80, 96, 18, "+0", 13, 0x2E6B2A, 1)};
        s.nested = {{"iconHolder", "LevelUpIconHolder", 22, 4}};
        return s;
    }
    if (name == "KingdomCompleteView") {
        auto s = plain(name, 480, 340, 0x00000000);
        s.boxes = {textBox("title", 40, 10, 400, 38, "Congratulations", 28, INK, 1),
                   textBox("info", 20, 212, 440, 30, "Story finished", 18, INK, 1)};
        // The 200 x 150 picture is centred across (140 + 100 = 240) and ends at 202, 10 above the
        // info line.
        s.nested = {{"image_holder", "KingdomImageHolder", 140, 52},
                    {"share_btn", "KingdomShareButton", 170, 268},
                    {"close_btn", "ProgressionCloseButton", 432, 8}};
        return s;
    }
    if (name == "UnlockedRewardPopup") {
        auto s = plain(name, 420, 300, 0xFFE8DCC0);
        s.boxes = {textBox("title", 20, 14, 380, 34, "Title", 26, INK, 1),
                   textBox("mesg", 20, 54, 380, 24, "Message", 18, INK, 1),
                   textBox("location_name", 20, 82, 380, 26, "Building", 20, INK, 1),
                   textBox("rewardAmount", 230, 148, 120, 30, "+0", 22, INK, 0)};
        // The icon ends at 214, 16 before the amount. Both buttons are instances of one symbol,
        // spanning 80 to 200 and 220 to 340, so the pair is centred on 210.
        s.nested = {{"rewardIconHolder", "RewardIconHolder", 150, 130},
                    {"btn_share", "RewardButton", 80, 236},
                    {"btn_close", "RewardButton", 220, 236}};
        return s;
    }
    return std::nullopt;
}

void addProgressionPopupArtHelpers(ClipLibrarySpec& spec) {
    addHelperSymbols(spec, {"LevelUpView", "levelupRewardTile", "KingdomCompleteView", "UnlockedRewardPopup"},
                     helpers());
}

// Creates the "generic" group if it is missing. A text already stored under one of these keys is
// replaced, so the order of the calls that fill the map decides which text stays; other keys are
// left alone.
void addProgressionPopupTexts(std::map<std::string, std::map<std::string, std::string>>& texts) {
    auto& generic = texts["generic"];
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"LEVEL_UP_POPUP1", "Level up!"},
             {"LEVEL_UP_POPUP2", "You have reached a new level."},
             {"LEVEL_UP_POPUP3", "Share"},
             {"AWESOME", "Awesome"},
             {"CONGRATS", "Congratulations!"},
             // The kingdom's title is a heading ("The kingdom of Qel"): it opens the line.
             {"YOU_FINISHED", "%title%: you finished its story!"},
             {"refilled_fuel_icon", "Energy refill"},
             {"silver", "Coins"}})
        // Set over the placeholder texts the text-key table gives every key.
        generic[key] = value;
}

void writeProgressionPopupFiles(const std::filesystem::path& out) {
    const auto p = out / "catalog/sounds/SFX/BV_SFX_LevelUp.mp3";
    // An existing sound is kept, so the silent one only fills a gap. The pictures below are
    // rewritten on each run.
    if (!std::filesystem::exists(p))
        save(p, silentMp3());
    // The file names end in .jxr, but the bytes are PNG data. The colours come from the name, so
    // the two pictures can be told apart.
    for (const char* picture : {"refilled_fuel_icon", "silver"})
        save(out / "catalog/img/materials/1x" / (std::string(picture) + ".jxr"),
             encodePng(drawPlaceholder(picture, 48, 48)));
}

} // namespace contentgen
