/*
 * Ties step types to the code that runs them: installing adds one row per type to the step table,
 * uninstalling removes the same types. Four rows only create their action from the step; the clip
 * row first looks at the operating system and completes the step at once on Windows or Mac.
 */
#include "vess/tutorial/tutorialActions/animationActions/AnimationActionRows.h"

#include <string>
#include <string_view>

#include "platform/display/Capabilities.h"
#include "vess/tutorial/datatypes/TutorialActionTypeEnum.h"
#include "vess/tutorial/tutorialActions/animationActions/PlayVideoAction.h"
#include "vess/tutorial/tutorialActions/animationActions/PreloadAssetsAction.h"
#include "vess/tutorial/tutorialActions/animationActions/ShakeAnimationOnIslandAction.h"
#include "vess/tutorial/tutorialActions/animationActions/ShowInkSplatAnimationAction.h"
#include "vess/tutorial/tutorialActions/animationActions/TutorialClipPlayerAction.h"
#include "vess/tutorial/utils/TutorialStepTable.h"

namespace vess::tutorial::tutorialActions::animationActions {

namespace {

using T = datatypes::TutorialActionTypeEnum;

// Gives the action classes the one function shape the table takes; the index is not used and the
// created action is not kept here.
template <class Action> void makes(const datatypes::StepsVO& step, std::int32_t /*index*/) {
    (void)TutorialBaseAction::create<Action>(step);
}

// The desktop builds the clip step does not run on; ours is neither.
bool isWindowsOrMac() {
    // rfind from position 0 can match only at the start, so "Windows 10" passes and a name with
    // "Mac" further in does not.
    const auto& os = platform::Capabilities::os();
    return os.rfind("Windows", 0) == 0 || os.rfind("Mac", 0) == 0;
}

} // namespace

void AnimationActionRows::installStepRows(utils::TutorialStepTable& table) {
    table.add(std::string(T::SHAKE_CRONA_ANIMATION), makes<ShakeAnimationOnIslandAction>);
    table.add(std::string(T::SHOW_INK_SPLASH_ANIMATION), makes<ShowInkSplatAnimationAction>);
    table.add(std::string(T::PLAY_VIDEO), makes<PlayVideoAction>);
    table.add(std::string(T::PRELOAD_ASSETS), makes<PreloadAssetsAction>);
    table.add(std::string(T::SHOW_MOVIECLIP), [](const datatypes::StepsVO& step, std::int32_t index) {
        if (isWindowsOrMac()) {
            utils::TutorialStepTable::completeAtOnce();
        } else {
            makes<TutorialClipPlayerAction>(step, index);
        }
    });
}

void AnimationActionRows::uninstallStepRows(utils::TutorialStepTable& table) {
    // Must name the same types as the install above, or a row would outlast the uninstall.
    for (const std::string_view type : {T::SHAKE_CRONA_ANIMATION, T::SHOW_INK_SPLASH_ANIMATION, T::PLAY_VIDEO,
                                        T::PRELOAD_ASSETS, T::SHOW_MOVIECLIP}) {
        table.remove(std::string(type));
    }
}

} // namespace vess::tutorial::tutorialActions::animationActions
