#include "platform/core/Random.h"

#include "platform/core/ProcessReset.h"

namespace platform {

Random& Random::instance() {
    static Random random;
    [[maybe_unused]] static const bool tracked = ProcessReset::track(
        "platform::Random", [] { random.reset(); }, ProcessReset::Scope::Process);
    return random;
}

} // namespace platform
