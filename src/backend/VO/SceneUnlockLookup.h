#pragma once

#include <functional>
#include <string>

namespace backend::VO {

// The records' way to whether the player has a scene open: the player's unlocks and the scene
// data's unlocked locations live above the records. The scene static data installs its answer when
// it is made; before that every scene reads locked, as it does for a player whose unlocks have not
// arrived.
class SceneUnlockLookup {
public:
    using Provider = std::function<bool(const std::string& sceneName, const std::string& locationKey)>;

    // Replaces the provider and returns the previous one.
    static Provider setProvider(Provider provider);
    [[nodiscard]] static bool isUnlocked(const std::string& sceneName, const std::string& locationKey);
};

} // namespace backend::VO
