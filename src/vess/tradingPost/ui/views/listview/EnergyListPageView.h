#pragma once

#include <memory>

#include "vess/tradingPost/ui/views/listview/TradingPostListPageView.h"

namespace vess::tradingPost::ui::views::listview {

// The energy packs for gems: energy tiles of 201 x 286, the gem counter at the top left of the
// tile area and "Current energy" centred above it; both are read once, when the assets arrive.
class EnergyListPageView : public TradingPostListPageView {
public:
    EnergyListPageView(ConstructionKey key, std::string tradeType);

    [[nodiscard]] vess::ui::TileCreationData::TileClass tileClass() const override;

    [[nodiscard]] const std::shared_ptr<platform::TextField>& gemCountField() const { return gemCountTf_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& descriptionField() const {
        return descriptionTf_;
    }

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
};

} // namespace vess::tradingPost::ui::views::listview
