/*
 * Sets the world map's fake-island flag from the step's "toggle" and, when switching on, also
 * creates the ink moment animation, even if no map exists yet.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/ToggleFakeIslandLoadAction.h"

#include "platform/core/DebugOutput.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/tutorial/tutorialActions/gameControlActions/StepFlags.h"
#include "vess/worldengine/effects/InkMomentAnimation.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void ToggleFakeIslandLoadAction::startStep() {
    // A missing or unreadable value compares unequal, so it means off; "01" is on, "1.7" is off.
    const bool on = StepFlags::asNumber(_stepsVO, "toggle") == 1.0;
    if (screens::map::WorldMap::exists()) {
        screens::map::WorldMap::instance()->loadFakeIslands = on;
    } else {
        platform::trace("load_fake_island: no world map yet; the step changes nothing");
    }
    if (on) {
        (void)worldengine::effects::InkMomentAnimation::createInstance();
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
