/*
 * Turns scenes into tile records and defines the order of kingdoms. tileListOf merges a scene's
 * rewards with those of the scene it leads to before deciding the glow. kingdomBefore puts lock
 * state ahead of localeCompare, which decodes both keys to code points, gives each one or two
 * weights and compares the lists by base character, accent and case in turn. Nothing here keeps
 * state between calls.
 */
#include "vess/ui/popups/sceneSelector/SceneSelectorTiles.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"

namespace vess::ui::popups::sceneSelector {

namespace {

// One collation element: the base character, its accent and its case, compared level by level.
struct Weight {
    // Decides first, over the whole text, so accents and case matter only between texts with the
    // same base characters.
    std::uint32_t primary = 0;
    // 0 for a plain letter, so it precedes its accented forms.
    std::uint32_t secondary = 0;
    // 0 for lower case and 1 for upper, so "a" precedes "A".
    std::uint32_t tertiary = 0;
};

// Punctuation and symbols sort before digits, digits before letters, as in the common locales;
// among themselves in this order.
constexpr std::string_view PUNCTUATION = " \t\n\r_-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";
// The starts leave room between the groups: punctuation stays below 100, digits take 100 to 109,
// letters 200 to 225, and everything else is 1000 plus its code point.
constexpr std::uint32_t DIGITS = 100;
constexpr std::uint32_t LETTERS = 200;
constexpr std::uint32_t OTHERS = 1000;

// Latin-1's accented letters from U+00C0: their base letter, or 0 for those that are no letter
// (the multiplication and division signs). U+00C6 and U+00E6 (ae) and U+00DF (ss) expand.
constexpr char LATIN1_BASE[] = "aaaaaaaceeeeiiii"
                               "dnooooo\0ouuuuyts"
                               "aaaaaaaceeeeiiii"
                               "dnooooo\0ouuuuyty";

// UTF-8 to code points; a stray byte stands for itself, so bad text still sorts the same way
// every time.
std::vector<std::uint32_t> codePoints(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (b >= 0x80 && b < 0xC0) {
            extra = 0;
        }
        // Strips the length bits from the lead byte. For "é", bytes C3 A9, one more byte is
        // expected: C3 & 1F is 3, and 3 shifted by 6 with 29 added gives E9.
        std::uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        // The last byte of the sequence must still lie inside the text, so a cut-off sequence is
        // not read past its end.
        bool ok = i + static_cast<std::size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only the lead byte is consumed, so the bytes after it are decoded afresh and none is
        // lost.
        if (!ok) {
            cp = b;
            extra = 0;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void appendWeights(std::uint32_t cp, std::vector<Weight>& out) {
    auto letter = [&](char base, std::uint32_t accent, bool upper) {
        out.push_back({LETTERS + static_cast<std::uint32_t>(base - 'a'), accent, upper ? 1u : 0u});
    };
    if (cp < 0x80) {
        const char c = static_cast<char>(cp);
        if (c >= 'a' && c <= 'z') {
            letter(c, 0, false);
        } else if (c >= 'A' && c <= 'Z') {
            letter(static_cast<char>(c - 'A' + 'a'), 0, true);
        } else if (c >= '0' && c <= '9') {
            out.push_back({DIGITS + static_cast<std::uint32_t>(c - '0'), 0, 0});
        } else if (const auto at = PUNCTUATION.find(c); at != std::string_view::npos) {
            out.push_back({1 + static_cast<std::uint32_t>(at), 0, 0});
        } else {
            out.push_back({OTHERS + cp, 0, 0});
        }
        return;
    }
    // The two signs have no base letter and fall through to the group after the letters.
    if (cp >= 0xC0 && cp <= 0xFF && LATIN1_BASE[cp - 0xC0] != '\0') {
        // The table's two halves are 32 apart and the accent weight is taken modulo 32, so "É" and
        // "é" both get accent 10 and differ only in case.
        const bool upper = cp < 0xE0;
        // Two weights make the ligature sort as "ae" would, just after it because of the accent
        // weight.
        if (cp == 0xC6 || cp == 0xE6) {
            letter('a', 1, upper);
            letter('e', 1, upper);
        } else if (cp == 0xDF) {
            letter('s', 1, false);
            letter('s', 1, false);
        } else {
            // The accent's weight is the letter's place in its row, so "e" < "é" < "ê".
            letter(LATIN1_BASE[cp - 0xC0], 1 + (cp - 0xC0) % 32, upper);
        }
        return;
    }
    out.push_back({OTHERS + cp, 0, 0});
}

std::vector<Weight> weightsOf(const std::string& s) {
    std::vector<Weight> out;
    for (const auto cp : codePoints(s)) {
        appendWeights(cp, out);
    }
    return out;
}

// The first difference decides; otherwise the shorter list goes first, as "ab" before "abc".
// Unequal lengths are thus settled at the primary level, and the later levels only meet lists of
// equal length.
template <typename Level>
int compareLevel(const std::vector<Weight>& a, const std::vector<Weight>& b, Level level) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (level(a[i]) != level(b[i])) {
            return level(a[i]) < level(b[i]) ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

bool SceneSelectorTiles::listsMaterial(const backend::VO::SceneVO& scene, const std::string& materialKey) {
    return std::any_of(scene.material_rewards.begin(), scene.material_rewards.end(), [&](const auto& reward) {
        return reward && backend::VO::textOf(reward->rewardTypeKey) == materialKey;
    });
}

std::vector<SceneTileRecord> SceneSelectorTiles::tileListOf(const SceneList& scenes,
                                                            const std::optional<std::string>& materialKey) {
    std::vector<SceneTileRecord> records;
    for (const auto& scene : scenes) {
        // A scene that names a root scene gets no tile of its own.
        if (!scene || !backend::VO::isNullOrEmpty(scene->root_scene)) {
            continue;
        }
        std::shared_ptr<backend::VO::SceneVO> shown = scene;
        if (!backend::VO::isNullOrEmpty(scene->transition)) {
            // A copy: the scene data's own record keeps its rewards.
            shown = std::make_shared<backend::VO::SceneVO>(*scene);
            // Searches the full list, including scenes that get no tile, and takes the first whose
            // asset path matches. With no match the copy keeps just its own rewards.
            for (const auto& other : scenes) {
                if (other && other->asset_path == scene->transition) {
                    shown->material_rewards.insert(shown->material_rewards.end(),
                                                   other->material_rewards.begin(),
                                                   other->material_rewards.end());
                    break;
                }
            }
        }
        SceneTileRecord record;
        record.sceneVO = shown;
        record.itemKey = materialKey;
        // Tested on the merged record, so a material found only in the following scene lights this
        // tile too. Without a material nothing glows.
        record.showGlow = materialKey && listsMaterial(*shown, *materialKey);
        records.push_back(std::move(record));
    }
    return records;
}

// Accent outranks case: "Eva" and "éva" share their base letters, then 0 against 10 at the accent
// level puts "Eva" first, although its capital would lose at the case level.
int SceneSelectorTiles::localeCompare(const std::string& a, const std::string& b) {
    const auto wa = weightsOf(a);
    const auto wb = weightsOf(b);
    if (int c = compareLevel(wa, wb, [](const Weight& w) { return w.primary; }); c != 0) {
        return c;
    }
    if (int c = compareLevel(wa, wb, [](const Weight& w) { return w.secondary; }); c != 0) {
        return c;
    }
    if (int c = compareLevel(wa, wb, [](const Weight& w) { return w.tertiary; }); c != 0) {
        return c;
    }
    // Texts that collate alike still get one fixed order.
    return a == b ? 0 : (a < b ? -1 : 1);
}

bool SceneSelectorTiles::kingdomBefore(const std::string& a, bool aUnlocked, const std::string& b,
                                       bool bUnlocked) {
    // An unlocked "zeta" therefore precedes a locked "alba".
    if (aUnlocked != bUnlocked) {
        return aUnlocked;
    }
    // Strictly less, so a kingdom is not before itself, as the standard sorts require.
    return localeCompare(a, b) < 0;
}

} // namespace vess::ui::popups::sceneSelector
