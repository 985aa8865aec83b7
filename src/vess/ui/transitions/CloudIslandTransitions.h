#pragma once

#include "vess/managers/islands/IIslandTransitions.h"

namespace vess::ui::transitions {

// The island manager's view switches under the clouds, run by the one transition manager.
class CloudIslandTransitions final : public managers::islands::IIslandTransitions {
public:
    void startCloudTransition(Callback onTransOutComplete, std::string fromLocation, std::string toLocation,
                              Callback onIdle, bool transIn,
                              std::shared_ptr<managers::islands::IMapScreen> currentScreen) override;
    void transitionComplete() override;
    void clear() override;
    [[nodiscard]] bool isTransitionActive() const override;
};

} // namespace vess::ui::transitions
