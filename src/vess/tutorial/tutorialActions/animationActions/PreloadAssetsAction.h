#pragma once

#include <functional>
#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::animationActions {

// "preload_assets": loads ahead what later steps show: "qov" the ink moment, "inklingintro" the ink
// characters' entrance; any other name nothing. The step ends at once.
class PreloadAssetsAction : public TutorialBaseAction {
public:
    static constexpr const char* INKLING_INTRO = "inklingintro";
    static constexpr const char* QOV = "qov";

    // The ink characters' entrance belongs to the tutorial's conversations, which hand in its
    // preload; until then the step logs it.
    static void setInklingPreloader(std::function<void()> preload);

protected:
    friend class TutorialBaseAction;
    explicit PreloadAssetsAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::animationActions
