#include "GameServer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <httplib.h>

#include "../amf0/ToolAmf.h"
#include "AccountCalls.h"
#include "AchievementCalls.h"
#include "AppRequestCalls.h"
#include "AppRequestSendCalls.h"
#include "BoundedHttpServer.h"
#include "CommunityCalls.h"
#include "ContentIndex.h"
#include "CraftingCalls.h"
#include "DailyBonusCalls.h"
#include "FixedInkDrops.h"
#include "FriendRoster.h"
#include "FriendsCalls.h"
#include "HubRecord.h"
#include "HubScores.h"
#include "ItemNotation.h"
#include "PlayIdInviteCalls.h"
#include "PlayerStore.h"
#include "PushCalls.h"
#include "ServiceTable.h"
#include "ServicesCalls.h"
#include "TheaterCalls.h"
#include "ViralsReceiver.h"
#include "WireJson.h"
#include "r51core/backend/BuildSecrets.h"

namespace gameserver {

namespace fs = std::filesystem;
using toolamf::B;
using toolamf::N;
using toolamf::S;
using toolamf::Value;

namespace {

const char* GAME_ALIAS = "com.tovrin.backend.VO.";
const char* CORE_ALIAS = "r51core.backend.VO.";

// Short gateway names of the networks a launch may name, by full name.
const std::vector<std::pair<std::string, std::string>> NETWORKS = {{"facebook", "fb"},   {"mock", "mock"},
                                                                   {"iOS", "ios"},       {"android", "and"},
                                                                   {"gamecenter", "gc"}, {"tovrin", "tv"}};

Value rec(const std::string& name) {
    return Value::object(GAME_ALIAS + name);
}

// The machine's clock; the server's own runs ahead of it by the offset a test may set (Impl::nowSeconds).
double wallSeconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() / 1e6;
}

// A call the server answers with an error record instead of a payload.
struct CallError {
    int code;
    std::string message;
    // What an error record carries besides its code (a conflict's other account); none for most.
    std::optional<Value> payload = std::nullopt;
};

// Error codes of this server's error records. The refusals of a game action sit at 211-213, past
// the end of the game's own refusal codes (200-210), so a client never reads them as one of those.
constexpr int ERR_BAD_ARGUMENTS = 400;
constexpr int ERR_NOT_IMPLEMENTED = 501;
constexpr int ERR_UNKNOWN_SERVICE = 404;
constexpr int ERR_SERVER = 500;
constexpr int ERR_BAD_SIGNATURE = 303;
constexpr int ERR_BAD_CREDENTIALS = 401;
constexpr int ERR_NOT_ENOUGH_GOLD = 211;
constexpr int ERR_LIMIT = 212;
constexpr int ERR_NOT_ENOUGH_ITEMS = 213;
constexpr int ERR_ENERGY_BY_ITEM_MAX = 101003;

Value transportVO(double serverTime, const std::string& command, Value payload, int code = 0,
                  const std::string& message = {}) {
    Value t = Value::object(std::string(CORE_ALIAS) + "TransportVO");
    t.set("command", S(command));
    Value err = Value::object();
    err.set("errorCode", N(code));
    err.set("action", S(code == 0 ? "" : "ignore_and_continue"));
    err.set("message", S(message));
    t.set("errorVO", err);
    t.set("errorMessage", S(message));
    t.set("payload", std::move(payload));
    t.set("serverTime", N(serverTime));
    return t;
}

struct FaultRule {
    int id = 0;
    std::string target; // "batch", "meta", or a "service.method"
    std::string kind;
    int ms = 0;
    std::string header;
    std::string value;
    int code = ERR_SERVER; // the error code of an "errorRecord"
    int remaining = 1;     // -1: until cleared
};

const std::vector<std::string> FAULT_KINDS = {"delay",     "hang",           "close",          "http500",
                                              "malformed", "sequenceBroken", "foreignSession", "badSignature",
                                              "header",    "errorRecord"};
const std::vector<std::string> REPLY_HEADERS = {"MajorVersionHeader", "LatestVersionHeader",
                                                "RefreshBrowser"};

bool contains(const std::vector<std::string>& v, const std::string& s) {
    for (const auto& x : v)
        if (x == s)
            return true;
    return false;
}

// Device ids become database keys and log lines; keep them to a plain alphabet.
bool validDeviceId(const std::string& id) {
    if (id.empty() || id.size() > 128)
        return false;
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ':'))
            return false;
    return true;
}

std::string shortNameOf(const std::string& full) {
    for (const auto& [f, s] : NETWORKS)
        if (f == full)
            return s;
    return {};
}

std::string fmtNumber(double d) {
    std::ostringstream ss;
    ss.precision(15);
    ss << d;
    return ss.str();
}

std::vector<std::string> splitComma(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string part;
    while (std::getline(ss, part, ','))
        out.push_back(part);
    return out;
}

} // namespace

struct GameServer::Impl {
    ServerOptions opt;
    ContentIndex content;
    CraftingContent craftingContent;
    TheaterContent theaterContent;
    AchievementContent achievementContent;
    PlayerStore store;
    BoundedHttpServer http;
    std::thread thread;
    int port = 0;
    bool started = false;

    mutable std::mutex mu; // guards store, records and faults: handlers run on a thread pool
    std::vector<nlohmann::json> records;
    std::vector<FaultRule> faults;
    int nextFaultId = 1;
    // The ink of the social meter paid out so far, by player: the meter pays each level once.
    // Kept for the server's run only, as the helpers' lists are.
    std::map<std::int64_t, double> meterPaid;
    // Every player's friends, their stored hubs and the helps between them (FriendRoster.cpp).
    FriendRoster friends;
    // The community players suggested as strangers (CommunityCalls.cpp).
    CommunityPlayers community;
    // The requests waiting for each player and the friends' rounds of them (AppRequestCalls.cpp).
    AppRequestBook requests;
    // What each player sent today, for the per-type limits and exclude ids (AppRequestSendCalls.cpp).
    SentRequestLog sentRequests;
    // The push token each player's device registered last (PushCalls.cpp).
    PushTokenLedger pushTokens;
    // The outside services' keys and the ad A/B value a control switch sets (ServicesCalls.cpp).
    ServiceSwitch services;
    // The server day each player last redeemed the newspaper's daily bonus on (DailyBonusCalls.cpp).
    DailyBonusLedger dailyBonus;
    // The days each player came back on in a row (DailyBonusCalls.cpp).
    ComebackLedger comebacks;
    // How far the server's clock runs ahead of the machine's: POST /__control/clock moves it on
    // (a new server day for the newspaper, crafts and timers that end).
    std::atomic<double> clockOffset{0};
    // With --script-clock, the latest date a script run sent (seconds; negative until one came):
    // from then on it is the server's clock, which stands still between the run's requests, so that
    // what the server dates (finds, crafts, timers) follows the run's frames and not how busy the
    // machine was. It only grows.
    std::atomic<double> scriptDate{-1};

    [[nodiscard]] double scriptSeconds() const {
        const double date = scriptDate.load();
        return date < 0 ? wallSeconds() : date;
    }
    [[nodiscard]] double nowSeconds() const { return scriptSeconds() + clockOffset.load(); }
    void followScriptClock(const httplib::Request& q) {
        const std::string sent = q.get_header_value("X-Script-Clock");
        char* end = nullptr;
        const double ms = std::strtod(sent.c_str(), &end);
        if (sent.empty() || *end != '\0' || !std::isfinite(ms))
            return;
        const double date = ms / 1000;
        double was = scriptDate.load();
        while (date > was && !scriptDate.compare_exchange_weak(was, date)) {
        }
    }
    [[nodiscard]] std::int64_t nowWhole() const { return static_cast<std::int64_t>(nowSeconds()); }
    // Which account holds which social-network id, and what each device may load (AccountCalls.cpp).
    AccountBook accounts;
    // The device each session was opened for: a device that switched accounts plays another
    // player's records, but what it was offered and chose is its own.
    std::map<std::string, std::string> sessionDevice;

    std::mutex stopMu;
    std::condition_variable stopCv;
    bool stopping = false;

    explicit Impl(ServerOptions o)
        : opt(std::move(o)), content(opt.contentDir), craftingContent(opt.contentDir),
          theaterContent(opt.contentDir), achievementContent(opt.contentDir),
          store(opt.dataDir / "players.sqlite3"), http(opt.connection),
          friends(content.root() / "server" / "friends.json"),
          community(content.root() / "server" / "friends.json") {
        shareBuiltInIds();
        if (const auto kept = store.ledger("requests")) {
            const auto state = nlohmann::json::parse(*kept, nullptr, false);
            if (!requests.restore(state))
                std::fprintf(stderr, "vess-gameserver: the kept requests are unreadable; starting without\n");
            savedRequests = *kept;
        }
    }

    // The requests' book as last written to the store: written again only when it changed.
    std::string savedRequests;
    void keepRequests() {
        std::string state = requests.state().dump();
        if (state == savedRequests)
            return;
        store.setLedger("requests", state);
        savedRequests = std::move(state);
    }

    // The desktop's built-in Facebook ids, as the generator lists them in the manifest.
    void shareBuiltInIds() {
        std::ifstream in(content.root() / "server" / "manifest.json");
        const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
        if (manifest.is_discarded() || !manifest.contains("builtInFacebookIds"))
            return;
        const auto& ids = manifest["builtInFacebookIds"];
        if (ids.is_object() && ids.contains("me") && ids["me"].is_string())
            accounts.shareId({"facebook", ids["me"].get<std::string>()});
    }

    std::string base() const { return "http://localhost:" + std::to_string(port) + "/"; }

    void record(nlohmann::json r) {
        r["time"] = nowSeconds();
        records.push_back(std::move(r));
    }

    // Sleeps up to `ms`, waking early when the server stops.
    void pause(int ms) {
        std::unique_lock lock(stopMu);
        stopCv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping; });
    }

    // ---- launch configuration --------------------------------------------------------------

    void handleConfig(const httplib::Request& req, httplib::Response& res) {
        std::string device = req.get_param_value("device_id");
        if (!validDeviceId(device)) {
            res.status = 400;
            res.set_content("device_id missing or malformed", "text/plain");
            return;
        }
        std::string locale = req.get_param_value("locale");
        const std::string syncType = req.get_param_value("synctype");
        const std::string syncId = req.get_param_value("syncid");
        nlohmann::json cfg;
        {
            std::lock_guard lock(mu);
            std::optional<Player> p = store.findByDevice(device);
            if (!p) {
                NewPlayerSeed seed = content.seed();
                seed.stats.last_energy_regen_timestamp = static_cast<double>(nowWhole());
                // A new player owes the first tutorial (its field holds only bit 1) and every
                // feature tutorial.
                if (!opt.newPlayersReturning) {
                    seed.tutorial_new_user = 1;
                    seed.tutorial_interactive = 0;
                }
                // The buildings the first tutorial leads into are open for a player who owes it, and
                // stay open for one who has played it and owes the feature tutorials, some of which
                // start in them.
                if (!opt.newPlayersReturning || opt.newPlayersOweFeatureTutorials) {
                    for (const auto& level : seed.owedTutorialStructures) {
                        const auto base = [](const std::string& key) {
                            return key.substr(0, key.rfind('_'));
                        };
                        std::replace_if(
                            seed.structures.begin(), seed.structures.end(),
                            [&](const std::string& key) { return base(key) == base(level); }, level);
                    }
                }
                if (opt.newPlayersOweFeatureTutorials) {
                    seed.tutorial_interactive = 0;
                }
                p = store.createPlayer(device, seed, nowWhole());
            }
            // Another account only by an id this device registered or was offered and chose: a
            // synced id alone proves nothing, anyone can send one.
            nlohmann::json syncRecord;
            if (!syncType.empty() || !syncId.empty()) {
                const auto other = accounts.accountFor(device, {syncType, syncId});
                std::optional<Player> synced = other ? store.player(*other) : std::nullopt;
                syncRecord = {{"synctype", syncType}, {"syncid", syncId}, {"accepted", synced.has_value()}};
                if (synced)
                    p = synced;
            }
            comebacks.visit(p->user_id, DailyBonusLedger::dayOf(nowWhole()));
            store.touchLogin(p->user_id, nowWhole());
            Session sess = store.createSession(p->user_id, opt.signing, content.gameVersion(), nowWhole());
            sessionDevice[sess.token] = device;
            store.setSessionDevice(sess.token, device);
            lastSessionUser = p->user_id;
            nlohmann::json configRecord = {
                {"kind", "config"}, {"device_id", device}, {"user_id", p->user_id}};
            if (!syncRecord.is_null())
                configRecord["sync"] = syncRecord;
            record(configRecord);

            std::string cdn = base() + "cdn0";
            cfg["socialNetwork"] = opt.socialNetwork;
            cfg["userLoadProfile"] = opt.userLoadProfile;
            cfg["gameVersion"] = content.gameVersion();
            cfg["catalogVersion"] = content.catalogVersion();
            // The downloaded catalogue is fetched from this address as it stands, so it names
            // the first shard and the content-derived folder it is published under.
            cfg["catalogAssetsXmlUrl"] = cdn + "/" + content.catalogAssetsXml();
            cfg["biLogThreshold"] = 4;
            cfg["baseUrl"] = base();
            cfg["queryString"] = "session=" + sess.token;
            cfg["clientSSTS"] = sess.client_ssts;
            // A locale the player chose in the game outranks the device's.
            if (!p->app_locale.empty() && content.hasLocale(p->app_locale))
                locale = p->app_locale;
            cfg["appLocale"] = content.hasLocale(locale) ? locale : std::string("en_us");
            cfg["cdnURL"] = cdn;
            cfg["cdnCount"] = opt.cdnCount;
            cfg["appPlatform"] = "desktop";
            cfg["bi_app_tag"] = "";
            cfg["tutorialNewUser"] = std::to_string(p->tutorial_new_user);
            cfg["tutorialInteractive"] = std::to_string(p->tutorial_interactive);
            cfg["pingFrequency"] = 120000;
            cfg["userId"] = p->user_id;
            cfg["socialNetworkUserId"] = std::to_string(p->user_id);
            cfg["app_security_enabled"] = opt.signing ? "Y" : "N";
            cfg["activeServerType"] = 0;
            cfg["userFbLanguage"] = "en_US";
            cfg["init_mode"] = "";
            cfg["showExceptions"] = false;
            cfg["runningLocal"] = "Y";
            // Story posts leave only a device build, for the virals service here.
            if (opt.socialNetwork == "iOS" || opt.socialNetwork == "android") {
                cfg["virals_url"] = base() + "virals/";
                cfg["hash_user_complete"] = VIRALS_TEST_KEY;
            }
            cfg["isPayer"] = false;
            cfg["level"] = store.stats(p->user_id).level;
            services.addToLaunchConfiguration(cfg);
            // The version gate and update prompts of the desktop build (keys prefixed by appPlatform).
            cfg["desktopGameVersion"] = opt.requiredVersion;
            cfg["desktopLatestGameVersion"] = opt.latestVersion;
            cfg["desktopUpdateUrl"] = base() + "files/update.html";
            if (opt.splashLoading)
                cfg["loading"] = *opt.splashLoading;
            if (opt.splashOneMoment)
                cfg["oneMoment"] = *opt.splashOneMoment;
            if (opt.splashSubtitle)
                cfg["subtitle"] = *opt.splashSubtitle;
            cfg["FORCE_UPDATE_HEADER"] = "Update required";
            cfg["FORCE_UPDATE_BODY"] =
                "A new version of the game is required to keep playing. Please update.";
            cfg["NORMAL_UPDATE_BODY"] = "A new version of the game is available. Update now?";
            // The back key's exit confirmation.
            cfg["HOME_PAGE_ALERT_TITLE_ANDR"] = "Leaving so soon?";
            cfg["HOME_PAGE_ALERT_MSG_ANDR"] = "Do you want to exit the game?";
            cfg["YES_BUTTON_TEXT"] = "YES";
            cfg["NO_BUTTON_TEXT"] = "NO";
            // The first-run consent dialogs.
            cfg["inApp_purchase_title"] = "In-App Purchases";
            cfg["inApp_purchase_message"] = "You can buy power-ups and other goodness in Brindlemoor. These "
                                            "purchases cost real money.";
            cfg["inApp_purchase_button"] = "OK";
            cfg["android_push_notification_title"] = "Push Notifications";
            cfg["android_push_notification_body"] =
                "Notifications may include alerts and sounds. These can be configured in settings.";
            cfg["android_push_notification_yes"] = "OK";
            cfg["android_push_notification_no"] = "Don't Allow";
            cfg["android_download_consent_title"] = "Data Advisory";
            cfg["android_download_consent_body"] =
                "Some fees may apply when transmitting large amounts of data "
                "over network connections. A wireless connection is "
                "recommended.";
            cfg["android_download_consent_yes"] = "OK";
            cfg["android_download_consent_no"] = "Leave App";
            if (opt.googleProjectId)
                cfg["google_project_id"] = *opt.googleProjectId;
            serveTracking(cfg);
        }
        res.set_content(cfg.dump(), "application/json");
    }

    // ---- tracking ---------------------------------------------------------------------------

    // With tracking on, the configuration carries an app tag and what the client's tracker start
    // requires (the threshold lets every event through), and the A/B shard a throttle that mutes
    // nothing. Off, the app tag stays empty and the client tracks nothing.
    static constexpr const char* TRACKING_APP_TAG = "vess_local";
    void serveTracking(nlohmann::json& cfg) const {
        if (!opt.tracking)
            return;
        cfg["bi_app_tag"] = TRACKING_APP_TAG;
        cfg["biLogThreshold"] = 4;
        for (const char* key : {"socialNetworkUserId", "socialNetwork", "gameVersion", "appLocale",
                                "userFbLanguage", "activeServerType"})
            if (!cfg.contains(key))
                throw std::logic_error(std::string("tracking needs the configuration field ") + key);
    }
    void serveTracking(Value& abTests) const {
        if (opt.tracking)
            abTests.set("logging_throttle", S("1"));
    }

    // ---- records of the player --------------------------------------------------------------

    // The client's own regeneration rule: whole intervals between the whole seconds of the stamp
    // and now, A units each up to the maximum; the stamp moves to now, dropping the part of an
    // interval already elapsed. Rules that are missing or not positive regenerate nothing.
    void regenerateEnergy(std::int64_t uid, Stats& s) {
        const EnergyRules& rules = content.energyRules();
        const auto interval = static_cast<std::int64_t>(rules.interval);
        if (rules.maximum <= 0 || rules.amount <= 0 || interval <= 0)
            return;
        const double now = nowSeconds();
        const std::int64_t elapsed =
            (static_cast<std::int64_t>(now) - static_cast<std::int64_t>(s.last_energy_regen_timestamp)) /
            interval;
        if (elapsed <= 0)
            return;
        s.last_energy_regen_timestamp = now;
        if (s.energy < rules.maximum)
            s.energy =
                std::min(s.energy + static_cast<double>(elapsed) * rules.amount, std::floor(rules.maximum));
        store.setStats(uid, s);
    }

    Value statsVO(std::int64_t uid) {
        Stats s = store.stats(uid);
        regenerateEnergy(uid, s);
        Value v = rec("UserStatsVO");
        v.set("ingame_cash", N(s.ingame_cash));
        v.set("real_cash", N(s.real_cash));
        v.set("level", N(s.level));
        v.set("xp", N(s.xp));
        v.set("energy", N(s.energy));
        v.set("last_energy_regen_timestamp", N(s.last_energy_regen_timestamp));
        return v;
    }

    Value inventoryVO(const InventoryItem& i) {
        Value v = rec("InventoryVO");
        v.set("item_type", S(i.item_type));
        v.set("item_type_key", S(i.item_type_key));
        v.set("origin", S(i.origin));
        v.set("amount", N(i.amount));
        v.set("unviewed_amount", N(i.unviewed_amount));
        return v;
    }

    Value inventoryList(std::int64_t uid) {
        Value list = Value::array();
        for (const auto& i : store.inventory(uid))
            list.push(inventoryVO(i));
        return list;
    }

    Value craftingSlotList(std::int64_t uid) {
        Value list = Value::array();
        for (const auto& c : store.craftingSlots(uid)) {
            Value v = rec("CraftingSlotVO");
            v.set("slot_id", N(static_cast<double>(c.slot_id)));
            v.set("crafting_recipe_type_key", S(c.crafting_recipe_type_key));
            v.set("crafting_type_enum_key", S(c.crafting_type_enum_key));
            v.set("crafting_state", N(static_cast<double>(c.crafting_state)));
            v.set("crafting_start_time", N(static_cast<double>(c.crafting_start_time)));
            v.set("city_id", N(static_cast<double>(c.city_id)));
            v.set("crafting_recipe_type_key_id", N(0));
            v.set("crafting_type_enum_id", N(0));
            list.push(v);
        }
        return list;
    }

    Value userVO(const Player& p) {
        Value u = rec("UserVO");
        u.set("user_id", N(static_cast<double>(p.user_id)));
        u.set("activeServerId", N(static_cast<double>(p.user_id)));
        u.set("activeServerType", N(0));
        u.set("startingServerType", N(0));
        u.set("user_sn_id", S(std::to_string(p.user_id)));
        u.set("user_sn", S(shortNameOf(opt.socialNetwork)));
        u.set("bistr", S(""));
        u.set("userStatsVO", statsVO(p.user_id));
        Value prof = rec("UserProfileVO");
        prof.set("music_on", N(p.music_on));
        prof.set("sound_on", N(p.sound_on));
        prof.set("quality_high", N(p.quality_high));
        prof.set("target_fps", N(30));
        prof.set("_gender", S("m"));
        prof.set("advanced_settings", N(0));
        prof.set("quality_preset", N(0));
        u.set("userProfileVO", prof);
        u.set("create_timestamp", N(static_cast<double>(p.create_timestamp)));
        Value cities = Value::array();
        Value extra = Value::array();
        for (const auto& c : store.cities(p.user_id)) {
            Value cv = rec("CityVO");
            cv.set("city_id", N(static_cast<double>(c.city_id)));
            cv.set("city_name", S(c.city_name));
            cv.set("locked", B(false));
            cv.set("city_type", N(c.city_type));
            cv.set("islandSectionVOList", Value::array());
            cv.set("city_layout_type_key", S(c.city_layout_type_key));
            cities.push(cv);
            Value ai = rec("CityAdditionalInfoVO");
            ai.set("cityId", N(static_cast<double>(c.city_id)));
            for (const char* k : {"food", "cloth", "iron", "lumber"})
                ai.set(k, N(0));
            ai.set("luxury", Value::object());
            ai.set("city_layout_type_key", S(c.city_layout_type_key));
            extra.push(ai);
        }
        u.set("cityVOList", cities);
        u.set("cityAdditionalInfoVOList", extra);
        u.set("last_login_date", N(static_cast<double>(p.last_login_date)));
        u.set("banned", B(false));
        u.set("dailyBonusTimestamp", N(0));
        u.set("comeback_count", N(static_cast<double>(comebacks.countOf(p.user_id))));
        u.set("play_state", S("active"));
        u.set("country", S("US"));
        u.set("timeZoneOffSet", N(0));
        u.set("playId", S(p.play_id));
        u.set("tutorialMaskNewUser", N(static_cast<double>(p.tutorial_new_user)));
        u.set("tutorialMaskInteractive", S(std::to_string(p.tutorial_interactive)));
        return u;
    }

    // The player's hub record ("davaveIsland"), from what the server holds of the player.
    Value davaveDetails(std::int64_t uid) {
        HubRecordState hub;
        hub.craftingSlots = craftingSlotList(uid);
        const auto [scene, left] =
            socialSceneAt(content.socialScenes(), content.socialSceneSeconds(), nowWhole());
        hub.socialSceneName = scene;
        hub.socialSceneTimeLeft = left;
        if (const auto ink = store.inventoryItem(uid, "material", "ink_social"); ink && ink->amount > 0)
            hub.meterInventory.push(inventoryVO(*ink));
        const auto& helpers = friends.helpersOf(uid);
        hub.meterHelpers = helpers.meter;
        hub.craftHelpers = helpers.craft;
        const auto paid = meterPaid.find(uid);
        hub.lastMeterPercentLevel = paid == meterPaid.end() ? 0 : paid->second;
        hub.dailyBonusRedeemed = dailyBonus.redeemedOn(uid, DailyBonusLedger::dayOf(nowWhole()));
        hub.comebackCount = comebacks.countOf(uid);
        return buildHubRecord(hub);
    }

    static Value structureVO(const Structure& s) {
        Value v = rec("StructureVO");
        v.set("structure_id", N(static_cast<double>(s.structure_id)));
        v.set("city_id", N(static_cast<double>(s.city_id)));
        v.set("create_date", N(static_cast<double>(s.create_date)));
        v.set("last_action_timestamp", N(static_cast<double>(s.last_action_timestamp)));
        v.set("status", N(static_cast<double>(s.status)));
        v.set("build_completion_timestamp", N(static_cast<double>(s.build_completion_timestamp)));
        v.set("structure_type_key", S(s.structure_type_key));
        v.set("structure_type_key_id", N(0));
        return v;
    }

    // ---- handlers ---------------------------------------------------------------------------

    // What a call changed of the player's quests, for its progress record.
    struct QuestChange {
        std::vector<QuestState> tasks;
        std::vector<std::string> completed, unlocked, redeemed;
        [[nodiscard]] bool empty() const {
            return tasks.empty() && completed.empty() && unlocked.empty() && redeemed.empty();
        }
    };

    struct CallContext {
        Session session;
        Player player;
        Value topLevel = Value::object(); // keys of changed state for the batch reply
        QuestChange quests;
    };

    static std::string argString(const std::vector<Value>& a, std::size_t i, const std::string& call) {
        if (i >= a.size() || !a[i].isString())
            throw CallError{ERR_BAD_ARGUMENTS, "bad arguments for " + call};
        return a[i].asString();
    }
    static double argCount(const std::vector<Value>& a, std::size_t i, const std::string& call) {
        double d = 0;
        if (i < a.size() && a[i].isNumber())
            d = a[i].asNumber();
        else if (i < a.size() && a[i].isString()) {
            try {
                d = std::stod(a[i].asString());
            } catch (...) {
                d = 0;
            }
        }
        if (!(d >= 1 && d <= 100000 && d == static_cast<double>(static_cast<std::int64_t>(d))))
            throw CallError{ERR_BAD_ARGUMENTS, "bad amount for " + call};
        return d;
    }

    void addModified(CallContext& ctx, const InventoryItem& item) {
        Value* list = ctx.topLevel.get("modifiedInventoryVOList");
        if (!list)
            list = &ctx.topLevel.set("modifiedInventoryVOList", Value::array());
        list->push(inventoryVO(item));
    }

    // The ink the friends' round poured into the player's meter, into the inventory once a round;
    // listed among the modified items when the reply does not carry the whole inventory.
    void pourFriendsInk(CallContext& ctx, std::int64_t uid, bool listModified) {
        const auto& levels = content.meterLevels();
        const double ink = friends.takeMeterInk(uid, levels.empty() ? 0 : levels.back().ink);
        if (ink <= 0)
            return;
        InventoryItem item = store.inventoryItem(uid, "material", "ink_social")
                                 .value_or(InventoryItem{"material", "ink_social", 0, 0, "social_help"});
        item.amount += ink;
        item.unviewed_amount += ink;
        store.setInventoryItem(uid, item);
        if (listModified)
            addModified(ctx, item);
    }

    // Buys `count` of each material at the server's own price, all or nothing. The changed records
    // go to the batch's top level and are returned for the call's own payload too: the client's
    // purchase tracking reads them from the call's reply.
    Value buyMaterials(CallContext& ctx, const std::string& type,
                       const std::vector<std::pair<std::string, double>>& items, const std::string& call) {
        if (type != "material")
            throw CallError{ERR_BAD_ARGUMENTS, "only materials can be bought: " + call};
        Stats st = store.stats(ctx.player.user_id);
        double cost = 0;
        std::vector<InventoryItem> changed;
        for (const auto& [key, count] : items) {
            const MaterialRow* m = content.material(key);
            if (!m)
                throw CallError{ERR_BAD_ARGUMENTS, "unknown material " + key};
            cost += m->real_cash_cost * count;
            InventoryItem item = store.inventoryItem(ctx.player.user_id, type, key)
                                     .value_or(InventoryItem{type, key, 0, 0, "purchase"});
            item.amount += count;
            item.unviewed_amount += count;
            if (m->max_limit > 0 && item.amount > m->max_limit)
                throw CallError{ERR_LIMIT, "inventory limit reached for " + key};
            changed.push_back(item);
        }
        if (cost > st.real_cash)
            throw CallError{ERR_NOT_ENOUGH_GOLD, "not enough gold"};
        st.real_cash -= cost;
        store.setStats(ctx.player.user_id, st);
        Value records = Value::array();
        for (const auto& item : changed) {
            store.setInventoryItem(ctx.player.user_id, item);
            addModified(ctx, item);
            records.push(inventoryVO(item));
        }
        ctx.topLevel.set("userStatsVO", statsVO(ctx.player.user_id));
        return records;
    }

    // Takes what a cost asks: silver and gold from the stats, materials from the inventory; with
    // `goldForMissing` the material units the player lacks are paid in gold at the server's price.
    // All or nothing: a shortfall is an error record and nothing is taken.
    void payCost(CallContext& ctx, Stats& st, const std::string& notation, bool goldForMissing) {
        double gold = 0;
        std::vector<InventoryItem> changed;
        for (const auto& [key, amount] : notationItems(notation)) {
            if (key == "silver") {
                if (st.ingame_cash < amount)
                    throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough silver"};
                st.ingame_cash -= amount;
            } else if (key == "real_cash") {
                gold += amount;
            } else if (const MaterialRow* m = content.material(key)) {
                InventoryItem item = store.inventoryItem(ctx.player.user_id, "material", key)
                                         .value_or(InventoryItem{"material", key, 0, 0, "upgrade"});
                const double held = std::min(item.amount, amount);
                if (held < amount && !goldForMissing)
                    throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough " + key};
                gold += (amount - held) * std::max(1.0, std::ceil(m->real_cash_cost));
                item.amount -= held;
                item.unviewed_amount = std::min(item.unviewed_amount, item.amount);
                changed.push_back(item);
            }
        }
        if (gold > st.real_cash)
            throw CallError{ERR_NOT_ENOUGH_GOLD, "not enough gold"};
        st.real_cash -= gold;
        for (const auto& item : changed) {
            store.setInventoryItem(ctx.player.user_id, item);
            addModified(ctx, item);
        }
    }

    // "island.unlock" (city, key) pays with one unit of the unlock material, whatever the notation
    // asks; "island.unlockWithRealCash" (city, key, gold) pays that material's price, or 10 gold for
    // an island without one, and only when the gold sent is that price. The island's buildings come at their
    // first level.
    void unlockIsland(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a) {
        const std::string key = argString(a, 1, cmd);
        const IslandRow* island = content.island(key);
        if (!island)
            throw CallError{ERR_BAD_ARGUMENTS, "unknown island " + key};
        const auto uid = ctx.player.user_id;
        for (const auto& u : store.unlocks(uid))
            if (u.item_type_enum_id == 1 && u.item_type_key == key)
                throw CallError{ERR_BAD_ARGUMENTS, "island " + key + " is unlocked already"};
        const auto items = notationItems(island->unlock_requirements);
        const MaterialRow* material = items.empty() ? nullptr : content.material(items.front().first);
        Stats st = store.stats(uid);
        if (island->tier == 4) {
            // A hidden kingdom opens only through its own quest line, for nothing, once the line
            // stands at its reveal.
            if (cmd != "island.unlock" || !revealActive(uid, key))
                throw CallError{ERR_BAD_ARGUMENTS, "kingdom " + key + " is not ready to be revealed"};
        } else if (cmd == "island.unlock") {
            if (!material)
                throw CallError{ERR_BAD_ARGUMENTS, "island " + key + " is unlocked with gold only"};
            InventoryItem item = store.inventoryItem(uid, "material", material->key)
                                     .value_or(InventoryItem{"material", material->key, 0, 0, "unlock"});
            if (item.amount < 1)
                throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough " + material->key};
            item.amount -= 1;
            item.unviewed_amount = std::min(item.unviewed_amount, item.amount);
            store.setInventoryItem(uid, item);
            addModified(ctx, item);
        } else {
            const double cost = material ? std::max(1.0, std::ceil(material->real_cash_cost)) : 10.0;
            // The client names the price it showed; another one is a stale or forged price.
            if (a.size() < 3 || !a[2].isNumber() || a[2].asNumber() != cost)
                throw CallError{ERR_BAD_ARGUMENTS, "the price sent for " + key + " is not its price " +
                                                       std::to_string(static_cast<long long>(cost))};
            if (cost > st.real_cash)
                throw CallError{ERR_NOT_ENOUGH_GOLD, "not enough gold"};
            st.real_cash -= cost;
            store.setStats(uid, st);
        }
        store.addUnlock(uid, {1, key});
        advanceQuests(ctx, "unlock_kingdom", key);
        Value unlock = rec("UnlockedItemVO");
        unlock.set("item_type_enum_id", N(1));
        unlock.set("item_type_key", S(key));
        ctx.topLevel.set("newUnlockedList", Value::array({unlock}));
        const auto cities = store.cities(uid);
        const std::int64_t cityId = cities.empty() ? 0 : cities.front().city_id;
        Value structures = Value::array();
        for (const auto& typeKey : content.firstLevelsOfIsland(key))
            structures.push(structureVO(store.addStructure(uid, cityId, typeKey, nowWhole())));
        payload.set("structureVOList", structures);
        ctx.topLevel.set("userStatsVO", statsVO(uid));
    }

    // The player has an active "unlock_kingdom" task of the kingdom.
    bool revealActive(std::int64_t uid, const std::string& key) {
        for (const auto& q : store.quests(uid)) {
            const QuestTaskRow* task = content.questTask(q.quest_type_key);
            if (q.status == 1 && task && task->category == "unlock_kingdom" && task->data == key)
                return true;
        }
        return false;
    }

    // {"level": N[, "user_id": N]}: the player (the newest session's without an id) is at that level,
    // with the level's experience.
    void handleLevel(const httplib::Request& req, httplib::Response& res) {
        nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("level") || !j["level"].is_number_integer() ||
            (j.contains("user_id") && !j["user_id"].is_number_integer())) {
            res.status = 400;
            res.set_content("body must be a JSON object with a whole \"level\" and an optional \"user_id\"",
                            "text/plain");
            return;
        }
        std::lock_guard lock(mu);
        const std::int64_t uid = j.value("user_id", lastSessionUser);
        const auto level = j["level"].get<std::int64_t>();
        const auto& levels = content.levels();
        const auto row = std::find_if(levels.begin(), levels.end(), [&](const LevelRow& l) {
            return static_cast<std::int64_t>(l.level) == level;
        });
        if (row == levels.end() || uid == 0 || !store.player(uid)) {
            res.status = 400;
            res.set_content(row == levels.end() ? "no such level" : "no such player", "text/plain");
            return;
        }
        Stats st = store.stats(uid);
        st.level = static_cast<double>(level);
        st.xp = row->xp_to_lvl;
        store.setStats(uid, st);
        res.set_content(nlohmann::json{{"user_id", uid}, {"level", level}}.dump(), "application/json");
    }

    // {"snfType": NETWORK, "snfId": ID[, "userId": N]}: the id belongs to that account alone (a new
    // returning player without an id), so that other accounts registering it meet the conflict.
    void handleAccountClaim(const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mu);
        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.is_object() || !body.contains("snfType") ||
            !body.contains("snfId") || !body["snfType"].is_string() || !body["snfId"].is_string()) {
            res.status = 400;
            res.set_content("expected {\"snfType\", \"snfId\", \"userId\"?}", "text/plain");
            return;
        }
        std::string network;
        try {
            network = fullNetworkName(body["snfType"].get<std::string>(), "/__control/accounts");
        } catch (const CallError& e) {
            res.status = 400;
            res.set_content(e.message, "text/plain");
            return;
        }
        std::optional<Player> p;
        if (body.contains("userId") && body["userId"].is_number_integer()) {
            p = store.player(body["userId"].get<std::int64_t>());
        } else {
            NewPlayerSeed seed = content.seed();
            seed.stats.last_energy_regen_timestamp = static_cast<double>(nowWhole());
            p = store.createPlayer("control-holder-" + std::to_string(++claimedAccounts), seed, nowWhole());
        }
        if (!p) {
            res.status = 404;
            res.set_content("no such player", "text/plain");
            return;
        }
        accounts.claim({network, body["snfId"].get<std::string>()}, p->user_id);
        res.set_content(nlohmann::json{{"userId", p->user_id}}.dump(), "application/json");
    }

    // {"macro_quest": KEY[, "user_id": N]}: the player (the newest session's without an id) stands
    // at KEY: every quest before it in its line, through the prerequisites, is redeemed with its
    // tasks done, and KEY's tasks are active from 0. A building that a redeemed quest upgraded and
    // that the player holds below that level stands at it, as if the player had upgraded it.
    void handleQuestPosition(const httplib::Request& req, httplib::Response& res) {
        nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false);
        auto bad = [&](const std::string& why) {
            res.status = 400;
            res.set_content(why, "text/plain");
        };
        if (j.is_discarded() || !j.is_object() || !j.contains("macro_quest") ||
            !j["macro_quest"].is_string() || (j.contains("user_id") && !j["user_id"].is_number_integer()))
            return bad(
                "body must be a JSON object with a string \"macro_quest\" and an optional \"user_id\"");
        std::lock_guard lock(mu);
        const std::int64_t uid = j.value("user_id", lastSessionUser);
        const QuestMacroRow* target = content.questMacro(j["macro_quest"].get<std::string>());
        if (!target)
            return bad("unknown macro quest");
        if (uid == 0 || !store.player(uid))
            return bad("no such player");
        std::vector<const QuestMacroRow*> before;
        std::vector<std::string> pending = target->prereqs;
        std::set<std::string> seen{target->key};
        while (!pending.empty()) {
            const std::string key = pending.back();
            pending.pop_back();
            if (!seen.insert(key).second)
                continue;
            if (const QuestMacroRow* m = content.questMacro(key)) {
                before.push_back(m);
                pending.insert(pending.end(), m->prereqs.begin(), m->prereqs.end());
            }
        }
        store.transaction([&] {
            for (const auto* m : before)
                for (const auto& task : m->tasks) {
                    const QuestTaskRow* row = content.questTask(task);
                    store.setQuest(uid,
                                   {task, m->key, row ? static_cast<std::int64_t>(row->threshold) : 1, 3});
                }
            for (const auto& task : target->tasks)
                store.setQuest(uid, {task, target->key, 0, 1});
            for (const auto* m : before)
                for (const auto& task : m->tasks) {
                    const QuestTaskRow* row = content.questTask(task);
                    const StructureTypeRow* level = row && row->category == "upgrade_location"
                                                        ? content.structureType(row->data)
                                                        : nullptr;
                    if (!level)
                        continue;
                    for (const auto& building : store.structures(uid)) {
                        const StructureTypeRow* held = content.structureType(building.structure_type_key);
                        if (held && held->base == level->base && held->level < level->level)
                            store.setStructureType(uid, building.structure_id, level->key, nowWhole());
                    }
                }
        });
        res.set_content(nlohmann::json{{"user_id", uid}, {"redeemed", before.size()}}.dump(),
                        "application/json");
    }

    // The player's building named by a call's (city, id) arguments.
    std::optional<Structure> calledBuilding(std::int64_t uid, const std::string& cmd,
                                            const std::vector<Value>& a) {
        if (a.size() < 2 || !a[1].isNumber())
            throw CallError{ERR_BAD_ARGUMENTS, "bad arguments for " + cmd};
        const auto id = static_cast<std::int64_t>(a[1].asNumber());
        for (const auto& s : store.structures(uid))
            if (s.structure_id == id)
                return s;
        throw CallError{ERR_BAD_ARGUMENTS, "no building " + std::to_string(id)};
    }

    // The crafting calls are ruled in CraftingCalls.cpp; this hands them the player and the batch.
    struct Crafting final : CraftingHost {
        Impl& impl;
        CallContext& ctx;
        Crafting(Impl& i, CallContext& c) : impl(i), ctx(c) {}
        [[nodiscard]] std::int64_t userId() const override { return ctx.player.user_id; }
        [[nodiscard]] PlayerStore& store() override { return impl.store; }
        [[nodiscard]] const ContentIndex& content() const override { return impl.content; }
        [[nodiscard]] const CraftingContent& crafting() const override { return impl.craftingContent; }
        [[nodiscard]] double now() const override { return impl.nowSeconds(); }
        void inventoryChanged(const InventoryItem& item) override { impl.addModified(ctx, item); }
        void statsChanged() override { ctx.topLevel.set("userStatsVO", impl.statsVO(ctx.player.user_id)); }
        void itemCrafted(const std::string& key, double amount) override {
            impl.advanceQuests(ctx, "craft_item", key, amount);
        }
        void structureUpgraded(const std::string& typeKey) override {
            impl.advanceQuests(ctx, "upgrade_location", typeKey);
        }
        [[nodiscard]] Value structureRecord(const Structure& s) override { return structureVO(s); }
        [[nodiscard]] Value slotRecords() override { return impl.craftingSlotList(ctx.player.user_id); }
    };
    void crafting(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a) {
        Crafting host(*this, ctx);
        try {
            craftingCall(host, payload, cmd, a);
        } catch (const CraftingRefusal& r) {
            throw CallError{r.code, r.message};
        }
    }

    // The theatre tiles' calls are ruled in TheaterCalls.cpp; this hands them the player and the batch.
    struct Theater final : TheaterHost {
        Impl& impl;
        CallContext& ctx;
        Theater(Impl& i, CallContext& c) : impl(i), ctx(c) {}
        [[nodiscard]] std::int64_t userId() const override { return ctx.player.user_id; }
        [[nodiscard]] PlayerStore& store() override { return impl.store; }
        [[nodiscard]] const TheaterContent& theater() const override { return impl.theaterContent; }
        void grant(const std::string& notation) override {
            Stats st = impl.store.stats(ctx.player.user_id);
            impl.grantReward(ctx, st, notation);
            impl.store.setStats(ctx.player.user_id, st);
            ctx.topLevel.set("userStatsVO", impl.statsVO(ctx.player.user_id));
        }
    };
    void theater(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a) {
        Theater host(*this, ctx);
        try {
            theaterCall(host, payload, cmd, a);
        } catch (const TheaterRefusal& r) {
            throw CallError{r.code, r.message};
        }
    }

    // "structure.upgrade" (city, id) pays the level's cost in items; "structure.upgradeWithRealCash"
    // (city, id, gold[, meta]) pays the missing material units in gold. Either grants the rewards of
    // the level left behind and moves the building to the next level.
    void upgradeStructure(CallContext& ctx, Value& payload, const std::string& cmd,
                          const std::vector<Value>& a) {
        const auto uid = ctx.player.user_id;
        std::optional<Structure> found = calledBuilding(uid, cmd, a);
        const auto id = found->structure_id;
        const StructureTypeRow* type = content.structureType(found->structure_type_key);
        if (!type || type->upgrade_to.empty())
            throw CallError{ERR_BAD_ARGUMENTS, "building " + std::to_string(id) + " cannot be upgraded"};
        // The slots its meta names are finished and collected first: what they make counts as held.
        double craftGold = 0;
        Value completed = Value::array();
        if (cmd == "structure.upgradeWithRealCash") {
            Crafting host(*this, ctx);
            try {
                finishIntermediateCrafts(host, a.size() > 3 ? &a[3] : nullptr, craftGold, completed);
            } catch (const CraftingRefusal& r) {
                throw CallError{r.code, r.message};
            }
        }
        Stats st = store.stats(uid);
        if (craftGold > st.real_cash)
            throw CallError{ERR_NOT_ENOUGH_GOLD, "not enough gold"};
        st.real_cash -= craftGold;
        payCost(ctx, st, type->upgrade_requirements, cmd == "structure.upgradeWithRealCash");
        grantReward(ctx, st, type->upgrade_rewards);
        store.setStats(uid, st);
        const auto now = nowWhole();
        store.setStructureType(uid, id, type->upgrade_to, now);
        advanceQuests(ctx, "upgrade_location", type->upgrade_to);
        found->structure_type_key = type->upgrade_to;
        found->last_action_timestamp = now;
        payload.set("upgradedStructureVO", structureVO(*found));
        payload.set("completedCraftSlotVOList", completed);
        ctx.topLevel.set("userStatsVO", statsVO(uid));
    }

    // A hub building's score from what the server holds of the player, as the client's hub manager
    // counts it (HubScores.h). The social building counts the friends the client names who are
    // the player's friends here; the house the whole part of the mastery sum.
    double hubScore(std::int64_t uid, const std::string& base, const std::vector<Value>& a) {
        if (base == "davave_village") {
            double kingdoms = 0;
            for (const auto& u : store.unlocks(uid))
                kingdoms += u.item_type_enum_id == 1 && u.item_type_key != "davave" ? 1 : 0;
            return kingdoms;
        }
        if (base == "davave_house" || base == "davave_theater") {
            double mastery = 0, timedPlayed = 0;
            for (const auto& played : store.scenes(uid)) {
                const SceneRow* scene = content.scene(played.scene_name);
                if (!scene)
                    continue;
                const std::string group = masteryGroupOf(scene->kind, scene->location);
                mastery += sceneMasteryLevel(content.masterySteps(group), played.total_score,
                                             group == "mastery_t3" ? 3 : 5);
                timedPlayed += group == "mastery_t3" && played.count > 0 ? 1 : 0;
            }
            return base == "davave_house" ? std::floor(mastery) : timedPlayed;
        }
        if (base == "davave_social") {
            std::set<std::int64_t> named;
            for (const Value& id : a[2].items()) {
                const std::string text = id.isNumber()
                                             ? std::to_string(static_cast<std::int64_t>(id.asNumber()))
                                             : (id.isString() ? id.asString() : std::string());
                if (text.empty() || text.size() > 18 ||
                    !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
                    continue;
                if (friends.find(std::stoll(text)))
                    named.insert(std::stoll(text));
            }
            return static_cast<double>(named.size());
        }
        if (base == "davave_messages")
            return static_cast<double>(comebacks.countOf(uid));
        if (base == "davave_trophy")
            return store.stats(uid).level;
        return 0;
    }

    // "structure.upgradeSpecialStructure" (city, id[, extra]) raises a hub building to the level its
    // score has earned, without a cost. The server counts the score itself; the extra argument is
    // what the client counted from: the whole mastery sum for the game-progress house, the friends'
    // user ids for the social meter, none for any other building. A building that has not earned
    // a higher level is refused with an error record and stays as it is.
    void upgradeSpecialStructure(CallContext& ctx, Value& payload, const std::string& cmd,
                                 const std::vector<Value>& a) {
        const auto uid = ctx.player.user_id;
        std::optional<Structure> found = calledBuilding(uid, cmd, a);
        const auto id = found->structure_id;
        const StructureTypeRow* type = content.structureType(found->structure_type_key);
        if (!type || type->island != "davave")
            throw CallError{ERR_BAD_ARGUMENTS, "building " + std::to_string(id) + " is not a hub building"};
        bool extraOk = a.size() == 2;
        if (type->base == "davave_house") {
            extraOk = a.size() == 3 && a[2].isNumber() &&
                      a[2].asNumber() == static_cast<double>(static_cast<std::int64_t>(a[2].asNumber()));
        } else if (type->base == "davave_social") {
            extraOk = a.size() == 3 && a[2].isArray();
        }
        if (!extraOk)
            throw CallError{ERR_BAD_ARGUMENTS, "bad extra argument for " + cmd + " of " + type->base};
        if (type->upgrade_to.empty())
            throw CallError{ERR_BAD_ARGUMENTS, "building " + std::to_string(id) + " cannot be upgraded"};
        const std::string thresholds = content.hubThresholds(type->base);
        if (thresholds.empty())
            throw CallError{ERR_BAD_ARGUMENTS,
                            "building " + std::to_string(id) + " has no score to upgrade by"};
        const double score = hubScore(uid, type->base, a);
        const int earned = eligibleHubLevel(thresholds, score);
        if (earned <= type->level)
            throw CallError{ERR_LIMIT, type->base + " has a score of " +
                                           std::to_string(static_cast<long long>(score)) +
                                           ", which earns level " + std::to_string(earned) +
                                           ", not above level " + std::to_string(type->level)};
        const StructureTypeRow* next = type;
        while (next->level < earned && !next->upgrade_to.empty()) {
            const StructureTypeRow* up = content.structureType(next->upgrade_to);
            if (!up || up->level <= next->level)
                break;
            next = up;
        }
        if (next == type)
            throw CallError{ERR_BAD_ARGUMENTS, "building " + std::to_string(id) + " cannot be upgraded"};
        const auto now = nowWhole();
        store.setStructureType(uid, id, next->key, now);
        found->structure_type_key = next->key;
        found->last_action_timestamp = now;
        payload.set("upgradedStructureVO", structureVO(*found));
    }

    // "user.redeemDailyBonus" (no arguments): today's entry of the daily list, once per server day,
    // by the player's comeback count as the user and hub records report it.
    void redeemDailyBonus(CallContext& ctx, const std::string& cmd, const std::vector<Value>& a) {
        if (!a.empty())
            throw CallError{ERR_BAD_ARGUMENTS, cmd + " takes no arguments"};
        const auto uid = ctx.player.user_id;
        const auto day = DailyBonusLedger::dayOf(nowWhole());
        if (dailyBonus.redeemedOn(uid, day))
            throw CallError{ERR_LIMIT, "the daily bonus is already redeemed today"};
        const std::string entry = dailyBonusEntry(content.dailyBonusRewardList(), comebacks.countOf(uid));
        if (entry.empty())
            throw CallError{ERR_SERVER, "the content has no daily bonus list"};
        Stats st = store.stats(uid);
        grantReward(ctx, st, entry);
        store.setStats(uid, st);
        dailyBonus.redeem(uid, day);
        ctx.topLevel.set("userStatsVO", statsVO(uid));
    }

    // What the friends' requests draw on, from the content.
    RequestContent requestContent() const {
        RequestContent c;
        for (const auto& m : content.materials()) {
            if (m.is_gift)
                c.giftMaterials.push_back(m.key);
            else if (m.key.rfind("ink", 0) != 0)
                c.askMaterials.push_back(m.key);
        }
        for (const auto& entry : splitComma(content.reverseGiftList()))
            if (!entry.empty())
                c.reverseGifts.push_back(entry);
        return c;
    }

    // Which players the friends may reach through Facebook: every player of a Facebook game, and
    // elsewhere those whose account registered a Facebook id.
    AppRequestBook::OnFacebook onFacebook() const {
        return [this](std::int64_t player) {
            return opt.socialNetwork == "facebook" || accounts.hasNetwork(player, "facebook");
        };
    }

    // "appRequest.getAllPendingRequests" and "appRequest.processRequest" (AppRequestCalls.cpp);
    // false for another call of the service.
    bool appRequestCall(CallContext& ctx, Value& payload, const std::string& cmd,
                        const std::vector<Value>& a) {
        const auto uid = ctx.player.user_id;
        if (cmd == "appRequest.getAllPendingRequests") {
            if (!a.empty())
                throw CallError{ERR_BAD_ARGUMENTS, cmd + " takes no arguments"};
            requests.seePlayer(uid, friends, community.players(), requestContent(), nowWhole(), onFacebook());
            pendingRequestsPayload(payload, requests.pendingFor(uid));
            return true;
        }
        if (cmd != "appRequest.processRequest")
            return false;
        ProcessOutcome out;
        try {
            out = requests.process(uid, a);
        } catch (const RequestCallError& e) {
            throw CallError{e.code, e.message};
        }
        Stats st = store.stats(uid);
        for (const auto& grant : out.grants)
            grantReward(ctx, st, grant);
        store.setStats(uid, st);
        if (!out.newFriends.empty())
            newFriendsPayload(payload, out.newFriends, nowWhole());
        ctx.topLevel.set("userStatsVO", statsVO(uid));
        return true;
    }

    // "appRequest.sendRequest" and "appRequest.getRequestExcludeIds" (AppRequestSendCalls.cpp).
    void appRequestSendCall(CallContext& ctx, Value& payload, const std::string& cmd,
                            const std::vector<Value>& a) {
        struct Host final : AppRequestSendHost {
            Impl& s;
            CallContext& ctx;
            RequestContent content;
            Host(Impl& server, CallContext& c) : s(server), ctx(c), content(server.requestContent()) {}
            std::int64_t userId() const override { return ctx.player.user_id; }
            std::string playId() const override { return ctx.player.play_id; }
            AppRequestBook& book() override { return s.requests; }
            SentRequestLog& sentLog() override { return s.sentRequests; }
            const FriendRoster& friends() const override { return s.friends; }
            const std::vector<CommunityPlayer>& community() const override { return s.community.players(); }
            const RequestContent& requestContent() const override { return content; }
            bool isPlayer(std::int64_t id) override { return s.store.player(id).has_value(); }
            std::int64_t now() const override { return s.nowWhole(); }
            void recordSent(std::int64_t receiver, const AppRequest& r) override {
                s.record({{"kind", "sentRequest"},
                          {"from", r.senderUserId},
                          {"to", receiver},
                          {"type", r.type},
                          {"params", r.params},
                          {"key", r.key}});
            }
        } host(*this, ctx);
        try {
            if (cmd == "appRequest.sendRequest")
                sendRequestCall(host, payload, a);
            else
                requestExcludeIdsCall(host, payload);
        } catch (const RequestCallError& e) {
            throw CallError{e.code, e.message};
        }
    }

    // "appRequest.sendRequestToPlayIds" (PlayIdInviteCalls.cpp).
    void playIdInviteCall(CallContext& ctx, Value& payload, const std::vector<Value>& a) {
        struct Host final : PlayIdInviteHost {
            Impl& s;
            CallContext& ctx;
            Host(Impl& server, CallContext& c) : s(server), ctx(c) {}
            std::int64_t userId() const override { return ctx.player.user_id; }
            std::string playId() const override { return ctx.player.play_id; }
            AppRequestBook& book() override { return s.requests; }
            const FriendRoster& friends() const override { return s.friends; }
            const std::vector<CommunityPlayer>& community() const override { return s.community.players(); }
            std::optional<std::int64_t> playerByPlayId(const std::string& id) override {
                const auto p = s.store.findByPlayId(id);
                return p ? std::optional<std::int64_t>(p->user_id) : std::nullopt;
            }
            std::int64_t now() const override { return s.nowWhole(); }
        } host(*this, ctx);
        try {
            sendRequestToPlayIdsCall(host, payload, a);
        } catch (const RequestCallError& e) {
            throw CallError{e.code, e.message};
        }
    }

    // "davaveIsland.getFriendDetails": a friend's stored hub (FriendRoster.cpp).
    void friendDetails(CallContext& ctx, Value& payload, const std::vector<Value>& a) {
        FriendRoster::FriendHub hub;
        try {
            hub = friends.friendDetails(ctx.player.user_id, a, content, nowWhole());
        } catch (const FriendCallError& e) {
            throw CallError{e.code, e.message};
        }
        Value list = Value::array();
        for (const auto& s : hub.structures)
            list.push(structureVO(s));
        payload.set("davaveStructures", list);
        payload.set("canAssistMeter", B(hub.canAssistMeter));
        payload.set("canAssistCraft", B(hub.canAssistCraft));
        payload.set("friendLongestActiveCraft", hub.longestCraft);
    }

    // The "socialHelp" calls. The meter's ink is the player's "ink_social"; a friend is generated
    // from the id the call names, with one craft running for a minute.
    void socialHelp(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a) {
        const auto uid = ctx.player.user_id;
        if (cmd == "socialHelp.resetCraftHelpers" || cmd == "socialHelp.resetMeterHelpers") {
            if (!a.empty())
                throw CallError{ERR_BAD_ARGUMENTS, cmd + " takes no arguments"};
            friends.clearHelpers(uid, cmd == "socialHelp.resetMeterHelpers");
            payload.set("status", B(true));
        } else if (cmd == "socialHelp.rewardMeter") {
            if (!a.empty())
                throw CallError{ERR_BAD_ARGUMENTS, cmd + " takes no arguments"};
            const double ink =
                store.inventoryItem(uid, "material", "ink_social").value_or(InventoryItem{}).amount;
            const double paid = meterPaid.count(uid) ? meterPaid.at(uid) : 0;
            Value rewards = Value::array();
            Stats st = store.stats(uid);
            for (const auto& level : content.meterLevels()) {
                if (level.ink > paid && level.ink <= ink) {
                    rewards.push(S(level.reward));
                    grantReward(ctx, st, level.reward);
                }
            }
            const bool pays = !rewards.items().empty();
            payload.set("status", B(pays));
            payload.set("lastPercentage", N(pays ? ink : paid));
            payload.set("rewardList", rewards);
            if (pays) {
                store.setStats(uid, st);
                ctx.topLevel.set("userStatsVO", statsVO(uid));
                meterPaid[uid] = ink;
            }
        } else if (cmd == "socialHelp.helpCraft" || cmd == "socialHelp.helpMeter") {
            FriendRoster::HelpOutcome outcome;
            try {
                outcome = friends.help(uid, cmd, a, nowWhole());
            } catch (const FriendCallError& e) {
                throw CallError{e.code, e.message};
            }
            Value notHelped = Value::array();
            for (const auto id : outcome.notHelped)
                notHelped.push(N(static_cast<double>(id)));
            payload.set("notHelpedList", notHelped);
            // Whom each help reached: a test of a lesson's speed-craft tells the friend it asked for.
            nlohmann::json helpedIds = nlohmann::json::array();
            for (const auto* f : outcome.helped)
                helpedIds.push_back(f->userId);
            record({{"kind", "help"},
                    {"command", cmd},
                    {"user_id", uid},
                    {"helped", helpedIds},
                    {"notHelped", outcome.notHelped}});
            if (cmd == "socialHelp.helpCraft") {
                // The help takes a minute off the friend's craft; one friend helped alone hears
                // where that craft stands now.
                if (outcome.helped.size() == 1)
                    payload.set("friendCraftingSlotVO",
                                friends.longestCraftOf(*outcome.helped.front(), nowWhole() - 60));
                payload.set("userCraftList", craftingSlotList(uid));
                return;
            }
            // Filling a friend's meter gives the helper one ink of their own, each friend helped.
            Value changed = Value::array();
            if (!outcome.helped.empty()) {
                InventoryItem item =
                    store.inventoryItem(uid, "material", "ink_social")
                        .value_or(InventoryItem{"material", "ink_social", 0, 0, "social_help"});
                item.amount += static_cast<double>(outcome.helped.size());
                item.unviewed_amount += static_cast<double>(outcome.helped.size());
                store.setInventoryItem(uid, item);
                addModified(ctx, item);
                changed.push(inventoryVO(item));
            }
            payload.set("userInventoryVOList", changed);
        } else {
            throw CallError{ERR_NOT_IMPLEMENTED, "the local game server does not implement " + cmd + " yet"};
        }
    }

    // Adds the rewards of an item-notation text ("silver*50,amber*2"): stats to `st`, which the
    // caller stores, materials to the inventory. Ranges ("key*1:3") give their upper bound.
    void grantReward(CallContext& ctx, Stats& st, const std::string& notation) {
        for (const auto& entry : splitComma(notation)) {
            if (entry.empty())
                continue;
            auto star = entry.find('*');
            std::string key = entry.substr(0, star);
            double amount = 1;
            if (star != std::string::npos) {
                std::string text = entry.substr(star + 1);
                auto colon = text.find(':');
                try {
                    amount = std::stod(colon == std::string::npos ? text : text.substr(colon + 1));
                } catch (const std::exception&) {
                    continue;
                }
            }
            if (key == "silver")
                st.ingame_cash += amount;
            else if (key == "real_cash")
                st.real_cash += amount;
            else if (key == "energy")
                st.energy += amount;
            else if (key == "xp")
                st.xp += amount;
            else if (content.material(key)) {
                InventoryItem item = store.inventoryItem(ctx.player.user_id, "material", key)
                                         .value_or(InventoryItem{"material", key, 0, 0, "reward"});
                item.amount += amount;
                item.unviewed_amount += amount;
                store.setInventoryItem(ctx.player.user_id, item);
                addModified(ctx, item);
            }
        }
    }

    // "user.setSound", "user.setMusic" and "user.setQuality": the one argument (1 or 0) is kept in the
    // player's record, so the profile of the next P1 carries it. False for any other call.
    bool saveProfileSwitch(CallContext& ctx, const std::string& cmd, const std::vector<Value>& a) {
        const char* column = cmd == "user.setSound"     ? "sound_on"
                             : cmd == "user.setMusic"   ? "music_on"
                             : cmd == "user.setQuality" ? "quality_high"
                                                        : nullptr;
        if (column == nullptr)
            return false;
        if (a.size() != 1 || !a[0].isNumber() || (a[0].asNumber() != 0 && a[0].asNumber() != 1))
            throw CallError{ERR_BAD_ARGUMENTS, "bad arguments for " + cmd + ": one number, 1 or 0"};
        store.setProfileSwitch(ctx.player.user_id, column, a[0].asNumber() != 0 ? 1 : 0);
        return true;
    }

    // "user.setLocale": one of the ten game locales a player may pick, kept for the player and
    // handed out as appLocale by the next launch configuration. Anything else is refused and
    // nothing is stored.
    void saveLocale(CallContext& ctx, const std::vector<Value>& a) {
        static const char* const kOffered[] = {"de_de", "en_us", "es_la", "fr_fr", "it_it",
                                               "ja_jp", "ko_kr", "pt_br", "ru_ru", "zh_tw"};
        const bool offered = a.size() == 1 && a[0].isString() &&
                             std::any_of(std::begin(kOffered), std::end(kOffered),
                                         [&](const char* l) { return a[0].asString() == l; });
        if (!offered)
            throw CallError{ERR_BAD_ARGUMENTS,
                            "bad arguments for user.setLocale: one of the ten game locales"};
        store.setAppLocale(ctx.player.user_id, a[0].asString());
    }

    // "user.markTutorial" (type, mask): a finished tutorial's bit, ORed into the new-user field for
    // type 1 and into the interactive field for any other type. The client sends the mask as a
    // signed 32-bit number (bit 31 as -2147483648, no mask as 0); the fields keep their 32 bits as an
    // unsigned number, so any whole number is taken modulo 2^32 as the client's own rule reads it.
    void markTutorial(CallContext& ctx, const std::vector<Value>& a) {
        auto whole = [](const Value& v) {
            return v.isNumber() && std::isfinite(v.asNumber()) && v.asNumber() == std::trunc(v.asNumber());
        };
        if (a.size() != 2 || !whole(a[0]) || !whole(a[1]))
            throw CallError{
                ERR_BAD_ARGUMENTS,
                "bad arguments for user.markTutorial: the tutorial type and the mask, two whole numbers"};
        constexpr double kTwo32 = 4294967296.0;
        double wrapped = std::fmod(a[1].asNumber(), kTwo32);
        if (wrapped < 0)
            wrapped += kTwo32;
        const auto mask = static_cast<std::int64_t>(wrapped);
        std::int64_t newUser = ctx.player.tutorial_new_user;
        std::int64_t interactive = ctx.player.tutorial_interactive;
        if (a[0].asNumber() == 1)
            newUser = (newUser | mask) & 0xFFFFFFFF;
        else
            interactive = (interactive | mask) & 0xFFFFFFFF;
        store.setTutorialFields(ctx.player.user_id, newUser, interactive);
        // A second save in the same batch ORs into the first one's result.
        ctx.player.tutorial_new_user = newUser;
        ctx.player.tutorial_interactive = interactive;
        // Which tutorial was saved and how often: a test of played lessons counts them by mask.
        record({{"kind", "markTutorial"},
                {"user_id", ctx.player.user_id},
                {"type", a[0].asNumber()},
                {"mask", mask}});
    }

    // ---- scenes -------------------------------------------------------------------------------

    // One play session per player: the modules started in it with their drawn rewards. Held in
    // memory: a restarted server forgets plays in progress, as a lost session does.
    // The quickest a play finds its objects, on average from the scene's start: the pace of the
    // game's own automatic finders (one a second), which no player's taps beat over a module.
    static constexpr double MIN_SECONDS_PER_FIND = 1;
    struct ScenePlay {
        std::int64_t startedAt = 0;
        std::map<std::string, std::vector<std::pair<std::string, int>>> modules; // name -> drawn rewards
        std::vector<std::string> order;
    };
    // The open play lives in the store, so that a server killed mid-scene still accepts the finish
    // the player's energy paid for.
    static std::string encodePlay(const ScenePlay& play) {
        nlohmann::json modules = nlohmann::json::object();
        for (const auto& [name, drawn] : play.modules) {
            nlohmann::json rows = nlohmann::json::array();
            for (const auto& [key, amount] : drawn)
                rows.push_back({key, amount});
            modules[name] = rows;
        }
        return nlohmann::json{{"startedAt", play.startedAt}, {"order", play.order}, {"modules", modules}}
            .dump();
    }
    std::optional<ScenePlay> openPlay(std::int64_t uid) {
        const auto text = store.scenePlay(uid);
        if (!text)
            return std::nullopt;
        const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        try {
            ScenePlay play;
            play.startedAt = j.at("startedAt").get<std::int64_t>();
            play.order = j.at("order").get<std::vector<std::string>>();
            for (const auto& [name, rows] : j.at("modules").items()) {
                auto& drawn = play.modules[name]; // a module that drew nothing is started all the same
                for (const auto& row : rows)
                    drawn.emplace_back(row.at(0).get<std::string>(), row.at(1).get<int>());
            }
            return play;
        } catch (const nlohmann::json::exception&) {
            // A row this server cannot read is no play: the finish is refused, nothing else breaks.
            return std::nullopt;
        }
    }
    // Seeds the reward draws, so that a test's content seed and player reproduce a run.
    std::uint64_t sceneDraws = 0;
    // Control switch (with faults): finish replies leave out `sceneResultVOList`.
    bool dropSceneResults = false;
    // The player of the newest session: the one the quest control moves when it names none.
    std::int64_t lastSessionUser = 0;
    // The accounts the control endpoint made to hold an id.
    int claimedAccounts = 0;

    Value userSceneVO(std::int64_t uid, const SceneState& s) {
        Value v = rec("UserSceneVO");
        v.set("serverId", N(static_cast<double>(uid)));
        v.set("sceneId", N(0));
        v.set("sceneName", S(s.scene_name));
        v.set("count", N(static_cast<double>(s.count)));
        v.set("startedAt", N(static_cast<double>(s.started_at)));
        v.set("highestScore", N(s.highest_score));
        v.set("totalScore", N(s.total_score));
        v.set("progressState", N(static_cast<double>(s.progress_state)));
        return v;
    }

    SceneState sceneState(std::int64_t uid, const std::string& name) {
        for (const auto& s : store.scenes(uid))
            if (s.scene_name == name)
                return s;
        SceneState fresh;
        fresh.scene_name = name;
        return fresh;
    }

    // The generated friends' best scores (server/friends.json), by server id and scene; read once.
    std::optional<std::map<std::int64_t, std::map<std::string, int>>> friendScores;

    const std::map<std::int64_t, std::map<std::string, int>>& generatedFriendScores() {
        if (!friendScores) {
            friendScores.emplace();
            std::ifstream in(content.root() / "server" / "friends.json", std::ios::binary);
            const auto j = nlohmann::json::parse(in, nullptr, false);
            if (j.is_object() && j.contains("friends") && j["friends"].is_array())
                for (const auto& f : j["friends"])
                    if (f.is_object() && f.value("serverId", 0) != 0 && f.contains("bestScores") &&
                        f["bestScores"].is_object())
                        for (const auto& [scene, score] : f["bestScores"].items())
                            if (score.is_number_integer())
                                (*friendScores)[f.value("serverId", 0)][scene] = score.get<int>();
        }
        return *friendScores;
    }

    // The friend ids a start call sends: `friendServerIds` of the options of "scene.start", the
    // second argument of "scene.startSocial"; numbers only.
    static std::vector<std::int64_t> sentFriendIds(const std::string& cmd, const std::vector<Value>& a) {
        const Value* list = nullptr;
        if (cmd == "scene.start" && a.size() > 2)
            list = a[2].get("friendServerIds");
        else if (cmd == "scene.startSocial" && a.size() > 1)
            list = &a[1];
        std::vector<std::int64_t> ids;
        if (list && list->isArray())
            for (const Value& id : list->items())
                if (id.isNumber())
                    ids.push_back(static_cast<std::int64_t>(id.asNumber()));
        return ids;
    }

    // One plain {serverId, score} a sent id of a generated friend (the friend's best of the scene,
    // 0 without one); unknown ids are left out. The player's own id among them asks for the
    // player's own entry, with the record's best, so that the client's merge has one to meet.
    Value leaderboardFor(std::int64_t uid, const std::string& scene, const SceneState& own,
                         const std::vector<std::int64_t>& ids) {
        const auto& known = generatedFriendScores();
        Value scores = Value::array();
        for (const auto id : ids) {
            int best = 0;
            if (id == uid) {
                best = static_cast<int>(own.highest_score);
            } else if (auto f = known.find(id); f != known.end()) {
                auto it = f->second.find(scene);
                best = it == f->second.end() ? 0 : it->second;
            } else {
                continue;
            }
            Value score = Value::object();
            score.set("serverId", N(static_cast<double>(id)));
            score.set("score", N(best));
            scores.push(score);
        }
        Value board = Value::object();
        board.set("scores", scores);
        return board;
    }

    // The gold the last missing unit of `material` costs: the finish-now price of a slot already
    // making it (nothing for a done one), else the material's own price, as the client's
    // ingredient tile prices it.
    double lastUnitPrice(std::int64_t uid, const std::string& material, double unit) {
        for (const auto& slot : store.craftingSlots(uid)) {
            if (slot.crafting_state == 0)
                continue;
            const CraftingRecipeRow* r =
                craftingContent.recipe(slot.crafting_type_enum_key, slot.crafting_recipe_type_key);
            if (!r)
                continue;
            const auto out = notationItems(r->crafting_output);
            if (out.empty() || out.front().first != material)
                continue;
            const double left =
                r->crafting_time - (nowSeconds() - static_cast<double>(slot.crafting_start_time));
            return slot.crafting_state == 2 || left <= 0 ? 0 : craftingContent.speedupCost(left);
        }
        return unit;
    }

    // "trading.makeTrade" (recipe key) and "trading.makeTradeWithGold" (recipe key, gold): the
    // recipe's ingredients are taken (gold and silver from the stats, materials from the
    // inventory) and its outputs given. Short gold is refused with 211, short items with 213, an
    // output material at its limit with 212, energy past the most an item may bring with 101003.
    // With gold, the missing material units are bought at the price the client shows for them,
    // and a trade costing more than the gold sent is refused. All or nothing.
    void makeTrade(CallContext& ctx, const std::vector<Value>& a, bool withGold) {
        const std::string cmd = withGold ? "trading.makeTradeWithGold" : "trading.makeTrade";
        const std::string key = argString(a, 0, cmd);
        const TradingRecipeRow* recipe = content.tradingRecipe(key);
        if (!recipe)
            throw CallError{ERR_BAD_ARGUMENTS, "unknown trade " + key};
        double sent = 0;
        if (withGold) {
            if (a.size() < 2 || !a[1].isNumber() || !std::isfinite(a[1].asNumber()) ||
                !(a[1].asNumber() >= 0) || a[1].asNumber() != std::floor(a[1].asNumber()))
                throw CallError{ERR_BAD_ARGUMENTS, "bad gold for " + cmd};
            sent = a[1].asNumber();
        }
        const auto uid = ctx.player.user_id;
        Stats st = store.stats(uid);
        regenerateEnergy(uid, st);
        std::map<std::string, InventoryItem> changed;
        auto itemOf = [&](const std::string& material) -> InventoryItem& {
            auto it = changed.find(material);
            if (it == changed.end())
                it = changed
                         .emplace(material, store.inventoryItem(uid, "material", material)
                                                .value_or(InventoryItem{"material", material, 0, 0, "trade"}))
                         .first;
            return it->second;
        };
        double gold = 0;
        double boughtGold = 0;
        for (const auto& [item, amount] : notationItems(recipe->ingredients_list)) {
            if (item == "real_cash") {
                gold += amount;
            } else if (item == "silver") {
                if (st.ingame_cash < amount)
                    throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough silver for " + key};
                st.ingame_cash -= amount;
            } else if (item == "energy") {
                if (st.energy < amount)
                    throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough energy for " + key};
                st.energy -= amount;
            } else if (const MaterialRow* m = content.material(item)) {
                InventoryItem& held = itemOf(item);
                const double have = std::min(held.amount, amount);
                if (have < amount) {
                    if (!withGold)
                        throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough " + item + " for " + key};
                    const double unit = std::max(1.0, std::ceil(m->real_cash_cost));
                    boughtGold += (amount - have - 1) * unit + lastUnitPrice(uid, item, unit);
                }
                held.amount -= have;
                held.unviewed_amount = std::min(held.unviewed_amount, held.amount);
            } else {
                throw CallError{ERR_BAD_ARGUMENTS, "trade " + key + " asks for unknown " + item};
            }
        }
        gold += boughtGold;
        if (withGold && gold > sent)
            throw CallError{ERR_NOT_ENOUGH_GOLD,
                            "trade " + key + " costs " + std::to_string(static_cast<std::int64_t>(gold)) +
                                ", more than the " + std::to_string(static_cast<std::int64_t>(sent)) +
                                " sent"};
        if (gold > st.real_cash)
            throw CallError{ERR_NOT_ENOUGH_GOLD, "not enough gold for " + key};
        st.real_cash -= gold;
        double energy = 0;
        for (const auto& [item, amount] : notationItems(recipe->trade_output)) {
            if (item == "energy") {
                energy += amount;
            } else if (item == "silver") {
                st.ingame_cash += amount;
            } else if (item == "real_cash") {
                st.real_cash += amount;
            } else if (const MaterialRow* m = content.material(item)) {
                InventoryItem& held = itemOf(item);
                if (m->max_limit > 0 && held.amount + amount > m->max_limit)
                    throw CallError{ERR_LIMIT, "inventory limit reached for " + item};
                held.amount += amount;
                held.unviewed_amount += amount;
            } else {
                throw CallError{ERR_BAD_ARGUMENTS, "trade " + key + " gives unknown " + item};
            }
        }
        const double maximum = content.energyByItemMax();
        if (energy > 0 && maximum > 0 && st.energy + energy > maximum)
            throw CallError{ERR_ENERGY_BY_ITEM_MAX,
                            "the energy of " + key + " would pass the most by an item"};
        st.energy += energy;
        store.setStats(uid, st);
        for (const auto& [material, item] : changed) {
            store.setInventoryItem(uid, item);
            addModified(ctx, item);
        }
        ctx.topLevel.set("userStatsVO", statsVO(uid));
    }

    // "scene.start" (name, structure id or null, options), "scene.startSocial" (name, friends) and
    // "scene.startSocialWithRealCash" (name, gold): the scene's cost is taken (energy, refused when
    // short; gold for the last), a play session opens (a later module joins the open one), the
    // rewards are drawn from the scene's reward rows, and the record and the friends' rows answer. A
    // first module that asks for an unlock the player lacks is refused.
    void startScene(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a) {
        const std::string name = argString(a, 0, cmd);
        const SceneRow* row = content.scene(name);
        if (!row)
            throw CallError{ERR_BAD_ARGUMENTS, "unknown scene " + name};
        const auto uid = ctx.player.user_id;
        Stats st = store.stats(uid);
        regenerateEnergy(uid, st);
        double energy = 0;
        for (const auto& [key, amount] : notationItems(row->requirements))
            if (key == "energy")
                energy += amount;
        std::optional<ScenePlay> open = openPlay(uid);
        const bool laterModule = open && !open->modules.empty() && open->modules.count(name) == 0;
        if (!laterModule) {
            if (!row->unlock_requirements.empty()) {
                bool unlocked = false;
                for (const auto& u : store.unlocks(uid))
                    unlocked = unlocked || (u.item_type_enum_id == 2 && u.item_type_key == name);
                if (!unlocked)
                    throw CallError{ERR_BAD_ARGUMENTS, "scene " + name + " is locked for the player"};
            }
            if (energy > st.energy)
                throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough energy for " + name};
            st.energy -= energy;
            if (cmd == "scene.startSocialWithRealCash") {
                const double gold = argCount(a, 1, cmd);
                if (gold > st.real_cash)
                    throw CallError{ERR_NOT_ENOUGH_GOLD, "not enough gold"};
                st.real_cash -= gold;
            }
            store.setStats(uid, st);
            open = ScenePlay{nowWhole(), {}, {}};
        }
        ScenePlay& session = *open;
        std::mt19937 rng(static_cast<std::uint32_t>(uid * 7919 + static_cast<std::int64_t>(++sceneDraws)));
        SceneState state = sceneState(uid, name);
        // The first plays of a few early scenes give the client's fixed drops, which it sends back
        // in place of a draw; the count rises only at the finish.
        std::vector<std::pair<std::string, int>> drawn = fixedInkDrops(name, static_cast<int>(state.count));
        if (drawn.empty()) {
            for (const auto& r : row->rewards) {
                if (std::uniform_real_distribution<double>(0, 1)(rng) >= r.probability)
                    continue;
                const int lo = static_cast<int>(r.min_amount);
                const int hi = std::max(lo, static_cast<int>(r.max_amount));
                const int amount = std::uniform_int_distribution<int>(lo, hi)(rng);
                if (amount <= 0)
                    continue;
                drawn.emplace_back(r.rewardTypeKey, amount);
            }
        }
        Value rewards = Value::array();
        for (const auto& [key, amount] : drawn) {
            Value v = rec("SceneRewardVO");
            v.set("scene", S(name));
            v.set("rewardTypeKey", S(key));
            v.set("amount", N(amount));
            rewards.push(v);
        }
        session.modules[name] = drawn;
        session.order.push_back(name);
        store.setScenePlay(uid, encodePlay(session));
        state.started_at = nowWhole();
        store.setScene(uid, state);
        payload.set("userSceneVO", userSceneVO(uid, state));
        payload.set("sceneRewardVOList", rewards);
        payload.set("leaderboardVO", leaderboardFor(uid, name, state, sentFriendIds(cmd, a)));
        ctx.topLevel.set("userStatsVO", statsVO(uid));
    }

    // "scene.unlock" (name): the scene becomes the player's, with an empty record, answered in
    // `newUnlockedList` at the top level as an island unlock is. A scene whose first unlock
    // requirement is a material needs that material held; it was spent when it was crafted, so
    // nothing is taken here. A scene unlocked already is refused.
    void unlockScene(CallContext& ctx, const std::vector<Value>& a) {
        const std::string name = argString(a, 0, "scene.unlock");
        if (name.empty())
            throw CallError{ERR_BAD_ARGUMENTS, "bad arguments for scene.unlock: a scene name"};
        const auto* row = content.scene(name);
        if (!row)
            throw CallError{ERR_BAD_ARGUMENTS, "unknown scene " + name};
        const auto uid = ctx.player.user_id;
        for (const auto& u : store.unlocks(uid))
            if (u.item_type_enum_id == 2 && u.item_type_key == name)
                throw CallError{ERR_BAD_ARGUMENTS, "scene " + name + " is unlocked already"};
        const auto items = notationItems(row->unlock_requirements);
        if (const MaterialRow* material = items.empty() ? nullptr : content.material(items.front().first)) {
            const auto held = store.inventoryItem(uid, "material", material->key);
            if (!held || held->amount < 1)
                throw CallError{ERR_NOT_ENOUGH_ITEMS, "scene " + name + " needs " + material->key};
        }
        store.addUnlock(uid, {2, name});
        store.setScene(uid, sceneState(uid, name));
        advanceQuests(ctx, "unlock_scene", name);
        Value unlock = rec("UnlockedItemVO");
        unlock.set("item_type_enum_id", N(2));
        unlock.set("item_type_key", S(name));
        ctx.topLevel.set("newUnlockedList", Value::array({unlock}));
    }

    // "scene.finish" / "scene.finishSocial" (progress records): each record must name a module
    // started in the open session, its find times must rise within the session, its finds may not
    // exceed the scene's objects and its rewards must be those drawn. The result of each module:
    // the base share and the chain bonus of the client's display score, a time bonus for a quick
    // module and a bonus for using no hint. Client mastery and scores are never read.
    void finishScene(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a) {
        const auto uid = ctx.player.user_id;
        const std::optional<ScenePlay> play = openPlay(uid);
        if (!play)
            throw CallError{ERR_BAD_ARGUMENTS, cmd + " without a started scene"};
        if (a.empty() || !a[0].isArray())
            throw CallError{ERR_BAD_ARGUMENTS, "bad arguments for " + cmd};
        const Value& records = a[0];
        ScenePlay session = *play;
        struct Checked {
            std::string name;
            std::vector<double> finds;
            int hints = 0;
        };
        std::vector<Checked> checked;
        std::size_t totalFinds = 0;
        double latestFind = static_cast<double>(session.startedAt);
        static const Value empty = Value::array();
        auto listOf = [](const Value& record, const std::string& key) -> const Value& {
            const Value* v = record.get(key);
            return v && v->isArray() ? *v : empty;
        };
        for (const Value& r : records.items()) {
            const std::string name = r.str("sceneName");
            auto module = session.modules.find(name);
            if (module == session.modules.end())
                throw CallError{ERR_BAD_ARGUMENTS, "record names no started module: " + name};
            const SceneRow* row = content.scene(name);
            Checked c{name, {}, static_cast<int>(r.num("numHintsUsed"))};
            double last = static_cast<double>(session.startedAt);
            for (const Value& time : listOf(r, "foundTimestampList").items()) {
                const double ts = time.isNumber() ? time.asNumber() : -1;
                if (ts < last || ts > static_cast<double>(nowWhole()) + 5)
                    throw CallError{ERR_BAD_ARGUMENTS,
                                    "find times of " + name + " do not rise within the play"};
                last = ts;
                c.finds.push_back(ts);
            }
            if (row && static_cast<int>(c.finds.size()) > row->objects)
                throw CallError{ERR_BAD_ARGUMENTS, "more finds than objects in " + name};
            std::multiset<std::pair<std::string, int>> sentRewards;
            const std::multiset<std::pair<std::string, int>> drawn(module->second.begin(),
                                                                   module->second.end());
            for (const Value& rw : listOf(r, "sceneRewardVOList").items())
                sentRewards.emplace(rw.str("rewardTypeKey"), static_cast<int>(rw.num("amount")));
            if (sentRewards != drawn)
                throw CallError{ERR_BAD_ARGUMENTS, "rewards of " + name + " are not those drawn"};
            totalFinds += c.finds.size();
            if (!c.finds.empty())
                latestFind = std::max(latestFind, c.finds.back());
            checked.push_back(std::move(c));
        }
        // The stamps are whole seconds, so n finds may span n - 1 of them; a play that found more
        // in less time than that is no player's.
        if (totalFinds > 1 && latestFind - static_cast<double>(session.startedAt) <
                                  static_cast<double>(totalFinds - 1) * MIN_SECONDS_PER_FIND)
            throw CallError{ERR_BAD_ARGUMENTS,
                            std::to_string(totalFinds) + " finds in " +
                                fmtNumber(latestFind - static_cast<double>(session.startedAt)) +
                                " s: faster than a player finds"};
        store.clearScenePlay(uid);
        Value results = Value::array();
        for (const auto& c : checked) {
            const SceneRow* row = content.scene(c.name);
            // The base share and the chain bonus are the client's display score of the module's
            // last find: a module ends once every object it had to find is found, so its finds are
            // its number to find. The base score is rounded up, as the client reads it.
            const double base = row ? std::ceil(row->reward_base_score) : 0;
            const double found = static_cast<double>(c.finds.size());
            const double total = found > 0 ? found : 1;
            Value result = rec("SceneResultVO");
            const int baseScore = static_cast<int>(base * found / total);
            const double step = baseScore / (total * 2);
            // Whole seconds: a gap of up to 6 keeps the chain; the first find never chains.
            int chainLength = 0, chainSum = 0, maxChain = 0;
            double previous = 0;
            for (const double t : c.finds) {
                chainLength = t - previous > 6 ? 0 : chainLength + 1;
                chainSum += chainLength;
                previous = t;
                maxChain = std::max(maxChain, chainLength);
            }
            const int chain = static_cast<int>(chainSum * step);
            const double took = c.finds.empty() ? 0 : c.finds.back() - static_cast<double>(session.startedAt);
            const int timeBonus = c.finds.empty() ? 0 : std::max(0, 300 - static_cast<int>(took));
            const int hintBonus = c.finds.empty() || c.hints > 0 ? 0 : 100;
            result.set("sceneName", S(c.name));
            result.set("baseScore", N(baseScore));
            result.set("chainBonus", N(chain));
            result.set("timeBonus", N(timeBonus));
            result.set("hintBonus", N(hintBonus));
            result.set("hiddenGribbetBonus", N(0));
            result.set("maxChain", N(maxChain));
            const int score = baseScore + chain + timeBonus + hintBonus;
            result.set("score", N(score));
            results.push(result);
            // The rewards drawn for the module are the player's.
            for (const auto& [key, amount] : session.modules[c.name]) {
                InventoryItem item = store.inventoryItem(uid, "material", key)
                                         .value_or(InventoryItem{"material", key, 0, 0, "scene"});
                item.amount += amount;
                item.unviewed_amount += amount;
                store.setInventoryItem(uid, item);
                addModified(ctx, item);
                advanceQuests(ctx, "collect_item", key, amount);
            }
            advanceQuests(ctx, "play_scene", c.name);
            for (int step = 1; step <= 5; ++step)
                advanceQuests(ctx, "mastery_" + std::to_string(step), c.name);
        }
        if (!checked.empty())
            advanceQuests(ctx, "earn_stars", "");
        grantFinishRewards(ctx, session.order, results);
        // The record is module 0's: the first started module of the session.
        const std::string first = session.order.empty() ? std::string() : session.order.front();
        if (!first.empty()) {
            int total = 0;
            for (const Value& result : results.items())
                total += static_cast<int>(result.num("score"));
            SceneState state = sceneState(uid, first);
            state.count += 1;
            state.total_score += total;
            state.highest_score = std::max(state.highest_score, static_cast<double>(total));
            store.setScene(uid, state);
        }
        if (!dropSceneResults)
            payload.set("sceneResultVOList", resultsByStartedModule(session.order, results));
        payload.set("socialSceneName", S(""));
        payload.set("socialSceneTimeLeft", N(0));
        ctx.topLevel.set("userStatsVO", statsVO(uid));
    }

    // The amount of the first `key` entry of an item-notation text, as the results page reads it:
    // truncated, and 0 for a range, a missing amount or no such entry.
    static std::int64_t fixedAmount(const std::string& notation, const std::string& key) {
        for (const auto& entry : splitComma(notation)) {
            const auto star = entry.find('*');
            if (entry.substr(0, star) != key)
                continue;
            if (star == std::string::npos)
                return 0;
            const std::string text = entry.substr(star + 1);
            char* end = nullptr;
            const double amount = std::strtod(text.c_str(), &end);
            if (text.empty() || *end != '\0' || !std::isfinite(amount))
                return 0;
            return static_cast<std::int64_t>(amount);
        }
        return 0;
    }

    // What the results page promises for a finish: the XP of every module started, and their
    // silver scaled by the first module's result, silver x (20 base + bonuses) / (20 base) cut to
    // a whole number (unscaled for a base of 0); a level the XP reaches comes with it.
    void grantFinishRewards(CallContext& ctx, const std::vector<std::string>& order, const Value& computed) {
        const auto uid = ctx.player.user_id;
        std::int64_t xp = 0, silver = 0;
        for (const auto& name : order)
            if (const SceneRow* row = content.scene(name)) {
                xp += fixedAmount(row->fixed_rewards, "xp");
                silver += fixedAmount(row->fixed_rewards, "silver");
            }
        const Value results = resultsByStartedModule(order, computed);
        if (!results.items().empty()) {
            const Value& first = results.items().front();
            const auto base = static_cast<std::int64_t>(first.num("baseScore"));
            const auto bonuses =
                static_cast<std::int64_t>(first.num("timeBonus") + first.num("hintBonus") +
                                          first.num("chainBonus") + first.num("hiddenGribbetBonus"));
            if (base != 0)
                silver = silver * (20 * base + bonuses) / (20 * base);
        }
        if (xp <= 0 && silver <= 0)
            return;
        Stats st = store.stats(uid);
        regenerateEnergy(uid, st);
        st.xp += static_cast<double>(std::max<std::int64_t>(xp, 0));
        st.ingame_cash += static_cast<double>(std::max<std::int64_t>(silver, 0));
        raiseLevel(ctx, st);
        store.setStats(uid, st);
    }

    // The level follows from the XP held here, and each level reached brings the reward of the
    // server's own level table once; the client's idea of either is not asked. A level-up also
    // fills the energy to the maximum, as the level-up popup's refill tile promises; energy held
    // above the maximum (gifts, purchases) is kept, and regeneration counts from the refill.
    double raiseLevel(CallContext& ctx, Stats& st) {
        double level = st.level;
        for (const auto& row : content.levels()) {
            if (st.xp < row.xp_to_lvl || row.level <= st.level)
                continue;
            level = std::max(level, static_cast<double>(row.level));
            grantReward(ctx, st, row.reward);
        }
        if (level > st.level) {
            const double maximum = std::floor(content.energyRules().maximum);
            if (st.energy < maximum)
                st.energy = maximum;
            st.last_energy_regen_timestamp = static_cast<double>(nowWhole());
            record({{"kind", "levelUp"},
                    {"user_id", ctx.player.user_id},
                    {"level", level},
                    {"energy", st.energy}});
        }
        st.level = level;
        return level;
    }

    // One result per module started in the session, in the order started: the module's computed
    // result, or all zeros for a module that sent no progress record.
    static Value resultsByStartedModule(const std::vector<std::string>& order, const Value& computed) {
        Value list = Value::array();
        for (const auto& name : order) {
            const Value* found = nullptr;
            for (const Value& r : computed.items())
                if (r.str("sceneName") == name)
                    found = &r;
            if (found) {
                list.push(*found);
                continue;
            }
            Value zero = rec("SceneResultVO");
            zero.set("sceneName", S(name));
            for (const char* field : {"baseScore", "chainBonus", "timeBonus", "hintBonus",
                                      "hiddenGribbetBonus", "maxChain", "score"})
                zero.set(field, N(0));
            list.push(zero);
        }
        return list;
    }

    // ---- quests ---------------------------------------------------------------------------------

    static Value questProgressVO(const QuestChange& c) {
        Value v = rec("UserQuestProgressVO");
        Value tasks = Value::array();
        for (const auto& q : c.tasks) {
            Value t = rec("UserQuestVO");
            t.set("quest_type_key", S(q.quest_type_key));
            t.set("macro_quest_type_key", S(q.macro_quest_type_key));
            t.set("count", N(static_cast<double>(q.count)));
            t.set("status", N(static_cast<double>(q.status)));
            tasks.push(t);
        }
        auto keys = [](const std::vector<std::string>& list) {
            Value a = Value::array();
            for (const auto& k : list)
                a.push(S(k));
            return a;
        };
        v.set("updatedUserQuestVOList", tasks);
        v.set("completedMacroQuestTypeKeyList", keys(c.completed));
        v.set("unlockedMacroQuestTypeKeyList", keys(c.unlocked));
        v.set("redeemedMacroQuestTypeKeyList", keys(c.redeemed));
        return v;
    }

    static void noteTask(QuestChange& c, const QuestState& q) {
        for (auto& t : c.tasks)
            if (t.quest_type_key == q.quest_type_key) {
                t = q;
                return;
            }
        c.tasks.push_back(q);
    }

    // Every task of the macro quest is at `status` (a task without a row is not).
    bool macroAt(std::int64_t uid, const QuestMacroRow& macro, std::int64_t status) {
        const auto rows = store.quests(uid);
        for (const auto& key : macro.tasks) {
            auto it = std::find_if(rows.begin(), rows.end(), [&](const QuestState& q) {
                return q.quest_type_key == key && q.macro_quest_type_key == macro.key;
            });
            if (it == rows.end() || it->status != status)
                return false;
        }
        return !macro.tasks.empty();
    }

    // Counts `amount` for every active task of the category whose data is `data` (a task without
    // data counts any), up to its threshold; a quest whose tasks are all done is completed.
    void advanceQuests(CallContext& ctx, const std::string& category, const std::string& data,
                       double amount = 1) {
        const auto uid = ctx.player.user_id;
        for (auto q : store.quests(uid)) {
            const QuestTaskRow* task = content.questTask(q.quest_type_key);
            if (q.status != 1 || !task || task->category != category ||
                (!task->data.empty() && task->data != data))
                continue;
            q.count = std::min(static_cast<std::int64_t>(task->threshold),
                               q.count + static_cast<std::int64_t>(amount));
            if (q.count >= static_cast<std::int64_t>(task->threshold))
                q.status = 2;
            store.setQuest(uid, q);
            noteTask(ctx.quests, q);
            const QuestMacroRow* macro = content.questMacro(q.macro_quest_type_key);
            if (q.status == 2 && macro && macroAt(uid, *macro, 2) &&
                !contains(ctx.quests.completed, macro->key))
                ctx.quests.completed.push_back(macro->key);
        }
        reportQuests(ctx);
    }

    void reportQuests(CallContext& ctx) {
        if (!ctx.quests.empty())
            ctx.topLevel.set("userQuestProgressVO", questProgressVO(ctx.quests));
    }

    // Gives the player every task of a quest line, active.
    void activateQuest(CallContext& ctx, const QuestMacroRow& macro) {
        for (const auto& key : macro.tasks) {
            QuestState q{key, macro.key, 0, 1};
            store.setQuest(ctx.player.user_id, q);
            noteTask(ctx.quests, q);
        }
        if (!contains(ctx.quests.unlocked, macro.key))
            ctx.quests.unlocked.push_back(macro.key);
    }

    // "quest.redeemMultipleMacroQuests" (keys): completed quests only; each grants its reward and
    // is redeemed, and every quest whose prerequisites are now all redeemed becomes active. The
    // progress record is the payload's.
    void redeemQuests(CallContext& ctx, Value& payload, const std::vector<Value>& a) {
        const auto uid = ctx.player.user_id;
        if (a.empty() || !a[0].isArray() || a[0].items().empty())
            throw CallError{ERR_BAD_ARGUMENTS,
                            "bad arguments for quest.redeemMultipleMacroQuests: a list of keys"};
        std::vector<const QuestMacroRow*> macros;
        for (const Value& item : a[0].items()) {
            const std::string key = item.isString() ? item.asString() : std::string();
            const QuestMacroRow* macro = content.questMacro(key);
            if (!macro || !macroAt(uid, *macro, 2))
                throw CallError{ERR_BAD_ARGUMENTS, "quest " + key + " is not completed"};
            if (std::find(macros.begin(), macros.end(), macro) == macros.end())
                macros.push_back(macro);
        }
        Stats st = store.stats(uid);
        QuestChange change;
        for (const auto* macro : macros) {
            for (auto q : store.quests(uid))
                if (q.macro_quest_type_key == macro->key) {
                    q.status = 3;
                    store.setQuest(uid, q);
                    noteTask(change, q);
                }
            grantReward(ctx, st, macro->reward);
            change.redeemed.push_back(macro->key);
        }
        raiseLevel(ctx, st);
        store.setStats(uid, st);
        const auto rows = store.quests(uid);
        for (const auto& next : content.questMacros()) {
            const bool named = std::any_of(macros.begin(), macros.end(), [&](const QuestMacroRow* m) {
                return contains(next.prereqs, m->key);
            });
            const bool had = std::any_of(rows.begin(), rows.end(), [&](const QuestState& q) {
                return q.macro_quest_type_key == next.key;
            });
            if (!named || had)
                continue;
            const bool ready =
                std::all_of(next.prereqs.begin(), next.prereqs.end(), [&](const std::string& p) {
                    const QuestMacroRow* pre = content.questMacro(p);
                    return pre && macroAt(uid, *pre, 3);
                });
            if (ready) {
                std::swap(change, ctx.quests);
                activateQuest(ctx, next);
                std::swap(change, ctx.quests);
            }
        }
        payload.set("userQuestProgressVO", questProgressVO(change));
        ctx.topLevel.set("userStatsVO", statsVO(uid));
    }

    // "quest.skipQuest" (task, macro): an active task is done for the ceiling of its gold cost.
    void skipQuest(CallContext& ctx, const std::vector<Value>& a) {
        const auto uid = ctx.player.user_id;
        const std::string taskKey = argString(a, 0, "quest.skipQuest");
        const std::string macroKey = argString(a, 1, "quest.skipQuest");
        const QuestTaskRow* task = content.questTask(taskKey);
        const auto rows = store.quests(uid);
        auto row = std::find_if(rows.begin(), rows.end(), [&](const QuestState& q) {
            return q.quest_type_key == taskKey && q.macro_quest_type_key == macroKey;
        });
        if (!task || row == rows.end() || row->status != 1)
            throw CallError{ERR_BAD_ARGUMENTS, "task " + taskKey + " of " + macroKey + " is not active"};
        double cost = 0;
        try {
            cost = std::ceil(std::stod(task->real_cash_cost));
        } catch (...) {
            cost = 0;
        }
        Stats st = store.stats(uid);
        if (cost > st.real_cash)
            throw CallError{ERR_NOT_ENOUGH_GOLD, "not enough gold"};
        st.real_cash -= cost;
        store.setStats(uid, st);
        finishTask(ctx, *row, *task);
        ctx.topLevel.set("userStatsVO", statsVO(uid));
    }

    void finishTask(CallContext& ctx, QuestState q, const QuestTaskRow& task) {
        q.count = static_cast<std::int64_t>(task.threshold);
        q.status = 2;
        store.setQuest(ctx.player.user_id, q);
        noteTask(ctx.quests, q);
        const QuestMacroRow* macro = content.questMacro(q.macro_quest_type_key);
        if (macro && macroAt(ctx.player.user_id, *macro, 2))
            ctx.quests.completed.push_back(macro->key);
        reportQuests(ctx);
    }

    // "quest.registerQuestCategoryForUpdate" (category, data): one of the four actions the client
    // counts, for an active task of that data; each such task counts one.
    void registerQuestUpdate(CallContext& ctx, const std::vector<Value>& a) {
        const std::string category = argString(a, 0, "quest.registerQuestCategoryForUpdate");
        const std::string data = argString(a, 1, "quest.registerQuestCategoryForUpdate");
        static const std::vector<std::string> clientCategories = {"tapped", "ask_gift", "play_video",
                                                                  "play_story"};
        if (!contains(clientCategories, category))
            throw CallError{ERR_BAD_ARGUMENTS, "the client does not report " + category};
        bool any = false;
        for (const auto& q : store.quests(ctx.player.user_id)) {
            const QuestTaskRow* task = content.questTask(q.quest_type_key);
            any = any || (q.status == 1 && task && task->category == category && task->data == data);
        }
        if (!any)
            throw CallError{ERR_BAD_ARGUMENTS, "no active " + category + " task for " + data};
        advanceQuests(ctx, category, data);
    }

    // The debug calls, with --faults only: a task done at once, a quest line given.
    void questCheat(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a) {
        if (cmd == "cheats.skipQuest") {
            const std::string taskKey = argString(a, 0, cmd);
            const std::string macroKey = argString(a, 1, cmd);
            const QuestTaskRow* task = content.questTask(taskKey);
            if (!task)
                throw CallError{ERR_BAD_ARGUMENTS, "no task " + taskKey};
            finishTask(ctx, QuestState{taskKey, macroKey, 0, 1}, *task);
            return;
        }
        const QuestMacroRow* macro = content.questMacro(argString(a, 0, cmd));
        if (!macro)
            throw CallError{ERR_BAD_ARGUMENTS, "no quest line " + argString(a, 0, cmd)};
        QuestChange change;
        std::swap(change, ctx.quests);
        activateQuest(ctx, *macro);
        std::swap(change, ctx.quests);
        payload.set("userQuestProgressVO", questProgressVO(change));
    }

    // ---- the player's social networks (AccountCalls.cpp keeps the book) ------------------------

    std::string deviceOf(const CallContext& ctx) const {
        auto it = sessionDevice.find(ctx.session.token);
        return it == sessionDevice.end() ? ctx.player.device_id : it->second;
    }

    // A network's full name as the calls send it; anything else is refused.
    static std::string fullNetworkName(const std::string& name, const std::string& cmd) {
        for (const auto& [full, shortName] : NETWORKS)
            if (name == full || name == shortName)
                return full;
        if (name == "googleplus" || name == "gp")
            return "googleplus";
        throw CallError{ERR_BAD_ARGUMENTS, "unknown network for " + cmd + ": " + name};
    }

    static std::string nonEmptyArg(const std::vector<Value>& a, std::size_t i, const std::string& cmd) {
        std::string s = argString(a, i, cmd);
        if (s.empty() || s.size() > 128)
            throw CallError{ERR_BAD_ARGUMENTS, "bad arguments for " + cmd};
        return s;
    }

    bool generatedPlayIdTaken(const std::string& id) const {
        auto lower = [](std::string t) {
            for (char& c : t)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return t;
        };
        for (const auto& f : friends.generated())
            if (lower(f.playId) == lower(id))
                return true;
        return false;
    }

    // "user.addSocialNetwork" (id, full name), "user.removeSocialNetwork" (id, full name),
    // "user.chooseSocialNetwork" and "user.chooseOtherSocialNetwork" (snfId, snfType),
    // "user.changePlayId" (id). False for any other call.
    bool accountCall(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a) {
        const std::int64_t uid = ctx.player.user_id;
        const std::string device = deviceOf(ctx);
        if (cmd == "user.addSocialNetwork") {
            const std::string id = nonEmptyArg(a, 0, cmd);
            const std::string network = fullNetworkName(argString(a, 1, cmd), cmd);
            if (auto other = accounts.add(device, uid, {network, id})) {
                std::optional<Player> holder = store.player(*other);
                if (!holder)
                    throw CallError{ERR_SERVER, "the holder of " + network + " id " + id + " is gone"};
                accounts.offer(device, {network, id}, *other);
                Value conflict = Value::object();
                conflict.set("snfId", S(id));
                conflict.set("snfType", S(network));
                Value holderVO = Value::object();
                holderVO.set("user_id", N(static_cast<double>(holder->user_id)));
                holderVO.set("user_sn", S(network));
                holderVO.set("playId", S(holder->play_id));
                const Stats st = store.stats(holder->user_id);
                Value stats = Value::object();
                stats.set("level", N(st.level));
                stats.set("xp", N(st.xp));
                stats.set("real_cash", N(st.real_cash));
                holderVO.set("userStatsVO", stats);
                conflict.set("userVO", holderVO);
                throw CallError{ERR_SNF_CONFLICT, network + " id " + id + " belongs to another account",
                                conflict};
            }
            payload.set("snfType", S(network));
            payload.set("snfId", S(id));
        } else if (cmd == "user.removeSocialNetwork") {
            const std::string id = nonEmptyArg(a, 0, cmd);
            const std::string network = fullNetworkName(argString(a, 1, cmd), cmd);
            if (!accounts.remove(device, uid, {network, id}))
                throw CallError{ERR_BAD_ARGUMENTS, network + " id " + id + " is not this account's"};
            payload.set("snfType", S(network));
            payload.set("snfId", S(id));
        } else if (cmd == "user.chooseOtherSocialNetwork") {
            const std::string id = nonEmptyArg(a, 0, cmd);
            const std::string network = fullNetworkName(argString(a, 1, cmd), cmd);
            if (!accounts.chooseOther(device, {network, id}))
                throw CallError{ERR_BAD_ARGUMENTS,
                                network + " id " + id + " was never offered to this device"};
            record({{"kind", "chooseOther"}, {"device_id", device}, {"snfType", network}, {"snfId", id}});
        } else if (cmd == "user.chooseSocialNetwork") {
            const std::string id = nonEmptyArg(a, 0, cmd);
            const std::string network = fullNetworkName(argString(a, 1, cmd), cmd);
            accounts.stay(device, uid, {network, id});
            Value mapping = Value::object();
            mapping.set("snf_type", S(shortNameOf(network).empty() ? network : shortNameOf(network)));
            mapping.set("snf_id", S(id));
            payload.set("UserCommunityMapping", mapping);
            ctx.topLevel.set("snfType", S(shortNameOf(network).empty() ? network : shortNameOf(network)));
        } else if (cmd == "user.changePlayId") {
            const std::string id = argString(a, 0, cmd);
            std::optional<Player> taken = acceptablePlayId(id) ? store.findByPlayId(id) : std::nullopt;
            const bool ok =
                acceptablePlayId(id) && (!taken || taken->user_id == uid) && !generatedPlayIdTaken(id);
            if (ok)
                store.setPlayId(uid, id);
            payload.set("success", B(ok));
        } else {
            return false;
        }
        return true;
    }

    // "scene.abort" (name): the open session closes; nothing is granted.
    void abortScene(CallContext& ctx, const std::vector<Value>& a) {
        static_cast<void>(argString(a, 0, "scene.abort"));
        store.clearScenePlay(ctx.player.user_id);
    }

    Value handle(CallContext& ctx, const std::string& cmd, const std::vector<Value>& a) {
        const std::int64_t uid = ctx.player.user_id;
        Value payload = Value::object();
        if (cmd == "user.getP0Data") {
            Value shard = rec("UserABTestShardVO");
            Value tests = Value::object();
            for (const auto& [key, value] : content.abTests())
                tests.set(key, S(value));
            if (const auto& ads = services.burstlyAbValue())
                tests.set("is_burstly_enabled", S(*ads));
            serveTracking(tests);
            shard.set("tests", tests);
            Value ab = Value::object();
            ab.set("abTestShards", shard);
            payload.set("userABTestData", ab);
        } else if (cmd == "user.getP1Data") {
            // Before the inventory is listed: P1 carries the whole of it.
            pourFriendsInk(ctx, uid, false);
            Value meta = Value::object();
            meta.set("UserVO", userVO(ctx.player));
            payload.set("userMeta", meta);
            Value structures = Value::array();
            for (const auto& s : store.structures(uid))
                structures.push(structureVO(s));
            Value us = Value::object();
            us.set("structure_list", structures);
            payload.set("userStructures", us);
            Value quests = Value::array();
            for (const auto& q : store.quests(uid)) {
                Value v = rec("UserQuestVO");
                v.set("quest_type_key", S(q.quest_type_key));
                v.set("macro_quest_type_key", S(q.macro_quest_type_key));
                v.set("count", N(static_cast<double>(q.count)));
                v.set("status", N(static_cast<double>(q.status)));
                quests.push(v);
            }
            Value uq = Value::object();
            uq.set("userQuestVOList", quests);
            payload.set("userQuestInfo", uq);
            Value ui = Value::object();
            ui.set("inventory", inventoryList(uid));
            payload.set("userInventory", ui);
            Value uc = Value::object();
            uc.set("craftingSlotVOList", craftingSlotList(uid));
            payload.set("userCraftingSlots", uc);
            Value scenes = Value::array();
            for (const auto& s : store.scenes(uid))
                scenes.push(userSceneVO(uid, s));
            Value usc = Value::object();
            usc.set("userSceneList", scenes);
            payload.set("userScenes", usc);
            Value unlocks = Value::array();
            for (const auto& u : store.unlocks(uid)) {
                Value v = rec("UnlockedItemVO");
                v.set("item_type_enum_id", N(static_cast<double>(u.item_type_enum_id)));
                v.set("item_type_key", S(u.item_type_key));
                v.set("item_type_key_id", N(0));
                v.set("server_id", N(static_cast<double>(uid)));
                unlocks.push(v);
            }
            Value uu = Value::object();
            uu.set("unlockedItems", unlocks);
            payload.set("userUnlockedItemList", uu);
            Value snf = Value::object();
            snf.set("snfType", S(shortNameOf(opt.socialNetwork)));
            snf.set("snfId", S(std::to_string(uid)));
            payload.set("userSnfDetails", snf);
            payload.set("davaveIsland", davaveDetails(uid));
        } else if (cmd == "user.getP2Data") {
            Value n = Value::object();
            n.set("userPlayerDetailsList", neighbourDetails(friends));
            payload.set("userNeighbors", n);
            payload.set("userAchievementInfo", userAchievementInfo(store, achievementContent, uid));
        } else if (cmd == "error.logClientError") {
            nlohmann::json args = nlohmann::json::array();
            for (const auto& v : a)
                args.push_back(toJson(v));
            record({{"kind", "clientError"}, {"user_id", uid}, {"args", args}});
        } else if (cmd == "user.getUserStats") {
            payload.set("UserStatsVO", statsVO(uid));
        } else if (cmd == "level.update") {
            // The level follows from the XP held here, and each level reached brings the reward
            // of the server's own level table; the client's idea of either is not asked.
            Stats st = store.stats(uid);
            const double level = raiseLevel(ctx, st);
            store.setStats(uid, st);
            ctx.topLevel.set("userStatsVO", statsVO(uid));
            payload.set("level", N(level));
        } else if (cmd == "inventory.getInventory") {
            payload.set("inventory_list", inventoryList(uid));
        } else if (cmd == "inventory.addItem") {
            std::string type = argString(a, 0, cmd);
            std::string key = argString(a, 1, cmd);
            payload.set("modifiedInventoryVOList",
                        buyMaterials(ctx, type, {{key, argCount(a, 2, cmd)}}, cmd));
        } else if (cmd == "inventory.addMultipleItems") {
            std::string type = argString(a, 0, cmd);
            auto keys = splitComma(argString(a, 1, cmd));
            auto counts = splitComma(argString(a, 2, cmd));
            if (keys.empty() || keys.size() != counts.size())
                throw CallError{ERR_BAD_ARGUMENTS, "key and count lists differ in length for " + cmd};
            std::vector<std::pair<std::string, double>> items;
            for (std::size_t i = 0; i < keys.size(); ++i)
                items.emplace_back(keys[i], argCount({S(counts[i])}, 0, cmd));
            payload.set("modifiedInventoryVOList", buyMaterials(ctx, type, items, cmd));
        } else if (cmd == "inventory.removeItem") {
            std::string type =
                a.size() > 0 && a[0].isString() && !a[0].asString().empty() ? a[0].asString() : "material";
            std::string key = argString(a, 1, cmd);
            double amount = argCount(a, 2, cmd);
            std::optional<InventoryItem> item = store.inventoryItem(uid, type, key);
            if (!item || item->amount < amount)
                throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough " + key};
            item->amount -= amount;
            item->unviewed_amount = std::min(item->unviewed_amount, item->amount);
            store.setInventoryItem(uid, *item);
            addModified(ctx, *item);
        } else if (cmd == "island.unlock" || cmd == "island.unlockWithRealCash") {
            unlockIsland(ctx, payload, cmd, a);
        } else if (cmd == "scene.unlock") {
            unlockScene(ctx, a);
        } else if (cmd == "structure.upgrade" || cmd == "structure.upgradeWithRealCash") {
            upgradeStructure(ctx, payload, cmd, a);
        } else if (cmd == "structure.upgradeSpecialStructure") {
            upgradeSpecialStructure(ctx, payload, cmd, a);
        } else if (cmd == "pushnotifications.registerToken") {
            try {
                pushTokens.registerToken(ctx.player.user_id, argString(a, 0, cmd), argString(a, 1, cmd));
            } catch (const PushRefusal& r) {
                throw CallError{ERR_BAD_ARGUMENTS, r.message};
            }
            payload = B(true);
        } else if (cmd == "user.redeemDailyBonus") {
            redeemDailyBonus(ctx, cmd, a);
        } else if (cmd.rfind("crafting.", 0) == 0) {
            crafting(ctx, payload, cmd, a);
        } else if (cmd == "feature.getT3SceneBtnsInfo" || cmd == "feature.updateT3SceneBtnsInfo") {
            theater(ctx, payload, cmd, a);
        } else if (cmd == "davaveIsland.getDetails") {
            if (!a.empty())
                throw CallError{ERR_BAD_ARGUMENTS, cmd + " takes no arguments"};
            pourFriendsInk(ctx, uid, true);
            // The reply's payload is the hub record itself, as P1 carries it.
            const Value record = davaveDetails(uid);
            for (const auto& [key, value] : record.members())
                payload.set(key, value);
        } else if (cmd == "davaveIsland.getFriendDetails") {
            friendDetails(ctx, payload, a);
        } else if (cmd == "friends.getFriendsDetails" || cmd == "friends.fetchHelpStatus") {
            try {
                if (cmd == "friends.getFriendsDetails")
                    payload.set("friends", friendsDetails(friends, a, nowWhole()));
                else
                    payload.set("friendStatusList", friendsHelpStatus(friends, uid, a, nowWhole()));
            } catch (const FriendCallError& e) {
                throw CallError{e.code, e.message};
            }
        } else if (cmd.rfind("socialHelp.", 0) == 0) {
            socialHelp(ctx, payload, cmd, a);
        } else if (saveProfileSwitch(ctx, cmd, a)) {
        } else if (cmd == "user.setLocale") {
            saveLocale(ctx, a);
        } else if (cmd == "user.markTutorial") {
            markTutorial(ctx, a);
        } else if (accountCall(ctx, payload, cmd, a)) {
        } else if (cmd == "scene.start" || cmd == "scene.startSocial" ||
                   cmd == "scene.startSocialWithRealCash") {
            startScene(ctx, payload, cmd, a);
        } else if (cmd == "scene.finish" || cmd == "scene.finishSocial") {
            finishScene(ctx, payload, cmd, a);
        } else if (cmd == "trading.makeTrade" || cmd == "trading.makeTradeWithGold") {
            makeTrade(ctx, a, cmd == "trading.makeTradeWithGold");
        } else if (cmd == "scene.abort") {
            abortScene(ctx, a);
        } else if (cmd == "quest.redeemMultipleMacroQuests") {
            redeemQuests(ctx, payload, a);
        } else if (cmd == "quest.skipQuest") {
            skipQuest(ctx, a);
        } else if (cmd == "quest.registerQuestCategoryForUpdate") {
            registerQuestUpdate(ctx, a);
        } else if (opt.faults && (cmd == "cheats.skipQuest" || cmd == "cheats.triggerQuest")) {
            questCheat(ctx, payload, cmd, a);
        } else if (cmd == "appRequest.getRandomCommunityUsers") {
            payload.set("RandomCommunityPlayerDetailsList", community.randomCommunityUsers(uid, friends));
        } else if (cmd == "appRequest.sendRequest" || cmd == "appRequest.getRequestExcludeIds") {
            appRequestSendCall(ctx, payload, cmd, a);
        } else if (cmd == "appRequest.sendRequestToPlayIds") {
            playIdInviteCall(ctx, payload, a);
        } else if (cmd.rfind("appRequest.", 0) == 0 && appRequestCall(ctx, payload, cmd, a)) {
        } else if (cmd == "achievement.registerAchievementCategoryForUpdate") {
            try {
                registerAchievementCategory(store, achievementContent, uid, a, ctx.topLevel);
            } catch (const AchievementRefusal& e) {
                throw CallError{e.code, e.message};
            }
            record({{"achievementCategory", a.empty() || !a[0].isString() ? "" : a[0].asString()},
                    {"key", a.size() < 2 || !a[1].isString() ? "" : a[1].asString()},
                    {"userId", uid}});
        } else {
            throw CallError{ERR_NOT_IMPLEMENTED, "the local game server does not implement " + cmd + " yet"};
        }
        return payload;
    }

    // ---- gateway ----------------------------------------------------------------------------

    Value metaReply() {
        Value coll = Value::object(std::string(CORE_ALIAS) + "ServiceMetaCollectionVo");
        coll.set("serviceTS", N(static_cast<double>(nowWhole())));
        coll.set("serviceCT", N(0));
        Value list = Value::array();
        for (const auto& m : serviceTable()) {
            Value v = Value::object(std::string(CORE_ALIAS) + "ServiceMetaVo");
            v.set("serviceName", S(m.serviceName));
            v.set("serviceOncePerSession", B(m.serviceOncePerSession));
            v.set("hashData", B(m.hashData));
            v.set("isCritical", B(m.isCritical));
            v.set("alwaysProcess", B(m.alwaysProcess));
            v.set("showBlocker", B(m.showBlocker));
            list.push(v);
        }
        coll.set("arrayOfServiceMetaVo", list);
        coll.set("batchTimeOut", N(30000));
        Value payload = Value::object();
        payload.set("serviceMetaCollectionVo", coll);
        return transportVO(nowSeconds(), "service_meta.get_meta_data", payload);
    }

    std::string keySuffix(const Session& s, double sequence) const {
        return "|" + s.game_version + "|" + fmtNumber(sequence) + "|" +
               std::string(r51core::backend::build_secrets::SIGNING_KEY);
    }

    // Takes the matching fault rules for a request (counting them down).
    std::vector<FaultRule> takeFaults(const std::vector<std::string>& targets) {
        std::vector<FaultRule> out;
        if (!opt.faults)
            return out;
        for (auto it = faults.begin(); it != faults.end();) {
            if (contains(targets, it->target)) {
                out.push_back(*it);
                if (it->remaining > 0 && --it->remaining == 0) {
                    it = faults.erase(it);
                    continue;
                }
            }
            ++it;
        }
        return out;
    }

    // The code of an "errorRecord" rule aimed at the call (or at every call of the batch): the call
    // is answered with an error record instead of being carried out.
    static std::optional<int> errorRecordFault(const std::vector<FaultRule>& rules, const std::string& cmd) {
        for (const auto& r : rules)
            if (r.kind == "errorRecord" && (r.target == cmd || r.target == "batch"))
                return r.code;
        return std::nullopt;
    }

    static bool has(const std::vector<FaultRule>& rules, const std::string& kind) {
        for (const auto& r : rules)
            if (r.kind == kind)
                return true;
        return false;
    }

    Value batchReply(const std::string& token, const Value& body, const toolamf::Packet& packet,
                     std::vector<FaultRule>& applied) {
        Value reply = Value::object();
        const Value* seqV = body.isArray() && !body.items().empty() ? &body.items()[0] : nullptr;
        const Value* callsV = body.isArray() && body.items().size() > 1 ? &body.items()[1] : nullptr;
        std::optional<Session> sess = store.session(token);
        std::vector<std::string> targets = {"batch"};
        if (callsV && callsV->isArray())
            for (const auto& c : callsV->items())
                targets.push_back(c.str("service_name") + "." + c.str("method_name"));
        applied = takeFaults(targets);

        nlohmann::json rec = {{"kind", "batch"}, {"session", sess ? sess->token : ""}};
        auto broken = [&](const std::string& why) {
            rec["sequenceBroken"] = why;
            record(rec);
            reply.set("sequenceBroken", S("yes"));
            reply.set("serverTime", N(nowSeconds()));
            return reply;
        };
        if (!sess)
            return broken("unknown session");
        if (!seqV || !seqV->isNumber() || !callsV || !callsV->isArray())
            return broken("malformed batch");
        double seq = seqV->asNumber();
        rec["sequence"] = seq;
        // The same batch again on its session (same sequence, same calls and signatures): its reply
        // was lost on the way and the client asks once more. It hears the reply it missed and is
        // not carried out twice, so a retried purchase is never charged again.
        const toolamf::Bytes sentBytes = toolamf::encode(body);
        const std::string fingerprint = md5Hex(std::string(sentBytes.begin(), sentBytes.end()));
        if (sess->last_sequence && seq == static_cast<double>(*sess->last_sequence)) {
            if (const auto kept = store.keptReply(sess->token);
                kept && static_cast<double>(kept->sequence) == seq && kept->fingerprint == fingerprint) {
                try {
                    Value again = toolamf::decode(toolamf::Bytes(kept->reply.begin(), kept->reply.end()));
                    rec["resent"] = true;
                    record(rec);
                    return again;
                } catch (const toolamf::DecodeError&) {
                    // An unreadable kept reply answers as any repeated sequence does.
                }
            }
        }
        if (sess->last_sequence && seq != static_cast<double>(*sess->last_sequence + 1))
            return broken("gap");
        if (seq != static_cast<double>(static_cast<std::int64_t>(seq)))
            return broken("not an integer");
        // The signature does not cover the session, so a batch captured on one session would pass
        // on another. A device's new session starts at 1 (a new run of the game) or past the last
        // batch the device had carried out (a restart in place keeps counting), and its first
        // batch is never one the device had carried out within a session before: the game's
        // first batch of a session is its start-up call, which no earlier batch repeats.
        const std::string device = store.sessionDevice(sess->token);
        if (!sess->last_sequence && !device.empty()) {
            const auto used = store.deviceSequence(device);
            if ((seq != 1 && used && seq <= static_cast<double>(*used)) ||
                store.deviceBatchSeen(device, fingerprint))
                return broken("replayed on a new session");
        }
        if (!device.empty()) {
            store.setDeviceSequence(device, static_cast<std::int64_t>(seq));
            if (sess->last_sequence)
                store.noteDeviceBatch(device, fingerprint);
        }
        store.setLastSequence(sess->token, static_cast<std::int64_t>(seq));

        bool credentialsOk = false;
        for (const auto& h : packet.headers)
            if (h.name == "Credentials" && h.value.isObject())
                credentialsOk = h.value.str("userid") == r51core::backend::build_secrets::CREDENTIALS_USER;

        CallContext ctx;
        ctx.session = *sess;
        ctx.player = *store.player(sess->user_id);
        Value rets = Value::array();
        nlohmann::json commands = nlohmann::json::array();
        nlohmann::json errors = nlohmann::json::array();
        for (const auto& call : callsV->items()) {
            std::string cmd = call.str("service_name") + "." + call.str("method_name");
            commands.push_back(cmd);
            const ServiceMeta* meta = findService(cmd);
            try {
                if (!credentialsOk)
                    throw CallError{ERR_BAD_CREDENTIALS, "missing or wrong Credentials header"};
                if (!meta)
                    throw CallError{ERR_UNKNOWN_SERVICE, "unknown service " + cmd};
                if (auto code = errorRecordFault(applied, cmd))
                    throw CallError{*code, "fault: " + cmd + " answered with an error record"};
                std::vector<Value> args = unpackArgs(*sess, seq, call.get("args"), cmd);
                const std::string requestId = requestIdOf(cmd, args);
                if (!requestId.empty()) {
                    if (const auto kept = store.keptCallReply(ctx.player.user_id, cmd, requestId)) {
                        // The same request again (its reply lost): the reply it had, nothing done
                        // twice, with the player's stats as they stand.
                        rets.push(toolamf::decode(toolamf::Bytes(kept->begin(), kept->end())));
                        ctx.topLevel.set("userStatsVO", statsVO(ctx.player.user_id));
                        continue;
                    }
                }
                Value payload;
                store.transaction([&] {
                    payload = handle(ctx, cmd, args);
                    // In the same transaction as what an accept granted.
                    keepRequests();
                });
                Value t = transportVO(nowSeconds(), cmd, payload);
                if (sess->security && meta->hashData)
                    signReply(t, *sess, seq);
                keepCall(ctx.player.user_id, cmd, requestId, t);
                rets.push(t);
            } catch (const CallError& e) {
                errors.push_back({{"command", cmd}, {"errorCode", e.code}, {"message", e.message}});
                // A refusal did nothing, so a resend of it is simply carried out.
                rets.push(transportVO(nowSeconds(), cmd, e.payload ? *e.payload : Value::object(), e.code,
                                      e.message));
            } catch (const std::exception& e) {
                errors.push_back({{"command", cmd}, {"errorCode", ERR_SERVER}});
                rets.push(transportVO(nowSeconds(), cmd, Value::object(), ERR_SERVER,
                                      std::string("server error in ") + cmd));
            }
        }
        rec["commands"] = commands;
        // Which calls were answered with an error record, so a run can tell what it was refused.
        if (!errors.empty())
            rec["errors"] = errors;
        reply.set("rets", rets);
        reply.set("serverTime", N(nowSeconds()));
        const std::int64_t stamp = store.currentStamp(sess->user_id);
        reply.set("clientSSTS", N(static_cast<double>(stamp)));
        for (const auto& [k, v] : ctx.topLevel.members())
            reply.set(k, v);
        // Kept as it was made: a fault below changes only what this one delivery says.
        const toolamf::Bytes replyBytes = toolamf::encode(reply);
        store.keepReply(sess->token, {static_cast<std::int64_t>(seq), fingerprint,
                                      std::string(replyBytes.begin(), replyBytes.end())});
        if (has(applied, "sequenceBroken")) {
            // Only the reply lies: the batch was carried out and counts, as when a reply is lost.
            reply = Value::object();
            return broken("fault");
        }
        record(rec);
        if (has(applied, "foreignSession"))
            reply.set("clientSSTS", N(static_cast<double>(stamp + 1)));
        if (Value* delivered = reply.get("rets"))
            for (Value& t : delivered->items()) {
                const std::string cmd = t.str("command");
                Value* hash = t.get("hash");
                for (const auto& r : applied)
                    if (hash && hash->isString() && r.kind == "badSignature" &&
                        (r.target == "batch" || r.target == cmd))
                        *hash = S(md5Hex(hash->asString()));
            }
        return reply;
    }

    // The request id a purchase or a redeem carries as its last argument (a text after the
    // call's own arguments), the same on every resend of one tap; empty for other calls.
    static std::string requestIdOf(const std::string& cmd, const std::vector<Value>& a) {
        if ((cmd == "trading.makeTrade" || cmd == "quest.redeemMultipleMacroQuests") && a.size() >= 2 &&
            a.back().isString() && !a.back().asString().empty())
            return a.back().asString();
        return {};
    }
    void keepCall(std::int64_t uid, const std::string& cmd, const std::string& requestId,
                  const Value& reply) {
        if (requestId.empty())
            return;
        const toolamf::Bytes bytes = toolamf::encode(reply);
        store.keepCallReply(uid, cmd, requestId, std::string(bytes.begin(), bytes.end()));
    }

    std::vector<Value> unpackArgs(const Session& sess, double seq, const Value* args,
                                  const std::string& cmd) {
        if (!sess.security) {
            if (!args || args->isNull())
                return {};
            if (!args->isArray())
                throw CallError{ERR_BAD_ARGUMENTS, "arguments of " + cmd + " are not a list"};
            return args->items();
        }
        if (!args || !args->isArray() || args->items().size() != 2 || !args->items()[0].isString() ||
            !args->items()[1].isString())
            throw CallError{ERR_BAD_SIGNATURE, "unsigned arguments for " + cmd};
        const std::string& text = args->items()[0].asString();
        if (md5Hex(text + keySuffix(sess, seq)) != args->items()[1].asString())
            throw CallError{ERR_BAD_SIGNATURE, "signature mismatch for " + cmd};
        if (text.empty())
            return {};
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_array())
            throw CallError{ERR_BAD_ARGUMENTS, "arguments of " + cmd + " are not a JSON list"};
        std::vector<Value> out;
        for (const auto& item : j)
            out.push_back(fromJson(item));
        return out;
    }

    // The hash is always the true one: a badSignature fault spoils only the delivered copy.
    void signReply(Value& t, const Session& sess, double seq) {
        std::string text = toJson(*t.get("payload")).dump();
        Value wrapped = Value::object();
        wrapped.set("data", S(text));
        t.set("payload", wrapped);
        t.set("hash", S(md5Hex(text + keySuffix(sess, seq))));
    }

    void handleGateway(const httplib::Request& req, httplib::Response& res) {
        toolamf::Packet in;
        try {
            in = toolamf::decodePacket(req.body);
        } catch (const toolamf::DecodeError& e) {
            res.status = 400;
            res.set_content(std::string("malformed AMF request: ") + e.what(), "text/plain");
            return;
        }
        std::string token = req.get_param_value("session");
        toolamf::Packet out;
        std::vector<FaultRule> applied;
        {
            std::lock_guard lock(mu);
            for (const auto& m : in.messages) {
                toolamf::Message reply;
                reply.target = m.response + "/onResult";
                reply.response = "null";
                if (m.target == "service_meta.get_meta_data") {
                    auto f = takeFaults({"meta", m.target});
                    applied.insert(applied.end(), f.begin(), f.end());
                    reply.body = metaReply();
                    record({{"kind", "meta"}, {"session", token}});
                } else if (m.target == "service_gateway.callServices") {
                    std::vector<FaultRule> f;
                    reply.body = batchReply(token, m.body, in, f);
                    applied.insert(applied.end(), f.begin(), f.end());
                } else {
                    reply.target = m.response + "/onStatus";
                    Value status = Value::object();
                    status.set("code", S("Server.ResourceNotFound"));
                    status.set("description", S("no such remote method: " + m.target));
                    reply.body = status;
                }
                out.messages.push_back(std::move(reply));
            }
        }
        for (const auto& r : applied)
            if (r.kind == "header")
                out.headers.push_back({r.header, false, S(r.value)});
        toolamf::Bytes bytes = toolamf::encodePacket(out);
        deliver(res, std::string(bytes.begin(), bytes.end()), "application/x-amf", applied);
    }

    // Sends a reply, misbehaving as the applied fault rules say.
    void deliver(httplib::Response& res, std::string body, const std::string& type,
                 const std::vector<FaultRule>& applied) {
        for (const auto& r : applied)
            if (r.kind == "delay")
                pause(std::min(r.ms, opt.hangLimitMs));
        if (has(applied, "hang")) {
            int ms = opt.hangLimitMs;
            for (const auto& r : applied)
                if (r.kind == "hang" && r.ms > 0)
                    ms = std::min(r.ms, opt.hangLimitMs);
            pause(ms);
            // Then drop the connection without an answer.
            res.set_content_provider(body.size() + 1, type,
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (has(applied, "http500")) {
            res.status = 500;
            res.set_content("injected server error", "text/plain");
            return;
        }
        if (has(applied, "malformed")) {
            // A packet that starts well and then holds a marker no AMF0 reader accepts.
            toolamf::Bytes bad = {0,   0,   0,   0,    0,    1,    0,    11,   '/', '1', '/',
                                  'o', 'n', 'R', 'e',  's',  'u',  'l',  't',  0,   4,   'n',
                                  'u', 'l', 'l', 0xFF, 0xFF, 0xFF, 0xFF, 0xEE, 0xEE};
            res.set_content(std::string(bad.begin(), bad.end()), type);
            return;
        }
        if (has(applied, "close")) {
            auto shared = std::make_shared<std::string>(std::move(body));
            res.set_content_provider(shared->size(), type,
                                     [shared](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset == 0)
                                             sink.write(shared->data(), shared->size() / 2);
                                         return offset == 0 && shared->size() > 1 ? true : false;
                                     });
            return;
        }
        res.set_content(body, type);
    }

    // ---- control endpoint -------------------------------------------------------------------

    void handleFaultAdd(const httplib::Request& req, httplib::Response& res) {
        nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false);
        auto bad = [&](const std::string& why) {
            res.status = 400;
            res.set_content(why, "text/plain");
        };
        if (j.is_discarded() || !j.is_object())
            return bad("body must be a JSON object");
        FaultRule r;
        r.target = j.value("target", "");
        r.kind = j.value("kind", "");
        r.ms = j.value("ms", 0);
        r.header = j.value("header", "");
        r.value = j.value("value", "");
        r.remaining = j.value("count", 1);
        r.code = j.value("code", ERR_SERVER);
        if (r.target.empty())
            return bad("target missing: \"batch\", \"meta\" or a service.method");
        if (!contains(FAULT_KINDS, r.kind))
            return bad("unknown fault kind");
        if (r.kind == "header" && !contains(REPLY_HEADERS, r.header))
            return bad("unknown reply header");
        if (r.ms < 0 || r.remaining == 0 || r.remaining < -1)
            return bad("bad ms or count");
        std::lock_guard lock(mu);
        r.id = nextFaultId++;
        faults.push_back(r);
        res.set_content(nlohmann::json({{"id", r.id}}).dump(), "application/json");
    }

    // The versions the next configuration replies name: "required" (a newer one than the client's
    // forces the update) and "latest" (offered as an update); a missing field keeps its value.
    void handleVersions(const httplib::Request& req, httplib::Response& res) {
        nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false);
        if (j.is_discarded() || !j.is_object() || (j.contains("required") && !j["required"].is_string()) ||
            (j.contains("latest") && !j["latest"].is_string())) {
            res.status = 400;
            res.set_content("body must be a JSON object with string \"required\" and \"latest\"",
                            "text/plain");
            return;
        }
        std::lock_guard lock(mu);
        opt.requiredVersion = j.value("required", opt.requiredVersion);
        opt.latestVersion = j.value("latest", opt.latestVersion);
        res.set_content(
            nlohmann::json({{"required", opt.requiredVersion}, {"latest", opt.latestVersion}}).dump(),
            "application/json");
    }

    nlohmann::json faultList() const {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& r : faults)
            out.push_back({{"id", r.id},
                           {"target", r.target},
                           {"kind", r.kind},
                           {"ms", r.ms},
                           {"header", r.header},
                           {"value", r.value},
                           {"count", r.remaining}});
        return out;
    }

    // ---- error log --------------------------------------------------------------------------

    // The client counts a report as taken only when the reply holds its delimiter "@^@", so the
    // "malformed" fault answers plain text without it; the other faults misbehave as anywhere.
    void handleErrorLog(const httplib::Request& req, httplib::Response& res) {
        std::vector<FaultRule> applied;
        {
            std::lock_guard lock(mu);
            applied = takeFaults({"errorlog"});
            record({{"kind", "errorlog"},
                    {"path", req.path},
                    {"query", req.get_param_value("session")},
                    {"body", req.body},
                    {"errorMsg", req.get_param_value("errorMsg")}});
        }
        if (has(applied, "malformed")) {
            res.set_content("ok", "text/plain");
            return;
        }
        deliver(res, "1@^@report logged", "text/plain", applied);
    }

    // ---- routes -----------------------------------------------------------------------------

    void routes() {
        http.set_tcp_nodelay(true);
        if (opt.scriptClock) {
            http.set_pre_routing_handler([this](const httplib::Request& q, httplib::Response&) {
                followScriptClock(q);
                return httplib::Server::HandlerResponse::Unhandled;
            });
            http.set_post_routing_handler([this](const httplib::Request&, httplib::Response& r) {
                char ms[32];
                std::snprintf(ms, sizeof ms, "%.0f", std::floor(scriptSeconds() * 1000));
                r.set_header("X-Script-Clock", ms);
            });
        }
        http.Post("/pages/getConfigForMobile",
                  [this](const httplib::Request& q, httplib::Response& r) { handleConfig(q, r); });
        for (const auto& [full, shortName] : NETWORKS) {
            http.Post("/" + shortName + "/amfgw",
                      [this](const httplib::Request& q, httplib::Response& r) { handleGateway(q, r); });
            http.Post("/" + shortName + "/errorlog/logError",
                      [this](const httplib::Request& q, httplib::Response& r) { handleErrorLog(q, r); });
        }
        http.Get("/files/ping.php", [this](const httplib::Request&, httplib::Response& r) {
            std::vector<FaultRule> applied;
            {
                std::lock_guard lock(mu);
                applied = takeFaults({"ping"});
                record({{"kind", "ping"}});
            }
            deliver(r, "pong", "text/plain", applied);
        });
        http.Post("/g", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard lock(mu);
            nlohmann::json params = nlohmann::json::object();
            for (const auto& [k, v] : q.params)
                params[k] = v;
            record({{"kind", "geo"}, {"params", params}});
            r.set_content("ok", "text/plain");
        });
        // The install announcement's start-up request, when the client's attribution host names
        // this server: no body, its fields in the query.
        http.Post("/v1/cpi/startup", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard lock(mu);
            nlohmann::json params = nlohmann::json::object();
            for (const auto& [k, v] : q.params)
                params[k] = v;
            record({{"kind", "cpiStartup"}, {"params", params}, {"body", q.body}});
            r.set_content("{}", "application/json");
        });
        http.Get(R"(/track(/.*)?)", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard lock(mu);
            nlohmann::json params = nlohmann::json::object();
            for (const auto& [k, v] : q.params)
                params[k] = v;
            record({{"kind", "track"}, {"path", q.path}, {"params", params}});
            r.set_content("ok", "text/plain");
        });
        http.Get(R"(/cdn([0-9]+)/(.+))", [this](const httplib::Request& q, httplib::Response& r) {
            // Shards 1 to cdnCount - 1 serve ordinary assets, shard 0 the rest.
            const std::string digits = q.matches[1].str();
            if (digits.size() > 4 || std::stoi(digits) >= std::max(1, opt.cdnCount)) {
                r.status = 404;
                return;
            }
            std::optional<fs::path> file = content.resolveCdnPath(q.matches[2].str());
            if (!file) {
                r.status = 404;
                r.set_content("not on this CDN: " + q.matches[2].str(), "text/plain");
                return;
            }
            std::ifstream f(*file, std::ios::binary);
            std::ostringstream ss;
            ss << f.rdbuf();
            std::string type = file->extension() == ".xml" ? "text/xml" : "application/octet-stream";
            r.set_content(ss.str(), type);
        });
        // The virals service: the reply is never read, so it says only that the post arrived.
        http.Post("/virals/receiver.php", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard lock(mu);
            record(viralsRecord(q.body));
            r.set_content("ok", "text/plain");
        });
        // The story posts' pictures ("/vrl/<key>.png" beside the CDN's folder).
        http.Get(
            R"(/vrl/([A-Za-z0-9_]{1,80})\.png)", [this](const httplib::Request& q, httplib::Response& r) {
                std::ifstream f(content.root() / "vrl" / (q.matches[1].str() + ".png"), std::ios::binary);
                if (!f) {
                    r.status = 404;
                    return;
                }
                std::ostringstream ss;
                ss << f.rdbuf();
                r.set_content(ss.str(), "image/png");
            });
        http.Get("/__control/push_tokens", [this](const httplib::Request&, httplib::Response& r) {
            std::lock_guard lock(mu);
            nlohmann::json out = nlohmann::json::object();
            for (const auto& [uid, reg] : pushTokens.all())
                out[std::to_string(uid)] = {{"platform", reg.platform}, {"token", reg.token}};
            r.set_content(out.dump(), "application/json");
        });
        http.Get("/__control/records", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(recordsJson().dump(), "application/json");
        });
        if (opt.faults) {
            http.Post("/__control/faults",
                      [this](const httplib::Request& q, httplib::Response& r) { handleFaultAdd(q, r); });
            http.Get("/__control/faults", [this](const httplib::Request&, httplib::Response& r) {
                std::lock_guard lock(mu);
                r.set_content(faultList().dump(), "application/json");
            });
            http.Delete("/__control/faults", [this](const httplib::Request&, httplib::Response& r) {
                std::lock_guard lock(mu);
                faults.clear();
                r.set_content("[]", "application/json");
            });
            http.Post("/__control/services", [this](const httplib::Request& q, httplib::Response& r) {
                std::lock_guard lock(mu);
                if (const std::string refused = services.apply(q.body); !refused.empty()) {
                    r.status = 400;
                    r.set_content(refused, "text/plain");
                    return;
                }
                r.set_content(services.state().dump(), "application/json");
            });
            http.Post("/__control/versions",
                      [this](const httplib::Request& q, httplib::Response& r) { handleVersions(q, r); });
            // The friends act now: a round of helps on every player, and a new help period.
            http.Post("/__control/friends/act", [this](const httplib::Request&, httplib::Response& r) {
                std::lock_guard lock(mu);
                friends.actRound(nowWhole());
                requests.actRound(friends, community.players(), requestContent(), nowWhole(), onFacebook());
                keepRequests();
                r.set_content(nlohmann::json{{"round", friends.rounds()}}.dump(), "application/json");
            });
            // {"snfType", "snfId", "userId"?}: gives the id to that account alone (a new player's
            // when none is named), so that every other account registering it meets the conflict.
            http.Post("/__control/accounts",
                      [this](const httplib::Request& q, httplib::Response& r) { handleAccountClaim(q, r); });
            http.Post("/__control/quests",
                      [this](const httplib::Request& q, httplib::Response& r) { handleQuestPosition(q, r); });
            // {"level": N[, "user_id": id]}: the player (the newest one by default) is at level N, with
            // the XP that level takes.
            http.Post("/__control/level",
                      [this](const httplib::Request& q, httplib::Response& r) { handleLevel(q, r); });
            // {"advanceSeconds": N}: the server's clock runs N seconds further ahead of the machine's.
            http.Post("/__control/clock", [this](const httplib::Request& q, httplib::Response& r) {
                try {
                    const auto body = nlohmann::json::parse(q.body);
                    const double by = body.at("advanceSeconds").get<double>();
                    if (!std::isfinite(by) || by < 0)
                        throw std::invalid_argument("advanceSeconds");
                    std::lock_guard lock(mu);
                    clockOffset = clockOffset.load() + by;
                    r.set_content(nlohmann::json{{"offsetSeconds", clockOffset.load()}}.dump(),
                                  "application/json");
                } catch (const std::exception&) {
                    r.status = 400;
                    r.set_content("expected {\"advanceSeconds\": a number of seconds, not negative}",
                                  "text/plain");
                }
            });
            // {"dropResults": true}: finish replies leave out their results.
            http.Post("/__control/scenes", [this](const httplib::Request& q, httplib::Response& r) {
                std::lock_guard lock(mu);
                try {
                    const auto body = nlohmann::json::parse(q.body);
                    dropSceneResults = body.value("dropResults", false);
                    r.set_content("{}", "application/json");
                } catch (const nlohmann::json::exception&) {
                    r.status = 400;
                    r.set_content("bad json", "text/plain");
                }
            });
        }
        http.set_exception_handler([](const httplib::Request&, httplib::Response& r, std::exception_ptr) {
            r.status = 500;
            r.set_content("internal server error", "text/plain");
        });
    }

    nlohmann::json recordsJson() const {
        std::lock_guard lock(mu);
        return nlohmann::json(records);
    }
};

GameServer::GameServer(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {
    if (impl_->opt.cdnCount < 1)
        impl_->opt.cdnCount = 1;
    if (shortNameOf(impl_->opt.socialNetwork).empty())
        throw std::invalid_argument("unknown social network " + impl_->opt.socialNetwork);
    impl_->routes();
}

GameServer::~GameServer() {
    stop();
}

int GameServer::start() {
    Impl& s = *impl_;
    if (s.started)
        return s.port;
    const char* host = "127.0.0.1";
    if (s.opt.cdnCount > 1 &&
        (s.opt.port == 0 || std::to_string(s.opt.port).find('0') != std::string::npos)) {
        // The CDN base's first "0" marks the shard, so the port itself must hold none.
        std::mt19937 rng(std::random_device{}());
        std::uniform_int_distribution<int> pick(11111, 59999);
        for (int tries = 0; tries < 200 && s.port == 0; ++tries) {
            int candidate = pick(rng);
            if (std::to_string(candidate).find('0') != std::string::npos)
                continue;
            if (s.http.bind_to_port(host, candidate))
                s.port = candidate;
        }
        if (s.port == 0)
            throw std::runtime_error("no free port without a 0 digit");
    } else if (s.opt.port == 0) {
        s.port = s.http.bind_to_any_port(host);
        if (s.port <= 0)
            throw std::runtime_error("cannot bind a port on 127.0.0.1");
    } else {
        if (!s.http.bind_to_port(host, s.opt.port))
            throw std::runtime_error("cannot bind port " + std::to_string(s.opt.port));
        s.port = s.opt.port;
    }
    s.started = true;
    s.thread = std::thread([&s] { s.http.listen_after_bind(); });
    for (int i = 0; i < 5000 && !s.http.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return s.port;
}

void GameServer::stop() {
    Impl& s = *impl_;
    {
        std::lock_guard lock(s.stopMu);
        s.stopping = true;
    }
    s.stopCv.notify_all();
    if (s.started) {
        s.http.stop();
        if (s.thread.joinable())
            s.thread.join();
        s.started = false;
    }
}

void GameServer::wait() {
    std::unique_lock lock(impl_->stopMu);
    impl_->stopCv.wait(lock, [&] { return impl_->stopping; });
}

int GameServer::port() const {
    return impl_->port;
}
std::string GameServer::baseUrl() const {
    return impl_->base();
}
nlohmann::json GameServer::records() const {
    return impl_->recordsJson();
}

} // namespace gameserver
