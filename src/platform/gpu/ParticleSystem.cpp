/*
 * Simulates one emitter's particles and turns the live ones into quads of a single batch. Each
 * advanceTime call ages and drops particles, spawns new ones while emission time is left, rebuilds
 * the batch and sends "complete" once nothing remains. spawn fixes a particle's start values and
 * per-second rates, and advance applies those rates. render and getBounds read just the batch, so
 * a change to the particles shows only after fillBatch has run.
 */
#include "platform/gpu/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/Random.h"
#include "platform/gpu/Texture.h"

namespace platform::gpu {

namespace {

constexpr double DEG = std::numbers::pi / 180;

// Packs the colour as 0xRRGGBB, rounding to nearest: 0.5 gives 128. The clamp is needed because
// varied colours can leave 0..1, and converting a negative double to unsigned is undefined.
std::uint32_t rgbOf(const ParticleDescription::Color& c) {
    auto channel = [](double v) { return std::uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return channel(c.red) << 16 | channel(c.green) << 8 | channel(c.blue);
}

} // namespace

ParticleSystem::ParticleSystem(const ParticleDescription& description, std::shared_ptr<Texture> texture)
    : description_(description), texture_(std::move(texture)), batch_(std::make_shared<QuadBatch>()),
      capacity_(std::clamp(description.maxParticles, 0, ParticleDescription::MAX_CAPACITY)),
      emitterX_(description.sourcePosition.x), emitterY_(description.sourcePosition.y),
      emitterXVariance_(description.sourcePositionVariance.x),
      emitterYVariance_(description.sourcePositionVariance.y), emitAngle_(description.angle * DEG),
      maxRadius_(description.maxRadius), minRadius_(description.minRadius) {
    if (texture_) {
        stamp_ = std::make_shared<Image>(texture_);
        // Sizes in points are divided by this width to get a scale, so it must not be 0. Without a
        // texture it stays 1 and the scale is the size itself.
        textureSize_ = std::max(1.0, texture_->width());
    }
    setBlendMode(description_.blendModeName());
    particles_.reserve(std::size_t(capacity_));
}

void ParticleSystem::start(double seconds) {
    // Kept in seconds as a double: START_FOREVER becomes infinity and nothing overflows.
    if (!(seconds > 0)) {
        // NaN lands here too. completed_ is left alone, so a system that was never started sends
        // no event.
        emissionTime_ = 0;
        return;
    }
    emissionTime_ = seconds >= double(START_FOREVER) ? std::numeric_limits<double>::infinity() : seconds;
    completed_ = false;
}

// Sends no event itself: after clearing, the next advanceTime with a positive step finds no
// particles and sends "complete". Emptying the batch makes the old quads vanish before that step.
void ParticleSystem::stop(bool clearParticles) {
    emissionTime_ = 0;
    if (clearParticles) {
        particles_.clear();
        batch_->reset();
    }
}

double ParticleSystem::spread() const {
    return Random::instance().next() * 2 - 1;
}

// The order of the random draws is part of a seeded run's result: adding, removing or moving a
// spread() call changes what follows.
void ParticleSystem::spawn(Particle& p) {
    const auto& d = description_;
    const double life = std::max(0.0, d.particleLifeSpan + d.particleLifespanVariance * spread());
    p.currentTime = 0;
    p.totalTime = life;
    p.x = emitterX_ + emitterXVariance_ * spread();
    p.y = emitterY_ + emitterYVariance_ * spread();
    // The emitter point at birth, not the scattered position, is the centre for radial and
    // tangential acceleration, so moving the emitter later does not bend paths already begun.
    p.startX = emitterX_;
    p.startY = emitterY_;
    const double angle = emitAngle_ + d.angleVariance * DEG * spread();
    const double speed = d.speed + d.speedVariance * spread();
    p.velocityX = speed * std::cos(angle);
    p.velocityY = speed * std::sin(angle);
    p.emitRadius = maxRadius_ + d.maxRadiusVariance * spread();
    p.emitRadiusDelta = life > 0 ? (minRadius_ + d.minRadiusVariance * spread() - p.emitRadius) / life : 0;
    p.emitRotation = angle;
    p.emitRotationDelta = (d.rotatePerSecond + d.rotatePerSecondVariance * spread()) * DEG;
    p.radialAcceleration = d.radialAcceleration + d.radialAccelVariance * spread();
    p.tangentialAcceleration = d.tangentialAcceleration + d.tangentialAccelVariance * spread();

    const double startSize = std::max(0.1, d.startParticleSize + d.startParticleSizeVariance * spread());
    const double endSize = std::max(0.1, d.finishParticleSize + d.finishParticleSizeVariance * spread());
    // With a texture 64 wide, a size going from 32 to 16 over 2 seconds starts at scale 0.5 and
    // changes by -0.125 a second, ending at 0.25.
    p.scale = startSize / textureSize_;
    p.scaleDelta = life > 0 ? (endSize - startSize) / life / textureSize_ : 0;

    // Results may lie outside 0..1 and are clamped only when drawn. Braces evaluate left to right,
    // so the channels draw their random numbers in a fixed order.
    auto vary = [this](const ParticleDescription::Color& base, const ParticleDescription::Color& var) {
        return ParticleDescription::Color{base.red + var.red * spread(), base.green + var.green * spread(),
                                          base.blue + var.blue * spread(), base.alpha + var.alpha * spread()};
    };
    p.color = vary(d.startColor, d.startColorVariance);
    const auto end = vary(d.finishColor, d.finishColorVariance);
    const double inv = life > 0 ? 1 / life : 0;
    p.colorDelta = {(end.red - p.color.red) * inv, (end.green - p.color.green) * inv,
                    (end.blue - p.color.blue) * inv, (end.alpha - p.color.alpha) * inv};

    const double startRotation = (d.rotationStart + d.rotationStartVariance * spread()) * DEG;
    const double endRotation = (d.rotationEnd + d.rotationEndVariance * spread()) * DEG;
    p.rotation = startRotation;
    p.rotationDelta = (endRotation - startRotation) * inv;
}

void ParticleSystem::advance(Particle& p, double dt) {
    const double rest = p.totalTime - p.currentTime;
    // Stops at the end of life so that the end values are not overshot.
    dt = std::min(dt, rest);
    p.currentTime += dt;
    if (description_.emitterType == ParticleDescription::RADIAL) {
        p.emitRotation += p.emitRotationDelta * dt;
        p.emitRadius += p.emitRadiusDelta * dt;
        // Uses the emitter's current position, so live radial particles follow a moved emitter,
        // and the scattered start position is overwritten.
        p.x = emitterX_ - std::cos(p.emitRotation) * p.emitRadius;
        p.y = emitterY_ - std::sin(p.emitRotation) * p.emitRadius;
    } else {
        const double dx = p.x - p.startX;
        const double dy = p.y - p.startY;
        // The floor avoids dividing by zero for a particle sitting on its centre.
        const double distance = std::max(0.01, std::hypot(dx, dy));
        const double radialX = dx / distance;
        const double radialY = dy / distance;
        // The tangential direction is the radial one turned a quarter: where radial is (1, 0),
        // tangential is (0, 1).
        const double ax =
            description_.gravity.x + radialX * p.radialAcceleration - radialY * p.tangentialAcceleration;
        const double ay =
            description_.gravity.y + radialY * p.radialAcceleration + radialX * p.tangentialAcceleration;
        p.velocityX += ax * dt;
        p.velocityY += ay * dt;
        p.x += p.velocityX * dt;
        p.y += p.velocityY * dt;
    }
    p.scale = std::max(0.0, p.scale + p.scaleDelta * dt);
    p.rotation += p.rotationDelta * dt;
    p.color.red += p.colorDelta.red * dt;
    p.color.green += p.colorDelta.green * dt;
    p.color.blue += p.colorDelta.blue * dt;
    p.color.alpha += p.colorDelta.alpha * dt;
}

void ParticleSystem::advanceTime(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        return;
    }
    // Age and drop.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        if (p.currentTime + seconds >= p.totalTime) {
            // The last particle fills the gap, so i stays put and the one moved in is aged next.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        advance(p, seconds);
        ++i;
    }
    // Emit at maxParticles per lifespan, never beyond the capacity.
    if (emissionTime_ > 0) {
        const double life = description_.particleLifeSpan;
        if (capacity_ > 0 && life > 0) {
            const double between = life / capacity_;
            // With a lifespan of 2 and a capacity of 100, a particle is due every 0.02 seconds. A
            // frame of 0.05 spawns three, already aged 0.05, 0.03 and 0.01, and leaves -0.01 so
            // that the next one waits. The cap drops any backlog older than one lifespan.
            frameTime_ = std::min(frameTime_ + seconds, life);
            // At most one capacity's worth a frame: a lifespan so short that the step between two
            // particles rounds to nothing must not spin.
            for (int n = 0; n < capacity_ && frameTime_ > 0 && int(particles_.size()) < capacity_; ++n) {
                Particle p{};
                spawn(p);
                advance(p, frameTime_);
                // A newborn whose whole life fits into the time it was advanced, or whose life is
                // 0, is not kept.
                if (p.currentTime < p.totalTime) {
                    particles_.push_back(p);
                }
                frameTime_ -= between;
            }
        }
        // Infinity minus a frame is still infinity, so an endless start does not count down.
        emissionTime_ -= seconds;
        // Frames of a tenth of a second do not sum to a whole one: a remainder this small is none.
        if (emissionTime_ < 1e-9) {
            emissionTime_ = 0;
        }
    }
    fillBatch();
    if (!completed_ && emissionTime_ <= 0 && particles_.empty()) {
        // Set before dispatching, so that a listener may call start() again without its reset
        // being overwritten.
        completed_ = true;
        dispatchEventWith(COMPLETE);
    }
}

void ParticleSystem::fillBatch() {
    batch_->reset();
    Quad solid(1, 1);
    for (const auto& p : particles_) {
        Matrix m;
        const double w = texture_ ? stamp_->quadWidth() : 1;
        const double h = texture_ ? stamp_->quadHeight() : 1;
        const double size = texture_ ? p.scale : p.scale * textureSize_;
        // Centred on the particle, turned and sized.
        m.translate(-w / 2, -h / 2);
        m.scale(size, size);
        m.rotate(p.rotation);
        m.translate(p.x, p.y);
        const double alpha = std::clamp(p.color.alpha, 0.0, 1.0);
        if (texture_) {
            // One stamp serves all particles because the batch copies colour and matrix as each is
            // added.
            stamp_->setColor(rgbOf(p.color));
            batch_->addImage(*stamp_, alpha, &m);
        } else {
            solid.setColor(rgbOf(p.color));
            batch_->addQuad(solid, alpha, &m);
        }
    }
}

Rectangle ParticleSystem::getBounds(const DisplayObject* targetSpace) const {
    // These are the bounds as of the last rebuild; an empty batch gives a zero-size rectangle at
    // the origin.
    const Rectangle local = batch_->getBounds(batch_.get());
    return getTransformationMatrix(targetSpace).transformRect(local);
}

void ParticleSystem::render(Painter& painter) {
    batch_->render(painter);
}

void ParticleSystem::dispose() {
    particles_.clear();
    // The batch is emptied but kept, so render and getBounds still have an object to call.
    batch_->reset();
    emissionTime_ = 0;
    stamp_.reset();
    texture_.reset();
    DisplayObject::dispose();
}

} // namespace platform::gpu
