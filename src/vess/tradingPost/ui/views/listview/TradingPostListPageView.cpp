/*
 * Turns the recipes of one trade type into tile data for the paged list. The base class calls
 * getCraftTileData when the assets arrive, then setTileSheetParams for the spacing. Each entry
 * holds its recipe as data for the sort and again inside a factory that makes and fills the tile.
 * The trade type is read at that moment, so a later setTradeType changes the title but not the
 * tiles already built.
 */
#include "vess/tradingPost/ui/views/listview/TradingPostListPageView.h"

#include <algorithm>
#include <cctype>

#include "backend/VO/TradingRecipeVO.h"
#include "vess/managers/TradingPostManager.h"
#include "vess/tradingPost/datatypes/TradeTypeEnum.h"
#include "vess/ui/base/ITile.h"

namespace vess::tradingPost::ui::views::listview {

namespace {
std::string upper(std::string s) {
    // toupper is undefined for most negative values, hence the unsigned char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::string keyOf(const vess::ui::TileCreationData& tile) {
    if (!tile.data.isObject() || !tile.data.has("VO")) {
        // An entry without a key gets an empty one and so sorts first.
        return {};
    }
    const auto& vo = tile.data.get("VO");
    return vo.isObject() && vo.has("key") ? vo.get("key").asString() : std::string();
}
} // namespace

TradingPostListPageView::TradingPostListPageView(ConstructionKey key, std::string tradeType)
    : BaseListPageView(key), tradeType_(std::move(tradeType)) {}

std::string TradingPostListPageView::getTitle() const {
    return datatypes::TradeTypeEnum::getTitleByTradeType(tradeType_);
}

void TradingPostListPageView::setTileSheetParams(bool, double) {
    TILE_SHIFT = 1;
    MAX_TILE_COLUMNS = 5;
    // Must follow the column limit, which the base reads; passing false keeps it at 5 even for a
    // shorter list. On a width of 1000 with 5 tiles of 166, each gap is (1000 + 83 - 830) / 6,
    // about 42.2.
    BaseListPageView::setTileSheetParams(false, DEFAULT_TILE_WIDTH / 2);
}

bool TradingPostListPageView::compare(const vess::ui::TileCreationData& a,
                                      const vess::ui::TileCreationData& b) {
    // As text, "10" comes before "9".
    return keyOf(a) < keyOf(b);
}

std::vector<vess::ui::TileCreationData> TradingPostListPageView::getCraftTileData() {
    std::vector<vess::ui::TileCreationData> tiles;
    const auto recipes =
        vess::managers::TradingPostManager::instance().getTradeRecipeListByTradeType(upper(tradeType_));
    if (!recipes) {
        return tiles;
    }
    const auto make = tileClass();
    int id = 0;
    for (const auto& [key, recipe] : *recipes) {
        if (!recipe) {
            continue;
        }
        auto data = platform::amf::Value::object();
        data.set("VO", recipe->toValue());
        // Numbered in the order of the recipe list, before the sort; skipped recipes use up no
        // number.
        data.set("id", platform::amf::Value(id++));
        tiles.emplace_back(
            [make, data]() -> std::shared_ptr<vess::ui::ITile> {
                auto tile = make ? make() : nullptr;
                if (tile) {
                    tile->render(data);
                }
                return tile;
            },
            data);
    }
    std::stable_sort(tiles.begin(), tiles.end(), &TradingPostListPageView::compare);
    return tiles;
}

} // namespace vess::tradingPost::ui::views::listview
