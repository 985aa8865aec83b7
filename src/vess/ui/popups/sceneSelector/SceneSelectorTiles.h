#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend::VO {
class SceneVO;
}

namespace vess::ui::popups::sceneSelector {

// One tile of the selector's sheet: the scene (or, for a scene with a transition, a merged copy
// whose material rewards are both parts'), whether it glows for the wanted material, and that
// material.
struct SceneTileRecord {
    std::shared_ptr<backend::VO::SceneVO> sceneVO;
    bool showGlow = false;
    std::optional<std::string> itemKey;
};

// The selector's rules over scene records, apart from any display.
class SceneSelectorTiles {
public:
    using SceneList = std::vector<std::shared_ptr<backend::VO::SceneVO>>;

    SceneSelectorTiles() = delete;

    // In the scene list's order: a scene with a `root_scene` is a part of another and gets no tile;
    // a scene with a `transition` gets a copy whose material rewards are its own followed by those
    // of the first listed scene whose `asset_path` is the transition (the record itself unchanged).
    [[nodiscard]] static std::vector<SceneTileRecord>
    tileListOf(const SceneList& scenes, const std::optional<std::string>& materialKey);
    // Whether a tile's scene lists the material among its (merged) material rewards.
    [[nodiscard]] static bool listsMaterial(const backend::VO::SceneVO& scene,
                                            const std::string& materialKey);
    // Negative, 0 or positive as `a` sorts before, with or after `b` in the locale's order:
    // punctuation before digits before letters; letters by their base letter first, then by accent,
    // then lower case before upper case; texts that still tie by their bytes.
    [[nodiscard]] static int localeCompare(const std::string& a, const std::string& b);
    // Kingdom order: unlocked before locked, then by key in the locale's order.
    [[nodiscard]] static bool kingdomBefore(const std::string& a, bool aUnlocked, const std::string& b,
                                            bool bUnlocked);
};

} // namespace vess::ui::popups::sceneSelector
