#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"

namespace vess::managers {

// The newsfeed shares of the level-up popup and the theatre's scene page: the picture's address
// and the player's first name added, handed to the viral facade.
//
// The first name is the player's own Facebook record's, read on first use and dropped by a soft
// restart (another account must not post under the previous player's name).
class NewsfeedManager : public platform::Singleton<NewsfeedManager> {
    friend Singleton;

public:
    // Picture "level_" and the level.
    void levelup(std::int32_t level);
    void shareT3SceneOnNewsfeed(const std::string& sceneName, const std::string& imageKey);
    // The same rule as the story posts' pictures.
    [[nodiscard]] static std::string getImageUrl(const std::string& key);

    [[nodiscard]] const std::string& firstName();
    void reset();

private:
    NewsfeedManager() = default;

    std::string firstName_;
    bool nameTaken_ = false;
};

} // namespace vess::managers
