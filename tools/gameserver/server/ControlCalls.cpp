// The control page of the local server (with --faults): what a test sets of the server's state
// besides the fault switchboard: the outside services, the versions, the friends' rounds, an id's
// holder, a player's quest line and level, the clock and the scene results.

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "GameServerImpl.h"

namespace gameserver {

void GameServer::Impl::controlRoutes() {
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
            r.set_content(nlohmann::json{{"offsetSeconds", clockOffset.load()}}.dump(), "application/json");
        } catch (const std::exception&) {
            r.status = 400;
            r.set_content("expected {\"advanceSeconds\": a number of seconds, not negative}", "text/plain");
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

// {"level": N[, "user_id": N]}: the player (the newest session's without an id) is at that level,
// with the level's experience.
void GameServer::Impl::handleLevel(const httplib::Request& req, httplib::Response& res) {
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
void GameServer::Impl::handleAccountClaim(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mu);
    const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object() || !body.contains("snfType") || !body.contains("snfId") ||
        !body["snfType"].is_string() || !body["snfId"].is_string()) {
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
void GameServer::Impl::handleQuestPosition(const httplib::Request& req, httplib::Response& res) {
    nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false);
    auto bad = [&](const std::string& why) {
        res.status = 400;
        res.set_content(why, "text/plain");
    };
    if (j.is_discarded() || !j.is_object() || !j.contains("macro_quest") || !j["macro_quest"].is_string() ||
        (j.contains("user_id") && !j["user_id"].is_number_integer()))
        return bad("body must be a JSON object with a string \"macro_quest\" and an optional \"user_id\"");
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
                store.setQuest(uid, {task, m->key, row ? static_cast<std::int64_t>(row->threshold) : 1, 3});
            }
        for (const auto& task : target->tasks)
            store.setQuest(uid, {task, target->key, 0, 1});
        for (const auto* m : before)
            for (const auto& task : m->tasks) {
                const QuestTaskRow* row = content.questTask(task);
                const StructureTypeRow* level =
                    row && row->category == "upgrade_location" ? content.structureType(row->data) : nullptr;
                if (!level)
                    continue;
                for (const auto& building : store.structures(uid)) {
                    const StructureTypeRow* held = content.structureType(building.structure_type_key);
                    if (held && held->base == level->base && held->level < level->level)
                        store.setStructureType(uid, building.structure_id, level->key, nowWhole());
                }
            }
    });
    res.set_content(nlohmann::json{{"user_id", uid}, {"redeemed", before.size()}}.dump(), "application/json");
}

// The versions the next configuration replies name: "required" (a newer one than the client's
// forces the update) and "latest" (offered as an update); a missing field keeps its value.
void GameServer::Impl::handleVersions(const httplib::Request& req, httplib::Response& res) {
    nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false);
    if (j.is_discarded() || !j.is_object() || (j.contains("required") && !j["required"].is_string()) ||
        (j.contains("latest") && !j["latest"].is_string())) {
        res.status = 400;
        res.set_content("body must be a JSON object with string \"required\" and \"latest\"", "text/plain");
        return;
    }
    std::lock_guard lock(mu);
    opt.requiredVersion = j.value("required", opt.requiredVersion);
    opt.latestVersion = j.value("latest", opt.latestVersion);
    res.set_content(nlohmann::json({{"required", opt.requiredVersion}, {"latest", opt.latestVersion}}).dump(),
                    "application/json");
}

} // namespace gameserver
