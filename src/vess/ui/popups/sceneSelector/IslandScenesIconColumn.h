#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vess/ui/base/BaseIconColumn.h"

namespace backend::VO {
class IslandTypeVO;
}

namespace vess::ui::popups::sceneSelector {

class IslandScenesIcon;

// The scene selector's column of kingdoms: unlocked ones before locked ones, each group by key in
// the locale's order, 100 u apart.
class IslandScenesIconColumn : public vess::ui::BaseIconColumn {
public:
    static constexpr double ICON_STEP = 100;

    struct Kingdom {
        std::shared_ptr<backend::VO::IslandTypeVO> island;
        bool unlocked = false;
    };

    explicit IslandScenesIconColumn(ConstructionKey key);

    // Rebuilds the icons of `kingdoms` (an icon that exists for a key is reused) and selects the
    // first kingdom (`initialIslandKey`, else `activeIsland`, else "davave"; the first in the
    // order when none of them has an icon). `onIconLoaded` runs once every icon's art is in.
    void populateIsland(const std::vector<Kingdom>& kingdoms, const std::optional<std::string>& activeIsland,
                        std::function<void()> onIconLoaded);
    // Selects that kingdom's icon when there is one; with nothing selected then, the first icon.
    void setSelection(const std::string& islandKey);
    [[nodiscard]] bool isUnlocked(const std::string& islandKey) const;
    [[nodiscard]] std::optional<std::string> selectedKey() const;
    // The keys in the column's order.
    [[nodiscard]] std::vector<std::string> order() const;
    [[nodiscard]] bool sortOnActiveQuests(const IslandScenesIcon& a, const IslandScenesIcon& b) const;

    std::optional<std::string> initialIslandKey;
    bool useWideTiles = false;

protected:
    void refreshOrder() override;

private:
    void addIslandSceneIcon(const Kingdom& kingdom);

    std::map<std::string, bool> unlocked_;
    int loading_ = 0;
    std::function<void()> onIconLoaded_;
    std::vector<platform::ScopedListener> loadWatches_;
    std::vector<platform::ScopedListener> tapWatches_;
};

} // namespace vess::ui::popups::sceneSelector
