/*
 * Overrides the two virtual reads of the tile controller, so code that holds the base type gets
 * the building's picture and title once structureTypeVO is set. State, time and cost still come
 * from the base.
 */
#include "vess/crafts/ui/components/CraftUpgradeController.h"

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "vess/managers/records/StructureRecordQueries.h"

namespace vess::crafts::ui::components {

using vess::managers::records::StructureRecordQueries;

std::optional<std::string> CraftUpgradeController::getImageURL() const {
    if (structureTypeVO) {
        return StructureRecordQueries::upgradeImagePath(*structureTypeVO);
    }
    return CraftTileController::getImageURL();
}

std::string CraftUpgradeController::getTitle() const {
    if (structureTypeVO) {
        // A level whose base record is not found falls back to the recipe's title.
        if (const auto base = StructureRecordQueries::getBaseVO(*structureTypeVO)) {
            return base->text_title_s();
        }
    }
    return CraftTileController::getTitle();
}

} // namespace vess::crafts::ui::components
