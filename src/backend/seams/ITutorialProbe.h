#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace backend::VO {
class SceneRewardVO;
}

namespace backend::seams {

// What the code below the game asks of the tutorial: the data manager marks every service critical
// until the new-user flow is played. The game answers it from its tutorial manager; the game's own
// code asks the manager directly.
class ITutorialProbe {
public:
    virtual ~ITutorialProbe() = default;
    [[nodiscard]] virtual bool isFirstTutorialPlayed() const = 0;
    // The tutorial's fixed ink drops for a play of a scene (the player's play count of it); none
    // until the first-start flow is built, so the server's drawn rewards hold.
    [[nodiscard]] virtual std::vector<std::shared_ptr<VO::SceneRewardVO>>
    hardCodeNUFInkDrops(const std::string& sceneName, std::int32_t count) const {
        static_cast<void>(sceneName);
        static_cast<void>(count);
        return {};
    }
};

} // namespace backend::seams
