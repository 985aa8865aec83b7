#include "platform/core/Random.h"

namespace platform {

Random& Random::instance() {
    static Random random;
    return random;
}

} // namespace platform
