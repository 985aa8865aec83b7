/*
 * Decides whether this player gets ads and, if so, runs the ad start-up. A run first withdraws
 * what an earlier run left waiting, then checks the gate, makes an empty zone table, requests its
 * records and starts the ad layer with that same table. Start-up zones follow only for players
 * past the tutorial step, and a delayed task hides the loader zone again. The request id and the
 * task id use 0 for nothing pending, which is what lets a restart cancel exactly what is still
 * open.
 */
#include "vess/managers/nativeExtensions/VessAdsManager.h"

#include <cctype>
#include <exception>

#include "backend/VO/BurstlyInfoVO.h"
#include "r51core/Game.h"
#include "r51core/backend/datatypes/RvtEnum.h"
#include "r51core/managers/ABTestManager.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/datatypes/ABTestValueKeyEnum.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/nativeExtensions/BurstlyEnum.h"

namespace vess::managers::nativeExtensions {

using platform::amf::Value;
using Rvt = r51core::backend::datatypes::RvtEnum;

namespace {

// The launch configuration spells truth values as it likes: true, "true", "1", 1.
bool truthOf(const Value& v) {
    // Text is compared without regard to case, so "TRUE" and "Yes" count as true. Values of other
    // kinds, null included, are false.
    if (v.isBoolean()) {
        return v.asBool();
    }
    if (v.isNumber()) {
        return v.asNumber() != 0;
    }
    if (v.isString()) {
        std::string s = v.asString();
        for (auto& c : s) {
            // The cast to unsigned char is required: tolower is undefined for the negative values
            // a plain char can hold.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return s == "true" || s == "1" || s == "yes";
    }
    return false;
}

// Fractions are cut, so 7.9 gives 7, and text is read up to its first non-digit, so "12a" gives
// 12. Text without a leading number, or too large for an int, throws inside stoi and becomes 0.
int wholeOf(const Value& v) {
    if (v.isNumber()) {
        return static_cast<int>(v.asNumber());
    }
    if (v.isString()) {
        try {
            return std::stoi(v.asString());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

// An absent key and a null value both come back as none; an empty text is still returned as a
// value.
std::optional<std::string> launchText(const Value& vars, const char* key) {
    if (!vars.has(key)) {
        return std::nullopt;
    }
    const Value v = vars.get(key);
    if (v.isNullish()) {
        return std::nullopt;
    }
    return v.asString();
}

// "2" turns the ads on; the entry is the value itself or a record carrying it as `value`.
bool abValueAllowsAds(const Value& entry) {
    // A player with no entry for this test is let through, so the test can only take ads away from
    // those it covers.
    if (entry.isNullish()) {
        return true;
    }
    const Value value = entry.isString() ? entry : (entry.has("value") ? entry.get("value") : Value());
    if (value.isString()) {
        return value.asString() == "2";
    }
    return value.isNumber() && value.asNumber() == 2;
}

} // namespace

bool VessAdsManager::isBurstlyEnabled() const {
    const Value& vars = r51core::Game::getFlashVars();
    // A missing or unreadable level counts as 0, which fails any positive minimum; with a minimum
    // of 10, level 9 is refused and level 10 goes on to the payer rules.
    const int level = vars.has("level") ? wholeOf(vars.get("level")) : 0;
    const bool payer = vars.has("isPayer") && truthOf(vars.get("isPayer"));
    const auto& rules = RuleManager::instance();
    if (level < rules.getBurstlyMinLevel()) {
        return false;
    }
    // Each payer rule blocks its own group only when it is 0; any other number lets the group
    // through to the AB test.
    if (payer && rules.getBurstlyPayerRule() == 0) {
        return false;
    }
    if (!payer && rules.getBurstlyNonPayerRule() == 0) {
        return false;
    }
    return abValueAllowsAds(r51core::managers::ABTestManager::instance().getABTestValueByKey(
        std::string(datatypes::ABTestValueKeyEnum::IS_BURSTLY_ENABLED)));
}

std::optional<std::string> VessAdsManager::getBundleID() const {
    auto& device = r51core::managers::DeviceConfigManager::instance();
    if (device.deviceIsiOS()) {
        return launchText(r51core::Game::getFlashVars(), Rvt::RVT_IOS_BUNDLE_APP_ID);
    }
    if (device.deviceIsAndroid()) {
        return launchText(r51core::Game::getFlashVars(), Rvt::RVT_ANDROID_BUNDLE_APP_ID);
    }
    return std::nullopt;
}

bool VessAdsManager::hasZone(const std::string& name) const {
    return _zoneData && _zoneData->count(name) != 0;
}

void VessAdsManager::initialize() {
    // Must come before the gate: a run that finds ads disabled still has to withdraw the request
    // and the hide task of the run before it.
    cancelPending();
    if (!isBurstlyEnabled()) {
        r51core::Game::Trace("burstly has been disabled by AB tests");
        return;
    }
    _zoneData = std::make_shared<ZoneData>();
    auto& registry = VessXmlStaticDataManager::instance();
    zoneRequest_ = registry.giveMe(datatypes::VOEnum::BURSTLY,
                                   [this](const VessXmlStaticDataManager::RecordListPtr& records) {
                                       zoneRequest_ = 0;
                                       fillZoneData(records);
                                   });
    // Only the ad layer's failures end here. An error from the gate or from the data request above
    // leaves this method and is traced by the caller.
    try {
        startAdLayer();
    } catch (...) {
        // Mostly a missing app id, which the ad layer refuses: no ads this run, nothing to tell.
    }
}

void VessAdsManager::fillZoneData(const VessXmlStaticDataManager::RecordListPtr& records) {
    if (!_zoneData) {
        return;
    }
    // A name given twice keeps the later record of the list.
    for (const auto& zone : VessXmlStaticDataManager::recordsOf<backend::VO::BurstlyInfoVO>(records)) {
        (*_zoneData)[zone->name.value_or("")] = zone;
    }
}

void VessAdsManager::startAdLayer() {
    auto& device = r51core::managers::DeviceConfigManager::instance();
    const Value& vars = r51core::Game::getFlashVars();
    std::optional<std::string> appID;
    if (device.deviceIsiOS()) {
        appID = launchText(vars, Rvt::BURSTLY_APP_ID);
    } else if (device.deviceIsAndroid()) {
        appID = launchText(vars, Rvt::BURSTLY_APP_ANDROID_ID);
    }
    auto& ads = BurstlyInfoManager::instance();
    // The layer receives a plain pointer to the table while ownership stays in _zoneData. It is
    // initialized before the tutorial check, so new players have a started layer and merely miss
    // the start-up zones.
    ads.initialize(appID, _zoneData.get());
    if (!vess::managers::TutorialStatus::get().isTutorialPlayed(STARTUP_ADS_TUTORIAL)) {
        return;
    }
    ads.showZone(BurstlyEnum::gameLoader());
    // The interstitial stays until the ad layer closes it.
    ads.showZone(BurstlyEnum::pregameInterstitial());
    hideLoaderTask_ = platform::MainLoop::instance().callAfter(GAME_LOADER_HIDE_DELAY_MS, [this] {
        // Cleared first, since the task has fired and its id must not be cancelled later.
        hideLoaderTask_ = 0;
        BurstlyInfoManager::instance().hideZone(BurstlyEnum::gameLoader());
    });
}

// Both callbacks capture this object, and a leftover hide task would close the loader zone of the
// next run too early. Ids are set back to 0, so a second call does nothing.
void VessAdsManager::cancelPending() {
    if (zoneRequest_ != 0) {
        VessXmlStaticDataManager::instance().removeMe(datatypes::VOEnum::BURSTLY, zoneRequest_);
        zoneRequest_ = 0;
    }
    if (hideLoaderTask_ != 0) {
        platform::MainLoop::instance().cancel(hideLoaderTask_);
        hideLoaderTask_ = 0;
    }
}

void VessAdsManager::reset() {
    cancelPending();
    _zoneData.reset();
}

} // namespace vess::managers::nativeExtensions
