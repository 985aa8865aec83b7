#pragma once

#include <string>

#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"

namespace vess::fsm::gameplaycontrollers {

// The hub's theatre of the timed tier-3 scenes: "work" while a tier-3 scene is active (its overlay
// shows the scene's image, told again each time "work" runs out), "idle_forever" otherwise. A tap
// opens the active scene's page, or the coming-soon page without one; never during a tutorial.
class TheaterGameplayController
    : public DescribedController<TheaterGameplayController, DavaveIslandGameplayController> {
public:
    static constexpr const char* TUTORIAL = "davave_island_movie_theater";
    static constexpr const char* OVERLAY = "Stage3DTheaterOverlay";
    static constexpr const char* NO_AD_FEATURE = "t3_theater";
    explicit TheaterGameplayController(entities::WorldObjectEntity* owner);

    // The building rule, then true: the state comes from the tier-3 scenes.
    bool applyServerState() override;
    void showClickUI() override;
    void showNoAdUI();
    // The intro popup of a tier-3 scene.
    void showUI(const std::string& sceneName);
    void updateState();

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    void constructed() override;

private:
    std::string subState_;
};

} // namespace vess::fsm::gameplaycontrollers
