#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vess::ui {
class ITile;
}
namespace vess::ui::popups {
class PopupSubview;
}

namespace vess::tradingPost::datatypes {

// An unknown trade type asked of the trading post: a programming error, typed so that an opener
// fed from outside can report it instead of failing.
class UnknownTradeType : public std::runtime_error {
public:
    explicit UnknownTradeType(const std::string& tradeType)
        : std::runtime_error("Unknown craft type " + tradeType) {}
};

// The trade types: each names a category of trading recipes (upper-cased) and has its list page,
// its main-page tile, its title and its image. Trade types themselves are compared exactly.
class TradeTypeEnum {
public:
    using PageClass = std::function<std::shared_ptr<vess::ui::popups::PopupSubview>(const std::string&)>;
    using TileClass = std::function<std::shared_ptr<vess::ui::ITile>()>;

    static constexpr const char* HINTS = "Hint";
    static constexpr const char* ENERGY = "Energy";
    static constexpr const char* ENERGY_PACK = "ENERGY_PACK";
    static constexpr const char* ENERGY_PACK_IMG = "energy_pack_";
    static constexpr const char* IMG_PATH = "catalog/img/trade/TradeTypeIcons/$UISCALE$/";

    TradeTypeEnum() = delete;

    [[nodiscard]] static const std::vector<std::string>& TRADE_TYPE_LIST();
    // Throw `UnknownTradeType` for anything but "Hint" and "Energy".
    [[nodiscard]] static PageClass getListViewClassFor(const std::string& tradeType);
    [[nodiscard]] static TileClass getMainPageTileFor(const std::string& tradeType);
    // "HINTS" / "ENERGY_CAPS" / "UNDEFINED_TRADE_TYPE" of group "generic".
    [[nodiscard]] static std::string getTitleByTradeType(const std::string& tradeType);
    // "energy_pack_" and the amount, with a leading zero under 10.
    [[nodiscard]] static std::string getEnergyImageType(std::int64_t amount);
    // "$CATALOG$/img/materials/$UISCALE$/energy_pack_NN.jxr".
    [[nodiscard]] static std::string getEnergyImagePath(std::int64_t amount);
};

} // namespace vess::tradingPost::datatypes
