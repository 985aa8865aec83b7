/*
 * Runs a local HTTP game server: it hands out launch configurations, answers batches of service
 * calls, serves assets and can misbehave on request. A client first fetches its configuration,
 * which creates a session, and then sends numbered batches under that session's token.
 * handleGateway decodes them, batchReply checks sequence and signatures and runs each call through
 * the handler table, and deliver sends the result with any faults that were asked for. The player
 * store, session data, fault rules and records are shared between request threads and guarded by
 * `mu`. Waiting is done outside that lock, on a separate stop signal.
 */
#include "GameServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "GameServerImpl.h"
#include "ServiceTable.h"
#include "ViralsReceiver.h"
#include "WireJson.h"
#include "r51core/backend/BuildSecrets.h"

namespace gameserver {

namespace fs = std::filesystem;

namespace {

const char* CORE_ALIAS = "r51core.backend.VO.";

// Wraps the answer of one call. Code 0 means success and leaves the action empty. Any other code
// asks the client to ignore the error and continue, and the message then stands both in the error
// record and beside it.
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

// The kinds handleFaultAdd accepts. They act in three places: batchReply applies those that change
// a batch's content, handleGateway adds the packet headers, and deliver handles those that disturb
// the delivery itself. A new kind needs code in one of them besides its name here.
const std::vector<std::string> FAULT_KINDS = {"delay",     "hang",           "close",          "http500",
                                              "malformed", "sequenceBroken", "foreignSession", "badSignature",
                                              "header",    "errorRecord"};
const std::vector<std::string> REPLY_HEADERS = {"MajorVersionHeader", "LatestVersionHeader",
                                                "RefreshBrowser"};

// Device ids become database keys and log lines; keep them to a plain alphabet.
bool validDeviceId(const std::string& id) {
    if (id.empty() || id.size() > 128)
        return false;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ':'))
            return false;
    return true;
}

} // namespace

Value GameServer::Impl::rec(const std::string& name) {
    return Value::object(GAME_ALIAS + name);
}

double GameServer::Impl::wallSeconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() / 1e6;
}

bool GameServer::Impl::contains(const std::vector<std::string>& v, const std::string& s) {
    for (const auto& x : v)
        if (x == s)
            return true;
    return false;
}

// An empty result means the name is unknown. The GameServer constructor relies on that to refuse a
// wrong network option.
std::string GameServer::Impl::shortNameOf(const std::string& full) {
    for (const auto& [f, s] : NETWORKS)
        if (f == full)
            return s;
    return {};
}

// Writes whole numbers without a decimal point, so 12.0 becomes "12". The text is part of what
// keySuffix adds to each signed string, so another format here would make signatures stop
// matching.
std::string GameServer::Impl::fmtNumber(double d) {
    std::ostringstream ss;
    ss.precision(15);
    ss << d;
    return ss.str();
}

// An empty part between commas is kept, so "a,,b" gives three parts. An empty string gives none,
// and a comma at the end adds no empty part.
std::vector<std::string> GameServer::Impl::splitComma(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string part;
    while (std::getline(ss, part, ','))
        out.push_back(part);
    return out;
}

GameServer::Impl::CallError GameServer::Impl::notImplemented(const std::string& cmd) {
    return CallError{ERR_NOT_IMPLEMENTED, "the local game server does not implement " + cmd + " yet"};
}

// ---- the table of service calls -------------------------------------------------------------

void GameServer::Impl::CallTable::add(std::initializer_list<const char*> commands, CallHandler handler) {
    // Both errors are programming mistakes in the registration, so they throw instead of being
    // skipped: a name the service table does not know could never be reached, and a second handler
    // for one name would be silently ignored by emplace.
    for (const char* command : commands) {
        if (!findService(command))
            throw std::logic_error(std::string("no service ") + command + " to handle");
        if (!handlers_.emplace(command, handler).second)
            throw std::logic_error(std::string("the service ") + command + " is handled twice");
    }
}

GameServer::Impl::CallHandler GameServer::Impl::CallTable::find(const std::string& command) const {
    const auto it = handlers_.find(command);
    return it == handlers_.end() ? nullptr : it->second;
}

// The table is built on first use and then shared, and the language guarantees that only one
// thread builds it. If a registration throws, the table stays unbuilt and the next use tries
// again.
const GameServer::Impl::CallTable& GameServer::Impl::callTable() {
    static const CallTable table = [] {
        CallTable t;
        addUserCalls(t);
        addAccountCalls(t);
        addLevelCalls(t);
        addTradingCalls(t);
        addIslandCalls(t);
        addCraftingCalls(t);
        addTheaterCalls(t);
        addSceneCalls(t);
        addQuestCalls(t);
        addFriendsCalls(t);
        addAppRequestCalls(t);
        addAppRequestSendCalls(t);
        addPlayIdInviteCalls(t);
        addAchievementCalls(t);
        addDailyBonusCalls(t);
        addPushCalls(t);
        return t;
    }();
    return table;
}

// ---- the frame -------------------------------------------------------------------------------

GameServer::Impl::Impl(ServerOptions o)
    : opt(std::move(o)), content(opt.contentDir), craftingContent(opt.contentDir),
      theaterContent(opt.contentDir), achievementContent(opt.contentDir),
      store(opt.dataDir / "players.sqlite3"), http(opt.connection),
      friends(content.root() / "server" / "friends.json"),
      community(content.root() / "server" / "friends.json") {
    shareBuiltInIds();
    // Requests kept by an earlier run are taken up again. Unreadable text is only reported, and
    // the server starts without them. The text is remembered in both cases, so keepRequests has
    // something to compare its first state with.
    if (const auto kept = store.ledger("requests")) {
        const auto state = nlohmann::json::parse(*kept, nullptr, false);
        if (!requests.restore(state))
            std::fprintf(stderr, "vess-gameserver: the kept requests are unreadable; starting without\n");
        savedRequests = *kept;
    }
}

void GameServer::Impl::keepRequests() {
    // Runs after each handled call, so it compares the text first and writes only when something
    // changed. The remembered copy is updated after the write, which means a write that throws is
    // attempted again next time.
    std::string state = requests.state().dump();
    if (state == savedRequests)
        return;
    store.setLedger("requests", state);
    savedRequests = std::move(state);
}

// The desktop's built-in Facebook ids, as the generator lists them in the manifest.
void GameServer::Impl::shareBuiltInIds() {
    std::ifstream in(content.root() / "server" / "manifest.json");
    const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    // A missing manifest parses to a discarded value and ends here. The id is optional: without it
    // no account is shared and the server still starts.
    if (manifest.is_discarded() || !manifest.contains("builtInFacebookIds"))
        return;
    const auto& ids = manifest["builtInFacebookIds"];
    if (ids.is_object() && ids.contains("me") && ids["me"].is_string())
        accounts.shareId({"facebook", ids["me"].get<std::string>()});
}

void GameServer::Impl::record(nlohmann::json r) {
    // The callers hold `mu` when they add a record, because recordsJson copies the list under the
    // same lock.
    r["time"] = nowSeconds();
    records.push_back(std::move(r));
}

// Sleeps up to `ms`, waking early when the server stops.
void GameServer::Impl::pause(int ms) {
    // Waits on stopMu and not on `mu`, so a reply held back by a fault does not block other
    // requests. The predicate also covers a stop that came before the wait began, in which case it
    // returns at once.
    std::unique_lock lock(stopMu);
    stopCv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping; });
}

// ---- launch configuration -------------------------------------------------------------------

void GameServer::Impl::handleConfig(const httplib::Request& req, httplib::Response& res) {
    // Finds or creates the device's player, lets an accepted synced account replace it, opens a
    // session for the result and describes everything in one JSON object. The order matters: the
    // session and the fields taken from `p` must belong to the player left after the sync step.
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
        // Held until the configuration is complete, because the store, the accounts and the
        // session maps are all used on the way. Only the reply is written after it is released.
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
                    // Cuts a key at its last underscore, so levels of one building compare equal:
                    // hall_1 and hall_2 both give "hall". A seed holding hall_1 then gets hall_2
                    // if that is the listed level. A building the seed lacks is not added.
                    const auto base = [](const std::string& key) { return key.substr(0, key.rfind('_')); };
                    std::replace_if(
                        seed.structures.begin(), seed.structures.end(),
                        [&](const std::string& key) { return base(key) == base(level); }, level);
                }
            }
            // Needed beside the block above for returning players, who skipped it: they keep the
            // seed's tutorial_new_user but owe the feature tutorials.
            if (opt.newPlayersOweFeatureTutorials) {
                seed.tutorial_interactive = 0;
            }
            p = store.createPlayer(device, seed, nowWhole());
        }
        // Another account only by an id this device registered or was offered and chose: a
        // synced id alone proves nothing, anyone can send one.
        nlohmann::json syncRecord;
        if (!syncType.empty() || !syncId.empty()) {
            // Both conditions must hold before the player changes: the accounts know the id for
            // this device, and the store has that player. The attempt is recorded either way, with
            // whether it was accepted.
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
        // The device is stored with the session because batchReply looks it up there to compare a
        // new session's first batch with what the device sent before.
        store.setSessionDevice(sess.token, device);
        lastSessionUser = p->user_id;
        nlohmann::json configRecord = {{"kind", "config"}, {"device_id", device}, {"user_id", p->user_id}};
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
        // The order of preference is the player's own choice, then the device's locale, then
        // en_us. Each is used only if the content has it.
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
        cfg["FORCE_UPDATE_BODY"] = "A new version of the game is required to keep playing. Please update.";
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
        cfg["android_download_consent_body"] = "Some fees may apply when transmitting large amounts of data "
                                               "over network connections. A wireless connection is "
                                               "recommended.";
        cfg["android_download_consent_yes"] = "OK";
        cfg["android_download_consent_no"] = "Leave App";
        if (opt.googleProjectId)
            cfg["google_project_id"] = *opt.googleProjectId;
        // Comes last because it replaces the empty bi_app_tag set above and checks that fields set
        // earlier are present. Called sooner, it would throw for those still missing.
        serveTracking(cfg);
    }
    res.set_content(cfg.dump(), "application/json");
}

// ---- tracking -------------------------------------------------------------------------------

void GameServer::Impl::serveTracking(nlohmann::json& cfg) const {
    // Without tracking the configuration is left as it is. With it, a missing field throws at
    // once, so a later change to handleConfig that drops one shows up here instead of in the
    // tracking data.
    if (!opt.tracking)
        return;
    cfg["bi_app_tag"] = TRACKING_APP_TAG;
    cfg["biLogThreshold"] = 4;
    for (const char* key : {"socialNetworkUserId", "socialNetwork", "gameVersion", "appLocale",
                            "userFbLanguage", "activeServerType"})
        if (!cfg.contains(key))
            throw std::logic_error(std::string("tracking needs the configuration field ") + key);
}

void GameServer::Impl::serveTracking(Value& abTests) const {
    if (opt.tracking)
        abTests.set("logging_throttle", S("1"));
}

// ---- gateway --------------------------------------------------------------------------------

// The call's handler from its family's table; a listed call without one answers 501.
Value GameServer::Impl::handle(CallContext& ctx, const std::string& cmd, const std::vector<Value>& a) {
    // The handler fills the payload through the reference in `call`. If it throws, the half-filled
    // payload is dropped with it, and batchReply answers from the exception.
    Value payload = Value::object();
    const CallHandler handler = callTable().find(cmd);
    if (!handler)
        throw notImplemented(cmd);
    Call call{*this, ctx, payload, cmd, a};
    handler(call);
    return payload;
}

Value GameServer::Impl::metaReply() {
    Value coll = Value::object(std::string(CORE_ALIAS) + "ServiceMetaCollectionVo");
    coll.set("serviceTS", N(static_cast<double>(nowWhole())));
    coll.set("serviceCT", N(0));
    Value list = Value::array();
    // One entry for each service in the table tells the client how to treat it. The hashData flag
    // sent here is the same one batchReply reads when it decides whether to sign a reply, so both
    // sides follow one table.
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

// The tail hashed after the text of both arguments and replies. For version 1.2 and sequence 3 it
// is "|1.2|3|" followed by the key, so a signature made for one batch does not fit the next.
std::string GameServer::Impl::keySuffix(const Session& s, double sequence) const {
    return "|" + s.game_version + "|" + fmtNumber(sequence) + "|" +
           std::string(r51core::backend::build_secrets::SIGNING_KEY);
}

// Takes the matching fault rules for a request (counting them down).
std::vector<GameServer::Impl::FaultRule>
GameServer::Impl::takeFaults(const std::vector<std::string>& targets) {
    std::vector<FaultRule> out;
    if (!opt.faults)
        return out;
    // Every rule that matches is applied, not just the first. A count of 2 serves two requests and
    // is then removed, while -1 is never counted down and stays until the rules are cleared.
    for (auto it = faults.begin(); it != faults.end();) {
        if (contains(targets, it->target)) {
            out.push_back(*it);
            if (it->remaining > 0 && --it->remaining == 0) {
                // erase already returns the next rule, so the loop must skip the increment below
                // or it would pass over one.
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
std::optional<int> GameServer::Impl::errorRecordFault(const std::vector<FaultRule>& rules,
                                                      const std::string& cmd) {
    for (const auto& r : rules)
        if (r.kind == "errorRecord" && (r.target == cmd || r.target == "batch"))
            return r.code;
    return std::nullopt;
}

bool GameServer::Impl::has(const std::vector<FaultRule>& rules, const std::string& kind) {
    for (const auto& r : rules)
        if (r.kind == kind)
            return true;
    return false;
}

Value GameServer::Impl::batchReply(const std::string& token, const Value& body, const toolamf::Packet& packet,
                                   std::vector<FaultRule>& applied) {
    Value reply = Value::object();
    // The body is a list of the sequence number followed by the calls. Missing parts become null
    // here and are refused further down, after the session has been looked up.
    const Value* seqV = body.isArray() && !body.items().empty() ? &body.items()[0] : nullptr;
    const Value* callsV = body.isArray() && body.items().size() > 1 ? &body.items()[1] : nullptr;
    std::optional<Session> sess = store.session(token);
    // Rules are taken before the batch is checked, so a batch that turns out to be broken uses up
    // a counted fault as well.
    std::vector<std::string> targets = {"batch"};
    if (callsV && callsV->isArray())
        for (const auto& c : callsV->items())
            targets.push_back(c.str("service_name") + "." + c.str("method_name"));
    applied = takeFaults(targets);

    nlohmann::json rec = {{"kind", "batch"}, {"session", sess ? sess->token : ""}};
    // The common exit for a batch that is not accepted. It records the reason for whoever reads
    // the records, but tells the client only that the sequence is broken.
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
    // The body is encoded again and hashed, so two batches get the same fingerprint only if their
    // sequence, calls and signatures agree. A different batch under an old number is therefore not
    // taken for a resend.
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
    // Within a session the numbers must follow each other: after 7 only 8 is accepted. A repeated
    // 7 that did not match the kept reply ends here too. A session's first batch has no
    // predecessor and is tested against the device's history instead.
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
        // If the device has sent up to 40, a new session may begin at 1 or from 41, while 17 is
        // refused. Even an allowed number is refused when its fingerprint was noted for this
        // device before.
        const auto used = store.deviceSequence(device);
        if ((seq != 1 && used && seq <= static_cast<double>(*used)) ||
            store.deviceBatchSeen(device, fingerprint))
            return broken("replayed on a new session");
    }
    if (!device.empty()) {
        store.setDeviceSequence(device, static_cast<std::int64_t>(seq));
        // The first batch of a session is not noted. Two runs of the game can both begin at 1 with
        // the same start-up call, and noting it would refuse the second run.
        if (sess->last_sequence)
            store.noteDeviceBatch(device, fingerprint);
    }
    // The number is used up before any call runs, so a batch whose calls fail still counts and the
    // client goes on with the next one.
    store.setLastSequence(sess->token, static_cast<std::int64_t>(seq));

    // Stays false without the header. A wrong header does not break the sequence: each call is
    // answered with its own error record.
    bool credentialsOk = false;
    for (const auto& h : packet.headers)
        if (h.name == "Credentials" && h.value.isObject())
            credentialsOk = h.value.str("userid") == r51core::backend::build_secrets::CREDENTIALS_USER;

    // One context serves the whole batch. What the calls put into topLevel gathers there and is
    // added to the reply once, after the last call, so a later call sees the values of an earlier
    // one.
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
        // Each call has its own try block, so a failing call gets an error record in its place and
        // the ones after it still run. This keeps the answers in the order of the calls.
        try {
            if (!credentialsOk)
                throw CallError{ERR_BAD_CREDENTIALS, "missing or wrong Credentials header"};
            if (!meta)
                throw CallError{ERR_UNKNOWN_SERVICE, "unknown service " + cmd};
            if (auto code = errorRecordFault(applied, cmd))
                throw CallError{*code, "fault: " + cmd + " answered with an error record"};
            // The signature is checked here, before the request id is looked up, so a kept reply
            // is given out only to a call that passed the check.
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
            // Reached only when the call succeeded. A refused purchase keeps nothing, and the same
            // request id can be carried out later.
            keepCall(ctx.player.user_id, cmd, requestId, t);
            rets.push(t);
        } catch (const CallError& e) {
            errors.push_back({{"command", cmd}, {"errorCode", e.code}, {"message", e.message}});
            // A refusal did nothing, so a resend of it is simply carried out.
            rets.push(
                transportVO(nowSeconds(), cmd, e.payload ? *e.payload : Value::object(), e.code, e.message));
        } catch (const std::exception& e) {
            // The exception's own text goes neither to the client nor into the record. Both learn
            // only which command failed and that the server was at fault.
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
    // Read after the calls, so the reply carries the stamp as they left it. The foreignSession
    // fault below sends this value plus one, which can no longer match.
    const std::int64_t stamp = store.currentStamp(sess->user_id);
    reply.set("clientSSTS", N(static_cast<double>(stamp)));
    for (const auto& [k, v] : ctx.topLevel.members())
        reply.set(k, v);
    // Kept as it was made: a fault below changes only what this one delivery says.
    const toolamf::Bytes replyBytes = toolamf::encode(reply);
    store.keepReply(sess->token, {static_cast<std::int64_t>(seq), fingerprint,
                                  std::string(replyBytes.begin(), replyBytes.end())});
    // Stands after keepReply on purpose: if the client repeats the batch, it gets the true reply
    // and the calls do not run twice.
    if (has(applied, "sequenceBroken")) {
        // Only the reply lies: the batch was carried out and counts, as when a reply is lost.
        reply = Value::object();
        return broken("fault");
    }
    record(rec);
    if (has(applied, "foreignSession"))
        reply.set("clientSSTS", N(static_cast<double>(stamp + 1)));
    // Hashing the hash again gives a text of the right form with the wrong value. Calls answered
    // without a hash are left alone, and a rule aimed at one command spoils only that one.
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
std::string GameServer::Impl::requestIdOf(const std::string& cmd, const std::vector<Value>& a) {
    // At least two arguments are required, so a single text argument is taken as the call's own
    // and not as a request id.
    if ((cmd == "trading.makeTrade" || cmd == "quest.redeemMultipleMacroQuests") && a.size() >= 2 &&
        a.back().isString() && !a.back().asString().empty())
        return a.back().asString();
    return {};
}

void GameServer::Impl::keepCall(std::int64_t uid, const std::string& cmd, const std::string& requestId,
                                const Value& reply) {
    // Calls without a request id cannot be recognised when they come again on their own, so
    // nothing is kept for them. The batch-level reply still covers a resend of the whole batch.
    if (requestId.empty())
        return;
    const toolamf::Bytes bytes = toolamf::encode(reply);
    store.keepCallReply(uid, cmd, requestId, std::string(bytes.begin(), bytes.end()));
}

std::vector<Value> GameServer::Impl::unpackArgs(const Session& sess, double seq, const Value* args,
                                                const std::string& cmd) {
    // A session without security sends the arguments as a plain list, and none at all means an
    // empty one. A signed session sends exactly two texts instead: the arguments as JSON and their
    // hash.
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
    // The hash is compared on the text as it arrived, before parsing, because writing the JSON
    // again could change its spacing or number format.
    if (md5Hex(text + keySuffix(sess, seq)) != args->items()[1].asString())
        throw CallError{ERR_BAD_SIGNATURE, "signature mismatch for " + cmd};
    // An empty text stands for no arguments. It is tested after the hash, so a call without
    // arguments has to be signed too.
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
void GameServer::Impl::signReply(Value& t, const Session& sess, double seq) {
    // The payload is replaced by the exact text that was hashed, wrapped under "data". The client
    // can then hash what it received without having to rebuild the same JSON.
    std::string text = toJson(*t.get("payload")).dump();
    Value wrapped = Value::object();
    wrapped.set("data", S(text));
    t.set("payload", wrapped);
    t.set("hash", S(md5Hex(text + keySuffix(sess, seq))));
}

void GameServer::Impl::handleGateway(const httplib::Request& req, httplib::Response& res) {
    toolamf::Packet in;
    // Decoding happens before the lock is taken, so a malformed request is refused without holding
    // up the others.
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
        // Held across all messages of the packet, so batches from different connections run one
        // after another. It is released before deliver, which may sleep for a delay or a hang.
        std::lock_guard lock(mu);
        for (const auto& m : in.messages) {
            toolamf::Message reply;
            // The client matches an answer to its request by this path: a message with the
            // response "/1" is answered to "/1/onResult". An unknown method goes to "/onStatus"
            // instead, which marks the answer as an error.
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
void GameServer::Impl::deliver(httplib::Response& res, std::string body, const std::string& type,
                               const std::vector<FaultRule>& applied) {
    // Delays come first and add up, each capped at the limit, and they combine with what follows.
    // Of the remaining kinds only one takes effect, in the order hang, http500, malformed, close.
    for (const auto& r : applied)
        if (r.kind == "delay")
            pause(std::min(r.ms, opt.hangLimitMs));
    if (has(applied, "hang")) {
        // Without a time of its own a hang lasts as long as the limit allows. If several hang
        // rules carry one, the last of them counts.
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
        toolamf::Bytes bad = {0,   0,   0,   0, 0, 1,   0,   11,  '/', '1',  '/',  'o',  'n',  'R',  'e', 's',
                              'u', 'l', 't', 0, 4, 'n', 'u', 'l', 'l', 0xFF, 0xFF, 0xFF, 0xFF, 0xEE, 0xEE};
        res.set_content(std::string(bad.begin(), bad.end()), type);
        return;
    }
    if (has(applied, "close")) {
        // The provider runs after this function has returned, so the body is moved into shared
        // ownership to outlive it. The full length is announced but only half is written: of 100
        // bytes the client gets 50, and then the second call returns false and the transfer breaks
        // off.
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

// ---- the fault switchboard ------------------------------------------------------------------

void GameServer::Impl::handleFaultAdd(const httplib::Request& req, httplib::Response& res) {
    nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false);
    auto bad = [&](const std::string& why) {
        res.status = 400;
        res.set_content(why, "text/plain");
    };
    if (j.is_discarded() || !j.is_object())
        return bad("body must be a JSON object");
    // Fields left out take defaults: the rule applies once, without a wait, and an errorRecord
    // answers with the general server error.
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
    // A count of 0 is refused because takeFaults removes a rule only when it counts down from
    // above zero, so a rule starting at 0 would never go away. A negative count other than -1 is
    // refused too.
    if (r.ms < 0 || r.remaining == 0 || r.remaining < -1)
        return bad("bad ms or count");
    std::lock_guard lock(mu);
    r.id = nextFaultId++;
    faults.push_back(r);
    res.set_content(nlohmann::json({{"id", r.id}}).dump(), "application/json");
}

// Takes no lock itself. The route that calls it holds `mu`, as rules may be added or used up at
// the same time.
nlohmann::json GameServer::Impl::faultList() const {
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

// ---- error log ------------------------------------------------------------------------------

// The client counts a report as taken only when the reply holds its delimiter "@^@", so the
// "malformed" fault answers plain text without it; the other faults misbehave as anywhere.
void GameServer::Impl::handleErrorLog(const httplib::Request& req, httplib::Response& res) {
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
    // Must be tested before deliver, whose own "malformed" branch would answer with a broken AMF
    // packet instead of plain text.
    if (has(applied, "malformed")) {
        res.set_content("ok", "text/plain");
        return;
    }
    deliver(res, "1@^@report logged", "text/plain", applied);
}

// ---- routes ---------------------------------------------------------------------------------

void GameServer::Impl::routes() {
    http.set_tcp_nodelay(true);
    if (opt.scriptClock) {
        // Unhandled tells the library to go on to the normal routes, so this hook only observes
        // the request. The matching hook afterwards stamps the reply with the clock in whole
        // milliseconds, rounded down: 12.3456 seconds is sent as 12345.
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
    // Registers the same two handlers under each network's short name. The handlers are not told
    // which network was used, so the session alone identifies the player.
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
        // The library keeps repeated query names as separate entries, but a JSON object holds one
        // value per name, so the last one wins.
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
        // At most four digits are allowed, which keeps stoi within range. With a cdnCount of 4 the
        // shards 0 to 3 exist and cdn4 is answered with 404.
        if (digits.size() > 4 || std::stoi(digits) >= std::max(1, opt.cdnCount)) {
            r.status = 404;
            return;
        }
        // A path the content does not resolve is named in the 404 answer, so a missing asset can
        // be told from a shard that does not exist, whose answer has no text.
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
    http.Get(R"(/vrl/([A-Za-z0-9_]{1,80})\.png)", [this](const httplib::Request& q, httplib::Response& r) {
        // The route's pattern lets only letters, digits and underscores into the name, so the file
        // opened is directly in the vrl folder.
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
        // recordsJson takes `mu` itself, so this route, unlike its neighbours, must not hold it
        // already.
        r.set_content(recordsJson().dump(), "application/json");
    });
    // Without the option these routes are not registered and takeFaults returns nothing, so no
    // rule can be added or applied.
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
        controlRoutes();
    }
    // Catches what a handler lets through. The client gets a fixed text, and the exception's
    // details stay out of the reply.
    http.set_exception_handler([](const httplib::Request&, httplib::Response& r, std::exception_ptr) {
        r.status = 500;
        r.set_content("internal server error", "text/plain");
    });
}

nlohmann::json GameServer::Impl::recordsJson() const {
    std::lock_guard lock(mu);
    return nlohmann::json(records);
}

GameServer::GameServer(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {
    // The options are settled before routes() reads them: a count below 1 becomes 1, and an
    // unknown network is refused before any route exists.
    if (impl_->opt.cdnCount < 1)
        impl_->opt.cdnCount = 1;
    if (Impl::shortNameOf(impl_->opt.socialNetwork).empty())
        throw std::invalid_argument("unknown social network " + impl_->opt.socialNetwork);
    impl_->routes();
}

GameServer::~GameServer() {
    // The listening thread uses Impl, so it has to be joined before impl_ is destroyed.
    stop();
}

int GameServer::start() {
    Impl& s = *impl_;
    // A second call while the server runs changes nothing and returns the port already in use.
    if (s.started)
        return s.port;
    const char* host = "127.0.0.1";
    // With several shards a requested port that holds a 0, such as 8080, is not used: a random one
    // without that digit is taken instead. Callers should therefore use the returned port, not the
    // one they asked for.
    if (s.opt.cdnCount > 1 &&
        (s.opt.port == 0 || std::to_string(s.opt.port).find('0') != std::string::npos)) {
        // The CDN base's first "0" marks the shard, so the port itself must hold none.
        std::mt19937 rng(std::random_device{}());
        std::uniform_int_distribution<int> pick(11111, 59999);
        // Up to 200 draws are made. A candidate with a 0 or one already taken costs a draw, and
        // the loop ends as soon as a port is bound.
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
    // The port is bound before the thread starts, so a failure reaches the caller as an exception
    // and the number is known when start returns. The thread only listens on what is already
    // bound.
    s.thread = std::thread([&s] { s.http.listen_after_bind(); });
    // Polls once a millisecond, at most 5000 times, so that the caller normally gets back a server
    // that is already accepting requests.
    for (int i = 0; i < 5000 && !s.http.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return s.port;
}

void GameServer::stop() {
    Impl& s = *impl_;
    {
        std::lock_guard lock(s.stopMu);
        // Set under the lock so that a thread between testing the flag and going to sleep cannot
        // miss the notification.
        s.stopping = true;
    }
    // Wakes the sleeping replies before the thread is joined. In the other order the join would
    // have to wait until each held-back reply had run out its time.
    s.stopCv.notify_all();
    if (s.started) {
        s.http.stop();
        if (s.thread.joinable())
            s.thread.join();
        // Clearing the flag makes a further stop, such as the one from the destructor, skip the
        // shutdown and the join.
        s.started = false;
    }
}

void GameServer::wait() {
    // Blocks until another thread calls stop. The flag is never cleared here, so a wait begun
    // after a stop returns at once.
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
