#pragma once

namespace backend::seams {

// The scene flow (starting, ending and leaving a hidden-object scene), as the scene's own popups
// reach it.
class IHogSceneFlow {
public:
    virtual ~IHogSceneFlow() = default;
    // Reports the abort to the server and leaves the scene; nothing when every module has ended.
    virtual void abortScene() = 0;
    // Forgets the running scene's loot: its drawn rewards and the finds they fall on.
    virtual void resetLootRewardData() = 0;
};

} // namespace backend::seams
