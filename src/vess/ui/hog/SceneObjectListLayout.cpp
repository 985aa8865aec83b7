/*
 * Fills the list with name tiles and works by title: a name finds its tile through the title it
 * shares, and removing one either shortens a shared tile or falls to the base list.
 */
#include "vess/ui/hog/SceneObjectListLayout.h"

#include "vess/ui/hog/SceneObjectTile.h"

namespace vess::ui::hog {

std::shared_ptr<BaseSceneObjectTile> SceneObjectListLayout::getObjectListTile(BaseObjectListLayOut& holder) {
    return create<SceneObjectTile>(&holder);
}

void SceneObjectListLayout::loadSceneObjInfoInTile(const std::string& name, BaseSceneObjectTile& tile) {
    tile.addObjectNameToTile(name);
}

void SceneObjectListLayout::removeItem(const std::string& name) {
    auto* tile = findSlotWithItemName(name);
    if (!tile) {
        return;
    }
    // The last name goes to the base list. A tile of three keeps its place here and its label
    // drops from "x3" to "x2".
    if (tile->numItems() == 1) {
        BaseObjectListLayOut::removeItem(name);
        return;
    }
    // Namesakes left: the tile stays and counts one fewer.
    tile->removeItem(name);
    tile->refresh();
}

BaseSceneObjectTile* SceneObjectListLayout::tryFindingDuplicateObjectTile(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    const auto title = titleOf(name);
    for (const auto& tile : _tiles) {
        if (const auto first = tile->currentItemName(); first && titleOf(*first) == title) {
            return tile.get();
        }
    }
    // Queues count only when no tile's current object matches, so a tile already showing the title
    // wins.
    for (const auto& tile : _tiles) {
        const auto* queue = getTileQueue(*tile);
        if (queue && !queue->empty() && titleOf(queue->front()) == title) {
            return tile.get();
        }
    }
    return nullptr;
}

} // namespace vess::ui::hog
