/*
 * Small helpers for angles, random picks, property copying, text escaping and mirroring, and a
 * dump of dynamic values for the log. The angle functions share `unwrap` and `shortDelta` and
 * differ only in the size of a full turn. The dump starts in `dumpObjectToLogger`, which calls the
 * recursive `dumpLevel`; that asks `isSecretKey` about each key and `textForm` for each value.
 */
#include "r51core/utils/GTUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "korvex/NumberText.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayObject.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/utils/Redaction.h"

namespace r51core::utils {

using platform::amf::Value;

namespace {
// Brings an angle to within half a turn of 0. fmod keeps the sign of `a`, so both sides need a
// correction: 270 gives -90 and -270 gives 90. Exactly half a turn keeps its sign, so 180 and -180
// both stay as they are.
double unwrap(double a, double full) {
    double r = std::fmod(a, full);
    if (r > full / 2) {
        r -= full;
    } else if (r < -full / 2) {
        r += full;
    }
    return r;
}
// Each angle is unwrapped first, so the difference is at most one full turn and a single
// correction is enough. From 170 to -170 it is -340, which becomes 20.
double shortDelta(double from, double to, double full) {
    double d = unwrap(to, full) - unwrap(from, full);
    if (d > full / 2) {
        d -= full;
    } else if (d < -full / 2) {
        d += full;
    }
    return d;
}
// `what` must not be empty, or the search would match at every position and never end. Moving
// `pos` past the inserted text keeps a replacement from being searched again.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    std::size_t pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos) {
        text.replace(pos, what.size(), with);
        pos += with.size();
    }
}
} // namespace

double GTUtil::unwrapRadian(double r) {
    return unwrap(r, TWO_PI);
}

double GTUtil::unwrapDegrees(double d) {
    return unwrap(d, 360);
}

double GTUtil::getRadianShortDelta(double from, double to) {
    return shortDelta(from, to, TWO_PI);
}

double GTUtil::getDegreesShortDelta(double from, double to) {
    return shortDelta(from, to, 360);
}

// `max` is the number of values, which run from 0 to max - 1: 5 values give ceil(2.32) = 3 bits. A
// single value needs no bits, and the early return also keeps 0 and negatives away from the
// logarithm.
std::int32_t GTUtil::getBitCountForRange(std::int32_t max) {
    if (max <= 1) {
        return 0;
    }
    return static_cast<std::int32_t>(std::ceil(std::log(static_cast<double>(max)) / std::log(2.0)));
}

std::int32_t GTUtil::pickWithBias(std::int32_t min, std::int32_t max, double bias) {
    double r = platform::Random::instance().next();
    // The range is taken in double, so max - min cannot overflow. With a draw of 0.5, a bias of
    // 0.25 and the range 0 to 10, v is 7.5 and the result 7.
    double v = (r + bias) * (static_cast<double>(max) - min) + min;
    v = clamp(v, min, max);
    // Converting a NaN to an integer is undefined, so this test has to stand before the cast.
    if (std::isnan(v)) {
        return min;
    }
    return static_cast<std::int32_t>(std::trunc(v));
}

// Copies the source's properties one at a time, so when a mismatch throws, the fields already set
// stay in the destination. Without `abortOnMismatch` a field that does not fit is skipped
// silently.
void GTUtil::duckAssign(const Value& source, Value& destination, bool abortOnMismatch) {
    source.forEachProperty([&](const std::string& key, const Value& value) {
        bool accepts = false;
        if (destination.isObject() || destination.isArray() || destination.isDictionary()) {
            // Only a typed destination that is not dynamic is limited to the keys it already has;
            // others may gain new ones.
            accepts = destination.isDynamic() || !destination.isTypedObject() || destination.has(key);
        }
        if (accepts) {
            try {
                destination.set(key, value);
                // Leaves only the callback for this property; a refused `set` falls through to the
                // same handling as a missing field.
                return;
            } catch (const platform::Error&) {
                // refused by the destination: handled below
            }
        }
        if (abortOnMismatch) {
            throw platform::Error("Field '" + key + "' in source was not present in destination.");
        }
    });
}

double GTUtil::xyLength(double x, double y) {
    return std::sqrt(x * x + y * y);
}

std::string GTUtil::escapeHTMLText(std::string text) {
    // The ampersand has to go before the others: replaced after them, it would also hit the one
    // that begins "&lt;". So "a<b & c" becomes "a&lt;b &amp; c".
    replaceAll(text, "&", "|amp|");
    replaceAll(text, "<", "&lt;");
    replaceAll(text, ">", "&gt;");
    replaceAll(text, "'", "&apos;");
    replaceAll(text, "\"", "&quot;");
    replaceAll(text, "|amp|", "&amp;");
    return text;
}

// Only the part after the last dot counts, without the dot and with its case kept: "a.tar.gz"
// gives "gz". A name with no dot or with a final dot gives an empty string.
std::string GTUtil::getFileExtension(std::string_view file) {
    auto pos = file.rfind('.');
    return pos == std::string_view::npos ? std::string() : std::string(file.substr(pos + 1));
}

void GTUtil::flipDisplayObject(platform::DisplayObject& obj, const std::string& orientation) {
    platform::Matrix m = obj.matrix();
    if (orientation == FLIP_HORIZONTAL) {
        m.a = -1;
        // Mirroring turns the content to the other side of its origin, so the origin moves by the
        // width to compensate. An unscaled object at x 10 and 50 wide, drawn from its origin, gets
        // tx 60 and still covers 10 to 60.
        m.tx = obj.width() + obj.x();
    } else if (orientation == FLIP_VERTICAL) {
        m.d = -1;
        m.ty = obj.height() + obj.y();
    } else {
        return;
    }
    obj.setMatrix(m);
}

// Asks the shared rule first, then looks for the markers anywhere in the lowercased key.
// "userAuthToken" matches, and so does "author", through "auth". New markers must be in lower case
// to match.
bool GTUtil::isSecretKey(std::string_view key) {
    if (Redaction::isSecretKey(key)) {
        return true;
    }
    std::string lower(key);
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes outside ASCII may have as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const char* const markers[] = {
        "password", "passwd",     "secret",      "token",      "credential",  "auth",      "apikey",
        "api_key",  "privatekey", "private_key", "sessionkey", "session_key", "signature", "cookie"};
    return std::any_of(std::begin(markers), std::end(markers),
                       [&](const char* m) { return lower.find(m) != std::string::npos; });
}

// Containers get only a short label here; their contents are written by `dumpLevel`.
std::string GTUtil::textForm(const Value& value) {
    switch (value.kind()) {
    case platform::amf::Kind::Undefined:
        return "undefined";
    case platform::amf::Kind::Null:
        return "null";
    case platform::amf::Kind::Number:
    case platform::amf::Kind::Integer:
        return korvex::NumberText::toText(value.asNumber());
    case platform::amf::Kind::Array:
    case platform::amf::Kind::VectorInt:
    case platform::amf::Kind::VectorUint:
    case platform::amf::Kind::VectorDouble:
    case platform::amf::Kind::VectorObject:
        return "[array of " + std::to_string(value.size()) + "]";
    case platform::amf::Kind::Object:
        return "[object " + (value.alias().empty() ? std::string("Object") : value.alias()) + "]";
    case platform::amf::Kind::Dictionary:
        return "[object Dictionary]";
    case platform::amf::Kind::ByteArray:
        return "[ByteArray of " + std::to_string(value.bytes().size()) + " bytes]";
    default:
        return value.asString();
    }
}

// `path` holds the identities of the containers now open, from the outermost down, and is back to
// its earlier state on return.
std::string GTUtil::dumpLevel(const Value& obj, int level, std::vector<const void*>& path) {
    std::string out;
    const std::string indent(static_cast<std::size_t>(level), '\t');
    auto entry = [&](const std::string& key, const Value& value) {
        out += indent + "[" + key + "] => ";
        // Tested before the value is turned into text, so everything nested under such a key is
        // left out too.
        if (isSecretKey(key)) {
            out += std::string(REDACTED) + "\n";
            return;
        }
        // A text may carry a secret whatever its field is called (a query string inside a URL).
        out += Redaction::redactText(textForm(value));
        std::string nested;
        if (value.isComplex()) {
            // Only open containers are compared, so an object met twice side by side is written
            // out both times; one that contains itself is marked and not entered.
            if (std::find(path.begin(), path.end(), value.identity()) != path.end()) {
                out += " <cycle>";
            } else if (level + 1 >= MAX_DUMP_DEPTH) {
                // At the depth limit the dots appear only when something was cut off; an empty
                // container keeps just its label.
                if (value.propertyCount() > 0 || value.size() > 0) {
                    nested = indent + "\t...\n";
                }
            } else {
                path.push_back(value.identity());
                nested = dumpLevel(value, level + 1, path);
                path.pop_back();
            }
        }
        if (!nested.empty()) {
            out += " {\n" + nested + indent + "}";
        }
        out += "\n";
    };
    if (obj.isByteArray()) {
        return out; // bytes are not fields
    }
    if (obj.isArray() || obj.isVector()) {
        for (std::size_t i = 0; i < obj.size(); ++i) {
            entry(std::to_string(i), obj.at(i));
        }
    }
    if (obj.isDictionary()) {
        for (std::size_t i = 0; i < obj.dictSize(); ++i) {
            entry(textForm(obj.dictKeyAt(i)), obj.dictValueAt(i));
        }
    }
    // Arrays and dictionaries come through here as well, after their elements.
    obj.forEachProperty([&](const std::string& key, const Value& value) { entry(key, value); });
    return out;
}

std::string GTUtil::dumpObjectToLogger(const std::string& reporter, const Value& obj, int level,
                                       std::string output) {
    std::vector<const void*> path;
    if (obj.isComplex()) {
        // The outermost value goes on the path first, so that a field pointing back to it is found
        // to be a cycle.
        path.push_back(obj.identity());
    }
    output += dumpLevel(obj, std::max(level, 0), path);
    // At level 0 or below the text is logged and an empty string returned; above 0 nothing is
    // logged and the caller gets `output` with the dump appended. A starting level above 0 also
    // uses up part of the depth limit.
    if (level <= 0) {
        R51::logger().log(R51LogLevel::LOG_LEVEL_PRINT, reporter, output);
        return "";
    }
    return output;
}

} // namespace r51core::utils
