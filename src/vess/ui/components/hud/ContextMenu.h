#pragma once

#include <memory>
#include <vector>

#include "backend/seams/ContextMenuTile.h"
#include "platform/core/EventDispatcher.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace platform {
class Sprite;
}

namespace vess::ui {
class HTileSheet;
class UITile;
} // namespace vess::ui

namespace vess::managers::hog {
class ISceneFlow;
}

namespace vess::ui::components::hud {

// A building's context menu in the HUD's bottom row: its scene tiles on a sheet of four to a page
// (with arrows and a background once there are more than four), and the upgrade tile apart from
// the sheet. It is ready once the tiles of the first page and the upgrade tile are (a tile whose
// art failed counts as settled), and then shows the page of the first scene a quest highlights.
class ContextMenu : public LayoutContainer {
public:
    static constexpr const char* CONTEXT_MENU_READY = "CONTEXT_MENU_READY";
    static constexpr int TILES_PER_PAGE = 4;
    static constexpr double INNER_MARGIN = 5;
    static constexpr double TILE_SLOT_WIDTH = 180;
    static constexpr double UPGRADE_GAP = 20;
    static constexpr double TILE_SPACING = -7;

    // `sceneFlow` is what the scene tiles' Play starts (none: the tiles only show); it outlives the
    // menu.
    ContextMenu(ConstructionKey key, std::vector<backend::seams::ContextMenuTile> tiles,
                ::vess::managers::hog::ISceneFlow* sceneFlow = nullptr);

    // The records it was given, in order.
    [[nodiscard]] const std::vector<backend::seams::ContextMenuTile>& tiles() const { return tiles_; }
    [[nodiscard]] bool isReady() const { return ready_; }
    [[nodiscard]] int expectedTileCount() const { return expected_; }
    [[nodiscard]] int readyTileCount() const { return readyCount_; }
    [[nodiscard]] int sceneCount() const { return static_cast<int>(scenes_.size()); }
    // The page of the first highlighted scene; 0 when none is.
    [[nodiscard]] int highlightedPage() const;
    [[nodiscard]] const std::shared_ptr<HTileSheet>& sceneTileSheet() const { return sheet_; }
    [[nodiscard]] const std::shared_ptr<UITile>& upgradeTile() const { return upgradeTile_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& background() const { return background_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& nextArrow() const { return next_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& prevArrow() const { return prev_; }
    void showNextPage();
    void showPrevPage();
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void buildSheet();
    void addUpgradeTile();
    void placeBackgroundAndArrows();
    void watchTile(const std::shared_ptr<UITile>& tile);
    void tileReady();
    void updateArrows();
    [[nodiscard]] double unit() const;

    std::vector<backend::seams::ContextMenuTile> tiles_;
    ::vess::managers::hog::ISceneFlow* sceneFlow_ = nullptr;
    std::vector<backend::seams::ContextMenuTile> scenes_;
    std::optional<backend::seams::ContextMenuTile> upgrade_;
    std::shared_ptr<HTileSheet> sheet_;
    std::shared_ptr<UITile> upgradeTile_;
    std::shared_ptr<platform::Sprite> background_;
    std::shared_ptr<platform::Sprite> next_;
    std::shared_ptr<platform::Sprite> prev_;
    int expected_ = 0;
    int readyCount_ = 0;
    bool ready_ = false;
    bool built_ = false;
    std::vector<platform::ScopedListener> tileListeners_;
    platform::ScopedListener nextClick_;
    platform::ScopedListener prevClick_;
    platform::ScopedListener swipe_;
};

} // namespace vess::ui::components::hud
