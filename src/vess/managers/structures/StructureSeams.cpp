#include "vess/managers/structures/StructureSeams.h"

#include <memory>

#include "backend/seams/IKingdomScenes.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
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

// The revisit answers are the revisits'; the tier-4 answer stays with its subsystem, and until it
// exists no tier-4 scene is playable.
class KingdomScenes final : public backend::seams::IKingdomScenes {
public:
    [[nodiscard]] bool isUnlockedByStructureBaseKey(const std::string& structureBaseKey) const override {
        return buildings().isUnlockedByStructureBaseKey(structureBaseKey);
    }
    [[nodiscard]] bool isRevisitSceneVisible(const std::string& sceneName) const override {
        const auto scene = hog::HogStaticDataManager::instance().getSceneVO(sceneName);
        return scene && kingdomrevisits::KingdomRevisitsManager::instance().isSceneVisible(*scene);
    }
    [[nodiscard]] bool isT4ScenePlayable(const std::string& sceneName, const std::string&) const override {
        korvex::KorvexHub::log().verbose("IKingdomScenes", "not built yet; dropped isT4ScenePlayable %s",
                                         sceneName);
        return false;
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

std::shared_ptr<backend::seams::IKingdomScenes> StructureSeams::kingdomScenes() {
    return std::make_shared<KingdomScenes>();
}

} // namespace vess::managers::structures
