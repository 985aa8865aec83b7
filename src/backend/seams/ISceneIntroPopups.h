#pragma once

#include <string>

namespace backend::seams {

// The popup that asks for more quests first, as the scene tiles open it (the scene unlock popups).
class ISceneIntroPopups {
public:
    virtual ~ISceneIntroPopups() = default;
    // The scene is not open yet: the kingdom's quests come first.
    virtual void showCompleteMoreQuestsToUnlockPopup(const std::string& islandKey) = 0;
};

} // namespace backend::seams
