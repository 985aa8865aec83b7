#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Point.h"
#include "r51core/ui/utils/Layout.h"

namespace platform {
class Bitmap;
class DisplayObjectContainer;
} // namespace platform

namespace vess::managers::util {

// Shows a picture from an address (a catalogue path or a web address outside the catalogue) in a
// bitmap: loads it as a single asset, scales it to a box by a scale mode or a fixed scale, places
// it, adds it to a holder and calls back. The descriptors live in the game asset table and the
// pictures in the loader manager, so a repeated address is served from there.
class LoadImageUtil {
public:
    using Success = std::function<void(const std::shared_ptr<platform::Bitmap>&)>;
    using Error = std::function<void()>;

    // loadImage smooths only while both this and the call's `allowSmoothing` are true.
    static inline bool autoSmoothing = true;

    static constexpr std::uint32_t EXACT_FIT = r51core::ui::Layout::EXACT_FIT;
    static constexpr std::uint32_t NO_SCALE = r51core::ui::Layout::NO_SCALE;
    static constexpr std::uint32_t SHOW_ALL = r51core::ui::Layout::SHOW_ALL;
    static constexpr std::uint32_t WIDTH_ASPECT = r51core::ui::Layout::WIDTH_ASPECT;
    // Passed as both limits of loadImageFromURL when the picture is not to be fitted.
    static constexpr double NO_FIT_LIMIT = 2147483647;

    LoadImageUtil() = delete;

    // Returns the bitmap (a new one when none is given) at once; the picture comes later, or before
    // the return when it is loaded already. A box side of 0 is no limit on that side; a number as
    // `forcedScale` replaces the box and the mode. The holder is held weakly: one closed before the
    // picture arrives is not kept alive for it. `flip` and `showFailure` change nothing.
    static std::shared_ptr<platform::Bitmap>
    loadImage(const std::string& url, std::shared_ptr<platform::Bitmap> bitmap = nullptr,
              const std::shared_ptr<platform::DisplayObjectContainer>& parent = nullptr, double maxWidth = 0,
              double maxHeight = 0, Success onSuccess = nullptr, Error onError = nullptr,
              std::uint32_t scaleMode = r51core::ui::Layout::NO_BORDER,
              std::optional<platform::Point> position = std::nullopt, bool flip = false,
              double forcedScale = std::numeric_limits<double>::quiet_NaN(), bool showFailure = true,
              bool allowSmoothing = true);

    // Fits the picture into the box, keeping its proportions, and centres it there; with both
    // limits NO_FIT_LIMIT, or a number as `defaultScale`, it is shown at that scale (1 by default)
    // at the start position instead. `flip` mirrors it in place. Added to `parentSp` as its last
    // child, even when it is one already.
    static void loadImageFromURL(const std::shared_ptr<platform::Bitmap>& bitmap, const std::string& url,
                                 const std::shared_ptr<platform::DisplayObjectContainer>& parentSp,
                                 double maxWidth = 0, double maxHeight = 0, double startXPos = 0,
                                 double startYPos = 0, Success callback = nullptr, bool flip = false,
                                 double defaultScale = std::numeric_limits<double>::quiet_NaN(),
                                 Error onError = nullptr);

    // Fits the bitmap into the box with its proportions; never larger than where it started (from
    // scale 1 when `rescaleFirst`). A limit of 0 or less leaves it as it is.
    static void adjustImageSize(platform::Bitmap& bitmap, double MAX_WIDTH, double MAX_HEIGHT,
                                bool rescaleFirst = false);

    // Scales a bitmap that has a picture by a scale mode into the box; a factor the mode leaves
    // unset keeps the bitmap's scale on that side.
    static void scaleTo(platform::Bitmap& bitmap, std::uint32_t scaleMode = r51core::ui::Layout::NO_BORDER,
                        double maxWidth = 0, double maxHeight = 0);

private:
    // scaleTo writes its factors here instead of making a point per picture (one thread).
    static platform::Point scale_;
};

} // namespace vess::managers::util
