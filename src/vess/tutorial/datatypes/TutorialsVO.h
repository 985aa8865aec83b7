#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "vess/tutorial/datatypes/StepsVO.h"

namespace vess::tutorial::datatypes {

// One tutorial of the definition file: its steps by index (0 up, no gaps), whether it is saved as
// played at its end (1), the tutorial chained after it and the progress field its bit lives in
// (1 the new-user flow's, anything else the interactive one).
struct TutorialsVO {
    std::string key;
    std::map<std::int32_t, StepsVO> steps;
    std::int32_t status_to_be_saved = 0;
    std::string nextTutorialToStart;
    std::int32_t tutorialType = 0;

    static constexpr std::int32_t SAVE_AS_PLAYED = 1;
    static constexpr std::int32_t NEW_USER_FLOW_TYPE = 1;
};

} // namespace vess::tutorial::datatypes
