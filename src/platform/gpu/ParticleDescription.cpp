/*
 * Reads a particle emitter's settings from XML, writes them back, and maps their blend factors to
 * a blend mode name. Tables tie most element names to fields, and both directions walk them, so a
 * field added to a table is read and written alike. Values are checked while reading, and a bad
 * one throws ParticleDescriptionError with the element's name. Elements outside the vocabulary are
 * skipped, and so do not reappear when the result is written.
 */
#include "platform/gpu/ParticleDescription.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "platform/codec/CodecError.h"
#include "platform/codec/Xml.h"
#include "platform/gpu/BlendMode.h"

namespace platform::gpu {

namespace {

using D = ParticleDescription;
constexpr double M = D::MAX_MAGNITUDE;

// Ties an element name to the field it fills, through a pointer to member, with the inclusive
// range its value must lie in.
struct Scalar {
    const char* name;
    double D::*member;
    double lo, hi;
};
// One range serves both x and y.
struct Vector {
    const char* name;
    D::Vec D::*member;
    double lo, hi;
};
// Holds no range, because colour channels are checked against 0 to 1 where they are read.
struct Colour {
    const char* name;
    D::Color D::*member;
};

// The vocabulary: element names as the files spell them (Particle Designer's capital F included).
const Scalar SCALARS[] = {
    {"speed", &D::speed, -M, M},
    {"speedVariance", &D::speedVariance, 0, M},
    {"particleLifeSpan", &D::particleLifeSpan, 0, M},
    {"particleLifespanVariance", &D::particleLifespanVariance, 0, M},
    {"angle", &D::angle, -M, M},
    {"angleVariance", &D::angleVariance, 0, M},
    {"radialAcceleration", &D::radialAcceleration, -M, M},
    {"radialAccelVariance", &D::radialAccelVariance, 0, M},
    {"tangentialAcceleration", &D::tangentialAcceleration, -M, M},
    {"tangentialAccelVariance", &D::tangentialAccelVariance, 0, M},
    {"startParticleSize", &D::startParticleSize, 0, M},
    {"startParticleSizeVariance", &D::startParticleSizeVariance, 0, M},
    {"finishParticleSize", &D::finishParticleSize, 0, M},
    {"FinishParticleSizeVariance", &D::finishParticleSizeVariance, 0, M},
    {"duration", &D::duration, -1, M},
    {"maxRadius", &D::maxRadius, 0, M},
    {"maxRadiusVariance", &D::maxRadiusVariance, 0, M},
    {"minRadius", &D::minRadius, 0, M},
    {"minRadiusVariance", &D::minRadiusVariance, 0, M},
    {"rotatePerSecond", &D::rotatePerSecond, -M, M},
    {"rotatePerSecondVariance", &D::rotatePerSecondVariance, 0, M},
    {"rotationStart", &D::rotationStart, -M, M},
    {"rotationStartVariance", &D::rotationStartVariance, 0, M},
    {"rotationEnd", &D::rotationEnd, -M, M},
    {"rotationEndVariance", &D::rotationEndVariance, 0, M},
};
const Vector VECTORS[] = {
    {"sourcePosition", &D::sourcePosition, -M, M},
    {"sourcePositionVariance", &D::sourcePositionVariance, 0, M},
    {"gravity", &D::gravity, -M, M},
};
const Colour COLOURS[] = {
    {"startColor", &D::startColor},
    {"startColorVariance", &D::startColorVariance},
    {"finishColor", &D::finishColor},
    {"finishColorVariance", &D::finishColorVariance},
};

// GL's blend factor constants.
constexpr std::uint32_t ZERO = 0, ONE = 1, SRC_COLOR = 0x300, ONE_MINUS_SRC_COLOR = 0x301, SRC_ALPHA = 0x302,
                        ONE_MINUS_SRC_ALPHA = 0x303, DST_ALPHA = 0x304, ONE_MINUS_DST_ALPHA = 0x305,
                        DST_COLOR = 0x306, ONE_MINUS_DST_COLOR = 0x307, SRC_ALPHA_SATURATE = 0x308;

// Compares as double, before any conversion to an integer, so a fraction such as 768.5 is refused
// instead of being cut down to SRC_COLOR (768).
bool isBlendFactor(double v) {
    for (std::uint32_t f :
         {ZERO, ONE, SRC_COLOR, ONE_MINUS_SRC_COLOR, SRC_ALPHA, ONE_MINUS_SRC_ALPHA, DST_ALPHA,
          ONE_MINUS_DST_ALPHA, DST_COLOR, ONE_MINUS_DST_COLOR, SRC_ALPHA_SATURATE}) {
        if (v == double(f)) {
            return true;
        }
    }
    return false;
}

// Reads an attribute as a number within lo and hi, both included. The whole text must be used up:
// " +1.5 " gives 1.5, but "1.5px" throws.
double number(const XmlNode& element, const char* attribute, double lo, double hi) {
    const std::string text = element.attribute(attribute);
    double v = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars accepts neither leading spaces nor a plus sign, so they are stepped over
    // first.
    while (first < last && (*first == ' ' || *first == '+')) {
        ++first;
    }
    while (last > first && last[-1] == ' ') {
        --last;
    }
    auto [end, ec] = std::from_chars(first, last, v);
    if (first == last || ec != std::errc() || end != last) {
        throw ParticleDescriptionError(element.name(), std::string(attribute) + " is not a number: \"" +
                                                           text.substr(0, 32) + "\"");
    }
    // std::from_chars also reads "inf" and "nan". NaN compares false with both bounds, so the
    // range test alone would let it through.
    if (!std::isfinite(v) || v < lo || v > hi) {
        throw ParticleDescriptionError(element.name(), std::string(attribute) + " out of range: " + text);
    }
    return v;
}

// Without a precision, std::to_chars writes the shortest text that reads back as the same double,
// so saving and loading loses nothing.
std::string format(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

} // namespace

ParticleDescription ParticleDescription::parse(std::string_view xml) {
    XmlNode root;
    try {
        root = Xml::parse(xml);
    } catch (const CodecError& e) {
        throw ParticleDescriptionError("", e.what());
    }
    return fromXml(root);
}

ParticleDescription ParticleDescription::fromXml(const XmlNode& root) {
    if (root.name() != "particleEmitterConfig") {
        throw ParticleDescriptionError(root.name(), "is not a particleEmitterConfig");
    }
    // Starts from the default values, so an element absent from the file leaves its field at the
    // default. If an element is repeated, the last one wins.
    D d;
    for (const XmlNode* e : root.elements()) {
        const std::string& name = e->name();
        if (name == "texture") {
            // The name is taken as it stands; nothing here checks that such a texture exists.
            d.textureName = e->attribute("name");
            continue;
        }
        bool known = false;
        for (const auto& s : SCALARS) {
            if (name == s.name) {
                d.*s.member = number(*e, "value", s.lo, s.hi);
                known = true;
            }
        }
        for (const auto& v : VECTORS) {
            if (name == v.name) {
                (d.*v.member).x = number(*e, "x", v.lo, v.hi);
                (d.*v.member).y = number(*e, "y", v.lo, v.hi);
                known = true;
            }
        }
        for (const auto& c : COLOURS) {
            if (name == c.name) {
                auto& colour = d.*c.member;
                colour.red = number(*e, "red", 0, 1);
                colour.green = number(*e, "green", 0, 1);
                colour.blue = number(*e, "blue", 0, 1);
                colour.alpha = number(*e, "alpha", 0, 1);
                known = true;
            }
        }
        if (known) {
            continue;
        }
        if (name == "maxParticles") {
            // The upper bound is left wide open on purpose: a count above MAX_CAPACITY is lowered
            // to it, while a negative one is still an error. The comparison comes before the cast
            // because converting a double that does not fit an int is undefined. So 1e12 gives
            // MAX_CAPACITY and 12.7 gives 12.
            const double n = number(*e, "value", 0, std::numeric_limits<double>::max());
            d.maxParticles = n > MAX_CAPACITY ? MAX_CAPACITY : static_cast<int>(n);
        } else if (name == "emitterType") {
            const double t = number(*e, "value", GRAVITY, RADIAL);
            // The range check alone would let 0.5 through.
            if (t != GRAVITY && t != RADIAL) {
                throw ParticleDescriptionError(name, "value must be 0 (gravity) or 1 (radial)");
            }
            d.emitterType = static_cast<int>(t);
        } else if (name == "blendFuncSource" || name == "blendFuncDestination") {
            // The range ends at the largest factor constant, but has gaps: 2 lies inside it and is
            // refused by the next test.
            const double f = number(*e, "value", 0, SRC_ALPHA_SATURATE);
            if (!isBlendFactor(f)) {
                throw ParticleDescriptionError(name, "value is not a blend factor");
            }
            (name == "blendFuncSource" ? d.blendFuncSource : d.blendFuncDestination) = std::uint32_t(f);
        }
        // Anything else belongs to other tools' versions of the format and is left alone.
    }
    return d;
}

// Writes every field, including those still at their defaults, so the output does not depend on
// which elements the source had. No ranges are checked here: a field set in code to a value
// outside its range is written, and then refused when read back.
std::string ParticleDescription::toXml() const {
    XmlNode root("particleEmitterConfig");
    XmlNode texture("texture");
    texture.setAttribute("name", textureName);
    root.appendChild(std::move(texture));
    // Wraps one number in an element with a `value` attribute, the form that fromXml expects for
    // scalars, counts and blend factors.
    auto value = [&](const char* name, double v) {
        XmlNode e(name);
        e.setAttribute("value", format(v));
        root.appendChild(std::move(e));
    };
    for (const auto& v : VECTORS) {
        XmlNode e(v.name);
        e.setAttribute("x", format((this->*v.member).x));
        e.setAttribute("y", format((this->*v.member).y));
        root.appendChild(std::move(e));
    }
    for (const auto& s : SCALARS) {
        value(s.name, this->*s.member);
    }
    for (const auto& c : COLOURS) {
        const auto& colour = this->*c.member;
        XmlNode e(c.name);
        e.setAttribute("red", format(colour.red));
        e.setAttribute("green", format(colour.green));
        e.setAttribute("blue", format(colour.blue));
        e.setAttribute("alpha", format(colour.alpha));
        root.appendChild(std::move(e));
    }
    value("maxParticles", maxParticles);
    value("emitterType", emitterType);
    value("blendFuncSource", blendFuncSource);
    value("blendFuncDestination", blendFuncDestination);
    return "<?xml version=\"1.0\"?>\n" + Xml::write(root, true) + "\n";
}

// Reduces a pair of factors to the nearest named mode. The tests run from specific to general, and
// their order matters: DST_COLOR with ONE is MULTIPLY, although its destination alone would make
// it ADD. A pair that matches no test becomes NORMAL.
std::string ParticleDescription::blendModeName() const {
    // SRC_ALPHA counts as ONE, since with premultiplied colours the source already carries its
    // alpha. So SRC_ALPHA with ONE gives ADD, and SRC_ALPHA with ONE_MINUS_SRC_ALPHA ends as
    // NORMAL. Only this local copy changes; the stored factor is still written out as it was read.
    const std::uint32_t src = blendFuncSource == SRC_ALPHA ? ONE : blendFuncSource;
    const std::uint32_t dst = blendFuncDestination;
    if (src == ONE && dst == ZERO) {
        return BlendMode::NONE;
    }
    if (src == ZERO && dst == ONE_MINUS_SRC_ALPHA) {
        return BlendMode::ERASE;
    }
    if (src == DST_COLOR || dst == SRC_COLOR) {
        return BlendMode::MULTIPLY;
    }
    if (dst == ONE) {
        return BlendMode::ADD;
    }
    if (dst == ONE_MINUS_SRC_COLOR) {
        return BlendMode::SCREEN;
    }
    return BlendMode::NORMAL;
}

} // namespace platform::gpu
