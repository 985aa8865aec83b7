/*
 * Keeps one process-wide set of tutorial parts; install() replaces the whole set, and later
 * installed() calls see the replacement.
 */
#include "vess/HOG/managers/TutorialSceneParts.h"

#include <utility>

namespace vess::HOG::managers {

namespace {

TutorialSceneParts& slot() {
    static TutorialSceneParts parts;
    return parts;
}

} // namespace

void TutorialSceneParts::install(TutorialSceneParts parts) {
    slot() = std::move(parts);
}

const TutorialSceneParts& TutorialSceneParts::installed() {
    return slot();
}

} // namespace vess::HOG::managers
