/*
 * Fills a column with one icon per kingdom, keeps it sorted and tracks which icon is selected.
 * populateIsland records the lock states, adds missing icons, sorts, then selects, in that order
 * because each step reads what the one before it left. Icons still loading are counted in
 * `loading_`, and the caller's callback runs when that count is back at zero.
 */
#include "vess/ui/popups/sceneSelector/IslandScenesIconColumn.h"

#include <algorithm>

#include "backend/VO/IslandTypeVO.h"
#include "platform/display/MouseEvent.h"
#include "vess/ui/popups/sceneSelector/IslandScenesIcon.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorTiles.h"

namespace vess::ui::popups::sceneSelector {

IslandScenesIconColumn::IslandScenesIconColumn(ConstructionKey key) : BaseIconColumn(key) {}

// Despite the name, quests play no part: the lock state decides first, then the key.
bool IslandScenesIconColumn::sortOnActiveQuests(const IslandScenesIcon& a, const IslandScenesIcon& b) const {
    return SceneSelectorTiles::kingdomBefore(a.islandKey(), isUnlocked(a.islandKey()), b.islandKey(),
                                             isUnlocked(b.islandKey()));
}

void IslandScenesIconColumn::populateIsland(const std::vector<Kingdom>& kingdoms,
                                            const std::optional<std::string>& activeIsland,
                                            std::function<void()> onIconLoaded) {
    populate();
    // Ends the load listeners of an earlier run, so a late icon from it cannot lower the new
    // count.
    loadWatches_.clear();
    tapWatches_.clear();
    onIconLoaded_ = std::move(onIconLoaded);
    loading_ = 0;
    for (const auto& kingdom : kingdoms) {
        if (!kingdom.island) {
            continue;
        }
        const std::string key = backend::VO::textOf(kingdom.island->key);
        // Written for reused icons too, since sorting reads this map and a kingdom may have been
        // unlocked since. For a key listed twice the later entry's state wins.
        unlocked_[key] = kingdom.unlocked;
        if (!getIcon(key)) {
            addIslandSceneIcon(kingdom);
        }
    }
    // Must precede the selection, which falls back on the first icon in the order.
    refreshOrder();
    std::string first = "davave";
    if (initialIslandKey && !initialIslandKey->empty()) {
        first = *initialIslandKey;
    } else if (activeIsland && !activeIsland->empty()) {
        first = *activeIsland;
    }
    setSelection(first);
    // With no kingdoms, or with all art already there, no load event will come to run the
    // callback, so it runs here.
    if (loading_ == 0 && onIconLoaded_) {
        // Moved to a local first, so a callback that populates the column again does not replace
        // the function while it runs.
        auto done = std::move(onIconLoaded_);
        done();
    }
}

void IslandScenesIconColumn::addIslandSceneIcon(const Kingdom& kingdom) {
    auto icon =
        r51core::assets::WaitingForAssetsSprite::create<IslandScenesIcon>(kingdom.island, useWideTiles);
    registerIcon(icon);
    // The icon holds this listener, so a strong pointer in it would keep the icon alive through
    // itself.
    std::weak_ptr<IslandScenesIcon> weak = icon;
    // Only unfinished icons are counted: of three new icons with one ready, `loading_` reaches 2
    // and the second event runs the callback.
    if (!icon->isAllReady()) {
        ++loading_;
        loadWatches_.push_back(icon->addEventListener(ASSETS_READY_EVENT, [this](platform::Event&) {
            if (loading_ > 0 && --loading_ == 0 && onIconLoaded_) {
                auto done = std::move(onIconLoaded_);
                done();
            }
        }));
    }
    tapWatches_.push_back(icon->addEventListener(platform::MouseEvent::CLICK, [this, weak](platform::Event&) {
        if (auto i = weak.lock()) {
            setSelectedIcon(i);
        }
    }));
    addChild(icon);
}

void IslandScenesIconColumn::refreshOrder() {
    std::vector<std::shared_ptr<IslandScenesIcon>> icons;
    for (const auto& holder : iconHolders_) {
        if (auto icon = std::dynamic_pointer_cast<IslandScenesIcon>(holder)) {
            icons.push_back(icon);
        }
    }
    std::stable_sort(icons.begin(), icons.end(),
                     [this](const auto& a, const auto& b) { return sortOnActiveQuests(*a, *b); });
    // Holders of another type were not collected above and so leave the list here.
    iconHolders_.assign(icons.begin(), icons.end());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // The place follows from the index: with a scale of 1 the third icon sits at 200.
        icons[i]->setY(static_cast<double>(i) * ICON_STEP * scaleFactor);
    }
}

void IslandScenesIconColumn::setSelection(const std::string& islandKey) {
    if (auto icon = getIcon(islandKey)) {
        setSelectedIcon(icon);
    }
    // An unknown key keeps the present selection; the first icon is taken only when nothing is
    // selected.
    if (!selectedIcon() && !iconHolders_.empty()) {
        setSelectedIcon(iconHolders_.front());
    }
}

bool IslandScenesIconColumn::isUnlocked(const std::string& islandKey) const {
    auto it = unlocked_.find(islandKey);
    // A key never populated counts as locked.
    return it != unlocked_.end() && it->second;
}

std::optional<std::string> IslandScenesIconColumn::selectedKey() const {
    if (!selectedIcon()) {
        return std::nullopt;
    }
    return selectedIcon()->getUniqueKey();
}

std::vector<std::string> IslandScenesIconColumn::order() const {
    std::vector<std::string> keys;
    for (const auto& icon : iconHolders_) {
        keys.push_back(icon->getUniqueKey());
    }
    return keys;
}

} // namespace vess::ui::popups::sceneSelector
