#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/VO/BurstlyInfoVO.h"
#include "platform/core/Singleton.h"

namespace vess::managers::nativeExtensions {

class BurstlyExtension;

// The ad zones of the process: starts the ad extension once, with the app id and the zones of the
// running platform, then shows and hides zones by name. Whether the player may see ads at all is
// the callers' question (`VessAdsManager::isBurstlyEnabled`); this manager only checks that it is
// initialised, that the player's `showBurstlyAds` switch is on and that the zone is known.
//
// A soft restart keeps it as it is: zones it did not take at its one initialisation never show in
// this process.
class BurstlyInfoManager
    : public platform::Singleton<BurstlyInfoManager, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    using ZonePtr = std::shared_ptr<backend::VO::BurstlyInfoVO>;
    using ZoneData = std::map<std::string, ZonePtr>;

    // The player-tied switch; nothing in the game writes it false.
    static constexpr const char* SHOW_BURSTLY_ADS = "showBurstlyAds";
    // Bits 4 and 2: a zone initialised with a position of its own.
    static constexpr int POSITIONED_PLACEMENT_FLAGS = 6;
    static constexpr const char* ANDROID_PREFIX = "goo_";

    // Throws "Incorrect Parameters" for a missing or empty app id or a missing table (the flag
    // stays clear, so a later call may succeed); a second call after a successful one only warns.
    void initialize(const std::optional<std::string>& appID, const ZoneData* zoneData);
    // Positions are whole numbers of the ad layer's screen units; a fraction is dropped.
    void showZone(const std::string& name, double x = -1, double y = -1);
    void hideZone(const std::string& name);

    [[nodiscard]] bool isInitialized() const { return initialized_; }
    // The zones taken at initialisation.
    [[nodiscard]] const ZoneData& zones() const { return zones_; }

    void reset();

    BurstlyInfoManager(const BurstlyInfoManager&) = delete;
    BurstlyInfoManager& operator=(const BurstlyInfoManager&) = delete;
    ~BurstlyInfoManager();

private:
    BurstlyInfoManager();

    [[nodiscard]] static bool showAdsSwitchOn();
    void log(int level, const std::string& message) const;

    bool initialized_ = false;
    ZoneData zones_;
    std::unique_ptr<BurstlyExtension> extension_;
};

} // namespace vess::managers::nativeExtensions
