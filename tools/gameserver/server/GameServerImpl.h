#pragma once
// The local game server's inside, shared by the server's frame (GameServer.cpp: the HTTP routes,
// batching, sessions, the fault switchboard and the persistence hooks) and the families of service
// calls, each in its own *Calls.cpp, which add their calls to the one table the gateway looks up.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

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
#include "FriendRoster.h"
#include "GameServer.h"
#include "PlayerStore.h"
#include "PushCalls.h"
#include "ServicesCalls.h"
#include "TheaterCalls.h"

namespace gameserver {

using toolamf::B;
using toolamf::N;
using toolamf::S;
using toolamf::Value;

struct GameServer::Impl {
    // ---- shared by the call families (GameServer.cpp) -------------------------------------------

    static constexpr const char* GAME_ALIAS = "com.tovrin.backend.VO.";

    // Error codes of this server's error records. The refusals of a game action sit at 211-213, past
    // the end of the game's own refusal codes (200-210), so a client never reads them as one of those.
    static constexpr int ERR_BAD_ARGUMENTS = 400;
    static constexpr int ERR_NOT_IMPLEMENTED = 501;
    static constexpr int ERR_UNKNOWN_SERVICE = 404;
    static constexpr int ERR_SERVER = 500;
    static constexpr int ERR_BAD_SIGNATURE = 303;
    static constexpr int ERR_BAD_CREDENTIALS = 401;
    static constexpr int ERR_NOT_ENOUGH_GOLD = 211;
    static constexpr int ERR_LIMIT = 212;
    static constexpr int ERR_NOT_ENOUGH_ITEMS = 213;
    static constexpr int ERR_ENERGY_BY_ITEM_MAX = 101003;

    // A call the server answers with an error record instead of a payload.
    struct CallError {
        int code;
        std::string message;
        // What an error record carries besides its code (a conflict's other account); none for most.
        std::optional<Value> payload = std::nullopt;
    };
    // The error record of a call this server has no handler for.
    [[nodiscard]] static CallError notImplemented(const std::string& cmd);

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

    // Short gateway names of the networks a launch may name, by full name.
    static inline const std::vector<std::pair<std::string, std::string>> NETWORKS = {
        {"facebook", "fb"}, {"mock", "mock"},     {"iOS", "ios"},
        {"android", "and"}, {"gamecenter", "gc"}, {"tovrin", "tv"}};

    static Value rec(const std::string& name);
    // The machine's clock; the server's own runs ahead of it by the offset a test may set (nowSeconds).
    static double wallSeconds();
    static bool contains(const std::vector<std::string>& v, const std::string& s);
    static std::string shortNameOf(const std::string& full);
    static std::string fmtNumber(double d);
    static std::vector<std::string> splitComma(const std::string& s);

    // ---- the server's state ---------------------------------------------------------------------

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

    explicit Impl(ServerOptions o);

    // The requests' book as last written to the store: written again only when it changed.
    std::string savedRequests;

    std::string base() const { return "http://localhost:" + std::to_string(port) + "/"; }

    // With tracking on, the configuration carries an app tag and what the client's tracker start
    // requires (the threshold lets every event through), and the A/B shard a throttle that mutes
    // nothing. Off, the app tag stays empty and the client tracks nothing.
    static constexpr const char* TRACKING_APP_TAG = "vess_local";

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
    // Seeds the reward draws, so that a test's content seed and player reproduce a run.
    std::uint64_t sceneDraws = 0;
    // Control switch (with faults): finish replies leave out `sceneResultVOList`.
    bool dropSceneResults = false;
    // The player of the newest session: the one the quest control moves when it names none.
    std::int64_t lastSessionUser = 0;
    // The accounts the control endpoint made to hold an id.
    int claimedAccounts = 0;

    // The generated friends' best scores (server/friends.json), by server id and scene; read once.
    std::optional<std::map<std::int64_t, std::map<std::string, int>>> friendScores;

    // ---- the table of service calls -------------------------------------------------------------

    // One service call as its handler sees it: the server, the batch's context, the payload to fill.
    struct Call {
        Impl& server;
        CallContext& ctx;
        Value& payload;
        const std::string& cmd;
        const std::vector<Value>& args;
    };
    // Fills the call's payload and the batch's common keys, or throws CallError.
    using CallHandler = void (*)(Call& call);
    // The service calls by name, one handler each; each family adds its own (add*Calls below).
    class CallTable {
    public:
        // Throws for a name added twice or one the meta data does not list: a slip in a family's list.
        void add(std::initializer_list<const char*> commands, CallHandler handler);
        [[nodiscard]] CallHandler find(const std::string& command) const;

    private:
        std::map<std::string, CallHandler> handlers_;
    };
    // Every family's calls, built once (GameServer.cpp).
    static const CallTable& callTable();

    // ---- the server's frame (GameServer.cpp) ----------------------------------------------------

    void keepRequests();
    void shareBuiltInIds();
    void record(nlohmann::json r);
    void pause(int ms);
    void handleConfig(const httplib::Request& req, httplib::Response& res);
    void serveTracking(nlohmann::json& cfg) const;
    void serveTracking(Value& abTests) const;
    Value handle(CallContext& ctx, const std::string& cmd, const std::vector<Value>& a);
    Value metaReply();
    std::string keySuffix(const Session& s, double sequence) const;
    std::vector<FaultRule> takeFaults(const std::vector<std::string>& targets);
    static std::optional<int> errorRecordFault(const std::vector<FaultRule>& rules, const std::string& cmd);
    static bool has(const std::vector<FaultRule>& rules, const std::string& kind);
    Value batchReply(const std::string& token, const Value& body, const toolamf::Packet& packet,
                     std::vector<FaultRule>& applied);
    static std::string requestIdOf(const std::string& cmd, const std::vector<Value>& a);
    void keepCall(std::int64_t uid, const std::string& cmd, const std::string& requestId, const Value& reply);
    std::vector<Value> unpackArgs(const Session& sess, double seq, const Value* args, const std::string& cmd);
    void signReply(Value& t, const Session& sess, double seq);
    void handleGateway(const httplib::Request& req, httplib::Response& res);
    void deliver(httplib::Response& res, std::string body, const std::string& type,
                 const std::vector<FaultRule>& applied);
    void handleFaultAdd(const httplib::Request& req, httplib::Response& res);
    nlohmann::json faultList() const;
    void handleErrorLog(const httplib::Request& req, httplib::Response& res);
    void routes();
    nlohmann::json recordsJson() const;

    // ---- the player's records, shared by the families (PlayerRecords.cpp) -----------------------

    Value statsVO(std::int64_t uid);
    Value inventoryVO(const InventoryItem& i);
    Value inventoryList(std::int64_t uid);
    Value craftingSlotList(std::int64_t uid);
    Value userVO(const Player& p);
    Value davaveDetails(std::int64_t uid);
    static Value structureVO(const Structure& s);
    static std::string argString(const std::vector<Value>& a, std::size_t i, const std::string& call);
    static double argCount(const std::vector<Value>& a, std::size_t i, const std::string& call);
    void addModified(CallContext& ctx, const InventoryItem& item);
    void grantReward(CallContext& ctx, Stats& st, const std::string& notation);

    // ---- user: the player's records and settings (UserCalls.cpp) --------------------------------

    static void addUserCalls(CallTable& table);
    void p0Data(Value& payload);
    void p1Data(CallContext& ctx, Value& payload);
    void p2Data(CallContext& ctx, Value& payload);
    void logClientError(CallContext& ctx, const std::vector<Value>& a);
    bool saveProfileSwitch(CallContext& ctx, const std::string& cmd, const std::vector<Value>& a);
    void saveLocale(CallContext& ctx, const std::vector<Value>& a);
    void markTutorial(CallContext& ctx, const std::vector<Value>& a);

    // ---- the player's social networks (AccountCalls.cpp) ----------------------------------------

    static void addAccountCalls(CallTable& table);
    std::string deviceOf(const CallContext& ctx) const;
    static std::string fullNetworkName(const std::string& name, const std::string& cmd);
    static std::string nonEmptyArg(const std::vector<Value>& a, std::size_t i, const std::string& cmd);
    bool generatedPlayIdTaken(const std::string& id) const;
    bool accountCall(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a);

    // ---- level (LevelCalls.cpp) -----------------------------------------------------------------

    static void addLevelCalls(CallTable& table);
    void levelUpdate(CallContext& ctx, Value& payload);
    double raiseLevel(CallContext& ctx, Stats& st);

    // ---- trading, the shop and energy (TradingCalls.cpp) ----------------------------------------

    static void addTradingCalls(CallTable& table);
    void addInventoryItem(CallContext& ctx, Value& payload, const std::string& cmd,
                          const std::vector<Value>& a);
    void addMultipleInventoryItems(CallContext& ctx, Value& payload, const std::string& cmd,
                                   const std::vector<Value>& a);
    void removeInventoryItem(CallContext& ctx, const std::string& cmd, const std::vector<Value>& a);
    void regenerateEnergy(std::int64_t uid, Stats& s);
    Value buyMaterials(CallContext& ctx, const std::string& type,
                       const std::vector<std::pair<std::string, double>>& items, const std::string& call);
    double lastUnitPrice(std::int64_t uid, const std::string& material, double unit);
    void makeTrade(CallContext& ctx, const std::vector<Value>& a, bool withGold);

    // ---- islands, buildings and the hub (IslandCalls.cpp) ---------------------------------------

    static void addIslandCalls(CallTable& table);
    void hubDetails(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a);
    void payCost(CallContext& ctx, Stats& st, const std::string& notation, bool goldForMissing);
    void unlockIsland(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a);
    bool revealActive(std::int64_t uid, const std::string& key);
    std::optional<Structure> calledBuilding(std::int64_t uid, const std::string& cmd,
                                            const std::vector<Value>& a);
    void upgradeStructure(CallContext& ctx, Value& payload, const std::string& cmd,
                          const std::vector<Value>& a);
    double hubScore(std::int64_t uid, const std::string& base, const std::vector<Value>& a);
    void upgradeSpecialStructure(CallContext& ctx, Value& payload, const std::string& cmd,
                                 const std::vector<Value>& a);

    // ---- crafting (CraftingCalls.cpp) -----------------------------------------------------------

    static void addCraftingCalls(CallTable& table);
    void crafting(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a);

    // ---- the theatre tiles (TheaterCalls.cpp) ---------------------------------------------------

    static void addTheaterCalls(CallTable& table);
    void theater(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a);

    // ---- scenes (SceneCalls.cpp) ----------------------------------------------------------------

    static void addSceneCalls(CallTable& table);
    static std::string encodePlay(const ScenePlay& play);
    std::optional<ScenePlay> openPlay(std::int64_t uid);
    Value userSceneVO(std::int64_t uid, const SceneState& s);
    SceneState sceneState(std::int64_t uid, const std::string& name);
    const std::map<std::int64_t, std::map<std::string, int>>& generatedFriendScores();
    static std::vector<std::int64_t> sentFriendIds(const std::string& cmd, const std::vector<Value>& a);
    Value leaderboardFor(std::int64_t uid, const std::string& scene, const SceneState& own,
                         const std::vector<std::int64_t>& ids);
    void startScene(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a);
    void unlockScene(CallContext& ctx, const std::vector<Value>& a);
    void finishScene(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a);
    static std::int64_t fixedAmount(const std::string& notation, const std::string& key);
    void grantFinishRewards(CallContext& ctx, const std::vector<std::string>& order, const Value& computed);
    static Value resultsByStartedModule(const std::vector<std::string>& order, const Value& computed);
    void abortScene(CallContext& ctx, const std::vector<Value>& a);

    // ---- quests (QuestCalls.cpp) ----------------------------------------------------------------

    static void addQuestCalls(CallTable& table);
    static Value questProgressVO(const QuestChange& c);
    static void noteTask(QuestChange& c, const QuestState& q);
    bool macroAt(std::int64_t uid, const QuestMacroRow& macro, std::int64_t status);
    void advanceQuests(CallContext& ctx, const std::string& category, const std::string& data,
                       double amount = 1);
    void reportQuests(CallContext& ctx);
    void activateQuest(CallContext& ctx, const QuestMacroRow& macro);
    void redeemQuests(CallContext& ctx, Value& payload, const std::vector<Value>& a);
    void skipQuest(CallContext& ctx, const std::vector<Value>& a);
    void finishTask(CallContext& ctx, QuestState q, const QuestTaskRow& task);
    void registerQuestUpdate(CallContext& ctx, const std::vector<Value>& a);
    void questCheat(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a);

    // ---- friends and their helps (FriendsCalls.cpp) ---------------------------------------------

    static void addFriendsCalls(CallTable& table);
    void friendsCall(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a);
    void pourFriendsInk(CallContext& ctx, std::int64_t uid, bool listModified);
    void friendDetails(CallContext& ctx, Value& payload, const std::vector<Value>& a);
    void socialHelp(CallContext& ctx, Value& payload, const std::string& cmd, const std::vector<Value>& a);

    // ---- the friends' requests (AppRequestCalls.cpp, AppRequestSendCalls.cpp, PlayIdInviteCalls.cpp)

    static void addAppRequestCalls(CallTable& table);
    RequestContent requestContent() const;
    AppRequestBook::OnFacebook onFacebook() const;
    bool appRequestCall(CallContext& ctx, Value& payload, const std::string& cmd,
                        const std::vector<Value>& a);

    static void addAppRequestSendCalls(CallTable& table);
    void appRequestSendCall(CallContext& ctx, Value& payload, const std::string& cmd,
                            const std::vector<Value>& a);

    static void addPlayIdInviteCalls(CallTable& table);
    void playIdInviteCall(CallContext& ctx, Value& payload, const std::vector<Value>& a);

    // ---- achievements (AchievementCalls.cpp) ----------------------------------------------------

    static void addAchievementCalls(CallTable& table);
    void achievementUpdate(CallContext& ctx, const std::vector<Value>& a);

    // ---- the newspaper's daily bonus (DailyBonusCalls.cpp) --------------------------------------

    static void addDailyBonusCalls(CallTable& table);
    void redeemDailyBonus(CallContext& ctx, const std::string& cmd, const std::vector<Value>& a);

    // ---- push registrations (PushCalls.cpp) -----------------------------------------------------

    static void addPushCalls(CallTable& table);
    void registerPushToken(CallContext& ctx, Value& payload, const std::string& cmd,
                           const std::vector<Value>& a);

    // ---- the control page (ControlCalls.cpp) ----------------------------------------------------

    // The control routes besides the fault switchboard, with --faults only.
    void controlRoutes();
    void handleLevel(const httplib::Request& req, httplib::Response& res);
    void handleAccountClaim(const httplib::Request& req, httplib::Response& res);
    void handleQuestPosition(const httplib::Request& req, httplib::Response& res);
    void handleVersions(const httplib::Request& req, httplib::Response& res);
};

} // namespace gameserver
