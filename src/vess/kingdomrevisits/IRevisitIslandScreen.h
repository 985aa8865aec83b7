#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vess::kingdomrevisits {

// What the revisits do to the island on screen and to its buildings: the world engine's map and
// the kingdom banner sit above the managers, so the game root hands this in. Without it there is
// no island map on screen: nothing turns to night and the banner's callback runs at once.
class IRevisitIslandScreen {
public:
    using Callback = std::function<void()>;

    virtual ~IRevisitIslandScreen() = default;
    // The key of the island whose map is on screen; none on the world map, a friend's hub or a scene.
    [[nodiscard]] virtual std::optional<std::string> islandOnScreen() const = 0;
    // The island map on screen turns to night or day, at once or with its 1 s fade; `onDone` runs
    // when the fade has finished (at once without a fade or without a map).
    virtual void setNight(bool night, bool animate, Callback onDone) = 0;
    // Each building of the island lights up when its base key is listed, and goes dark otherwise.
    virtual void setLights(const std::string& islandKey, const std::vector<std::string>& litBaseKeys) = 0;
    virtual void zoomOutToMinScale() = 0;
    // The kingdom-complete banner in its revisit form; `onEnd` runs once when it has ended.
    virtual void playRevisitCompleteBanner(Callback onEnd) = 0;
};

} // namespace vess::kingdomrevisits
