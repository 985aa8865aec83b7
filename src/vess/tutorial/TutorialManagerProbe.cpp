/*
 * Forwards the probe's question to the TutorialManager singleton, asking afresh on every call.
 */
#include "vess/tutorial/TutorialManagerProbe.h"

#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial {

bool TutorialManagerProbe::isFirstTutorialPlayed() const {
    return TutorialManager::instance().isFirstTutorialPlayed();
}

} // namespace vess::tutorial
