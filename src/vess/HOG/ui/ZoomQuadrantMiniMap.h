#pragma once

#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace vess::ui {
class HTileSheet;
}

namespace vess::HOG::ui {

class QuadrantMiniMapTile;

// The two-by-two quadrant grid of the phone camera at the bottom right of the scene HUD: which
// quadrant is in view, and a tick on each quadrant with nothing left to find.
class ZoomQuadrantMiniMap : public vess::ui::UIComponentSprite {
public:
    static constexpr int NUM_ROWS = 2;
    static constexpr int NUM_COLS = 2;

    // Builds the grid at once.
    explicit ZoomQuadrantMiniMap(ConstructionKey key);

    // 4 (the whole scene) marks none.
    void setSelectedRegion(int region);
    void addTickToTileOfRegion(int region);
    void hide() { setVisible(false); }
    void unHide() { setVisible(true); }
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<vess::ui::HTileSheet>& sheet() const { return sheet_; }
    // The tile of a quadrant, or null before the sheet made it.
    [[nodiscard]] std::shared_ptr<QuadrantMiniMapTile> tileOfQuadrant(int region) const;
    [[nodiscard]] int paddingX() const { return PADDING_X; }

protected:
    void constructed() override;
    // The tile of one record; the mini map's own tile unless a subclass gives another.
    [[nodiscard]] virtual std::shared_ptr<QuadrantMiniMapTile> makeTile() const;
    void updateLayout() override;

private:
    int PADDING_X;
    int PADDING_Y;
    std::shared_ptr<vess::ui::HTileSheet> sheet_;
};

} // namespace vess::HOG::ui
