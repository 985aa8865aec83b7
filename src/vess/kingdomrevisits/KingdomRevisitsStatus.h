#pragma once

#include "vess/managers/RevisitStatus.h"

namespace vess::kingdomrevisits {

// The revisits' status as the managers below ask it, answered by the revisits' manager of the
// moment. It holds nothing, so one lives as long as the installation that needs it.
class KingdomRevisitsStatus final : public vess::managers::IRevisitStatus {
public:
    void initRevisitInfoForIsland(const std::string& islandKey) override;
    [[nodiscard]] bool isRevisitActive(const std::optional<std::string>& islandKey) const override;
    [[nodiscard]] bool isSceneVisible(const backend::VO::SceneVO& scene) const override;
    [[nodiscard]] int getActiveQuestIndex() override;
};

} // namespace vess::kingdomrevisits
