#include "vess/ui/popups/sceneSelector/SceneSelectorTiles.h"

#include <algorithm>

#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"

namespace vess::ui::popups::sceneSelector {

namespace {
std::string folded(const std::string& s) {
    std::string out = s;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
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
        if (!scene || !backend::VO::isNullOrEmpty(scene->root_scene)) {
            continue;
        }
        std::shared_ptr<backend::VO::SceneVO> shown = scene;
        if (!backend::VO::isNullOrEmpty(scene->transition)) {
            // A copy: the scene data's own record keeps its rewards.
            shown = std::make_shared<backend::VO::SceneVO>(*scene);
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
        record.showGlow = materialKey && listsMaterial(*shown, *materialKey);
        records.push_back(std::move(record));
    }
    return records;
}

bool SceneSelectorTiles::kingdomBefore(const std::string& a, bool aUnlocked, const std::string& b,
                                       bool bUnlocked) {
    if (aUnlocked != bUnlocked) {
        return aUnlocked;
    }
    const auto fa = folded(a);
    const auto fb = folded(b);
    return fa != fb ? fa < fb : a < b;
}

} // namespace vess::ui::popups::sceneSelector
