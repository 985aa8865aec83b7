/*
 * Checks the step's video name, plays that story video and ends the step when the player calls
 * back.
 */
#include "vess/tutorial/tutorialActions/animationActions/PlayVideoAction.h"

#include <memory>
#include <string>

#include "platform/core/DebugOutput.h"
#include "vess/HOG/ui/VideoUI.h"
#include "vess/quests/managers/VideoInstance.h"

namespace vess::tutorial::tutorialActions::animationActions {

void PlayVideoAction::startStep() {
    const std::string name = _stepsVO.data("video_name");
    if (!quests::managers::VideoInstance::isPlayableName(name)) {
        platform::trace("play_video: the video name \"" + name + "\" is not a plain name; nothing plays");
        endStep();
        return;
    }
    // The player calls back once, whatever ends the video; the action lasts until then.
    auto self = shared_from_this();
    (void)HOG::ui::VideoUI::playStoryVideo(name, [self] {
        // The callback holds the action strongly, so even after a reset drops its registration it
        // lives until the player lets the callback go.
        if (self) {
            static_cast<PlayVideoAction&>(*self).endStep();
        }
    });
}

} // namespace vess::tutorial::tutorialActions::animationActions
