/*
 * Answers two backend interfaces from the one `KingdomRevisitsManager`. Neither adapter holds
 * state: the manager is looked up on each call, so any number of adapters give the same answers.
 * Scene status is asked by name, so that adapter first turns the name into a scene record.
 */
#include "vess/kingdomrevisits/KingdomRevisitsSeams.h"

#include <string>

#include "backend/seams/IKingdomRevisits.h"
#include "backend/seams/IRevisitSceneStatus.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"

namespace vess::kingdomrevisits {

namespace {

KingdomRevisitsManager& manager() {
    return KingdomRevisitsManager::instance();
}

// The chain positions are the island on screen's: every caller asks about the island it shows.
class Revisits final : public backend::seams::IKingdomRevisits {
public:
    void initRevisitInfoForIsland(const std::string& islandKey) override {
        // The manager's second argument keeps its default of false, so a call through this
        // interface does not ask for the lights to be toggled.
        manager().initRevisitInfoForIsland(islandKey);
    }
    [[nodiscard]] bool isRevisitActive(const std::string& islandKey) const override {
        return manager().isRevisitActive(islandKey);
    }
    [[nodiscard]] bool canSetNightMode(const std::string& islandKey,
                                       const std::string& baseKey) const override {
        return manager().canSetNightMode(islandKey, baseKey);
    }
    [[nodiscard]] bool isRevisitPrereqActive(const std::string& islandKey) const override {
        return manager().isRevisitPrereqActive(islandKey);
    }
    [[nodiscard]] int getMacroQuestTotalCountForKingdomRevisits(const std::string&) const override {
        return manager().getMacroQuestTotalCountForKingdomRevisits();
    }
    [[nodiscard]] int getActiveQuestIndex(const std::string&) const override {
        return manager().getActiveQuestIndex();
    }
};

class SceneStatus final : public backend::seams::IRevisitSceneStatus {
public:
    [[nodiscard]] std::string getSceneStatus(const std::string& sceneName) const override {
        const auto scene = managers::hog::HogStaticDataManager::instance().getSceneVO(sceneName);
        // An unknown scene name and a scene that is not a revisit scene both come back as an empty
        // string, so a caller cannot tell them apart. A revisit scene gives one of the manager's
        // status strings, such as "scene_locked".
        return scene ? manager().getSceneStatus(*scene).value_or("") : std::string();
    }
};

} // namespace

std::shared_ptr<backend::seams::IKingdomRevisits> KingdomRevisitsSeams::revisits() {
    return std::make_shared<Revisits>();
}

std::shared_ptr<backend::seams::IRevisitSceneStatus> KingdomRevisitsSeams::sceneStatus() {
    return std::make_shared<SceneStatus>();
}

} // namespace vess::kingdomrevisits
