#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vess/tutorial/datatypes/StepsVO.h"

namespace vess::tutorial::utils {
class TutorialStepTable;
}

namespace vess::tutorial::tutorialActions::highlightActions {

namespace base {
class HighlightBaseAction;
}

// Turns a "highlight_action" step into its action by the step's sub-type ("action_type"). The
// table holds every sub-type in the order it is tested; a row whose class belongs to a feature not
// built yet has no maker, and such a step (like a sub-type the table does not hold) makes nothing.
class HighlightActionFactory {
public:
    using Maker = std::function<std::shared_ptr<base::HighlightBaseAction>(const datatypes::StepsVO&)>;
    struct Row {
        std::string subType;
        std::string className;
        Maker maker;
    };

    // The action, constructed (so started) and then numbered `currStepNum`; null when no class
    // makes that sub-type. An overlay that cannot be built throws out of here.
    [[nodiscard]] static std::shared_ptr<base::HighlightBaseAction>
    generateHighlightAction(const datatypes::StepsVO& stepVO, std::int32_t currStepNum);

    // The rows, in test order.
    [[nodiscard]] static const std::vector<Row>& rows();
    // A feature's class for a sub-type of the table (an unknown sub-type is ignored); null takes it
    // back.
    static void setMaker(const std::string& subType, Maker maker);

    // The step runner's rows of the highlight steps: "highlight_action" through this factory
    // (nothing made, or an overlay that cannot be built: logged, and the step passes) and
    // "hightlight_island".
    static void installStepRows(utils::TutorialStepTable& table);
    static void uninstallStepRows(utils::TutorialStepTable& table);
};

} // namespace vess::tutorial::tutorialActions::highlightActions
