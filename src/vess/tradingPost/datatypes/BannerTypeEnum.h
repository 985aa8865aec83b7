#pragma once

namespace vess::tradingPost::datatypes {

// A trading recipe's sale banner: each value is also the banner clip's name in a list tile.
struct BannerTypeEnum {
    static constexpr const char* RED_BANNER = "red_banner";
    static constexpr const char* GREEN_BANNER = "green_banner";
    static constexpr const char* BLUE_BANNER = "blue_banner";
};

} // namespace vess::tradingPost::datatypes
