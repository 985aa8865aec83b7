#pragma once

#include <memory>

namespace backend::VO {
class UserProfileVO;
}

namespace backend::seams {

// The player's settings (music, sound, quality), as the settings manager applies them.
class ISettings {
public:
    virtual ~ISettings() = default;
    // Applies the settings of the player's profile record (null when the user record has none).
    virtual void updateSettings(const std::shared_ptr<VO::UserProfileVO>& profile) = 0;
};

} // namespace backend::seams
