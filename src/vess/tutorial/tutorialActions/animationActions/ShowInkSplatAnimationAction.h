#pragma once

#include <memory>
#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::animationActions {

// "show_ink_splash_animation": with input off, the hub theatre's splash part plays its "action"
// section once with the slingshot sound; no theatre or no animated part: the step ends at once.
class ShowInkSplatAnimationAction : public TutorialBaseAction {
public:
    static constexpr const char* THEATRE = "davave_theater";
    static constexpr const char* SPLASH_PART = "ci_ulo_theater";
    static constexpr const char* SPLASH_LABEL = "action";
    static constexpr const char* SLINGSHOT_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_Intro_Slingshot.mp3";

protected:
    friend class TutorialBaseAction;
    explicit ShowInkSplatAnimationAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void endStep(platform::Event* event = nullptr) override;
    void onReset(platform::Event* event) override;

private:
    platform::ListenerHandle complete_;
    bool ended_ = false;
};

} // namespace vess::tutorial::tutorialActions::animationActions
