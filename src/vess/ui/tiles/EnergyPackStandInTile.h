#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vess/ui/tiles/UITile.h"

namespace backend::VO {
class TradingRecipeVO;
}
namespace platform {
class Bitmap;
class Sprite;
class TextField;
} // namespace platform

namespace vess::ui {

// An energy pack of the trading post, sold where the trading post's own pack tile is not built
// yet: "ENERGY" and the pack's energy, its picture, its sale banner and its price in gold. A tap
// buys it when the player's gold covers the price, else opens the need-more-gold popup; a bought
// pack sends "energyPurchaseSuccess" bubbling and shows "TRADE_SUCCESSFUL", a refused one
// "TRADE_FAILED". Data: {id, VO: the recipe as an object}.
class EnergyPackStandInTile : public UITile {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.tiles::EnergyPackStandInTile";
    static constexpr double WIDTH = 180;
    static constexpr double HEIGHT = 150;

    explicit EnergyPackStandInTile(ConstructionKey key);

    // The tile's data for a pack.
    [[nodiscard]] static platform::amf::Value tileData(int id, const backend::VO::TradingRecipeVO& recipe);
    // "$CATALOG$/img/materials/$UISCALE$/energy_pack_NN.jxr": the amount, two digits below 10.
    [[nodiscard]] static std::string picturePath(std::int32_t energyAmount);

    [[nodiscard]] const std::shared_ptr<backend::VO::TradingRecipeVO>& recipe() const { return recipe_; }
    [[nodiscard]] std::int32_t price() const { return price_; }
    [[nodiscard]] std::int32_t energyAmount() const { return energy_; }
    [[nodiscard]] bool tradePending() const { return pending_; }
    void onMouseClick(platform::Event& event) override;

    void dispose() override;

protected:
    void createUI() override;

private:
    void onTraded(bool success);

    std::shared_ptr<backend::VO::TradingRecipeVO> recipe_;
    std::int32_t price_ = 0;
    std::int32_t energy_ = 0;
    bool pending_ = false;
    std::shared_ptr<platform::Sprite> face_;
    std::shared_ptr<platform::Bitmap> picture_;
};

} // namespace vess::ui
