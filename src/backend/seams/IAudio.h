#pragma once

namespace backend::seams {

// Sound and music.
class IAudio {
public:
    virtual ~IAudio() = default;
    // Restores the stored audio settings.
    virtual void restoreSettings() = 0;
};

} // namespace backend::seams
