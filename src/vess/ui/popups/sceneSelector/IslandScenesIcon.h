#pragma once

#include <memory>
#include <string>

#include "vess/ui/base/BaseIcon.h"

namespace platform {
class MovieClip;
}

namespace vess::ui::popups::sceneSelector {

// One kingdom of the scene selector's column: the selector's location tile with the kingdom's
// title, darkened while the kingdom is locked; a tap selects it in its column.
class IslandScenesIcon : public vess::ui::BaseIcon {
public:
    static constexpr double LOCKED_ALPHA = 0.5;

    IslandScenesIcon(ConstructionKey key, std::string islandKey, std::string title, bool unlocked);

    [[nodiscard]] std::string getUniqueKey() const override { return islandKey_; }
    [[nodiscard]] const std::string& islandKey() const { return islandKey_; }
    [[nodiscard]] bool unlocked() const { return unlocked_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& tile() const { return tile_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    std::string islandKey_;
    std::string title_;
    bool unlocked_;
    std::shared_ptr<platform::MovieClip> tile_;
};

} // namespace vess::ui::popups::sceneSelector
