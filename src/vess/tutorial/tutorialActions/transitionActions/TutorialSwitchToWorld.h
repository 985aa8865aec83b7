#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/core/MainLoop.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::screens::map {
class WorldMap;
}

namespace vess::tutorial::tutorialActions::transitionActions {

// "transition" back to the world map, with every island's lock overlay taken off first; it ends
// when the world map is shown, at once when it is shown already, and at once, logged, when the
// switch is refused. A move that comes while the clouds of another switch still run (a flow
// launched as the start-up's island loads) waits for them to open first.
class TutorialSwitchToWorld : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit TutorialSwitchToWorld(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void switchWhenCloudsOpen();
    void switchNow();

    std::weak_ptr<screens::map::WorldMap> map_;
    std::uint64_t shownCallback_ = 0;
    bool finished_ = false;
    platform::MainLoop::TaskId cloudsPoll_ = 0;
};

} // namespace vess::tutorial::tutorialActions::transitionActions
