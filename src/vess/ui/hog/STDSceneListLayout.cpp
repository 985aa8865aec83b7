/*
 * Supplies the silhouette tiles of a picture list and hands each object name to its tile as it
 * comes.
 */
#include "vess/ui/hog/STDSceneListLayout.h"

#include "vess/ui/hog/STDSceneObjectTile.h"

namespace vess::ui::hog {

std::shared_ptr<BaseSceneObjectTile> STDSceneListLayout::getObjectListTile(BaseObjectListLayOut& holder) {
    return create<STDSceneObjectTile>(&holder);
}

void STDSceneListLayout::loadSceneObjInfoInTile(const std::string& name, BaseSceneObjectTile& tile) {
    tile.addObjectNameToTile(name);
}

} // namespace vess::ui::hog
