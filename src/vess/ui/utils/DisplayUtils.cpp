/*
 * Turns durations, clock times and scores into text, and sizes and places display objects. The
 * text functions return new strings, while the layout functions, apart from the bitmap copy,
 * change the objects they are given. The only state kept here is the pair of AM and PM texts, read
 * for the first 12-hour time and held until a reset, so a change of language shows only after
 * that.
 */
#include "vess/ui/utils/DisplayUtils.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "korvex/NumberFormatter.h"
#include "korvex/NumberText.h"
#include "platform/core/IntConversion.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/managers/I18nManager.h"

namespace vess::ui {

namespace {

struct DayTexts {
    std::string am;
    std::string pm;
};

std::optional<DayTexts>& dayTextsSlot() {
    static std::optional<DayTexts> texts;
    // Registers the clean-up once, on the first call, so that a process reset empties the slot
    // too.
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("vess::ui::DisplayUtils", [] { texts.reset(); });
    return texts;
}

// The reference points into the slot and is invalid after a reset, so use it at once and do not
// store it.
const DayTexts& dayTexts() {
    auto& slot = dayTextsSlot();
    if (!slot) {
        auto& i18n = r51core::managers::I18nManager::instance();
        slot =
            DayTexts{i18n.getTextByKeyAndGroup("AM", "generic"), i18n.getTextByKeyAndGroup("PM", "generic")};
    }
    return *slot;
}

// Pads but never cuts: 7 gives "07" and 123 stays "123". Callers pass values of 0 or more.
std::string twoDigits(std::int64_t v) {
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

struct LocalTime {
    int hours;
    int minutes;
    int seconds;
};

// Shifts the instant by the zone offset in force at that instant, then keeps only the part within
// the day. With an offset of 60 minutes, instant 0 becomes 3600000 and so 01:00:00.
LocalTime localTime(double wallMs) {
    const auto& clock = platform::MainLoop::instance().clock();
    const double local = wallMs + clock.timezoneOffsetMinutes(wallMs) * 60000.0;
    constexpr double DAY = 86400000.0;
    double ofDay = std::fmod(std::floor(local), DAY);
    // `fmod` keeps the sign of its first argument, so a local time before the epoch leaves a
    // negative rest: -3600000 becomes 82800000, which is 23:00:00.
    if (ofDay < 0) {
        ofDay += DAY;
    }
    const auto s = static_cast<std::int64_t>(ofDay / 1000);
    return {static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60)};
}

std::string clockText(double dateMs, bool twelveHrFormat, bool withSeconds) {
    const LocalTime t = localTime(dateMs);
    if (twelveHrFormat) {
        // Hours 0 and 12 both read as 12: 00:05 gives "12:05" with the AM text, and 13:05 gives
        // "1:05" with the PM text.
        const int hour = t.hours % 12 == 0 ? 12 : t.hours % 12;
        std::string out = std::to_string(hour) + ":" + twoDigits(t.minutes);
        if (withSeconds) {
            out += ":" + twoDigits(t.seconds);
        }
        const DayTexts& texts = dayTexts();
        return out + " " + (t.hours < 12 ? texts.am : texts.pm);
    }
    // The hour is padded only in the form without seconds: "9:05:07" here, but "09:05" below.
    if (withSeconds) {
        return std::to_string(t.hours) + ":" + twoDigits(t.minutes) + ":" + twoDigits(t.seconds);
    }
    return twoDigits(t.hours) + ":" + twoDigits(t.minutes);
}

} // namespace

void DisplayUtils::reset() {
    dayTextsSlot().reset();
}

// Negative times count as 0. Hours wrap at 24 because the days are written separately.
std::string DisplayUtils::formatTime(std::int32_t intTime, bool showFull) {
    const std::int64_t total = intTime > 0 ? intTime : 0;
    const std::int64_t s = total % 60;
    const std::int64_t m = total / 60 % 60;
    const std::int64_t h = total / 3600 % 24;
    const std::int64_t d = total / 86400;
    const bool shortForm = m == 0 && s == 0 && !showFull;
    std::string out;
    if (d > 0) {
        out += std::to_string(d) + "d ";
    }
    // Zero hours are written only between days and minutes: 86405 gives "1d 0h 00:05", while 86400
    // gives "1d " in the short form.
    if (h > 0 || (d > 0 && !shortForm)) {
        out += std::to_string(h) + "h ";
    }
    if (!shortForm) {
        out += twoDigits(m) + ":" + twoDigits(s);
    }
    return out;
}

// Cuts to whole units and never rounds up, so 59999 gives "59 s" and 3599999 gives "59:59". For
// 5000, `showMin` gives "00:05" and `showFull`, which outranks it, gives "00:00:05".
std::string DisplayUtils::formatTimeNew(double i, bool showFull, bool showMin) {
    // NaN fails the comparison and counts as 0 too.
    const double ms = i > 0 ? i : 0;
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
    if (ms < 60000) {
        seconds = std::trunc(ms / 1000);
    } else {
        hours = std::trunc(ms / 3600000);
        minutes = std::fmod(std::trunc(ms / 60000), 60);
        seconds = std::trunc(std::trunc(std::fmod(ms, 60000)) / 1000);
    }
    auto text = [](double v) {
        return v < 10 ? "0" + korvex::NumberText::toText(v) : korvex::NumberText::toText(v);
    };
    if (hours == 0 && !showFull) {
        if (minutes > 0 || showMin) {
            return text(minutes) + ":" + text(seconds);
        }
        return text(seconds) + " s";
    }
    return text(hours) + ":" + text(minutes) + ":" + text(seconds);
}

std::string DisplayUtils::getClockTime(double dateMs, bool twelveHrFormat) {
    return clockText(dateMs, twelveHrFormat, false);
}

std::string DisplayUtils::getClockTimeWithSeconds(double dateMs, bool twelveHrFormat) {
    return clockText(dateMs, twelveHrFormat, true);
}

std::string DisplayUtils::getFormattedTextForNumbers(double num, bool formattingRequired) {
    const std::string plain = korvex::NumberText::toText(num);
    const std::string locale = r51core::Game::getFlashVars().get("appLocale").asString();
    if (!formattingRequired || locale.empty()) {
        return plain;
    }
    std::string separator = korvex::NumberFormatter(locale).groupingSeparator();
    // A locale without a separator of its own falls back on the game's text for it.
    if (separator.empty()) {
        separator = r51core::managers::I18nManager::instance().getGenericText("NUMBER_FORMATTER");
    }
    // Grouped by characters from the end, as the game's whole, non-negative scores need; a sign or a
    // fraction is kept out of the grouping rather than split by a separator.
    std::size_t begin = !plain.empty() && plain[0] == '-' ? 1 : 0;
    std::size_t end = plain.find_first_not_of("0123456789", begin);
    if (end == std::string::npos) {
        end = plain.size();
    }
    std::string out = plain.substr(0, begin);
    const std::size_t digits = end - begin;
    for (std::size_t k = 0; k < digits; ++k) {
        // Counts the digits still to come, so the first group takes what is left over: with 7
        // digits, separators go in before the digits at 1 and 4, as in 1,234,567. The test on `k`
        // keeps one from leading a 6-digit number. A text that does not begin with digits after
        // the sign has none to group and comes back unchanged.
        if (k > 0 && (digits - k) % 3 == 0) {
            out += separator;
        }
        out.push_back(plain[begin + k]);
    }
    return out + plain.substr(end);
}

std::shared_ptr<platform::Bitmap> DisplayUtils::simpleBlitObject(const platform::DisplayObject& dob) {
    auto data = std::make_shared<platform::BitmapData>(platform::toInt32(dob.width()),
                                                       platform::toInt32(dob.height()), true, 0x00000000);
    data->draw(dob);
    return std::make_shared<platform::Bitmap>(data);
}

void DisplayUtils::scaleImage(platform::DisplayObject& obj, std::int32_t width, std::int32_t height) {
    // The smaller ratio keeps the proportions and the whole picture inside the box: 200 by 100 at
    // scale 1 in a box of 50 by 50 gets 0.25 and shows as 50 by 25.
    const double s = std::min(width / obj.width(), height / obj.height());
    obj.setScaleX(s);
    obj.setScaleY(s);
}

std::shared_ptr<platform::DisplayObject>
DisplayUtils::centerImage(platform::DisplayObjectContainer& container,
                          const std::shared_ptr<platform::DisplayObject>& image, std::int32_t padding,
                          std::int32_t offsetX, std::int32_t offsetY, bool scale) {
    // Measured before the image joins it, which could widen it.
    const double containerWidth = container.width();
    const double containerHeight = container.height();
    // Must come before the position is worked out, which uses the scaled size. A container 100
    // wide with padding 4 gives a box of 92. Without scaling the padding has no effect.
    if (scale) {
        scaleImage(*image, platform::toInt32(containerWidth - 2.0 * padding),
                   platform::toInt32(containerHeight - 2.0 * padding));
    }
    image->setX((containerWidth - image->width()) / 2 + offsetX);
    image->setY((containerHeight - image->height()) / 2 + offsetY);
    container.addChild(image);
    return image;
}

void DisplayUtils::shrinkTextSizeToFitInWidth(platform::TextField& tf, std::int32_t width,
                                              std::int32_t targetFontSize) {
    // Wrapped lines would hide the full width of the text, so wrapping goes off before measuring.
    tf.setWordWrap(false);
    platform::TextFormat format = tf.getTextFormat();
    std::int32_t size = targetFontSize;
    // The width is measured again after each step: from 12, the sizes tried are 11, 10 and so on.
    // A text that already fits keeps its present size, and with the default target of 0 the loop
    // never runs.
    while (tf.textWidth() + 6 > width && size > 2) {
        --size;
        format.size = size;
        tf.setTextFormat(format);
    }
}

} // namespace vess::ui
