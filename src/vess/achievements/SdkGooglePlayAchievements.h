#pragma once

#include <cstdint>
#include <string>

#include "vess/achievements/GooglePlayAchievements.h"

namespace vess::achievements {

// The social SDK's manager as the achievements see it. It never makes that manager (making it
// initialises the SDK's library, which the start-up row does once): while there is none, as on a
// platform whose library failed to start, the player is not signed in.
class SdkGooglePlayAchievements final : public GooglePlayAchievements {
public:
    [[nodiscard]] bool authenicated() const override;
    void submitAchievement(const std::string& googleKey, std::int64_t percent) override;
};

} // namespace vess::achievements
