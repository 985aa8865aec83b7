/*
 * Holds one process-wide, unowned pointer to the attached scene flow; a destroyed flow clears it
 * only if it is still the attached one.
 */
#include "vess/managers/hog/ISceneFlow.h"

namespace vess::managers::hog {

namespace {
ISceneFlow*& slot() {
    static ISceneFlow* flow = nullptr;
    return flow;
}
} // namespace

void ISceneFlow::attach(ISceneFlow* flow) {
    slot() = flow;
}

ISceneFlow::~ISceneFlow() {
    if (slot() == this) {
        slot() = nullptr;
    }
}

ISceneFlow* ISceneFlow::attached() {
    return slot();
}

} // namespace vess::managers::hog
