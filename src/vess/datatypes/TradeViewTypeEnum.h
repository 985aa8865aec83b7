#pragma once

namespace vess::datatypes {

// The trading post's pages, as its opener names them.
struct TradeViewTypeEnum {
    static constexpr const char* TRADE_TYPE_MAIN_PAGE_VIEW = "main_page_view";
    static constexpr const char* TRADE_TYPE_LIST_PAGE_VIEW = "list_page_view";
    static constexpr const char* TRADE_TYPE_DETAILS_PAGE_VIEW = "details_page_view";
};

} // namespace vess::datatypes
