#pragma once

#include "vess/tutorial/datatypes/StepsVO.h"

namespace vess::entities::entityTypes::structures {
class StructureEntity;
}

namespace vess::tutorial::tutorialActions::transitionActions {

// The move the two structure transitions share: the map's zoom onto the structure, its click UI
// when the step's "click" is 1, and its selection effect.
class StructureZoom {
public:
    static void showMe(entities::entityTypes::structures::StructureEntity& structure,
                       const datatypes::StepsVO& step);
};

} // namespace vess::tutorial::tutorialActions::transitionActions
