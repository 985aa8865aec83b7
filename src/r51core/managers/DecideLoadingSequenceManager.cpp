#include "r51core/managers/DecideLoadingSequenceManager.h"

#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"
#include "r51core/managers/GlobalEventManager.h"

namespace r51core::managers {

DecideLoadingSequenceManager& DecideLoadingSequenceManager::instance() {
    static DecideLoadingSequenceManager manager;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::managers::DecideLoadingSequenceManager", [] { manager.reset(); });
    return manager;
}

void DecideLoadingSequenceManager::initialize(std::shared_ptr<UserLoadProfileEnum> profile) {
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
