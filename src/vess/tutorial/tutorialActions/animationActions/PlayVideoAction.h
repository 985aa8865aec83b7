#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::animationActions {

// "play_video": the story video "video_name"; the step ends when the player reports its end, which
// it also does when the video is skipped, missing or cannot play. The name comes from downloaded
// definitions and becomes part of file paths: a name of anything but letters, digits, "_" and "-"
// plays nothing and the step ends at once.
class PlayVideoAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit PlayVideoAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::animationActions
