#include "HudArt.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0xFFFFFF;

// The social and craft buttons: a 68 x 68 face at the left of a 128-wide clip, whose right edge
// then stays clear of the play disc.
constexpr int ROW_BUTTON_WIDTH = 128;
constexpr int ROW_FACE = 68;
constexpr float ROW_FACE_X = 0;
constexpr float ROW_FACE_Y = 14;

ClipSymbolSpec counter(const char* name, int w, int h) {
    ClipSymbolSpec s{name};
    s.width = w;
    s.height = h;
    s.plain = true;
    s.fill = 0xC0203040;
    return s;
}

ClipSymbolSpec xpHolder() {
    auto s = counter("HudXpHolder", 150, 40);
    s.fill = 0x00000000;
    s.boxes = {shapeBox("levelBar", 0, 24, 150, 10, 0xFF4FA0E0), textBox("xp", 0, 0, 150, 22, "0", 16, INK)};
    return s;
}

ClipSymbolSpec addButton() {
    auto s = counter("HudAddButton", 28, 28);
    s.fill = 0xFF3F8F3A;
    return s;
}

// The larger hit area over the whole counter: drawn, but clear.
ClipSymbolSpec phoneHit(int w, int h) {
    auto s = counter(w == 200 ? "HudEnergyHit" : "HudGoldHit", w, h);
    s.fill = 0x00000000;
    return s;
}

// One label per frame, so that the symbol has that many frames.
std::vector<std::string> frameLabels(const std::string& name, int frames) {
    std::vector<std::string> labels;
    for (int f = 1; f <= frames; ++f) {
        labels.push_back(name + "_" + std::to_string(f));
    }
    return labels;
}

ClipSymbolSpec labelledFace(const char* name, int w, int h, std::uint32_t fill, const char* caption) {
    auto s = counter(name, w, h);
    s.fill = fill;
    s.boxes = {textBox("label_txt", 4, static_cast<float>(h) / 2 - 12, static_cast<float>(w) - 8, 24, caption,
                       16, INK)};
    return s;
}

ClipSymbolSpec noticeFlag() {
    auto s = counter("HudNoticeFlag", 28, 28);
    s.fill = 0xFFD03030;
    s.boxes = {textBox("tf_num", 0, 4, 28, 20, "0", 14, INK)};
    return s;
}

ClipSymbolSpec smallPart(const char* name, int w, int h, std::uint32_t fill) {
    auto s = counter(name, w, h);
    s.fill = fill;
    return s;
}

} // namespace

std::optional<ClipSymbolSpec> hudArtSymbol(const std::string& name) {
    if (name == "energyHUD") {
        auto s = counter("energyHUD", 200, 48);
        s.boxes = {shapeBox("bar_mc", 40, 24, 120, 8, 0xFF4FC04F),
                   textBox("label_tf", 40, 2, 120, 22, "0/0", 16, INK),
                   textBox("timer_tf", 40, 32, 120, 16, "max energy", 12, INK)};
        s.nested = {{"phoneHit_btn", "HudEnergyHit", 0, 0}, {"add_btn", "HudAddButton", 168, 10}};
        return s;
    }
    if (name == "goldHUD") {
        auto s = counter("goldHUD", 140, 48);
        s.boxes = {textBox("label_tf", 10, 12, 90, 24, "0", 18, INK)};
        s.nested = {{"phoneHit_btn", "HudGoldHit", 0, 0}, {"add_btn", "HudAddButton", 108, 10}};
        return s;
    }
    if (name == "playBtn") {
        auto s = counter("playBtn", 96, 96);
        s.fill = 0x00000000;
        s.boxes = {shapeBox("back_mc", 0, 0, 96, 96, 0xFF7A3FA0, 0, 0)};
        s.boxes.back().ellipse = true;
        s.nested = {{"hit_mc", "HudPlayHit", 12, 12}};
        return s;
    }
    // The menu overlaps its row by 25 and ends the row half under the play button, so the row's
    // buttons carry their face on the left and a clear tail on the right, which the next button
    // or the play disc covers: the faces stand apart and a tap finds the button it sees.
    if (name == "socialBtn") {
        auto s = counter("socialBtn", ROW_BUTTON_WIDTH, 96);
        s.fill = 0x00000000;
        s.nested = {{"hit_mc", "HudSocialHit", ROW_FACE_X, ROW_FACE_Y},
                    {"notice_flag", "HudNoticeFlag", 0, 0}};
        return s;
    }
    if (name == "craftingBtn") {
        auto s = counter("craftingBtn", ROW_BUTTON_WIDTH, 96);
        s.fill = 0x00000000;
        s.nested = {{"hit_mc", "HudCraftHit", ROW_FACE_X, ROW_FACE_Y},
                    {"complete_flag", "HudCompleteFlag", ROW_FACE_X + ROW_FACE - 26, 0}};
        return s;
    }
    if (name == "friendInfoButton") {
        auto s = counter("friendInfoButton", 140, 44);
        s.boxes = {textBox("label_txt", 6, 10, 128, 24, "Friend", 16, INK)};
        return s;
    }
    if (name == "contextBkgGradient") {
        // Hung from its origin upwards: the HUD puts the origin on the bottom edge.
        auto s = counter("contextBkgGradient", 960, 1);
        s.fill = 0x00000000;
        s.boxes = {shapeBox("shade", 0, -200, 960, 200, 0x60000000)};
        return s;
    }
    if (name == "CTAArrow") {
        // An arrow whose point is at the origin and whose body runs along +x: with rotation 0 it
        // lies right of where it is placed and points left at it. Its frames bob it away from the
        // point and back, and loop.
        const std::vector<float> bob = {0, 3, 6, 3};
        ClipSymbolSpec s{"CTAArrow", {"bob_1", "bob_2", "bob_3", "bob_4"}, false};
        s.width = 1;
        s.height = 1;
        s.plain = true;
        s.fill = 0x00000000;
        constexpr std::uint32_t ARROW = 0xFFFFC020;
        constexpr std::uint32_t EDGE = 0xFF7A4A00;
        for (int f = 0; f < static_cast<int>(bob.size()); ++f) {
            const float dx = bob[f];
            const std::string tag = "_" + std::to_string(f + 1);
            // The head: slices widening away from the point; every dark rim first, the light fill
            // over them, so the rim shows only round the outside.
            for (const bool rim : {true, false}) {
                const float grow = rim ? 1 : 0;
                for (int i = 0; i < 8; ++i) {
                    const float hh = 4.0F + 3.5F * static_cast<float>(i);
                    s.boxes.push_back(shapeBox((rim ? "head_rim" : "head") + tag + "_" + std::to_string(i),
                                               dx + 2.0F * static_cast<float>(i) + (rim ? 0 : 1), -hh / 2 - grow,
                                               2.5F, hh + 2 * grow, rim ? EDGE : ARROW, f + 1, f + 1));
                }
                s.boxes.push_back(shapeBox((rim ? "shaft_rim" : "shaft") + tag, dx + 15, -6 - grow, 28 - grow,
                                           12 + 2 * grow, rim ? EDGE : ARROW, f + 1, f + 1));
            }
        }
        return s;
    }
    if (name == "questOpeningFlowAnimation" || name == "questClosingFlowAnimation") {
        ClipSymbolSpec s{name, frameLabels(name, 64), false};
        s.width = 120;
        s.height = 320;
        s.plain = true;
        s.fill = 0x00000000;
        s.nested = {{"questHolder", "QuestFlowMark", 60, 300}};
        if (name == "questOpeningFlowAnimation") {
            for (int i = 0; i < 3; ++i) {
                s.nested.push_back(
                    {"icon" + std::to_string(i), "QuestFlowIconHolder", 20, 20.0F + 90.0F * i});
            }
        } else {
            s.nested.push_back({"icon", "QuestFlowIconHolder", 20, 250});
        }
        return s;
    }
    if (name == "openingInkSplat" || name == "closingInkSplat") {
        ClipSymbolSpec s{name, frameLabels(name, 24), false};
        s.width = 80;
        s.height = 40;
        s.plain = true;
        s.fill = 0xA0101830;
        return s;
    }
    if (name == "xpHUD") {
        auto s = counter("xpHUD", 200, 48);
        s.boxes = {textBox("level", 4, 10, 36, 28, "1", 20, INK)};
        s.nested = {{"xpholder", "HudXpHolder", 46, 4}};
        return s;
    }
    return std::nullopt;
}

namespace {

void addMissing(ClipLibrarySpec& spec, const std::vector<ClipSymbolSpec>& helpers) {
    for (const auto& helper : helpers) {
        const bool present = std::any_of(spec.symbols.begin(), spec.symbols.end(),
                                         [&](const ClipSymbolSpec& s) { return s.name == helper.name; });
        if (!present) {
            spec.symbols.push_back(helper);
        }
    }
}

bool holds(const ClipLibrarySpec& spec, const char* name) {
    return std::any_of(spec.symbols.begin(), spec.symbols.end(),
                       [&](const ClipSymbolSpec& s) { return s.name == name; });
}

} // namespace

void addHudArtHelpers(ClipLibrarySpec& spec) {
    if (holds(spec, "playBtn") || holds(spec, "socialBtn") || holds(spec, "craftingBtn")) {
        addMissing(spec, {labelledFace("HudPlayHit", 72, 72, 0xFF9A5FC0, "Play"),
                          labelledFace("HudSocialHit", ROW_FACE, ROW_FACE, 0xFF3F7FBF, "Social"),
                          labelledFace("HudCraftHit", ROW_FACE, ROW_FACE, 0xFFBF7F3F, "Craft"), noticeFlag(),
                          smallPart("HudCompleteFlag", 26, 26, 0xFF40C040)});
    }
    if (holds(spec, "questOpeningFlowAnimation") || holds(spec, "questClosingFlowAnimation")) {
        addMissing(spec, {smallPart("QuestFlowMark", 2, 2, 0x00000000),
                          smallPart("QuestFlowIconHolder", 80, 80, 0x00000000)});
    }
    const bool designed = std::any_of(spec.symbols.begin(), spec.symbols.end(), [](const ClipSymbolSpec& s) {
        return s.name == "xpHUD" || s.name == "energyHUD" || s.name == "goldHUD";
    });
    if (!designed) {
        return;
    }
    for (const auto& helper : {xpHolder(), addButton(), phoneHit(200, 48), phoneHit(140, 48)}) {
        const bool present = std::any_of(spec.symbols.begin(), spec.symbols.end(),
                                         [&](const ClipSymbolSpec& s) { return s.name == helper.name; });
        if (!present) {
            spec.symbols.push_back(helper);
        }
    }
}

} // namespace contentgen
