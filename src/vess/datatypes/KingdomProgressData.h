#pragma once

#include <string>

namespace vess::datatypes {

// One kingdom's progress tile of the hub house page. The three figures are "current/total".
struct KingdomProgressData {
    std::string kingdomKey;
    std::string kingdomImageUrl;
    std::string kingdomName;
    double kingdomProgressPercent = 0;
    double questProgress = 0;
    std::string masteryProgress;
    std::string upgradeProgress;
    std::string characterPrgress;
    bool locked = false;
};

} // namespace vess::datatypes
