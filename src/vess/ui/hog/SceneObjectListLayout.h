#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/ui/hog/BaseObjectListLayOut.h"

namespace vess::ui::hog {

// The object list of every scene kind but "std": name tiles.
class SceneObjectListLayout : public BaseObjectListLayOut {
public:
    using BaseObjectListLayOut::BaseObjectListLayOut;

protected:
    std::shared_ptr<BaseSceneObjectTile> getObjectListTile(BaseObjectListLayOut& holder) override;
    void loadSceneObjInfoInTile(const std::string& name, BaseSceneObjectTile& tile) override;
};

} // namespace vess::ui::hog
