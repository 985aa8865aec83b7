#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class TextField;
} // namespace platform

namespace vess::ui {

// Countdown and clock texts, scores grouped by the player's locale, and the fitting of pictures and
// texts into frames.
class DisplayUtils {
public:
    DisplayUtils() = delete;

    // Whole seconds as "1d 2h 03:04"; whole hours or days end in a blank ("2h ", "1d ") and 0 is the
    // empty text, unless `showFull` asks for the minutes and seconds too.
    [[nodiscard]] static std::string formatTime(std::int32_t intTime, bool showFull = false);
    // Milliseconds as "05 s", "01:05" or "25:00:00" (hours are not limited to a day).
    [[nodiscard]] static std::string formatTimeNew(double i, bool showFull = false, bool showMin = false);
    // The local time of a wall-clock instant (milliseconds since the epoch, as the clock gives it),
    // in the 12-hour form with the localised AM and PM texts or in the 24-hour form.
    [[nodiscard]] static std::string getClockTime(double dateMs, bool twelveHrFormat);
    [[nodiscard]] static std::string getClockTimeWithSeconds(double dateMs, bool twelveHrFormat);
    // The number's plain text, grouped in threes by the separator of the launch locale.
    [[nodiscard]] static std::string getFormattedTextForNumbers(double num, bool formattingRequired);

    // A bitmap of the object drawn in its own coordinates (what lies left of or above its origin is
    // cut off).
    [[nodiscard]] static std::shared_ptr<platform::Bitmap>
    simpleBlitObject(const platform::DisplayObject& dob);
    // Both scales := the smaller ratio of the box to the object's current displayed size.
    static void scaleImage(platform::DisplayObject& obj, std::int32_t width, std::int32_t height);
    // Scales the image into the container less `padding` on each side, centres it on the container
    // as it was before, adds it and returns it.
    static std::shared_ptr<platform::DisplayObject>
    centerImage(platform::DisplayObjectContainer& container,
                const std::shared_ptr<platform::DisplayObject>& image, std::int32_t padding = 4,
                std::int32_t offsetX = 0, std::int32_t offsetY = 0, bool scale = true);
    // Turns word wrap off and steps the size down from `targetFontSize` (never applying that size
    // itself) until the text and a margin of 6 fit `width`, or the size reaches 2.
    static void shrinkTextSizeToFitInWidth(platform::TextField& tf, std::int32_t width,
                                           std::int32_t targetFontSize = 0);

    // Drops the AM and PM texts, which are read once from the texts on first use.
    static void reset();
};

} // namespace vess::ui
