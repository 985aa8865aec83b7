#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneVO.h"
#include "vess/datatypes/hog/SceneRun.h"

namespace vess::managers::hog {

// Which objects a module hides, and which of them become special, by the player's mastery: the
// harder the tier, the larger the shares of medium and hard objects the rules give. Draws come from
// the runtime's seedable random source, and groups keep their first-appearance order, so a seed
// reproduces a choice.
class RandomObjectSelector {
public:
    using SceneObject = std::shared_ptr<backend::VO::SceneObjectVO>;
    using SceneObjectList = std::vector<SceneObject>;
    // Objects that share a title: hidden together, shown on one tile.
    using Group = SceneObjectList;
    using GroupList = std::vector<Group>;
    // Easy, medium and hard percentages of one tier.
    using Shares = std::array<std::int32_t, 3>;

    // The objects to hide in a module of `sceneVO`. With -1 the level is the player's in that scene;
    // when the run's first module is a special-object scene, its level holds for every module.
    [[nodiscard]] static SceneObjectList getRandomObjects(const backend::VO::SceneVO& sceneVO,
                                                          const datatypes::hog::SceneRun& run,
                                                          double masteryLevel = -1);
    // Up to `numSpecialObjects` of the eligible records, by the shares of the player's level in
    // `sceneName`.
    [[nodiscard]] static SceneObjectList getSpecialObjects(const std::string& sceneName,
                                                           const SceneObjectList& eligibleObjectMap,
                                                           std::int32_t numSpecialObjects);

    // Picks whole groups until `wanted` objects are taken or the list is empty; picked groups leave
    // the list.
    static void selectRandomFromList(GroupList& list, std::int32_t wanted, SceneObjectList& result);
    // The shares of a tier of "mission_mastery" or "lsd_object"; 0 for a missing item, tier or group.
    [[nodiscard]] static Shares readShares(const std::string& group, const std::string& tier);
};

} // namespace vess::managers::hog
