#pragma once

#include <optional>
#include <string>

#include "vess/util/InstalledSlot.h"

namespace backend::VO {
class SceneVO;
}

namespace vess::managers {

// What the island and hub managers ask of the kingdom revisits and tell them. The revisits are
// worked out from the quests, which sit above the managers, so the managers reach them only
// through this; the revisits' wiring installs it.
class IRevisitStatus {
public:
    virtual ~IRevisitStatus() = default;

    // The island the player is about to see; its revisit's state is worked out again.
    virtual void initRevisitInfoForIsland(const std::string& islandKey) = 0;
    // The island's revisit (or any, without a key) is under way.
    [[nodiscard]] virtual bool isRevisitActive(const std::optional<std::string>& islandKey) const = 0;
    // The revisit shows the scene; false for a scene it knows nothing of.
    [[nodiscard]] virtual bool isSceneVisible(const backend::VO::SceneVO& scene) const = 0;
    // The place of the revisit's active quest in its chain; -1 without one.
    [[nodiscard]] virtual int getActiveQuestIndex() = 0;
};

// Where the revisits' status is reached. With nothing installed no revisit is under way and no
// scene is shown by one. The status must outlive its installation.
class RevisitStatus : public vess::util::InstalledSlot<RevisitStatus, IRevisitStatus> {
public:
    [[nodiscard]] static IRevisitStatus& none();
};

} // namespace vess::managers
