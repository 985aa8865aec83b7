#include "HudArt.h"

#include <algorithm>

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0xFFFFFF;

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
    if (name == "xpHUD") {
        auto s = counter("xpHUD", 200, 48);
        s.boxes = {textBox("level", 4, 10, 36, 28, "1", 20, INK)};
        s.nested = {{"xpholder", "HudXpHolder", 46, 4}};
        return s;
    }
    return std::nullopt;
}

void addHudArtHelpers(ClipLibrarySpec& spec) {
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
