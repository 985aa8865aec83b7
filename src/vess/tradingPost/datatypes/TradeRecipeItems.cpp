/*
 * Turns the text of a recipe's ingredient and output lists into item amounts through one shared
 * helper, which answers a parsing error with an empty list and a trace line.
 */
#include "vess/tradingPost/datatypes/TradeRecipeItems.h"

#include <exception>
#include <string>

#include "platform/core/DebugOutput.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::tradingPost::datatypes {

namespace {
vess::util::common::ItemAmount::List parsed(const backend::VO::TradingRecipeVO& r,
                                            const backend::VO::Text& list) {
    // The local string must outlive the parse call, which gets only a view of it, and the trace
    // below quotes it too.
    const std::string notation = backend::VO::textOf(list);
    try {
        return vess::util::common::ItemNotationParser::parse(std::string_view(notation));
    } catch (const std::exception& e) {
        platform::trace("TradeRecipeItems: recipe " + backend::VO::textOf(r.key) +
                        " has an unreadable list \"" + notation + "\": " + e.what());
        return {};
    }
}
} // namespace

vess::util::common::ItemAmount::List TradeRecipeItems::ingredients(const backend::VO::TradingRecipeVO& r) {
    return parsed(r, r.ingredients_list);
}

vess::util::common::ItemAmount::List TradeRecipeItems::outputs(const backend::VO::TradingRecipeVO& r) {
    return parsed(r, r.trade_output);
}

std::shared_ptr<vess::util::common::ItemAmount>
TradeRecipeItems::first(const vess::util::common::ItemAmount::List& list) {
    // The emptiness test is needed because front() on an empty list is undefined. The entry
    // returned is shared with the list, not copied.
    return list.empty() ? nullptr : list.front();
}

} // namespace vess::tradingPost::datatypes
