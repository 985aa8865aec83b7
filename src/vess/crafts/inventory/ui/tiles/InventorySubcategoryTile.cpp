/*
 * Stacks an optional title over a sheet of tiles and reports their joint size to the list that
 * holds it. Both parts are laid out in updateLayout(), centred on the explicit width or, without
 * one, on the sheet's own. The sheet comes from outside: an owner that wants to keep it must call
 * releaseSheet() before dispose(), which disposes whatever sheet is still held.
 */
#include "vess/crafts/inventory/ui/tiles/InventorySubcategoryTile.h"

#include <cmath>
#include <utility>

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/components/CategoryTitle.h"

namespace vess::crafts::inventory::ui {

using r51core::assets::WaitingForAssetsSprite;

InventorySubcategoryTile::InventorySubcategoryTile(ConstructionKey key, std::optional<std::string> heading,
                                                   std::shared_ptr<vess::ui::VTileSheet> sheet)
    : UITile(key), heading_(std::move(heading)), sheet_(std::move(sheet)) {
    setMouseChildren(true);
    mouseChildrenBubble = true;
    setData(
        platform::amf::Value::array({platform::amf::Value(heading_.value_or("")), platform::amf::Value()}));
}

void InventorySubcategoryTile::createUI() {
    if (heading_) {
        title_ = WaitingForAssetsSprite::create<vess::ui::CategoryTitle>(heading_);
        addChild(title_);
    }
    if (sheet_) {
        addChild(sheet_);
    }
    UITile::createUI();
    invalidate();
}

double InventorySubcategoryTile::width() const {
    return sheet_ ? sheet_->width() : 0;
}

double InventorySubcategoryTile::height() const {
    // The title counts only while it is a child here, the same test updateLayout() uses, so height
    // and layout agree. A title of 30 over a sheet of 200 gives 230.
    const double headingHeight = title_ && title_->parent() == this ? title_->height() : 0;
    return (sheet_ ? sheet_->height() : 0) + headingHeight;
}

void InventorySubcategoryTile::updateLayout() {
    UITile::updateLayout();
    // NaN means that no explicit width was set. With a width of 300, a sheet 260 wide starts at x
    // = 20.
    const double w = std::isnan(explicitWidth()) ? width() : explicitWidth();
    double y = 0;
    if (title_ && title_->parent() == this) {
        title_->setX((w - title_->width()) / 2);
        title_->setY(0);
        y = title_->height();
    }
    if (sheet_) {
        sheet_->setX((w - sheet_->width()) / 2);
        sheet_->setY(y);
    }
}

void InventorySubcategoryTile::releaseSheet() {
    // The member is emptied before the removal, so a layout run during it no longer places the
    // sheet.
    if (auto sheet = std::move(sheet_)) {
        if (sheet->parent() == this) {
            removeChild(sheet);
        }
    }
}

void InventorySubcategoryTile::dispose() {
    if (isDisposed()) {
        return;
    }
    UITile::dispose();
    if (auto title = std::move(title_)) {
        title->dispose();
    }
    if (auto sheet = std::move(sheet_)) {
        sheet->dispose();
    }
}

} // namespace vess::crafts::inventory::ui
