#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class DisplayObject;
}

namespace vess::ui::huds {

// Slides single HUD elements off screen and back to where they stood. The first hide of an element
// records its home; later hides leave that record alone, so an element hidden twice still comes
// back to where it was before the first. The table holds elements weakly: an entry goes with its
// element.
class VisibilityManager {
public:
    static constexpr double TIME = 0.5;

    VisibilityManager() = delete;

    // Moves the given coordinates over `time` seconds (a missing one is left alone); the element is
    // invisible at once.
    static void hide(const std::shared_ptr<platform::DisplayObject>& element, std::optional<double> x,
                     std::optional<double> y, double time = TIME, double delay = 0);
    static void hideInstant(const std::shared_ptr<platform::DisplayObject>& element, std::optional<double> x,
                            std::optional<double> y);
    // Visible at once, then back home over `time`; `onComplete` runs when it is there (at once when
    // no home is recorded). `isTopBar` plays the HUD's reveal sound.
    static void show(const std::shared_ptr<platform::DisplayObject>& element,
                     std::function<void()> onComplete, double time = TIME, double delay = 0,
                     bool isTopBar = false);
    static void resetLastPosition(const platform::DisplayObject* element);
    [[nodiscard]] static bool hasHome(const platform::DisplayObject* element);
    // Stops every slide and forgets every home (the soft restart).
    static void reset();
};

} // namespace vess::ui::huds
