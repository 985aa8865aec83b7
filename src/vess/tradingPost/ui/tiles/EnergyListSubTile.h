#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vess/tradingPost/ui/tiles/TradeBaseListSubTile.h"

namespace r51core::ui {
class CustomTextField;
}

namespace vess::tradingPost::ui::tiles {

// An energy pack for gems, on the energy list and in the out-of-energy popup: "ENERGY", "+" and
// the energy, the price, the pack's picture and its sale banner. A tap trades when the player's
// gems cover the price, else opens the need-more-gems popup; one trade at a time, the tile taking
// no tap until its reply. A tile whose data carries no recipe shows no price and takes no tap.
class EnergyListSubTile : public TradeBaseListSubTile {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.tradingPost.ui.tiles::EnergyListSubTile";
    static constexpr double WIDTH = 201;
    static constexpr double HEIGHT = 286;
    // The message when no reply said whether the trade went through.
    static constexpr const char* TRADE_RESULT_UNKNOWN = "TRADE_RESULT_UNKNOWN";

    explicit EnergyListSubTile(ConstructionKey key);

    // The tile's data for a recipe: {id, VO}.
    [[nodiscard]] static platform::amf::Value tileData(int id, const backend::VO::TradingRecipeVO& recipe);

    [[nodiscard]] std::int64_t cost() const { return cost_; }
    [[nodiscard]] std::int64_t energyAmount() const { return energy_; }
    [[nodiscard]] bool tradePending() const { return pending_; }
    // The picture asked for: the pack of the recipe's energy.
    [[nodiscard]] const std::string& imagePath() const { return imagePath_; }
    // A banner's text field, when the recipe names a banner.
    [[nodiscard]] const std::shared_ptr<platform::TextField>& saleTextField() const { return saleTf_; }

    void onMouseClick(platform::Event& event) override;
    void dispose() override;

protected:
    void addAssetsRequired() override;
    [[nodiscard]] std::shared_ptr<platform::Sprite> makeLayout() override;
    void init() override;
    void createUI() override;
    void setupTextFields() override;
    void setupBanners() override;
    void onMakeTrade(const r51core::backend::VO::TransportVOPtr& reply) override;
    void onMakeTradeWithError(const r51core::backend::VO::TransportVOPtr& reply) override;
    void updateLayout() override;
    // No reply said whether the trade went through: the player's stats from the server say it,
    // or the popup says that it is not known.
    void learnTradeOutcome(std::int64_t gemsBefore);

private:
    std::int64_t cost_ = 0;
    std::int64_t energy_ = 0;
    bool pending_ = false;
    std::string imagePath_;
    std::shared_ptr<platform::TextField> saleTf_;
    std::shared_ptr<platform::Bitmap> picture_;
};

} // namespace vess::tradingPost::ui::tiles
