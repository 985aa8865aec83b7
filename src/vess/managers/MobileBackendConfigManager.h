#pragma once

#include <optional>
#include <string>

#include "platform/core/Singleton.h"

namespace vess::managers {

// The backend's pages address and the device query the launch configuration is fetched with.
// The address is a setting of the build: the packaged file base_config_url.txt, read once per
// process. On desktop it names the local game server, which is why the connectivity probe and the
// geo log are pointed there too instead of at public hosts that are unreachable offline and on CI.
class MobileBackendConfigManager
    : public platform::Singleton<MobileBackendConfigManager, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    static constexpr const char* PAGE_MOBILE_CONFIG = "pages/getConfigForMobile";
    static constexpr const char* BASE_URL_FILE = "app:/base_config_url.txt";
    // The ping page of the backend, below the pages address.
    static constexpr const char* PROBE_PAGE = "files/ping.php";

    // base + `pagePath` + "?device_id=..&locale=..&time_zone_offset=..&platform=.." (+ the synced
    // network), every value percent-encoded.
    [[nodiscard]] std::string getPageFullURL(const std::string& pagePath);
    // The trimmed pages address. Throws the file layer's error when the file is missing: the
    // package is broken and nothing can start.
    [[nodiscard]] const std::string& getBasePageUri();

    // The connectivity probe's address and the geo log's host on this build.
    [[nodiscard]] std::string probeUrl();
    [[nodiscard]] std::string geoLogHost();

    // The game locale of a device language ("pt-PT" -> "pt_br"; en_us for any other language).
    [[nodiscard]] static std::string getValidGameLocale(const std::string& deviceLanguage);
    // UTC minus local time, in hours, without trailing zeros: +2 h gives "-2", +5:30 gives "-5.5".
    [[nodiscard]] static std::string timeZoneOffsetText(int localMinusUtcMinutes);
    // Percent-encodes everything except the unreserved characters (RFC 3986), byte by byte.
    [[nodiscard]] static std::string percentEncode(const std::string& value);

    void reset();

private:
    MobileBackendConfigManager() = default;

    std::optional<std::string> base_;
};

} // namespace vess::managers
