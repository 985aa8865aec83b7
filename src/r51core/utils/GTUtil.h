#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/Value.h"

namespace platform {
class DisplayObject;
}

namespace r51core::utils {

// Small stateless helpers: angles, clamping, biased random picks, field copying, HTML escaping,
// file extensions and the object dump to the framework log.
class GTUtil {
public:
    static constexpr const char* FLIP_HORIZONTAL = "flipHorizontal";
    static constexpr const char* FLIP_VERTICAL = "flipVertical";
    static constexpr double TWO_PI = 6.283185307179586;

    // The object dump follows nested values at most this deep; deeper levels show as "...".
    static constexpr int MAX_DUMP_DEPTH = 16;
    // What a field whose name looks like a secret (password, token, session key, ...) shows instead
    // of its value.
    static constexpr const char* REDACTED = "<redacted>";

    [[nodiscard]] static double getDegreesFromRadians(double radians) { return radians * 57.29577951308232; }
    [[nodiscard]] static double getRadiansFromDegrees(double degrees) {
        return degrees * 0.017453292519943295;
    }
    // min below min, max above max, else v (so NaN comes back unchanged).
    [[nodiscard]] static double clamp(double v, double min = 0, double max = 1) {
        return v < min ? min : (v > max ? max : v);
    }
    template <class T> [[nodiscard]] static std::vector<T> cloneArray(const std::vector<T>& list) {
        return list;
    }
    // Into -π..π and -180..180, both ends included.
    [[nodiscard]] static double unwrapRadian(double r);
    [[nodiscard]] static double unwrapDegrees(double d);
    // The signed shortest turn from `from` to `to`.
    [[nodiscard]] static double getRadianShortDelta(double from, double to);
    [[nodiscard]] static double getDegreesShortDelta(double from, double to);
    // ceil(ln max / ln 2) in 64-bit reals; 0 for 1 or less (no sensible bit count below 1).
    [[nodiscard]] static std::int32_t getBitCountForRange(std::int32_t max);
    // clamp((r + bias) x (max - min) + min, min, max), truncated, with r uniform in [0, 1).
    [[nodiscard]] static std::int32_t pickWithBias(std::int32_t min, std::int32_t max, double bias = 0);
    // Copies every property of `source` onto `destination`. A destination that refuses a field (a
    // sealed typed object without it, or a value that is no object) makes it throw "Field '<key>'
    // in source was not present in destination." with `abortOnMismatch` (fields copied before stay
    // copied), else the field is skipped.
    static void duckAssign(const platform::amf::Value& source, platform::amf::Value& destination,
                           bool abortOnMismatch = false);
    [[nodiscard]] static double xyLength(double x, double y);
    [[nodiscard]] static std::string escapeHTMLText(std::string text);
    // The text after the last "."; "" without one.
    [[nodiscard]] static std::string getFileExtension(std::string_view file);

    // Mirrors a display object: "flipHorizontal" sets its matrix's a to -1 and tx to its width + x,
    // "flipVertical" its d to -1 and ty to its height + y (the scale on that axis is replaced, not
    // negated); any other orientation changes nothing.
    static void flipDisplayObject(platform::DisplayObject& obj, const std::string& orientation);

    // One line per field, "[key] => value", nested values indented by a tab a level inside braces.
    // At level 0 the text goes to the framework log at PRINT with `reporter` and "" comes back;
    // deeper levels give back their text. A value that refers back to one on its own path is
    // shown as "<cycle>" and not entered again, nesting stops at MAX_DUMP_DEPTH, and fields named
    // like secrets show REDACTED.
    static std::string dumpObjectToLogger(const std::string& reporter, const platform::amf::Value& obj,
                                          int level = 0, std::string output = "");

    // The text form of a value as the dump shows it.
    [[nodiscard]] static std::string textForm(const platform::amf::Value& value);
    // Whether a field of that name is never shown by the dump: the game's own secrets (Redaction)
    // and any name that reads like a password, token, key or session.
    [[nodiscard]] static bool isSecretKey(std::string_view key);

private:
    static std::string dumpLevel(const platform::amf::Value& obj, int level, std::vector<const void*>& path);
};

} // namespace r51core::utils
