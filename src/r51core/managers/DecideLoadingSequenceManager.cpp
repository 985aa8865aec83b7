/*
 * Stores the load profile and announces each change through the global event manager. The profile
 * is always stored before the event goes out, so a listener that reads it back gets the new one.
 */
#include "r51core/managers/DecideLoadingSequenceManager.h"

#include "platform/core/Error.h"
#include "r51core/managers/GlobalEventManager.h"

namespace r51core::managers {

void DecideLoadingSequenceManager::initialize(std::shared_ptr<UserLoadProfileEnum> profile) {
    // A second call throws before anything changes, so the current profile stays; call `reset`
    // first to start over.
    if (initialized_) {
        throw platform::Error("LoadingSequenceDeciderManager is alredy initialized");
    }
    initialized_ = true;
    profile_ = std::move(profile);
    GlobalEventManager::instance().dispatchEvent(platform::Event(USER_LOAD_PROFILE_UPDATE_EVENT));
}

void DecideLoadingSequenceManager::reset() {
    profile_.reset();
    initialized_ = false;
}

// Replaces the profile without looking at or setting the initialised flag.
void DecideLoadingSequenceManager::updateUserLoadProfile(std::shared_ptr<UserLoadProfileEnum> profile) {
    profile_ = std::move(profile);
    GlobalEventManager::instance().dispatchEvent(platform::Event(USER_LOAD_PROFILE_UPDATE_EVENT));
}

void DecideLoadingSequenceManager::loadInitialLoadProfileAssets() const {
    if (!initialized_) {
        throw platform::Error("LoadingSequenceDeciderManager is not initialized");
    }
}

} // namespace r51core::managers
