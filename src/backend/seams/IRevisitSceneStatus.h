#pragma once

#include <string>

namespace backend::seams {

// A revisit scene's status in its kingdom's revisit: "scene_unlocked", "scene_unlockable",
// "scene_locked", or "" when no revisit knows it.
class IRevisitSceneStatus {
public:
    static constexpr const char* SCENE_UNLOCKABLE = "scene_unlockable";

    virtual ~IRevisitSceneStatus() = default;
    [[nodiscard]] virtual std::string getSceneStatus(const std::string& sceneName) const = 0;
};

} // namespace backend::seams
