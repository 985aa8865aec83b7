#pragma once

#include <optional>
#include <string>

#include "platform/amf/Value.h"
#include "vess/device/IUpdatePromptHost.h"

namespace vess::device {

// The required-version check that stops the start, and the optional update offered at most once
// every 7 days. Versions compare by their first two numbers only.
class UpdatePrompts {
public:
    static constexpr const char* UPDATE_STORE = "gameUpdatePopup";
    static constexpr const char* LAST_TIME_SHOWN = "last_time_shown";
    static constexpr double DAY_MS = 86400000;
    static constexpr double DAYS_BETWEEN_OFFERS = 7;
    static constexpr int NEW_UPDATE = 7; // the update popup's error code

    // `host` must outlive the prompts.
    explicit UpdatePrompts(IUpdatePromptHost& host) : host_(host) {}

    // Whether `version` is newer than `appVersion` by major then minor; unreadable parts count 0.
    [[nodiscard]] static bool isNewer(const std::string& version, const std::string& appVersion);
    // Against the running application's version.
    [[nodiscard]] bool isnewRevisionGreaterThanExistingRevision(const std::string& version) const;

    // The launch parameters' versions: appPlatform + "GameVersion" and + "LatestGameVersion".
    [[nodiscard]] static std::optional<std::string> requiredVersion(const platform::amf::Value& parameters);
    [[nodiscard]] static std::optional<std::string> latestVersion(const platform::amf::Value& parameters);

    // The forced check: true when it opened the blocking update popup.
    bool showUpdatePopupIfNeeded(const std::optional<std::string>& version);
    // The optional check: true when it opened the update popup.
    bool showLatestPopupIfNeeded(const std::optional<std::string>& version, bool showTwoButtons = false);

    [[nodiscard]] const std::string& buildNumber() const { return buildNumber_; }

    // Hands the three checks to the data manager, which runs them when the gateway reports a new
    // version during play. The prompts must outlive the data manager's use of them (both live as
    // long as the process).
    void registerVersionCallbacks();

private:
    void openUpdatePopup(const char* bodyKey, bool showTwoButtons, bool showCloseButton, bool forced);

    IUpdatePromptHost& host_;
    std::string buildNumber_;
};

} // namespace vess::device
