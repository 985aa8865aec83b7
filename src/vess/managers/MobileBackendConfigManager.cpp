/*
 * Builds backend addresses from a base address read out of a packaged file and cached on first
 * use. getPageFullURL joins that base, a page path and a query describing the device, passing each
 * value through percentEncode; the probe and geo log addresses come from the same cached base.
 */
#include "vess/managers/MobileBackendConfigManager.h"

#include <cmath>
#include <cstdio>

#include "backend/VessClientErrorReportManager.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Capabilities.h"
#include "platform/storage/FileStore.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/managers/UserSocialNetworksManager.h"

namespace vess::managers {

namespace {
std::string trim(const std::string& s) {
    const char* ws = " \t\r\n\f\v";
    auto first = s.find_first_not_of(ws);
    if (first == std::string::npos) {
        return {};
    }
    // Some character is known not to be blank here, so the second search succeeds too. Blanks
    // inside the text stay: " a b\n" gives "a b".
    return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

std::string lower(std::string s) {
    for (char& c : s) {
        // tolower is undefined for negative values other than EOF, which a plain char above 0x7F
        // can be, hence the unsigned cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}
} // namespace

const std::string& MobileBackendConfigManager::getBasePageUri() {
    if (!base_) {
        // If the read throws, base_ stays unset and the next call tries again.
        base_ = trim(platform::FileStore::instance().readText(BASE_URL_FILE));
    }
    return *base_;
}

std::string MobileBackendConfigManager::getPageFullURL(const std::string& pagePath) {
    auto& dcm = r51core::managers::DeviceConfigManager::instance();
    const auto& languages = platform::Capabilities::languages();
    const std::string locale = getValidGameLocale(languages.empty() ? std::string() : languages.front());
    auto& clock = platform::MainLoop::instance().clock();
    // The offset is asked for the current time, since a zone's offset can change during the year.
    const int offset = clock.timezoneOffsetMinutes(clock.wallMs());
    // No separator is added, so the base has to end with the slash that precedes the page path.
    std::string url = getBasePageUri() + pagePath;
    url += "?device_id=" + percentEncode(dcm.deviceUid());
    url += "&locale=" + percentEncode(locale);
    url += "&time_zone_offset=" + percentEncode(timeZoneOffsetText(offset));
    url += "&platform=" + percentEncode(lower(dcm.getCurrentEnvironment()));
    // The synced network is how the server finds the account this device plays.
    const auto& networks = UserSocialNetworksManager::instance();
    if (const auto name = networks.syncedSNName()) {
        url += "&synctype=" + percentEncode(*name);
        url += "&syncid=" + percentEncode(networks.syncedSNID());
    }
    return url;
}

std::string MobileBackendConfigManager::probeUrl() {
    return getBasePageUri() + PROBE_PAGE;
}

std::string MobileBackendConfigManager::geoLogHost() {
    return getBasePageUri();
}

std::string MobileBackendConfigManager::getValidGameLocale(const std::string& deviceLanguage) {
    return backend::VessClientErrorReportManager::gameLocaleOf(deviceLanguage);
}

std::string MobileBackendConfigManager::timeZoneOffsetText(int localMinusUtcMinutes) {
    // The runtime reports UTC minus local time; the clock gives local minus UTC.
    const double hours = -localMinusUtcMinutes / 60.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", hours == 0 ? 0.0 : hours);
    std::string text = buf;
    // The decimal point stops the trimming, so for +10 h "-10.000000" becomes "-10." and then
    // "-10", keeping the zero of the ten. +5:45 is 345 minutes and gives "-5.75".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string MobileBackendConfigManager::percentEncode(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Reading the bytes as unsigned keeps c >> 4 within 0 to 15, so it is a valid index into hex.
    // A space, 0x20, becomes "%20".
    for (unsigned char c : value) {
        if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

// Drops the cached address, so the next use reads the file again. References returned by
// getBasePageUri earlier must not be used afterwards.
void MobileBackendConfigManager::reset() {
    base_.reset();
}

} // namespace vess::managers
