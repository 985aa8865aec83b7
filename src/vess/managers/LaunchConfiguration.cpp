/*
 * Obtains the parameters a start runs with and hands them to the game. fetch posts one request
 * whose outcome takes one of two ways: a reply that parseReply can read is stored and tracking is
 * started, while an unreadable reply or a transport error goes to takeOfflineSet, which stores the
 * built-in values. Both ways set the offline flag and the game's parameters before calling done,
 * so the callback can rely on them. The helpers at the top decode escapes and turn parse errors
 * into empty results, which keeps exceptions from the parser out of the reply handling.
 */
#include "vess/managers/LaunchConfiguration.h"

#include "platform/codec/Json.h"
#include "platform/core/Utf8.h"
#include "platform/display/Capabilities.h"
#include "platform/net/HttpClient.h"
#include "r51core/Game.h"
#include "r51core/Preloader.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "vess/managers/MobileBackendConfigManager.h"

namespace vess::managers {

using platform::amf::Value;
using r51core::R51LogLevel;

namespace {
constexpr const char* REPORTER = "[object LaunchConfiguration]";

// Gives 0 to 15 for a hex digit of either case and -1 for anything else. Callers test the sign
// before shifting, because -1 would set every bit of the combined value.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The UTF-16 unit of a "%uXXXX" escape at `at`, or nothing when there is none there.
std::optional<unsigned> unitAt(const std::string& text, std::size_t at) {
    // The escape fills the six characters from at to at + 5, so "%u0041" at 0 passes with a size
    // of exactly 6. The length is tested first, which lets unescape ask about a position at or
    // past the end without reading there.
    if (at + 5 >= text.size() || text[at] != '%' || (text[at + 1] != 'u' && text[at + 1] != 'U')) {
        return std::nullopt;
    }
    unsigned unit = 0;
    for (std::size_t k = at + 2; k < at + 6; ++k) {
        const int digit = hexValue(text[k]);
        if (digit < 0) {
            return std::nullopt;
        }
        // Each digit moves the earlier ones up four bits: "00E9" runs through 0, 0, 0xE and ends
        // at 0xE9. Four digits cannot exceed 0xFFFF.
        unit = (unit << 4) | static_cast<unsigned>(digit);
    }
    return unit;
}

bool isHighSurrogate(unsigned unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(unsigned unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Malformed text and valid JSON of another kind, such as an array, both come back as nothing, so
// parseReply needs a single test for either.
std::optional<Value> parseObject(std::string_view text) {
    try {
        Value v = platform::Json::parse(text);
        if (v.isObject()) {
            return v;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}
} // namespace

std::string LaunchConfiguration::unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            if (auto unit = unitAt(text, i)) {
                // The escapes are UTF-16 units: a pair of surrogates is one character, and a surrogate
                // without its partner is no character at all (the replacement character stands for it).
                char32_t cp = *unit;
                // Moves to the last of the escape's six characters; the loop's own increment then
                // steps past it. The same holds for the other advances below.
                i += 5;
                if (isHighSurrogate(*unit)) {
                    auto low = unitAt(text, i + 1);
                    // When the next escape is not a low surrogate, i stays before it and it is
                    // decoded by itself in the next round: "%uD83D%u0041" gives a replacement
                    // character and then "A".
                    if (low && isLowSurrogate(*low)) {
                        // Each half carries ten bits. For "%uD83D%uDE00" the high half gives 0x3D
                        // << 10 = 0xF400 and the low half 0x200, so the result is 0x10000 + 0xF400
                        // + 0x200 = 0x1F600.
                        cp = 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
                        i += 6;
                    }
                }
                platform::Utf8::append(out, cp);
                continue;
            }
            if (i + 2 < text.size()) {
                int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
                if (hi >= 0 && lo >= 0) {
                    // This form is a raw byte, not a character, and is appended without encoding:
                    // "%C3%A9" adds two bytes that together are one UTF-8 character. Decoded
                    // output is not scanned again, so "%2541" gives "%41".
                    out += static_cast<char>((hi << 4) | lo);
                    i += 2;
                    continue;
                }
            }
        }
        // Ordinary characters end here, and so does a "%" that starts no complete escape. Only
        // that one character is copied; those after it are examined in their own rounds.
        out += text[i];
    }
    return out;
}

std::optional<Value> LaunchConfiguration::parseReply(const std::string& body) {
    std::optional<Value> parsed = parseObject(body);
    if (!parsed) {
        auto brace = body.find('{');
        if (brace == std::string::npos) {
            return std::nullopt;
        }
        // Skips whatever text comes before the object. Only the first brace is tried, so a brace
        // inside that leading text makes the reply count as unreadable.
        parsed = parseObject(std::string_view(body).substr(brace));
        if (!parsed) {
            return std::nullopt;
        }
    }
    const Value& query = parsed->get("queryString");
    if (query.isString()) {
        // unescape returns a new string before set begins, so query is no longer read once the
        // object it refers into is being changed.
        parsed->set("queryString", unescape(query.asString()));
    }
    return parsed;
}

// Builds a new object on each call, so a caller may change its copy freely. The value types differ
// on purpose of lookup: userId is a number while socialNetworkUserId is a string, and a changed
// type would reach readers of the parameters.
Value LaunchConfiguration::offlineParameters() {
    const auto& languages = platform::Capabilities::languages();
    Value v = Value::object();
    v.set("queryString", "");
    v.set("userId", 1);
    v.set("socialNetworkUserId", "1");
    v.set("gameVersion", "0");
    v.set("catalogVersion", "0");
    v.set("tutorialNewUser", "1");
    v.set("tutorialInteractive", 0);
    v.set("bi_app_tag", "");
    v.set("baseUrl", OFFLINE_BASE_URL);
    v.set("clientSSTS", 0);
    v.set("activeServerType", 0);
    v.set("userFbLanguage", "en_US");
    // front() on an empty list is undefined, so a device that reports no language is passed on as
    // an empty string.
    v.set("appLocale", MobileBackendConfigManager::getValidGameLocale(languages.empty() ? std::string()
                                                                                        : languages.front()));
    v.set("init_mode", "");
    v.set("cdnURL", "fail");
    v.set("cdnCount", 1);
    v.set("bypass_versioning", "1");
    v.set("biLogThreshold", 4);
    v.set("app_security_enabled", "Y");
    v.set("showExceptions", false);
    v.set("socialNetwork", "iOS");
    v.set("userLoadProfile", "advanced");
    v.set("pingFrequency", 5000);
    v.set("bypassSecurity", "Y");
    v.set("runningLocal", "N");
    v.set("appPlatform", "ios");
    // The crash-reporting and attribution services are not used by this build: no ids to give.
    v.set("crittercism_ios_appId", "");
    v.set("crittercism_android_appId", "");
    v.set("catalogAssetsXmlUrl", "catalogAssets.xml");
    v.set("kochava_ios_app_id", "");
    v.set("kochava_android_app_id", "");
    v.set("inApp_purchase_title", "In-App Purchases");
    v.set(
        "inApp_purchase_message",
        "You can buy power-ups and other goodness in Brindlemoor. These purchases cost real money which is "
        "charged to your iTunes account. To lock or remove the ability to make in app purchase, adjust your "
        "device settings.");
    v.set("inApp_purchase_button", "OK");
    v.set("android_push_notification_title", "Push Notifications");
    v.set("android_push_notification_body",
          "Notifications may include alerts and sounds. These can be configured in settings.");
    v.set("android_push_notification_yes", "OK");
    v.set("android_push_notification_no", "Don't Allow");
    v.set("android_download_consent_title", "Data Advisory");
    v.set("android_download_consent_body",
          "Orvane Brindlemoor utilizes high quality art and sound to create a magical experience. Some fees "
          "may "
          "apply when transmitting large amounts of data over network connections. A wireless connection is "
          "recommended.");
    v.set("android_download_consent_yes", "OK");
    v.set("android_download_consent_no", "Leave App");
    return v;
}

void LaunchConfiguration::fetch(Done done) {
    // There is a single handle for the request in flight, so an earlier one is cancelled before
    // its handle is replaced below.
    request_.cancel();
    platform::net::HttpRequest request;
    request.method = platform::net::HttpMethod::POST;
    request.url =
        MobileBackendConfigManager::instance().getPageFullURL(MobileBackendConfigManager::PAGE_MOBILE_CONFIG);
    request.contentType = "text/plain";
    platform::net::HttpCallbacks callbacks;
    callbacks.onComplete = r51core::Game::guardArgs<const platform::net::HttpResponse&>(
        [this, done](const platform::net::HttpResponse& response) {
            // The reply is parsed before anything is changed, so an unreadable one leaves the flag
            // and the parameters to takeOfflineSet alone.
            std::optional<Value> parameters = parseReply(response.body);
            if (!parameters) {
                takeOfflineSet("the configuration reply is not a JSON object", done);
                return;
            }
            offline_ = false;
            r51core::Game::setFlashVars(std::move(*parameters));
            // Once per process: a later fetch (a soft restart) finds tracking started. The tracker
            // reads its endpoint against the parameters' baseUrl, so they are set first.
            r51core::Preloader::initBiTrackerFromObject(r51core::Game::getFlashVars());
            done(true);
        });
    callbacks.onIOError =
        r51core::Game::guardArgs<const platform::net::HttpError&, const platform::net::HttpResponse&>(
            [this, done](const platform::net::HttpError& error, const platform::net::HttpResponse&) {
                takeOfflineSet(error.text, done);
            });
    callbacks.onSecurityError = r51core::Game::guardArgs<const platform::net::HttpError&>(
        [this, done](const platform::net::HttpError& error) { takeOfflineSet(error.text, done); });
    // The handle is kept so that a later fetch or reset can cancel the request, whose callbacks
    // use this object.
    request_ = platform::net::HttpClient::instance().send(std::move(request), std::move(callbacks));
}

// The common end of an unreadable reply, an I/O error and a security error; why goes only into the
// log. Tracking is not started on this way. done runs last, so it already sees usingOfflineSet()
// as true.
void LaunchConfiguration::takeOfflineSet(const std::string& why, const Done& done) {
    r51core::R51::logger().log(R51LogLevel::LOG_LEVEL_WARNING, REPORTER,
                               "The launch configuration could not be fetched (" + why +
                                   "); starting with the offline parameters",
                               "fetch");
    offline_ = true;
    r51core::Game::setFlashVars(offlineParameters());
    done(false);
}

// Stops a pending request and clears the flag. The parameters already given to the game stay as
// they are.
void LaunchConfiguration::reset() {
    request_.cancel();
    offline_ = false;
}

} // namespace vess::managers
