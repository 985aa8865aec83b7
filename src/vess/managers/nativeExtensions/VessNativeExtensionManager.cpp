#include "vess/managers/nativeExtensions/VessNativeExtensionManager.h"

#include <exception>
#include <string>

#include "r51core/Game.h"
#include "vess/managers/nativeExtensions/VessAdsManager.h"

namespace vess::managers::nativeExtensions {

void VessNativeExtensionManager::initialize() {
    NativeExtensionManager::initialize();
    runAdStartUp();
}

void VessNativeExtensionManager::runAdStartUp() {
    // Guarded like every other start-up step: an ad layer that fails must not stop the game's start.
    try {
        VessAdsManager::instance().initialize();
    } catch (const std::exception& e) {
        r51core::Game::Trace("some issue while initializing ads");
        r51core::Game::Trace(std::string(e.what()));
    }
}

void VessNativeExtensionManager::reset() {
    NativeExtensionManager::reset();
}

} // namespace vess::managers::nativeExtensions
