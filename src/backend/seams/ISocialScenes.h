#pragma once

#include <cstdint>
#include <string>

namespace backend::seams {

// What a scene run needs of the social features: the social ink and its gold price, the next
// social scene, the story post and the message centre. (The friends sent with a start are the
// friends' data's, `IFriendProfiles`.)
class ISocialScenes {
public:
    virtual ~ISocialScenes() = default;
    [[nodiscard]] virtual std::int32_t getSocialInk() const = 0;
    [[nodiscard]] virtual std::int32_t getSocialInkNeededForNextScene() const = 0;
    [[nodiscard]] virtual std::int32_t getGoldNeededToPlaySocialScene() const = 0;
    virtual void setNextSocialSceneInfo(const std::string& sceneName, std::uint32_t timeLeft) = 0;
    // The scene-finished story post.
    virtual void vazFinishScene(const std::string& title, const std::string& sceneName) = 0;
    virtual void removeNotification(const std::string& key) = 0;
};

} // namespace backend::seams
