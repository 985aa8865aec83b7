#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"

namespace vess::managers::nativeExtensions {

// The game's side of the ads: whether this player may see them (the gate every screen asks before
// it shows or hides a zone), the zone table from static data, the ad layer's start with the
// platform's app id, the start-up ads, and the bundle id the referral store is opened with.
//
// `initialize` is the ad start-up of every start and soft restart, run by the native-extension
// start-up right after its own services.
class VessAdsManager : public platform::Singleton<VessAdsManager> {
    friend Singleton;

public:
    using ZoneData = BurstlyInfoManager::ZoneData;

    // Start-up ads wait until the player has been through this part of the first kingdom.
    static constexpr const char* STARTUP_ADS_TUTORIAL = "qel_kingdom_quest_3";
    static constexpr double GAME_LOADER_HIDE_DELAY_MS = 3000;

    void initialize();

    // Evaluated afresh at every call, without side effects; throws the launch parameters' error
    // before they exist.
    [[nodiscard]] bool isBurstlyEnabled() const;
    // The platform's bundle id from the launch parameters; none off iOS and Android.
    [[nodiscard]] std::optional<std::string> getBundleID() const;

    // Zone name to record, refilled from static data at every run in which ads are allowed; null
    // until the first such run. Records that arrive after the ad layer started still enter it.
    std::shared_ptr<ZoneData> _zoneData;
    [[nodiscard]] bool hasZone(const std::string& name) const;

    void reset();

    VessAdsManager(const VessAdsManager&) = delete;
    VessAdsManager& operator=(const VessAdsManager&) = delete;

private:
    VessAdsManager() = default;

    void fillZoneData(const VessXmlStaticDataManager::RecordListPtr& records);
    void startAdLayer();
    void cancelPending();

    VessXmlStaticDataManager::CallbackId zoneRequest_ = 0;
    platform::MainLoop::TaskId hideLoaderTask_ = 0;
};

} // namespace vess::managers::nativeExtensions
