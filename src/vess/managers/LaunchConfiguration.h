#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"
#include "platform/net/HttpHandle.h"

namespace vess::managers {

// The launch parameters of one start: fetched from the backend's configuration page, or, when the
// fetch fails, the built-in offline set. Either way they become the game's launch parameters
// (`Game::getFlashVars`) before the caller hears of it.
//
// A reply that is not a JSON object even from its first "{" gets the transport failure's path: the
// start goes on with the offline set and stops at its first server call with the connection popup,
// instead of waiting forever on a start that never continues.
class LaunchConfiguration : public platform::Singleton<LaunchConfiguration> {
    friend Singleton;

public:
    // `fromServer` is false when the offline set was taken.
    using Done = std::function<void(bool fromServer)>;

    // The offline set's game server: an address nothing listens on, so that an offline start
    // never reaches a real game server (nor the local one).
    static constexpr const char* OFFLINE_BASE_URL = "http://127.0.0.1:1/";

    // Posts the configuration request; `done` runs once, from the main loop, unless a newer start
    // began meanwhile (its reply is then dropped).
    void fetch(Done done);

    // The offline set, `appLocale` worked out now from the device's first preferred language.
    [[nodiscard]] static platform::amf::Value offlineParameters();
    // The reply's object: parsed as it is, or from its first "{" when that fails; nothing when
    // neither gives a JSON object. `queryString` comes back unescaped.
    [[nodiscard]] static std::optional<platform::amf::Value> parseReply(const std::string& body);
    // Decodes %XX and %uXXXX escapes; "+" stays, a broken escape stays as it is. A %uXXXX escape is
    // a UTF-16 unit written out as UTF-8: a surrogate pair makes one character, a surrogate without
    // its partner U+FFFD, so that valid text stays valid UTF-8.
    [[nodiscard]] static std::string unescape(const std::string& text);

    // Whether the last start's parameters are the offline set.
    [[nodiscard]] bool usingOfflineSet() const { return offline_; }

    void reset();

private:
    LaunchConfiguration() = default;

    void takeOfflineSet(const std::string& why, const Done& done);

    platform::net::HttpHandle request_;
    bool offline_ = false;
};

} // namespace vess::managers
