#include "SceneHudArt.h"

#include <algorithm>

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0xFFFFFF;

ClipSymbolSpec plainSymbol(const char* name, int w, int h, std::uint32_t fill) {
    ClipSymbolSpec s{name};
    s.width = w;
    s.height = h;
    s.plain = true;
    s.fill = fill;
    return s;
}

ClipSymbolSpec header() {
    auto s = plainSymbol("SceneHudHeader", SCENE_HUD_WIDTH, 96, 0xE0283848);
    // The third child, centred on the header on wide stages, is the plate under the found count.
    // The header is centred on the stage, so on the 960 wide stage its outer 120 points on each
    // side are cut off: what must be read lies between x 120 and 1080. The list's tiles sit on the
    // bottom of its area, which ends above the found count's plate, so no tile covers the count.
    s.boxes = {shapeBox("item_layout_mc", 300, 2, 600, 58, 0x00000000),
               shapeBox("title_plate", 520, 62, 160, 30, 0xFF3A5068),
               textBox("item_number", 540, 64, 120, 26, "0/0", 16, INK),
               textBox("scene_name", 110, 4, 180, 24, "scene", 16, INK, 0),
               textBox("score", 940, 66, 120, 26, "0", 18, INK)};
    s.nested = {{"hint_mc", "SceneHudHintButton", 0, 0},
                // The layout moves the combo bar beside the close button; on the 16:10 stages the
                // score is placed from where the bar was authored, so that place keeps it on the stage.
                {"combo_mc", "SceneHudComboBar", 820, 8},
                {"close_btn", "SceneHudCloseButton", SCENE_HUD_WIDTH - 64, 0},
                {"timer_mc", "SceneHudSpecialCounter", 1000, 10}};
    return s;
}

ClipSymbolSpec hintButton() {
    auto s = plainSymbol("SceneHudHintButton", 100, 90, 0xFF2F6F9F);
    s.boxes = {textBox("label_tf", 6, 62, 88, 24, "hint", 16, INK)};
    s.nested = {{"coolDownAnim", "SceneHudCoolDown", 10, 4}};
    return s;
}

// A holder, so the clip's own timeline is the one the controller drives.
ClipSymbolSpec coolDownHolder() {
    auto s = plainSymbol("SceneHudCoolDown", 80, 56, 0x00000000);
    s.nested = {{"anim", "SceneHudCoolDownAnim", 0, 0}};
    return s;
}

// One frame per label; the sweep grows over the progress frames and stays full over the closing ones.
ClipSymbolSpec coolDownAnim() {
    std::vector<std::string> labels;
    for (int i = 1; i <= SCENE_HUD_COOLDOWN_FRAMES; ++i) {
        labels.push_back("cd" + std::to_string(i));
    }
    ClipSymbolSpec s{"SceneHudCoolDownAnim", std::move(labels), false};
    s.width = 80;
    s.height = 56;
    s.plain = true;
    s.fill = 0x60000000;
    // Ten frames a step; each step is a shape of its own, as one name stands on one span only.
    for (int first = 1; first <= SCENE_HUD_COOLDOWN_FRAMES; first += 10) {
        const float share = static_cast<float>(std::min(first + 9, 100)) / 100.0F;
        s.boxes.push_back(shapeBox("sweep_" + std::to_string(first), 0, 0, 80 * share, 56, 0x80FFFFFF, first,
                                   std::min(first + 9, SCENE_HUD_COOLDOWN_FRAMES)));
    }
    return s;
}

ClipSymbolSpec comboBar() {
    auto s = plainSymbol("SceneHudComboBar", 150, 48, 0x00000000);
    s.boxes = {textBox("combo", 0, 0, 150, 26, "", 18, INK)};
    s.nested = {{"progressBar", "SceneHudComboFill", 0, 32}};
    return s;
}

} // namespace

std::optional<ClipSymbolSpec> sceneHudArtSymbol(const std::string& name) {
    if (name == "too_many_clicks") {
        auto s = plainSymbol("too_many_clicks", 360, 160, 0xF0302020);
        s.boxes = {textBox("slowdown_text", 20, 16, 320, 80, "slow down", 20, INK),
                   textBox("timer", 150, 104, 60, 40, "5", 28, INK)};
        return s;
    }
    if (name == "inkPot") {
        return plainSymbol("inkPot", 120, 140, 0xFF203060);
    }
    if (name == "bottomBase") {
        // Stretched to the visible width by the HUD.
        return plainSymbol("bottomBase", SCENE_HUD_WIDTH, 24, 0xE0283848);
    }
    if (name == "mag_glass") {
        auto s = plainSymbol("mag_glass", 64, 64, 0x00000000);
        s.boxes = {shapeBox("lens", 4, 4, 40, 40, 0xFFB0D8F0),
                   shapeBox("handle", 40, 40, 20, 20, 0xFF806040)};
        s.boxes[0].ellipse = true;
        return s;
    }
    if (name == "hudBG") {
        auto s = plainSymbol("hudBG", SCENE_HUD_WIDTH, 96, 0x00000000);
        s.nested = {{"bg_mc", "SceneHudHeader", 0, 0}};
        return s;
    }
    return std::nullopt;
}

std::vector<std::string> sceneHudSounds() {
    return {"SFX/BV_SFX_HintSparkle.mp3", "SFX/BV_SFX_CollectInk.mp3"};
}

void addSceneHudArtHelpers(ClipLibrarySpec& spec) {
    const bool holds = std::any_of(spec.symbols.begin(), spec.symbols.end(),
                                   [](const ClipSymbolSpec& s) { return s.name == "hudBG"; });
    if (!holds) {
        return;
    }
    auto counter = plainSymbol("SceneHudSpecialCounter", 90, 40, 0xC0203040);
    counter.boxes = {textBox("label_tf", 4, 8, 60, 24, "0/1", 16, INK)};
    counter.nested = {{"check", "SceneHudCheck", 66, 4}, {"cross", "SceneHudCross", 66, 20}};
    for (auto&& s : {header(), hintButton(), coolDownHolder(), coolDownAnim(), comboBar(),
                     plainSymbol("SceneHudComboFill", 150, 12, 0xFFE0A020),
                     plainSymbol("SceneHudCloseButton", 64, 64, 0xFFB03030), counter,
                     plainSymbol("SceneHudCheck", 16, 16, 0xFF40C040),
                     plainSymbol("SceneHudCross", 16, 16, 0xFFC04040)}) {
        spec.symbols.push_back(s);
    }
}

} // namespace contentgen
