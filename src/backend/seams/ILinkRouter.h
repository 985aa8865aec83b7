#pragma once

#include <string>

namespace backend::seams {

// Takes the player to a link target by action type ("take_to_location", "take_to_kingdom", ...).
class ILinkRouter {
public:
    virtual ~ILinkRouter() = default;
    // False when the target does not exist, so that it is known before any popup closes.
    [[nodiscard]] virtual bool canFollow(const std::string& actionType, const std::string& target) const = 0;
    virtual void follow(const std::string& actionType, const std::string& target) = 0;
};

} // namespace backend::seams
