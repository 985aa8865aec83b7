#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/ui/hog/BaseObjectListLayOut.h"

namespace vess::ui::hog {

// The object list of every scene kind but "std": name tiles. Objects that share a title share a
// tile, which counts them down as they are found and plays its exit with the last one.
class SceneObjectListLayout : public BaseObjectListLayOut {
public:
    using BaseObjectListLayOut::BaseObjectListLayOut;

    void removeItem(const std::string& name) override;
    // The first tile, in list order, whose first object has that object's title, else the first
    // whose queue starts with one of that title; null for no name or no such tile.
    BaseSceneObjectTile* tryFindingDuplicateObjectTile(const std::string& name) override;

protected:
    std::shared_ptr<BaseSceneObjectTile> getObjectListTile(BaseObjectListLayOut& holder) override;
    void loadSceneObjInfoInTile(const std::string& name, BaseSceneObjectTile& tile) override;
};

} // namespace vess::ui::hog
