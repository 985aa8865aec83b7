/*
 * Maps step type names to the functions that start such steps, and fills in the game's own rows. A
 * row either ends its step at once, by dispatching a step-completed event to the tutorial manager,
 * or makes an action that ends it later. Each path of a row has to do one of the two, or the
 * tutorial stays on that step.
 */
#include "vess/tutorial/utils/TutorialStepTable.h"

#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/display/Capabilities.h"
#include "r51core/popups/PopupManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/datatypes/TutorialActionTypeEnum.h"
#include "vess/tutorial/tutorialActions/MarkTutorialAction.h"
#include "vess/tutorial/tutorialActions/jumpActions/JumpToStepActionFactory.h"

namespace vess::tutorial::utils {

void TutorialStepTable::add(const std::string& type, Factory factory) {
    rows_[type] = std::move(factory);
}

// The pointer goes into the map: adding other types leaves it valid, while removing this type or
// clearing the table does not.
const TutorialStepTable::Factory* TutorialStepTable::find(const std::string& type) const {
    const auto it = rows_.find(type);
    return it == rows_.end() ? nullptr : &it->second;
}

void TutorialStepTable::completeAtOnce() {
    TutorialManager::instance().dispatchEvent(
        events::TutorialEvent(std::string(events::TutorialEvent::STEP_COMPLETED)));
}

void TutorialStepTable::completeUnhandled(const datatypes::StepsVO& step, const std::string& reason) {
    // Traced before completing, since completion can move the manager on and getKey() might then
    // name another tutorial.
    platform::trace("TutorialManager: step " + std::to_string(step.step_no) + " of \"" +
                    TutorialManager::instance().getKey() + "\" starts nothing (" + reason +
                    "); it is passed over");
    completeAtOnce();
}

namespace {

using T = datatypes::TutorialActionTypeEnum;

// The step ends as soon as it starts.
void immediate(const datatypes::StepsVO& /*step*/, std::int32_t /*index*/) {
    TutorialStepTable::completeAtOnce();
}

// The result of create() is not kept here; ending the step is left to the action.
template <class Action> void makes(const datatypes::StepsVO& step, std::int32_t /*index*/) {
    tutorialActions::TutorialBaseAction::create<Action>(step);
}

// Tests the start of the name only, so "Windows 10" matches and "Linux" does not.
bool isDesktopSystem() {
    const auto& os = platform::Capabilities::os();
    return os.rfind("Windows", 0) == 0 || os.rfind("Mac", 0) == 0;
}

} // namespace

void installTutorialStepRows(TutorialStepTable& table) {
    auto row = [&table](std::string_view type, TutorialStepTable::Factory factory) {
        table.add(std::string(type), std::move(factory));
    };
    row(T::SHOW_POPUP, immediate);
    row(T::ZOOM, immediate);
    row(T::GLOW_EFFECT, immediate);
    row(T::KILL_ALL_POPUPS, [](const datatypes::StepsVO& step, std::int32_t index) {
        // The popups go first: completing the step may start the next one within the same call,
        // and a popup opened by it would be closed too.
        r51core::popups::PopupManager::instance().killActivePopups();
        immediate(step, index);
    });
    // The clip only plays where the runtime has no desktop system; its player comes with the
    // animation steps.
    row(T::SHOW_MOVIECLIP, [](const datatypes::StepsVO& step, std::int32_t index) {
        if (isDesktopSystem()) {
            immediate(step, index);
        } else {
            TutorialStepTable::completeUnhandled(step, "no clip player yet");
        }
    });
    row(T::MARK_TUTORIAL, makes<tutorialActions::MarkTutorialAction>);
    row(T::CHECK_STATE_AND_JUMP_STEPS, [](const datatypes::StepsVO& step, std::int32_t) {
        // A false result means no jump action was made for this step, so nothing else would end
        // it.
        if (!tutorialActions::jumpActions::JumpToStepActionFactory::generateJumpAction(step)) {
            TutorialStepTable::completeUnhandled(step, "no jump for the item \"" + step.data("item") + "\"");
        }
    });
}

} // namespace vess::tutorial::utils
