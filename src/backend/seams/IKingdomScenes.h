#pragma once

#include <memory>
#include <string>
#include <vector>

namespace backend::VO {
class StructureBaseTypeVO;
class StructureTypeVO;
} // namespace backend::VO

namespace backend::seams {

class IStructureEntity;

// What the islands and kingdoms decide about the scenes they offer: the buildings the player has
// unlocked, whether a revisit or tier-4 scene may be played now, and the
// building records a scene location names.
class IKingdomScenes {
public:
    virtual ~IKingdomScenes() = default;
    // The player owns the building of that base key at a level above 0.
    [[nodiscard]] virtual bool isUnlockedByStructureBaseKey(const std::string& structureBaseKey) const = 0;
    // The kingdom revisit shows the scene: its revisit status is unlocked, unlockable or locked.
    [[nodiscard]] virtual bool isRevisitSceneVisible(const std::string& sceneName) const = 0;
    // The tier-4 scene's theme is an island the player has unlocked, or the active tier-4 island.
    [[nodiscard]] virtual bool isT4ScenePlayable(const std::string& sceneName,
                                                 const std::string& theme) const = 0;
    // The building's static record (the structure static data); null for an unknown key.
    [[nodiscard]] virtual std::shared_ptr<VO::StructureBaseTypeVO>
    getStructureBaseTypeByKey(const std::string& structureBaseKey) const = 0;
    // The current level record of the player's building of that base key; null without one.
    [[nodiscard]] virtual std::shared_ptr<VO::StructureTypeVO>
    getStructureTypeByBaseKey(const std::string& structureBaseKey) const = 0;
    // The player's building of that base key; null when the player has none (a placeholder of an
    // island the player has not built on counts as none).
    [[nodiscard]] virtual std::shared_ptr<IStructureEntity>
    getStructureEntityByBaseKey(const std::string& structureBaseKey) const = 0;
};

} // namespace backend::seams
