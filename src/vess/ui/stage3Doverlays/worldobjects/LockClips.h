#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace assets::data {
class AssetClip;
class AssetObject;
} // namespace assets::data

namespace platform::gpu {
class DisplayObjectContainer;
class Sprite;
} // namespace platform::gpu

namespace vess::ui::stage3Doverlays::worldobjects {

// What both locks do with their clip: find it in the symbol, hold it stopped in a container of its
// own, play a labelled stretch, and log the hint that finds no clip the way the debug overlay lists
// it.
class LockClips {
public:
    LockClips() = delete;

    static constexpr const char* UNLOCK = "unlock";
    static constexpr const char* LAUGH = "laugh";
    static constexpr const char* SHAKE = "shake";
    static constexpr const char* OPEN_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_LockOpenSmokeClear.mp3";

    // The symbol's root when it is animated, else its first animated child; null for neither.
    [[nodiscard]] static std::shared_ptr<assets::data::AssetClip>
    clipOf(const std::shared_ptr<assets::data::AssetObject>& root);
    // Stops the clip, moves it out of the symbol into a new container, which stands at (dx, dy)
    // from the clip's own position, and adds the container to `overlay`.
    static std::shared_ptr<platform::gpu::Sprite>
    holdClip(platform::gpu::DisplayObjectContainer& overlay,
             const std::shared_ptr<assets::data::AssetClip>& clip, double dx, double dy);
    // The logged text of a hint without its clip: "rootObj" or "amc", then "is null".
    [[nodiscard]] static std::string missingClipText(bool symbolArrived);
    static void logMissingClip(bool symbolArrived);
    // The opening both locks play: the sound, then the clip's "unlock" stretch once; `onOpened`
    // runs when it completes (at once without a clip). `complete` holds the wait, so that the
    // lock's disposal drops it.
    static void open(const std::shared_ptr<assets::data::AssetClip>& clip, platform::ScopedListener& complete,
                     std::function<void()> onOpened);
};

} // namespace vess::ui::stage3Doverlays::worldobjects
