#pragma once

#include <memory>

#include "vess/tradingPost/ui/views/listview/TradingPostListPageView.h"

namespace vess::ui {
class VessDeviceScrollBar;
}

namespace vess::tradingPost::ui::views::listview {

// The energy packs for gems: energy tiles of 201 x 286, the gem counter at the top left of the
// tile area and "Current energy" centred above it; both are read once, when the assets arrive. A
// horizontal device scroll bar runs under the row.
class EnergyListPageView : public TradingPostListPageView {
public:
    EnergyListPageView(ConstructionKey key, std::string tradeType);

    [[nodiscard]] vess::ui::TileCreationData::TileClass tileClass() const override;

    [[nodiscard]] const std::shared_ptr<platform::TextField>& gemCountField() const { return gemCountTf_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& descriptionField() const {
        return descriptionTf_;
    }
    [[nodiscard]] const std::shared_ptr<vess::ui::VessDeviceScrollBar>& scrollBar() const {
        return scrollBar_;
    }

    // The bar's offsets from the row's edges, in points.
    static constexpr double SCROLL_BAR_LEFT = 20;
    static constexpr double SCROLL_BAR_RIGHT = -20;
    static constexpr double SCROLL_BAR_TOP = 0;
    static constexpr double SCROLL_BAR_BOTTOM = 25;

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    std::shared_ptr<platform::Sprite> gemCounter_;
    std::shared_ptr<platform::TextField> gemCountTf_;
    std::shared_ptr<platform::Sprite> layout_;
    std::shared_ptr<platform::TextField> descriptionTf_;
    std::shared_ptr<vess::ui::VessDeviceScrollBar> scrollBar_;
};

} // namespace vess::tradingPost::ui::views::listview
