#include "QuestIconArt.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include "ContentGenerator.h"
#include "PngWriter.h"
#include "ResultArt.h"

namespace contentgen {

namespace {

using toolamf::N;
using toolamf::S;

constexpr std::uint32_t INK = 0x3A2410;
// The quest whose picture the content server lacks, so its icon shows the default picture: a side
// line the player reaches late, so that the first screens do not wait for the fallback.
constexpr const char* MISSING_PICTURE = "davave_every";

std::vector<ClipSymbolSpec> helpers() {
    std::vector<ClipSymbolSpec> list;
    // The frame's "bg": the status label under the picture, hidden until a status shows.
    {
        auto s = plain("QuestIconFrameBg", 96, 96, 0x00000000);
        s.nested = {{"arrowBG", "QuestStatusLabel", -4, 86}};
        list.push_back(std::move(s));
    }
    {
        auto s = plain("QuestStatusLabel", 104, 26, 0xF03A2410);
        s.boxes = {textBox("questStatus", 4, 3, 96, 20, "Status", 14, 0xFFE070, 1)};
        list.push_back(std::move(s));
    }
    list.push_back(plain("QuestBannerIconSlot", 84, 84, 0x00000000));
    {
        auto s = plain("QuestBannerStrip", 200, 40, 0x00000000);
        s.boxes = {textBox("questText", 6, 6, 188, 28, "Quest", 18, 0xFFFFFF, 1)};
        list.push_back(std::move(s));
    }
    return list;
}

void save(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + p.string());
    }
}

toolamf::Value rule(int id, const std::string& key, const std::string& value) {
    return obj("RuleVO", {{"id", N(id)},
                          {"group", S("quest")},
                          {"key", S(key)},
                          {"title", S(key)},
                          {"value", S(value)},
                          {"boost_transform", S("")}});
}

} // namespace

std::optional<ClipSymbolSpec> questIconArtSymbol(const std::string& name) {
    if (name == "checkMark") {
        auto s = plain(name, 30, 30, 0x00000000);
        s.boxes = {shapeBox("disc", 0, 0, 30, 30, 0xFF2E8B3A), shapeBox("tick", 8, 12, 14, 6, 0xFFFFFFFF)};
        s.boxes.front().ellipse = true;
        return s;
    }
    if (name == "quest_icon") {
        // A ring around the picture's place; the picture is 84 points, the frame 96.
        auto s = plain(name, 96, 96, 0x00000000);
        s.boxes = {shapeBox("ring", 0, 0, 96, 96, 0xFFB08A40)};
        s.boxes.front().ellipse = true;
        s.nested = {{"bg", "QuestIconFrameBg", 0, 0}};
        return s;
    }
    if (name == "Tier2IconOverlay") {
        auto s = plain(name, 84, 22, 0xD0182848);
        s.boxes = {textBox("time_tf", 2, 2, 80, 18, "0D", 13, 0xFFFFFF, 1)};
        return s;
    }
    if (name == "questBanner") {
        // Its frames are all alike: the banner stands while it plays and goes on its 51st frame.
        std::vector<std::string> labels;
        for (int f = 1; f <= QUEST_BANNER_FRAMES; ++f) {
            labels.push_back("banner" + std::to_string(f));
        }
        auto s = plain(name, 300, 84, 0xE03A2410, labels, true);
        s.nested = {{"questIcon", "QuestBannerIconSlot", 0, 0}, {"questBanner", "QuestBannerStrip", 92, 22}};
        return s;
    }
    return std::nullopt;
}

void addQuestIconArtHelpers(ClipLibrarySpec& spec) {
    addHelperSymbols(spec, {"quest_icon", "questBanner"}, helpers());
}

std::string questIconPictureOf(const std::string& macroQuestKey) {
    return macroQuestKey;
}

void writeQuestIconPictures(const std::filesystem::path& out,
                            const std::vector<toolamf::Value>& macroQuests) {
    const auto folder = out / "catalog/img/quests/1x";
    for (const auto& quest : macroQuests) {
        const std::string picture = quest.str("image_url");
        if (picture.empty() || picture == MISSING_PICTURE) {
            continue;
        }
        save(folder / (picture + ".jxr"), encodePng(drawPlaceholder(picture, 84, 84)));
    }
    save(folder / DEFAULT_QUEST_ICON, encodePng(drawPlaceholder("quest_default", 84, 84)));
}

std::vector<toolamf::Value> questIconRules() {
    // In milliseconds: how long the reminder arrow stays beside an icon.
    return {rule(902, "default_icon", DEFAULT_QUEST_ICON), rule(903, "alert_duration", "8000")};
}

} // namespace contentgen
