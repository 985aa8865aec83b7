/*
 * Builds a two-by-two sheet of quadrant tiles and passes each region call on to the tiles, which
 * decide for themselves whether it concerns them. The sheet asks makeTile() for its tiles, and
 * every record carries one quadrant number. Region calls read sheet_ without a null check, so they
 * belong between constructed() and dispose(). Layout moves the parent container, not this sprite.
 */
#include "vess/HOG/ui/ZoomQuadrantMiniMap.h"

#include <vector>

#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/HOG/ui/QuadrantMiniMapTile.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/TileCreationData.h"

namespace vess::HOG::ui {

namespace {
constexpr double MARGIN = 0.025;
}

// PADDING_Y copies PADDING_X, which works because PADDING_X is declared first in the class. The
// cast drops the fraction: a scale factor of 1.5 gives 7.5, stored as 7.
ZoomQuadrantMiniMap::ZoomQuadrantMiniMap(ConstructionKey key)
    : UIComponentSprite(key),
      PADDING_X(static_cast<int>(5 * r51core::managers::DeviceConfigManager::instance().getUIScaleFactor())),
      PADDING_Y(PADDING_X) {}

void ZoomQuadrantMiniMap::constructed() {
    UIComponentSprite::constructed();
    auto record = [this](int quadrant) {
        return vess::ui::TileCreationData([this] { return makeTile(); }, platform::amf::Value(quadrant));
    };
    // Quadrants are numbered clockwise from the top left, so the bottom left is 3 and the bottom
    // right 2.
    const auto tl = record(0), tr = record(1), bl = record(3), br = record(2);
    // Filled column by column: the left column holds 0 above 3, the right one 1 above 2.
    const std::vector<vess::ui::TileCreationData> records = {tl, bl, tr, br};
    sheet_ = create<vess::ui::HTileSheet>(NUM_COLS, PADDING_X, NUM_ROWS, PADDING_Y);
    sheet_->setShowPageIndicators(false);
    sheet_->render(records);
    addChild(sheet_);
}

std::shared_ptr<QuadrantMiniMapTile> ZoomQuadrantMiniMap::makeTile() const {
    return create<QuadrantMiniMapTile>();
}

std::shared_ptr<QuadrantMiniMapTile> ZoomQuadrantMiniMap::tileOfQuadrant(int region) const {
    for (int i = 0; i < sheet_->numItems(); ++i) {
        auto tile = std::dynamic_pointer_cast<QuadrantMiniMapTile>(sheet_->getTileAt(i));
        if (tile && tile->quadrant() == region) {
            return tile;
        }
    }
    return nullptr;
}

void ZoomQuadrantMiniMap::setSelectedRegion(int region) {
    for (int i = 0; i < sheet_->numItems(); ++i) {
        if (auto tile = std::dynamic_pointer_cast<QuadrantMiniMapTile>(sheet_->getTileAt(i))) {
            tile->setStatus(region);
        }
    }
}

void ZoomQuadrantMiniMap::addTickToTileOfRegion(int region) {
    for (int i = 0; i < sheet_->numItems(); ++i) {
        if (auto tile = std::dynamic_pointer_cast<QuadrantMiniMapTile>(sheet_->getTileAt(i))) {
            tile->addTick(region);
        }
    }
}

void ZoomQuadrantMiniMap::updateLayout() {
    UIComponentSprite::updateLayout();
    auto* row = parent();
    auto* stage = r51core::device::StageReference::stage();
    if (row == nullptr || stage == nullptr) {
        return;
    }
    const double w = stage->stageWidth();
    const double h = stage->stageHeight();
    // The margin is a share of the stage: on a 1000 wide stage a 200 wide row lands at 1000 - 25 -
    // 200 = 775.
    row->setX(w - MARGIN * w - row->width());
    row->setY(h - MARGIN * h - row->height());
}

void ZoomQuadrantMiniMap::dispose() {
    if (sheet_) {
        sheet_->dispose();
        sheet_.reset();
    }
    UIComponentSprite::dispose();
}

} // namespace vess::HOG::ui
