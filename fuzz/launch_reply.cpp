// The launch configuration's reply: the body read as the start-up reads it (from its first "{" when
// the whole is no JSON object), its query string unescaped, the update prompts' versions and the
// addresses the start-up parses. Nothing throws or crashes; unescaping valid UTF-8 that holds no
// byte escape above %7F gives valid UTF-8 (the query string goes into the gateway's and the error
// log's addresses); a version is never newer than itself, nor are two versions newer than each
// other; an address keeps its text and counts one query pair per "&" and one more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "QuietDiagnostics.h"
#include "platform/amf/Value.h"
#include "platform/core/Error.h"
#include "platform/core/Utf8.h"
#include "r51core/assets/utils/SmartURL.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "vess/device/UpdatePrompts.h"
#include "vess/managers/LaunchConfiguration.h"
#include "vess/managers/MobileBackendConfigManager.h"

namespace {

using platform::amf::Value;
using vess::managers::LaunchConfiguration;

int hex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
        return (c | 0x20) - 'a' + 10;
    return -1;
}

// A "%XX" escape of a byte that is no character on its own.
bool hasHighByteEscape(const std::string& text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '%' && hex(text[i + 1]) >= 8 && hex(text[i + 2]) >= 0) {
            return true;
        }
    }
    return false;
}

void checkUnescape(const std::string& text) {
    const std::string out = LaunchConfiguration::unescape(text);
    if (platform::Utf8::isValid(text) && !hasHighByteEscape(text) && !platform::Utf8::isValid(out)) {
        std::abort();
    }
}

void checkAddress(const std::string& raw) {
    const r51core::assets::SmartURL url(raw);
    if (url.rawString != raw || url.port < 0) {
        std::abort();
    }
    if (url.queryString) {
        int pairs = 1;
        for (char c : *url.queryString) {
            pairs += c == '&' ? 1 : 0;
        }
        if (url.queryLength != pairs || url.queryObject.size() > std::size_t(pairs)) {
            std::abort();
        }
    } else if (url.queryLength != 0) {
        std::abort();
    }
    (void)url.toString(true);
}

void checkVersions(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    using vess::device::UpdatePrompts;
    for (const auto& v : {a, b}) {
        if (v && UpdatePrompts::isNewer(*v, *v)) {
            std::abort();
        }
    }
    if (a && b && UpdatePrompts::isNewer(*a, *b) && UpdatePrompts::isNewer(*b, *a)) {
        std::abort();
    }
}

std::string text(const Value& parameters, const char* key) {
    const Value v = parameters.get(key);
    return v.isNullish() ? std::string() : v.asString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::quiet();
    const std::string body(reinterpret_cast<const char*>(data), size);
    checkUnescape(body);
    checkAddress(body);

    const std::optional<Value> parameters = LaunchConfiguration::parseReply(body);
    if (!parameters) {
        return 0;
    }
    if (!parameters->isObject()) {
        std::abort();
    }
    const Value query = parameters->get("queryString");
    if (query.isString()) {
        checkUnescape(query.stringRef());
    }
    for (const char* key : {"baseUrl", "cdnURL", "catalogAssetsXmlUrl"}) {
        checkAddress(text(*parameters, key));
    }
    // The gateway's and the error log's addresses, as the start-up puts them together (a network
    // it does not know is the start-up's error, raised as the table says).
    try {
        const std::string shortName =
            r51core::backend::SocialNetworkEnum::fromFullname(text(*parameters, "socialNetwork")).shortname();
        checkAddress(text(*parameters, "baseUrl") + shortName + "/errorlog/logError?" +
                     text(*parameters, "queryString"));
    } catch (const platform::Error&) {
    }
    (void)vess::managers::MobileBackendConfigManager::getValidGameLocale(text(*parameters, "appLocale"));

    checkVersions(vess::device::UpdatePrompts::requiredVersion(*parameters),
                  vess::device::UpdatePrompts::latestVersion(*parameters));
    checkVersions(text(*parameters, "gameVersion"), body);
    return 0;
}
