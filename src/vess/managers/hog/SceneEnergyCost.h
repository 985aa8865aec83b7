#pragma once

#include <cstdint>

namespace backend::VO {
class SceneVO;
}

namespace vess::managers::hog {

// The energy a play of a scene costs the player, as the intro's and the tally's Play buttons show
// it: the first "energy" amount of the scene's requirements, less one for every level of the
// player's building of the scene's location above the first. The entry check of a start asks the
// same of the player's energy.
class SceneEnergyCost {
public:
    SceneEnergyCost() = delete;

    // 0 without an "energy" requirement. Not clamped: a building above the requirement shows a
    // figure below zero. Without the location's record or its building no level is taken off.
    [[nodiscard]] static std::int32_t of(const backend::VO::SceneVO& scene);
};

} // namespace vess::managers::hog
