#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Error.h"

namespace platform {
class XmlNode;
}

namespace platform::gpu {

// A particle description that cannot be used: not XML, a number that is not finite or out of its
// range, an unknown emitter type or blend factor. `element` names the offending element.
class ParticleDescriptionError : public Error {
public:
    ParticleDescriptionError(std::string element, const std::string& reason)
        : Error("Particle description: " + (element.empty() ? reason : "<" + element + "> " + reason), 0,
                "ParticleDescriptionError"),
          element_(std::move(element)) {}
    [[nodiscard]] const std::string& element() const noexcept { return element_; }

private:
    std::string element_;
};

// One emitter's configuration in the ".pex" vocabulary (docs/particle-description.md): the one
// place that names its elements, for the reader and for the content generator's writer. Angles are
// in degrees, times in seconds, sizes and distances in points, colours in 0..1.
struct ParticleDescription {
    static constexpr int GRAVITY = 0;
    static constexpr int RADIAL = 1;
    // More particles than this are never kept alive at once.
    static constexpr int MAX_CAPACITY = 4096;
    // Every other number's magnitude stays below this.
    static constexpr double MAX_MAGNITUDE = 1e6;

    struct Vec {
        double x = 0, y = 0;
    };
    struct Color {
        double red = 1, green = 1, blue = 1, alpha = 1;
    };

    std::string textureName;
    int emitterType = GRAVITY;
    Vec sourcePosition;
    Vec sourcePositionVariance;
    double speed = 0, speedVariance = 0;
    double particleLifeSpan = 1, particleLifespanVariance = 0;
    double angle = 0, angleVariance = 0;
    Vec gravity;
    double radialAcceleration = 0, radialAccelVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelVariance = 0;
    Color startColor;
    Color startColorVariance{0, 0, 0, 0};
    Color finishColor;
    Color finishColorVariance{0, 0, 0, 0};
    // Capped at MAX_CAPACITY when read.
    int maxParticles = 64;
    double startParticleSize = 16, startParticleSizeVariance = 0;
    double finishParticleSize = 16, finishParticleSizeVariance = 0;
    // -1: as long as the emitter is started for.
    double duration = -1;
    double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    // GL blend factor constants.
    std::uint32_t blendFuncSource = 1;        // ONE
    std::uint32_t blendFuncDestination = 771; // ONE_MINUS_SRC_ALPHA

    // Reads a description. Missing elements keep the defaults above; unknown elements are ignored.
    // Throws ParticleDescriptionError.
    [[nodiscard]] static ParticleDescription parse(std::string_view xml);
    // The same from an element already read ("particleEmitterConfig").
    [[nodiscard]] static ParticleDescription fromXml(const XmlNode& root);
    // The description in the same vocabulary; parse(toXml()) gives it back.
    [[nodiscard]] std::string toXml() const;

    // The GPU layer's blend mode name the two factors draw as (premultiplied textures: a source
    // factor SRC_ALPHA acts as ONE).
    [[nodiscard]] std::string blendModeName() const;
};

} // namespace platform::gpu
