#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "vess/managers/hog/ISceneFlow.h"

namespace vess::HOG::managers {

// The scene flow for holders that keep it across calls (the world HUD's scene tiles, the hub's
// theatre): each call goes to `HogManager::instance()` as it answers at that moment, so that the
// tutorial's scene manager is reached while the tutorial's scene phase lasts and the normal one
// otherwise. A pointer to either manager taken once would miss every later change of phase.
class SceneFlowDoor final : public ::vess::managers::hog::ISceneFlow {
public:
    // Stateless, so one serves the whole process.
    [[nodiscard]] static SceneFlowDoor& door();

    void startScene(SceneList sceneVOList, bool switchView = true, bool checkRequirements = true,
                    std::optional<platform::amf::Value> extraParams = std::nullopt,
                    std::function<void()> setPlaySceneTileStatus = nullptr) override;
    [[nodiscard]] bool isSceneActive() const override;
    [[nodiscard]] std::uint32_t getMaxVisibleTiles() const override;
    [[nodiscard]] std::optional<std::string>
    getSceneObjectTitle(const std::optional<std::string>& name) const override;
    [[nodiscard]] std::shared_ptr<platform::BitmapData>
    getSTDSceneObjectSnap(const std::string& itemName) const override;

private:
    SceneFlowDoor() = default;
};

} // namespace vess::HOG::managers
