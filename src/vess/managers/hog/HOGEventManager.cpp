#include "vess/managers/hog/HOGEventManager.h"

namespace vess::managers::hog {} // namespace vess::managers::hog
