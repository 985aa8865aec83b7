#pragma once

namespace backend::seams {

// What the quest flow controller does for the one-shot effects: holding the quest dialogues while
// an effect plays.
class ISceneTileQuests {
public:
    virtual ~ISceneTileQuests() = default;
    // Each hold is released by one callNextFunction.
    virtual void holdQuestDialogues() = 0;
    virtual void callNextFunction() = 0;
};

} // namespace backend::seams
