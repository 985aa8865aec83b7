#pragma once

#include <string>

namespace vess::datatypes {

// The types of transaction items.
class ItemTransactionEnum {
public:
    static constexpr const char* MATERIAL = "material";
    static constexpr const char* SERVER_STAT = "server_stat";
    static constexpr const char* USER_STAT = "user_stat";
    static constexpr const char* ISLAND = "island";
    static constexpr const char* UNLOCK = "unlock";

    static constexpr const char* MATERIAL_ASSET_FOLDER = "$CATALOG$/img/materials/$UISCALE$/";
    static constexpr const char* REWARDS_IMAGE_FOLDER = "$CATALOG$/img/rewards/$UISCALE$/";
    static constexpr const char* DOOBER_IMG_FOLDER = "$CATALOG$/img/doobers/$UISCALE$/";
    static constexpr const char* SERVER_STAT_ASSET_FOLDER = "$CATALOG$/img/rewards/server_stat/$UISCALE$/";
    static constexpr const char* USER_STAT_ASSET_FOLDER = "$CATALOG$/img/rewards/user_stat/";
    static constexpr const char* UNLOCK_ASSET_FOLDER = "$CATALOG$/imgs/rewards/unlock/";

    // Throws "Invalid ItemTransactionEnum value <value>" for anything but the five types.
    static void validate(const std::string& value);
};

} // namespace vess::datatypes
