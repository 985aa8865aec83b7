#pragma once

#include <memory>

#include "vess/ui/base/ITile.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace vess::ui {

// The plainest tile: a widget of a fixed size in points that does nothing with its data.
class BaseNavTile : public UIComponentSprite, public ITile {
public:
    static constexpr double DEFAULT_TILE_WIDTH = 112;
    static constexpr double DEFAULT_TILE_HEIGHT = 156;

    explicit BaseNavTile(ConstructionKey key);

    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& sprite() const override;
    void render(const platform::amf::Value&) override {}
    void refresh() override {}
    void onRemove() override {}
    // onRemove first, so a tile can let go of what it shows while it still has its parent.
    void removeFromParent();
    void dispose() override;
    [[nodiscard]] bool isAllReady() const override { return UIComponentSprite::isAllReady(); }

    [[nodiscard]] int sheetIndex() const override { return sheetIndex_; }
    void setSheetIndex(int value) override { sheetIndex_ = value; }
    [[nodiscard]] platform::EventDispatcher* parentSheet() const override { return parentSheet_; }
    void setParentSheet(platform::EventDispatcher* sheet) override { parentSheet_ = sheet; }
    // The size in points times the widget's UI scale factor.
    [[nodiscard]] double tileWidth() const override { return tileWidth_ * scaleFactor; }
    [[nodiscard]] double tileHeight() const override { return tileHeight_ * scaleFactor; }

protected:
    double tileWidth_ = DEFAULT_TILE_WIDTH;
    double tileHeight_ = DEFAULT_TILE_HEIGHT;

private:
    int sheetIndex_ = 0;
    platform::EventDispatcher* parentSheet_ = nullptr;
    // sprite() hands out a reference; the tile is its own sprite.
    mutable std::shared_ptr<platform::DisplayObject> self_;
};

} // namespace vess::ui
