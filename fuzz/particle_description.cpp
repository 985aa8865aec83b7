// Particle description text to an emitter: reading must never crash and refuses only through
// ParticleDescriptionError; whatever reads writes out and reads back the same; the emitter built
// from it stays within its capacity and finite through extreme times.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/gpu/ParticleDescription.h"
#include "platform/gpu/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::gpu::ParticleDescription;
    using platform::gpu::ParticleSystem;
    ParticleDescription d;
    try {
        d = ParticleDescription::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const platform::gpu::ParticleDescriptionError&) {
        return 0;
    }
    const std::string once = d.toXml();
    if (ParticleDescription::parse(once).toXml() != once) {
        std::abort(); // we wrote something we read differently
    }
    ParticleSystem s(d, nullptr);
    s.start(double(ParticleSystem::START_FOREVER));
    for (double step : {1.0 / 60, 0.5, 1e9, 1.0 / 60}) {
        s.advanceTime(step);
        if (s.numParticles() > s.capacity() || s.capacity() > ParticleDescription::MAX_CAPACITY) {
            std::abort();
        }
    }
    const auto b = s.getBounds(&s);
    if (s.numParticles() > 0 && !(std::isfinite(b.x) && std::isfinite(b.y))) {
        std::abort();
    }
    return 0;
}
