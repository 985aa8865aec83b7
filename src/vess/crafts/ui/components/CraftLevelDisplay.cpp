/*
 * Writes a building's level and its number of levels into a text field that the owner supplies.
 */
#include "vess/crafts/ui/components/CraftLevelDisplay.h"

#include <string>

#include "backend/VO/StructureTypeVO.h"
#include "platform/text/TextField.h"
#include "vess/managers/records/StructureRecordQueries.h"

namespace vess::crafts::ui::components {

void CraftLevelDisplay::update(const backend::VO::StructureTypeVO* structureType) const {
    // With no building the field keeps its former text; it is not cleared.
    if (!textField || structureType == nullptr) {
        return;
    }
    textField->setText(
        std::to_string(structureType->level) + "/" +
        std::to_string(vess::managers::records::StructureRecordQueries::maxLevels(*structureType)));
}

} // namespace vess::crafts::ui::components
