#include "platform/core/Random.h"

namespace platform {} // namespace platform
