/*
 * Answers the questions that value objects below the game ask about buildings, levels and scene
 * visibility by passing them on to the managers that own the data. The adapter holds no state: it
 * fetches the singleton it needs at each call, so an adapter made early still sees data that
 * arrives or is reset later.
 */
#include "vess/managers/structures/StructureSeams.h"

#include <memory>

#include "backend/VO/SceneVO.h"
#include "backend/seams/IKingdomScenes.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "vess/managers/RevisitStatus.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::managers::structures {

namespace {

StructureStaticDataManager& staticData() {
    return StructureStaticDataManager::instance();
}
PlayerStructureManager& buildings() {
    return PlayerStructureManager::instance();
}

// The revisit and tier-4 answers are their managers'.
class KingdomScenes final : public backend::seams::IKingdomScenes {
public:
    [[nodiscard]] bool isUnlockedByStructureBaseKey(const std::string& structureBaseKey) const override {
        return buildings().isUnlockedByStructureBaseKey(structureBaseKey);
    }
    // An unknown scene name gives false before the revisit status is asked, because that takes the
    // scene by reference.
    [[nodiscard]] bool isRevisitSceneVisible(const std::string& sceneName) const override {
        const auto scene = hog::HogStaticDataManager::instance().getSceneVO(sceneName);
        return scene && vess::managers::RevisitStatus::get().isSceneVisible(*scene);
    }
    // The manager takes a whole scene, so a temporary one is built with just the name and theme;
    // its other fields keep their defaults, and no scene is looked up here.
    [[nodiscard]] bool isT4ScenePlayable(const std::string& sceneName,
                                         const std::string& theme) const override {
        backend::VO::SceneVO scene;
        scene.name = sceneName;
        scene.theme = theme;
        return T4KingdomManager::instance().isT4ScenePlayable(scene);
    }
    [[nodiscard]] std::shared_ptr<backend::VO::StructureBaseTypeVO>
    getStructureBaseTypeByKey(const std::string& structureBaseKey) const override {
        return staticData().getStructureBaseTypeByKey(structureBaseKey);
    }
    [[nodiscard]] std::shared_ptr<backend::VO::StructureTypeVO>
    getStructureTypeByBaseKey(const std::string& structureBaseKey) const override {
        return buildings().getStructureTypeByBaseKey(structureBaseKey);
    }
    [[nodiscard]] std::shared_ptr<backend::seams::IStructureEntity>
    getStructureEntityByBaseKey(const std::string& structureBaseKey) const override {
        return buildings().getStructureByBaseId(structureBaseKey);
    }
};

} // namespace

// Makes a new adapter at each call; having no members, all of them answer alike.
std::shared_ptr<backend::seams::IKingdomScenes> StructureSeams::kingdomScenes() {
    return std::make_shared<KingdomScenes>();
}

} // namespace vess::managers::structures
