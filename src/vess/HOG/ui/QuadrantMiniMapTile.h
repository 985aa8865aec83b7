#pragma once

#include <memory>

#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/tiles/UITile.h"

namespace vess::HOG::ui {

// One quadrant of the mini map: its background, the selected background inside it, and a tick
// once the quadrant holds nothing more to find. It takes no input: the tap handler it offers (the
// "switch_region" request) is never reached.
class QuadrantMiniMapTile : public vess::ui::UITile {
public:
    explicit QuadrantMiniMapTile(ConstructionKey key);

    [[nodiscard]] int quadrant() const;
    // Shows the selected background when `currActiveRegion` is this tile's quadrant.
    void setStatus(int currActiveRegion);
    // Only the tile of `region` takes the tick; before its pictures arrive it remembers it.
    void addTick(int region);

    [[nodiscard]] bool isSelected() const;
    [[nodiscard]] bool hasTick() const;
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& tick() const { return tick_; }

protected:
    void addAssetsRequired() override;
    void createUI() override;
    void onMouseClick(platform::Event& event) override;
    // The picture of a descriptor; null when it is missing.
    virtual std::shared_ptr<platform::DisplayObject> picture(const r51core::assets::AssetDescriptorPtr& ad);

private:
    void showTick();

    std::shared_ptr<platform::DisplayObject> unselected_;
    std::shared_ptr<platform::DisplayObject> _selected;
    std::shared_ptr<platform::DisplayObject> tick_;
    bool tickPending_ = false;
    // A selection asked for before the pictures arrived, applied when they do.
    int pendingRegion_ = -1;
};

} // namespace vess::HOG::ui
