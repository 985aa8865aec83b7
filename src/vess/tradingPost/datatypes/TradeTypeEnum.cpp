/*
 * Maps a trade type string to the factory for its list page, the factory for its main-page tile
 * and its localized title, and builds image names for energy packs. The two factory lookups throw
 * for a string outside the known pair, while the title lookup falls back to a placeholder key. No
 * page or tile is built during a lookup; that happens when the returned function is called.
 */
#include "vess/tradingPost/datatypes/TradeTypeEnum.h"

#include <cstdio>

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/I18nManager.h"
#include "vess/tradingPost/ui/tiles/TradeBaseTypeTile.h"
#include "vess/tradingPost/ui/views/listview/EnergyListPageView.h"
#include "vess/tradingPost/ui/views/listview/HintsListPageView.h"

namespace vess::tradingPost::datatypes {

const std::vector<std::string>& TradeTypeEnum::TRADE_TYPE_LIST() {
    static const std::vector<std::string> list = {HINTS, ENERGY};
    return list;
}

// The type is checked here and not when the returned function runs, so a caller can test a type
// without building a page. The match is exact: "energy" in lower case throws.
TradeTypeEnum::PageClass TradeTypeEnum::getListViewClassFor(const std::string& tradeType) {
    using namespace vess::tradingPost::ui::views::listview;
    if (tradeType == HINTS) {
        return [](const std::string& type) {
            return r51core::assets::WaitingForAssetsSprite::create<HintsListPageView>(type);
        };
    }
    if (tradeType == ENERGY) {
        return [](const std::string& type) {
            return r51core::assets::WaitingForAssetsSprite::create<EnergyListPageView>(type);
        };
    }
    throw UnknownTradeType(tradeType);
}

TradeTypeEnum::TileClass TradeTypeEnum::getMainPageTileFor(const std::string& tradeType) {
    if (tradeType != HINTS && tradeType != ENERGY) {
        throw UnknownTradeType(tradeType);
    }
    // Both types need of their tile only what the type tile does with a trade type.
    return [] { return r51core::assets::WaitingForAssetsSprite::create<ui::tiles::TradeBaseTypeTile>(); };
}

std::string TradeTypeEnum::getTitleByTradeType(const std::string& tradeType) {
    const char* key = tradeType == HINTS    ? "HINTS"
                      : tradeType == ENERGY ? "ENERGY_CAPS"
                                            : "UNDEFINED_TRADE_TYPE";
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic");
}

std::string TradeTypeEnum::getEnergyImageType(std::int64_t amount) {
    char digits[32];
    // Pads to at least two digits and never truncates: 5 gives "05", 25 gives "25", 120 gives
    // "120". The buffer has room for the longest 64-bit value with its sign.
    std::snprintf(digits, sizeof digits, "%02lld", static_cast<long long>(amount));
    return std::string(ENERGY_PACK_IMG) + digits;
}

std::string TradeTypeEnum::getEnergyImagePath(std::int64_t amount) {
    return "$CATALOG$/img/materials/$UISCALE$/" + getEnergyImageType(amount) + ".jxr";
}

} // namespace vess::tradingPost::datatypes
