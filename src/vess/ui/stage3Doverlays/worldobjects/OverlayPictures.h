#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Sprite;
}
namespace platform::gpu {
class Image;
}

namespace vess::ui::stage3Doverlays::worldobjects {

// The pictures overlays and faces show come from records and friends' profiles: they are loaded
// only from catalogue paths ("$CATALOG$/...", never leaving it) or over http(s) from the
// catalogue's own host.
class OverlayPictures {
public:
    OverlayPictures() = delete;

    using OnImage = std::function<void(const std::shared_ptr<platform::gpu::Image>&)>;

    [[nodiscard]] static bool isAllowed(const std::string& url);
    // The picture as a GPU image at its own size; `onFailure` for a refused address or a failed load.
    static void load(const std::string& url, OnImage onImage, std::function<void()> onFailure = nullptr);
    // The picture on the display list, shown whole within `maxWidth` x `maxHeight` in `into`;
    // `onLoaded` gets its height there. `onFailure` as for `load`.
    static void loadInto(const std::string& url, const std::shared_ptr<platform::Sprite>& into,
                         double maxWidth, double maxHeight, std::function<void(double height)> onLoaded,
                         std::function<void()> onFailure);
};

} // namespace vess::ui::stage3Doverlays::worldobjects
