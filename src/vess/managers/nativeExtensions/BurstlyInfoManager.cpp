/*
 * Keeps the table of ad zones the process may show and drives the native ad extension with it.
 * Initialisation filters the given zones by platform and activity, hands the remaining ones to the
 * extension and records them. Showing and hiding then look a name up in that table, so a zone that
 * was filtered out is reported as not found. The extension exists whenever the initialised flag is
 * set, which is why the later calls use it without a null test.
 */
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"

#include "platform/core/Error.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/managers/nativeExtensions/BurstlyExtension.h"

namespace vess::managers::nativeExtensions {

BurstlyInfoManager::BurstlyInfoManager() = default;
BurstlyInfoManager::~BurstlyInfoManager() = default;

void BurstlyInfoManager::log(int level, const std::string& message) const {
    r51core::R51::logger().log(level, "BurstlyInfoManager", message);
}

void BurstlyInfoManager::initialize(const std::optional<std::string>& appID, const ZoneData* zoneData) {
    // Parameters are checked before the flag, so bad ones throw even after a successful
    // initialisation.
    if (!appID || appID->empty() || zoneData == nullptr) {
        throw platform::ArgumentError("Incorrect Parameters");
    }
    if (initialized_) {
        log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "WARNING : Initialization already done");
        return;
    }
    extension_ = std::make_unique<BurstlyExtension>();
    extension_->start(*appID);
    auto& device = r51core::managers::DeviceConfigManager::instance();
    const bool onIOS = device.deviceIsiOS();
    const bool onAndroid = !onIOS && device.deviceIsAndroid();
    for (const auto& [name, zone] : *zoneData) {
        if (!zone) {
            continue;
        }
        // The prefix must stand at the very start of the name: "goo_game_loader" is an Android
        // zone, "game_loader" an iOS one. On a device that is neither, no zone passes the test
        // below and the table stays empty.
        const bool androidZone = name.rfind(ANDROID_PREFIX, 0) == 0;
        if (!((onIOS && !androidZone) || (onAndroid && androidZone))) {
            continue;
        }
        if (!zone->isActive()) {
            continue;
        }
        const std::string adType = zone->ad_type.value_or("");
        const std::string adID = zone->ad_id.value_or("");
        // Only -1 in both coordinates means that the zone has no position of its own.
        if (zone->x == -1 && zone->y == -1) {
            extension_->initZone(name, adType, adID);
        } else {
            extension_->initZone(name, adType, adID, POSITIONED_PLACEMENT_FLAGS);
        }
        r51core::Game::Trace("Initialized ad " + name);
        // The pointer is shared with the caller's table, so a later change to the zone's activity
        // or position is seen by showZone.
        zones_[name] = zone;
    }
    // Set last, so an exception during the setup leaves the manager uninitialised and a later call
    // starts again with a new extension.
    initialized_ = true;
}

bool BurstlyInfoManager::showAdsSwitchOn() {
    // The first read stores true; a store that cannot be opened reads false.
    return r51core::utils::SharedObjectUtils::checkBooleanSO(SHOW_BURSTLY_ADS, true, false);
}

void BurstlyInfoManager::showZone(const std::string& name, double xAt, double yAt) {
    // The cast drops the fraction towards zero: 12.9 gives 12, and -1.5 gives -1, which then
    // counts as the "no position" value.
    const int x = static_cast<int>(xAt);
    const int y = static_cast<int>(yAt);
    if (!initialized_ || !showAdsSwitchOn()) {
        return;
    }
    auto it = zones_.find(name);
    if (it == zones_.end()) {
        log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "ERROR : Show Ad Failed : Ad not found");
        return;
    }
    const auto& zone = *it->second;
    if (!zone.isActive()) {
        return;
    }
    // With x = -1 and y = 40 the caller's values are used as they are; both must be -1 for the
    // zone's own position to apply.
    const bool ownPosition = x == -1 && y == -1;
    extension_->showZone(name, ownPosition ? static_cast<int>(zone.x) : x,
                         ownPosition ? static_cast<int>(zone.y) : y);
    r51core::Game::Trace("shown ad " + name);
}

void BurstlyInfoManager::hideZone(const std::string& name) {
    if (!initialized_) {
        return;
    }
    // Neither the switch nor the zone's activity is tested here, so an ad already on screen can
    // still be hidden after either is turned off.
    if (zones_.count(name) == 0) {
        log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "ERROR: Hide Ad Failed : Ad not found");
        return;
    }
    extension_->hideZone(name);
}

void BurstlyInfoManager::reset() {
    initialized_ = false;
    zones_.clear();
    // Destroying the extension also disposes its native context.
    extension_.reset();
}

} // namespace vess::managers::nativeExtensions
