#pragma once

#include <map>
#include <memory>
#include <string>

namespace r51core::social {

// One user of one network: the player, a friend or a stranger.
struct SocialUserVO {
    std::string socialId;
    unsigned snType = 0;
    std::string name;
    // A picture URL or an asset path (may hold $CATALOG$ and $UISCALE$); empty when there is none.
    std::string picture;
    std::string gender;
    bool installed = false;
    // A placeholder that stands for no real user.
    bool isFake = false;
};

using SocialUserVOPtr = std::shared_ptr<SocialUserVO>;
// Friends or strangers of one network, by social id.
using SocialUserMap = std::map<std::string, SocialUserVOPtr>;

} // namespace r51core::social
