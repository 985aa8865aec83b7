#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"

namespace vess::datatypes::hog {

// The state of one run of a scene that the mastery, the display score, the object choice and the
// loot read: the scene flow owns it and fills it module by module. A plain value, so that each of
// those can be driven without a flow.
struct SceneRun {
    using Scene = std::shared_ptr<backend::VO::SceneVO>;
    using Reward = std::shared_ptr<backend::VO::SceneRewardVO>;

    // The modules of the run in play order: one scene, or the chain of a special-object scene.
    std::vector<Scene> modules;
    // The module being played; -1 before the first starts.
    std::int32_t index = -1;
    // Per module, the Unix times in whole seconds of its finds, in find order.
    std::vector<std::vector<std::int64_t>> findTimes;
    // Per module, the hints used.
    std::vector<std::int32_t> hintCounts;
    // Per module, its reward records in the order the flow assembled them.
    std::vector<std::vector<Reward>> rewards;
    // The number of objects to find in the current module.
    std::int32_t totalItemsInCurrScene = 0;

    [[nodiscard]] Scene getSceneVOAt(std::int32_t i) const {
        return i >= 0 && static_cast<std::size_t>(i) < modules.size() ? modules[static_cast<std::size_t>(i)]
                                                                      : nullptr;
    }
    [[nodiscard]] Scene currentModule() const { return getSceneVOAt(index); }
    // The current module's finds; null when there is no such list.
    [[nodiscard]] const std::vector<std::int64_t>* currentFindTimes() const {
        return index >= 0 && static_cast<std::size_t>(index) < findTimes.size()
                   ? &findTimes[static_cast<std::size_t>(index)]
                   : nullptr;
    }
};

} // namespace vess::datatypes::hog
