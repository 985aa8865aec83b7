#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "vess/tutorial/datatypes/StepsVO.h"

namespace vess::tutorial::utils {

// The step runner's dispatch table: a step type of the definition file and what the runner does
// with such a step. A row either makes the step's action (which starts itself and ends the step
// when it is done) or ends the step at once. The rows are data, so each step action's issue adds
// its own row and a test can run the runner on rows of its own.
class TutorialStepTable {
public:
    // The step and its index in the running tutorial.
    using Factory = std::function<void(const datatypes::StepsVO& step, std::int32_t stepIndex)>;

    // A later row for the same type replaces the earlier.
    void add(const std::string& type, Factory factory);
    void remove(const std::string& type) { rows_.erase(type); }
    void clear() { rows_.clear(); }
    [[nodiscard]] bool contains(const std::string& type) const { return rows_.count(type) != 0; }
    // Null when the type has no row.
    [[nodiscard]] const Factory* find(const std::string& type) const;

    // A plain "step_completed" on the tutorial bus: the current step is over.
    static void completeAtOnce();
    // A step nothing can start (unknown type, or a factory that knows no action for its data):
    // logged with the reason, then completed at once so the tutorial goes on instead of sticking.
    static void completeUnhandled(const datatypes::StepsVO& step, const std::string& reason);

private:
    std::map<std::string, Factory> rows_;
};

// The game's rows. Every row of the game is added here, one line per step type.
void installTutorialStepRows(TutorialStepTable& table);

} // namespace vess::tutorial::utils
