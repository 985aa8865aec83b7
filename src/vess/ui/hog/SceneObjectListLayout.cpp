#include "vess/ui/hog/SceneObjectListLayout.h"

#include "vess/ui/hog/SceneObjectTile.h"

namespace vess::ui::hog {

std::shared_ptr<BaseSceneObjectTile> SceneObjectListLayout::getObjectListTile(BaseObjectListLayOut& holder) {
    return create<SceneObjectTile>(&holder);
}

void SceneObjectListLayout::loadSceneObjInfoInTile(const std::string& name, BaseSceneObjectTile& tile) {
    tile.addObjectNameToTile(name);
}

} // namespace vess::ui::hog
