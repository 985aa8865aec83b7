// The scenes of the local server: "scene.start*" opens a play and draws its rewards, "scene.finish*"
// checks the play's records and computes its results, "scene.abort" closes it and "scene.unlock" opens
// a scene for the player.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FixedInkDrops.h"
#include "GameServerImpl.h"
#include "ItemNotation.h"

namespace gameserver {

void GameServer::Impl::addSceneCalls(CallTable& table) {
    table.add({"scene.start", "scene.startSocial", "scene.startSocialWithRealCash"},
              [](Call& c) { c.server.startScene(c.ctx, c.payload, c.cmd, c.args); });
    table.add({"scene.finish", "scene.finishSocial"},
              [](Call& c) { c.server.finishScene(c.ctx, c.payload, c.cmd, c.args); });
    table.add({"scene.abort"}, [](Call& c) { c.server.abortScene(c.ctx, c.args); });
    table.add({"scene.unlock"}, [](Call& c) { c.server.unlockScene(c.ctx, c.args); });
}

// The open play lives in the store, so that a server killed mid-scene still accepts the finish
// the player's energy paid for.
std::string GameServer::Impl::encodePlay(const ScenePlay& play) {
    nlohmann::json modules = nlohmann::json::object();
    for (const auto& [name, drawn] : play.modules) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& [key, amount] : drawn)
            rows.push_back({key, amount});
        modules[name] = rows;
    }
    return nlohmann::json{{"startedAt", play.startedAt}, {"order", play.order}, {"modules", modules}}.dump();
}

std::optional<GameServer::Impl::ScenePlay> GameServer::Impl::openPlay(std::int64_t uid) {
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

Value GameServer::Impl::userSceneVO(std::int64_t uid, const SceneState& s) {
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

SceneState GameServer::Impl::sceneState(std::int64_t uid, const std::string& name) {
    for (const auto& s : store.scenes(uid))
        if (s.scene_name == name)
            return s;
    SceneState fresh;
    fresh.scene_name = name;
    return fresh;
}

const std::map<std::int64_t, std::map<std::string, int>>& GameServer::Impl::generatedFriendScores() {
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
std::vector<std::int64_t> GameServer::Impl::sentFriendIds(const std::string& cmd,
                                                          const std::vector<Value>& a) {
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
Value GameServer::Impl::leaderboardFor(std::int64_t uid, const std::string& scene, const SceneState& own,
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

// "scene.start" (name, structure id or null, options), "scene.startSocial" (name, friends) and
// "scene.startSocialWithRealCash" (name, gold): the scene's cost is taken (energy, refused when
// short; gold for the last), a play session opens (a later module joins the open one), the
// rewards are drawn from the scene's reward rows, and the record and the friends' rows answer. A
// first module that asks for an unlock the player lacks is refused.
void GameServer::Impl::startScene(CallContext& ctx, Value& payload, const std::string& cmd,
                                  const std::vector<Value>& a) {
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
void GameServer::Impl::unlockScene(CallContext& ctx, const std::vector<Value>& a) {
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
void GameServer::Impl::finishScene(CallContext& ctx, Value& payload, const std::string& cmd,
                                   const std::vector<Value>& a) {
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
                throw CallError{ERR_BAD_ARGUMENTS, "find times of " + name + " do not rise within the play"};
            last = ts;
            c.finds.push_back(ts);
        }
        if (row && static_cast<int>(c.finds.size()) > row->objects)
            throw CallError{ERR_BAD_ARGUMENTS, "more finds than objects in " + name};
        std::multiset<std::pair<std::string, int>> sentRewards;
        const std::multiset<std::pair<std::string, int>> drawn(module->second.begin(), module->second.end());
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
std::int64_t GameServer::Impl::fixedAmount(const std::string& notation, const std::string& key) {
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
void GameServer::Impl::grantFinishRewards(CallContext& ctx, const std::vector<std::string>& order,
                                          const Value& computed) {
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

// One result per module started in the session, in the order started: the module's computed
// result, or all zeros for a module that sent no progress record.
Value GameServer::Impl::resultsByStartedModule(const std::vector<std::string>& order, const Value& computed) {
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
        for (const char* field :
             {"baseScore", "chainBonus", "timeBonus", "hintBonus", "hiddenGribbetBonus", "maxChain", "score"})
            zero.set(field, N(0));
        list.push(zero);
    }
    return list;
}

// "scene.abort" (name): the open session closes; nothing is granted.
void GameServer::Impl::abortScene(CallContext& ctx, const std::vector<Value>& a) {
    static_cast<void>(argString(a, 0, "scene.abort"));
    store.clearScenePlay(ctx.player.user_id);
}

} // namespace gameserver
