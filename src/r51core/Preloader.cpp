#include "r51core/Preloader.h"

#include <cctype>

#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"
#include "platform/net/HttpClient.h"
#include "r51core/R51.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/ProcessManager.h"

namespace r51core {

namespace {

struct State {
    std::string geoLogHost;
    std::uint64_t generation = 0;
};

State& state() {
    static State s;
    // The geo-log host is wiring the program sets once; the generation must keep counting over soft
    // restarts, or a superseded poll could take a later start's number.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::Preloader", [] { Preloader::reset(); }, platform::ProcessReset::Scope::Process);
    return s;
}

std::string text(const platform::amf::Value& p, const char* key) {
    const platform::amf::Value v = p.get(key);
    return v.isNullish() ? std::string() : v.asString();
}

void require(const platform::amf::Value& p, const char* key, const char* message) {
    if (text(p, key).empty()) {
        throw platform::Error(message);
    }
}

// Unreserved characters stay as they are, so the values in use today go out unchanged.
std::string percentEncode(const std::string& value) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        }
    }
    return out;
}

void log(const std::string& message) {
    R51::logger().log(0, "Preloader", message);
}

} // namespace

std::string Preloader::reformatLocale(const std::string& code) {
    const auto sep = code.find('_');
    if (sep == std::string::npos) {
        throw platform::Error("locale code without \"_\": " + code);
    }
    std::string lang = code.substr(0, sep);
    std::string rest = code.substr(sep + 1);
    // Only the part after the first "_" is the country; anything after a second one goes with it.
    if (const auto second = rest.find('_'); second != std::string::npos) {
        rest = rest.substr(0, second);
    }
    for (auto& c : lang) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (auto& c : rest) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return lang + "_" + rest;
}

std::optional<BiTrackerValues> Preloader::biTrackerValuesFrom(const platform::amf::Value& p) {
    if (text(p, "bi_app_tag").empty()) {
        return std::nullopt;
    }
    require(p, "socialNetworkUserId", "socialNetworkUserId in Flash Vars needs to be set.");
    require(p, "socialNetwork", "socialNetwork in Flash Vars needs to be set.");
    require(p, "gameVersion", "gameVersion in Flash Vars needs to be set.");
    require(p, "appLocale", "app locale in Flash Vars needs to be set.");
    require(p, "userFbLanguage", "user fb language in Flash Vars needs to be set.");
    require(p, "activeServerType", "user active server in Flash Vars needs to be set.");

    BiTrackerValues v;
    // The device's id, not socialNetworkUserId: that one is only required to be there.
    v.userId = managers::DeviceConfigManager::instance().deviceUid() + "_" + text(p, "userId");
    v.appTag = text(p, "bi_app_tag");
    v.network = backend::SocialNetworkEnum::fromFullname(text(p, "socialNetwork")).firstInitial();
    v.gameVersion = text(p, "gameVersion");
    v.locale = reformatLocale(text(p, "appLocale"));
    v.language = reformatLocale(text(p, "userFbLanguage"));
    v.world = p.get("activeServerType").asInt() + 1;
    return v;
}

bool Preloader::initBiTrackerFromObject(const platform::amf::Value& parameters, IBiTracker& tracker,
                                        bool hwRenderingSupported) {
    auto values = biTrackerValuesFrom(parameters);
    if (!values) {
        return false;
    }
    tracker.initialize(*values, hwRenderingSupported);
    sendGeoLog(*values);
    return true;
}

void Preloader::setGeoLogHost(std::string host) {
    if (!host.empty() && host.back() != '/') {
        host += '/';
    }
    state().geoLogHost = std::move(host);
}

const std::string& Preloader::geoLogHost() {
    return state().geoLogHost;
}

std::string Preloader::geoLogUrl(const BiTrackerValues& v) {
    return geoLogHost() + "g?app=" + percentEncode(v.appTag) + "&user_id=" + percentEncode(v.userId) +
           "&app_locale=" + percentEncode(v.locale) + "&network=" + percentEncode(v.network) +
           "&view_network=" + percentEncode(v.network);
}

void Preloader::sendGeoLog(const BiTrackerValues& values) {
    if (geoLogHost().empty()) {
        log("no geo-log host set, line not sent");
        return;
    }
    platform::net::HttpRequest request(geoLogUrl(values), platform::net::HttpMethod::POST);
    platform::net::HttpCallbacks callbacks;
    callbacks.onComplete = [](const platform::net::HttpResponse&) { log("geo log sent"); };
    callbacks.onIOError = [](const platform::net::HttpError& e, const platform::net::HttpResponse&) {
        log("geo log failed: " + e.text);
    };
    callbacks.onSecurityError = [](const platform::net::HttpError& e) {
        log("geo log security error: " + e.text);
    };
    // Nothing waits for the answer, and dropping the handle does not cancel the request.
    (void)platform::net::HttpClient::instance().send(std::move(request), std::move(callbacks));
}

void Preloader::initializationIfNoPreloader(IR51App& game, bool /*hwRenderingSupported*/) {
    // The runtime's loader parameters would start tracking here; the desktop and devices have none,
    // so tracking starts from the configuration reply instead.
    const std::uint64_t generation = ++state().generation;
    managers::ProcessManager::instance().init();
    game.initializeApp();
    // initializeApp may itself have begun a newer start (a restart asked for inside it), whose
    // poll is the one that counts.
    if (generation == state().generation) {
        completionIfNoPreloader(game);
    }
}

void Preloader::completionIfNoPreloader(IR51App& game) {
    const std::uint64_t generation = state().generation;
    if (game.startupProgressPercentComplete() >= 100) {
        game.startup();
        return;
    }
    managers::ProcessManager::instance().callLater([&game, generation] {
        if (generation != state().generation) {
            return; // a soft restart began a newer start with its own poll
        }
        completionIfNoPreloader(game);
    });
}

std::uint64_t Preloader::startGeneration() {
    return state().generation;
}

void Preloader::reset() {
    state() = State{};
}

} // namespace r51core
