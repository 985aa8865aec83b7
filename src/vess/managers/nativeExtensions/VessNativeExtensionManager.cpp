#include "vess/managers/nativeExtensions/VessNativeExtensionManager.h"

namespace vess::managers::nativeExtensions {

void VessNativeExtensionManager::initialize() {
    NativeExtensionManager::initialize();
    runAdStartUp();
}

void VessNativeExtensionManager::runAdStartUp() {
    // Hook for the ad zones' start-up (`isBurstlyEnabled`, `_zoneData`, `BurstlyInfoManager::initialize`,
    // the game-loader and pre-game ads after "qel_kingdom_quest_3"): called from here, errors swallowed.
}

void VessNativeExtensionManager::reset() {
    NativeExtensionManager::reset();
}

} // namespace vess::managers::nativeExtensions
