#pragma once

namespace backend::seams {

// The quest flow's user-interface controller.
class IQuestFlow {
public:
    virtual ~IQuestFlow() = default;
    // Sets its level-up flag: the level-up popup opens at once when no quest dialogue is active,
    // else at the end of the current flow.
    virtual void setShowLevelup() = 0;
};

} // namespace backend::seams
