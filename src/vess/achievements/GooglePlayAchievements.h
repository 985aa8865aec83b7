#pragma once

#include <cstdint>
#include <string>

namespace vess::achievements {

// What the achievement manager needs of the social SDK's Google Plus side to report progress on
// Google Play: whether the player is signed in there, and the report itself. The manager reaches
// the SDK's own manager through `SdkGooglePlayAchievements`; tests hand a double in instead.
class GooglePlayAchievements {
public:
    virtual ~GooglePlayAchievements() = default;
    // Spelled as the SDK's session flag is.
    [[nodiscard]] virtual bool authenicated() const = 0;
    virtual void submitAchievement(const std::string& googleKey, std::int64_t percent) = 0;
};

} // namespace vess::achievements
