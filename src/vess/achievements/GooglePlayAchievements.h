#pragma once

#include <cstdint>
#include <string>

namespace vess::achievements {

// What the achievement manager needs of the social SDK's Google Plus side to report progress on
// Google Play: whether the player is signed in there, and the report itself. The SDK bridge hands
// its own in (`AchievementManager::setGooglePlay`); until then the player is never signed in.
class GooglePlayAchievements {
public:
    virtual ~GooglePlayAchievements() = default;
    // Spelled as the SDK's session flag is.
    [[nodiscard]] virtual bool authenicated() const = 0;
    virtual void submitAchievement(const std::string& googleKey, std::int64_t percent) = 0;
};

// The default: not signed in, so nothing is ever submitted.
class NotSignedInGooglePlay final : public GooglePlayAchievements {
public:
    [[nodiscard]] bool authenicated() const override { return false; }
    void submitAchievement(const std::string&, std::int64_t) override {}
};

} // namespace vess::achievements
