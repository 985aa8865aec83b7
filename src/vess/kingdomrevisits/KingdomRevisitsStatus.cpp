/*
 * Passes each question to the `KingdomRevisitsManager` singleton, fetched again on every call. An
 * absent island key is forwarded as it is, and the manager then takes the island on screen.
 */
#include "vess/kingdomrevisits/KingdomRevisitsStatus.h"

#include "vess/kingdomrevisits/KingdomRevisitsManager.h"

namespace vess::kingdomrevisits {

void KingdomRevisitsStatus::initRevisitInfoForIsland(const std::string& islandKey) {
    KingdomRevisitsManager::instance().initRevisitInfoForIsland(islandKey);
}

bool KingdomRevisitsStatus::isRevisitActive(const std::optional<std::string>& islandKey) const {
    return KingdomRevisitsManager::instance().isRevisitActive(islandKey);
}

bool KingdomRevisitsStatus::isSceneVisible(const backend::VO::SceneVO& scene) const {
    return KingdomRevisitsManager::instance().isSceneVisible(scene);
}

int KingdomRevisitsStatus::getActiveQuestIndex() {
    return KingdomRevisitsManager::instance().getActiveQuestIndex();
}

} // namespace vess::kingdomrevisits
