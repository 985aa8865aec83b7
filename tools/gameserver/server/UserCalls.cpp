// The user calls of the local server: the player's records at the start (P0, P1, P2), the stats,
// the client's error reports and the settings the player keeps (sound, music, quality, locale, the
// tutorials played).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "CommunityCalls.h"
#include "GameServerImpl.h"
#include "WireJson.h"

namespace gameserver {

void GameServer::Impl::addUserCalls(CallTable& table) {
    table.add({"user.getP0Data"}, [](Call& c) { c.server.p0Data(c.payload); });
    table.add({"user.getP1Data"}, [](Call& c) { c.server.p1Data(c.ctx, c.payload); });
    table.add({"user.getP2Data"}, [](Call& c) { c.server.p2Data(c.ctx, c.payload); });
    table.add({"user.getUserStats"},
              [](Call& c) { c.payload.set("UserStatsVO", c.server.statsVO(c.ctx.player.user_id)); });
    table.add({"error.logClientError"}, [](Call& c) { c.server.logClientError(c.ctx, c.args); });
    table.add({"user.setSound", "user.setMusic", "user.setQuality"},
              [](Call& c) { c.server.saveProfileSwitch(c.ctx, c.cmd, c.args); });
    table.add({"user.setLocale"}, [](Call& c) { c.server.saveLocale(c.ctx, c.args); });
    table.add({"user.markTutorial"}, [](Call& c) { c.server.markTutorial(c.ctx, c.args); });
}

void GameServer::Impl::p0Data(Value& payload) {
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
}

void GameServer::Impl::p1Data(CallContext& ctx, Value& payload) {
    const std::int64_t uid = ctx.player.user_id;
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
}

void GameServer::Impl::p2Data(CallContext& ctx, Value& payload) {
    const std::int64_t uid = ctx.player.user_id;
    Value n = Value::object();
    n.set("userPlayerDetailsList", neighbourDetails(friends));
    payload.set("userNeighbors", n);
    payload.set("userAchievementInfo", userAchievementInfo(store, achievementContent, uid));
}

void GameServer::Impl::logClientError(CallContext& ctx, const std::vector<Value>& a) {
    const std::int64_t uid = ctx.player.user_id;
    nlohmann::json args = nlohmann::json::array();
    for (const auto& v : a)
        args.push_back(toJson(v));
    record({{"kind", "clientError"}, {"user_id", uid}, {"args", args}});
}

// "user.setSound", "user.setMusic" and "user.setQuality": the one argument (1 or 0) is kept in the
// player's record, so the profile of the next P1 carries it. False for any other call.
bool GameServer::Impl::saveProfileSwitch(CallContext& ctx, const std::string& cmd,
                                         const std::vector<Value>& a) {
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
void GameServer::Impl::saveLocale(CallContext& ctx, const std::vector<Value>& a) {
    static const char* const kOffered[] = {"de_de", "en_us", "es_la", "fr_fr", "it_it",
                                           "ja_jp", "ko_kr", "pt_br", "ru_ru", "zh_tw"};
    const bool offered = a.size() == 1 && a[0].isString() &&
                         std::any_of(std::begin(kOffered), std::end(kOffered),
                                     [&](const char* l) { return a[0].asString() == l; });
    if (!offered)
        throw CallError{ERR_BAD_ARGUMENTS, "bad arguments for user.setLocale: one of the ten game locales"};
    store.setAppLocale(ctx.player.user_id, a[0].asString());
}

// "user.markTutorial" (type, mask): a finished tutorial's bit, ORed into the new-user field for
// type 1 and into the interactive field for any other type. The client sends the mask as a
// signed 32-bit number (bit 31 as -2147483648, no mask as 0); the fields keep their 32 bits as an
// unsigned number, so any whole number is taken modulo 2^32 as the client's own rule reads it.
void GameServer::Impl::markTutorial(CallContext& ctx, const std::vector<Value>& a) {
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

} // namespace gameserver
