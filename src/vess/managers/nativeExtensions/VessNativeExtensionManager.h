#pragma once

#include "platform/core/Singleton.h"
#include "vess/managers/nativeExtensions/NativeExtensionManager.h"

namespace vess::managers::nativeExtensions {

// The game's side of the native start-up: the framework's steps, then the ads. The game reaches
// only this instance; it keeps its own state apart from the framework side's.
class VessNativeExtensionManager
    : public NativeExtensionManager,
      public platform::Singleton<VessNativeExtensionManager, platform::ProcessReset::Scope::Process> {
    friend platform::Singleton<VessNativeExtensionManager, platform::ProcessReset::Scope::Process>;

public:
    using platform::Singleton<VessNativeExtensionManager, platform::ProcessReset::Scope::Process>::instance;

    // The framework's start-up, then the ad start-up.
    void initialize() override;
    void reset() override;

private:
    VessNativeExtensionManager() = default;
    // The ads' part of every run (`VessAdsManager`): the gate, the zone table from static data, the
    // ad layer's one initialisation and the start-up ads.
    void runAdStartUp();
};

} // namespace vess::managers::nativeExtensions
