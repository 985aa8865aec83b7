#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gpu/Animatable.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/ParticleDescription.h"
#include "platform/gpu/QuadBatch.h"

namespace platform::gpu {

class Texture;

// One emitter of a particle description, drawn with one texture through one QuadBatch in the
// description's blend mode. It moves only while a Juggler advances it; start(seconds) emits for that
// long (0 or less: nothing; START_FOREVER: until stop()), and live particles run out their lives
// after emission ends, then "complete" is dispatched once. Random draws come from the runtime's
// seedable Random, so a seeded run repeats exactly.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    static constexpr std::int64_t START_FOREVER = 2147483647;
    static constexpr const char* COMPLETE = "complete";

    // The texture is shared (the registry owns it); null draws solid squares.
    ParticleSystem(const ParticleDescription& description, std::shared_ptr<Texture> texture);

    void start(double seconds = double(START_FOREVER));
    // Ends emission; live particles run out.
    void stop(bool clearParticles = false);
    [[nodiscard]] bool isEmitting() const { return emissionTime_ > 0; }
    [[nodiscard]] int numParticles() const { return static_cast<int>(particles_.size()); }
    [[nodiscard]] int capacity() const { return capacity_; }

    // The emitter, in this object's space; angle in radians.
    [[nodiscard]] double emitterX() const { return emitterX_; }
    [[nodiscard]] double emitterY() const { return emitterY_; }
    void setEmitterX(double v) { emitterX_ = v; }
    void setEmitterY(double v) { emitterY_ = v; }
    [[nodiscard]] double emitterXVariance() const { return emitterXVariance_; }
    [[nodiscard]] double emitterYVariance() const { return emitterYVariance_; }
    void setEmitterXVariance(double v) { emitterXVariance_ = v; }
    void setEmitterYVariance(double v) { emitterYVariance_ = v; }
    [[nodiscard]] double emitAngle() const { return emitAngle_; }
    void setEmitAngle(double radians) { emitAngle_ = radians; }
    // Radial emitters only.
    [[nodiscard]] double maxRadius() const { return maxRadius_; }
    [[nodiscard]] double minRadius() const { return minRadius_; }
    void setMaxRadius(double v) { maxRadius_ = v; }
    void setMinRadius(double v) { minRadius_ = v; }

    [[nodiscard]] const ParticleDescription& description() const { return description_; }
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    [[nodiscard]] const QuadBatch& batch() const { return *batch_; }

    void advanceTime(double seconds) override;
    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;
    void dispose() override;

private:
    struct Particle {
        double x, y, startX, startY, velocityX, velocityY;
        double radialAcceleration, tangentialAcceleration;
        double emitRadius, emitRadiusDelta, emitRotation, emitRotationDelta;
        double rotation, rotationDelta, scale, scaleDelta;
        ParticleDescription::Color color, colorDelta;
        double currentTime, totalTime;
    };
    void spawn(Particle& p);
    void advance(Particle& p, double dt);
    void fillBatch();
    [[nodiscard]] double spread() const; // a draw in [-1, 1)

    ParticleDescription description_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<QuadBatch> batch_;
    std::shared_ptr<Image> stamp_; // one image moved and tinted per particle while filling the batch
    std::vector<Particle> particles_;
    int capacity_;
    double emissionTime_ = 0; // seconds left; infinity while started for ever
    double frameTime_ = 0;
    double emitterX_, emitterY_, emitterXVariance_, emitterYVariance_, emitAngle_, maxRadius_, minRadius_;
    double textureSize_ = 1;
    bool completed_ = true;
};

} // namespace platform::gpu
