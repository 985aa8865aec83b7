#include "vess/tutorial/tutorialActions/transitionActions/StructureZoom.h"

#include "platform/amf/Value.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"

namespace vess::tutorial::tutorialActions::transitionActions {

void StructureZoom::showMe(entities::entityTypes::structures::StructureEntity& structure,
                           const datatypes::StepsVO& step) {
    // "click" is read as a whole number: "1" and "1.0" open the click UI, anything else does not.
    const bool click = platform::amf::Value(step.data("click")).asInt(0) == 1;
    // Asked for the effect as well: from the world map it shows once the island has loaded.
    structure.showMe(click, true);
}

} // namespace vess::tutorial::tutorialActions::transitionActions
