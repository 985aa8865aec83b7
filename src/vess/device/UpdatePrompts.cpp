/*
 * Compares version strings with the running application's version and opens the update popup when
 * they are ahead. The versions come from the launch parameters or from the callbacks given to the
 * data manager, and both checks end in the same comparison and the same openUpdatePopup, which
 * readies the host before it shows anything. The forced check depends on the version alone, while
 * the optional one also waits for the tutorial and for the pause between offers. A version that
 * reaches the comparison stays in buildNumber_ even when no popup follows.
 */
#include "vess/device/UpdatePrompts.h"

#include <charconv>
#include <vector>

#include "backend/VessClientErrorReportManager.h"
#include "backend/VessDataManager.h"
#include "platform/core/MainLoop.h"
#include "r51core/Game.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/utils/SharedObjectUtils.h"

namespace vess::device {

namespace {

// A part that is missing or does not read as a whole number counts as 0.
int component(const std::string& version, std::size_t index) {
    // Steps past `index` dots. For "3.12.4" and index 1, begin stops at 2, the next dot is at 4,
    // and the part is "12".
    std::size_t begin = 0;
    for (std::size_t i = 0; i < index; ++i) {
        begin = version.find('.', begin);
        if (begin == std::string::npos) {
            return 0;
        }
        ++begin;
    }
    const std::size_t end = version.find('.', begin);
    const std::string part =
        version.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    int v = 0;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    // from_chars stops quietly at the first character that is no digit, so the ptr test is what
    // rejects "12b" instead of reading it as 12. A number too large for int sets ec and also
    // counts as 0.
    return ec == std::errc() && ptr == part.data() + part.size() ? v : 0;
}

std::optional<std::string> launchVersion(const platform::amf::Value& p, const char* suffix) {
    const auto platformName = p.get("appPlatform");
    if (platformName.isNullish()) {
        return std::nullopt;
    }
    // The key is built from the platform's own name: an appPlatform of "abc" with the suffix
    // "GameVersion" reads "abcGameVersion".
    const auto v = p.get(platformName.asString() + suffix);
    if (v.isNullish() || v.asString().empty()) {
        return std::nullopt;
    }
    return v.asString();
}

std::string launchText(const char* key) {
    // Before the launch parameters are set the text is empty, so the popup can still open, only
    // without these words.
    if (!r51core::Game::flashVarsInited()) {
        return {};
    }
    const auto v = r51core::Game::getFlashVars().get(key);
    return v.isNullish() ? std::string() : v.asString();
}

} // namespace

bool UpdatePrompts::isNewer(const std::string& version, const std::string& appVersion) {
    // Parts compare as numbers, so 2.10 is newer than 2.9, while 2.9.7 against 2.9.5 ties on both
    // parts and is not newer. The loop must stop at the first difference: otherwise 1.9 against
    // 2.0 would be decided by its minor number.
    for (std::size_t i = 0; i < 2; ++i) {
        const int app = component(appVersion, i);
        const int other = component(version, i);
        if (app > other) {
            return false;
        }
        if (app != other) {
            return true;
        }
    }
    return false;
}

bool UpdatePrompts::isnewRevisionGreaterThanExistingRevision(const std::string& version) const {
    return isNewer(version, r51core::managers::DeviceConfigManager::instance().getAppVersion());
}

std::optional<std::string> UpdatePrompts::requiredVersion(const platform::amf::Value& parameters) {
    return launchVersion(parameters, "GameVersion");
}

std::optional<std::string> UpdatePrompts::latestVersion(const platform::amf::Value& parameters) {
    return launchVersion(parameters, "LatestGameVersion");
}

bool UpdatePrompts::showUpdatePopupIfNeeded(const std::optional<std::string>& version) {
    if (!version) {
        return false;
    }
    buildNumber_ = *version;
    if (!isnewRevisionGreaterThanExistingRevision(*version)) {
        return false;
    }
    // Neither a second button nor a close button is asked for, which is what makes this form
    // blocking.
    openUpdatePopup("FORCE_UPDATE_BODY", false, false, true);
    return true;
}

bool UpdatePrompts::showLatestPopupIfNeeded(const std::optional<std::string>& version, bool showTwoButtons) {
    if (!version) {
        return false;
    }
    if (host_.isTutorialPlaying() || !host_.isFirstTutorialPlayed()) {
        return false;
    }
    // The popup writes this store, and the check reads it, without the player's namespace: one
    // store for both sides, before and after a soft restart.
    const auto store = r51core::utils::SharedObjectUtils::getSharedObject(UPDATE_STORE, false);
    const auto last = store ? store->get(LAST_TIME_SHOWN) : platform::amf::Value();
    // Without a stored number the offer has no pause to wait out. A popup shown 6.5 days ago still
    // holds the offer back; at exactly 7 days it may open again.
    if (last.isNumber()) {
        const double now = platform::MainLoop::instance().clock().wallMs();
        if ((now - last.asNumber()) / DAY_MS < DAYS_BETWEEN_OFFERS) {
            return false;
        }
    }
    buildNumber_ = *version;
    if (!isnewRevisionGreaterThanExistingRevision(*version)) {
        return false;
    }
    // The close button is the opposite of the two-button form, so exactly one of the two is
    // requested.
    openUpdatePopup("NORMAL_UPDATE_BODY", showTwoButtons, !showTwoButtons, false);
    return true;
}

void UpdatePrompts::registerVersionCallbacks() {
    // The first callback returns nothing, so the forced check's answer is dropped; the other two
    // pass theirs back to the data manager.
    backend::VessDataManager::instance().setCallBackForMajorVersionChange(
        [this](const std::string& version) { (void)showUpdatePopupIfNeeded(version); },
        [this](const std::string& version, bool showTwoButtons) {
            return showLatestPopupIfNeeded(version, showTwoButtons);
        },
        [this](const std::string& version) { return isnewRevisionGreaterThanExistingRevision(version); });
}

void UpdatePrompts::openUpdatePopup(const char* bodyKey, bool showTwoButtons, bool showCloseButton,
                                    bool forced) {
    // Only the forced form readies the catalogue, loader and popup queue: the two-button optional
    // form has no close button either, but opens in a running game whose loader must not be reset.
    host_.prepareForUpdatePopup(forced);
    backend::VessClientErrorReportManager::showGameUpdatePopup(
        NEW_UPDATE, launchText("FORCE_UPDATE_HEADER"), launchText(bodyKey), showTwoButtons, showCloseButton);
}

} // namespace vess::device
