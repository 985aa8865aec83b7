// The player's records as the wire carries them, and the argument checks, costs and grants the call
// families share.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "GameServerImpl.h"
#include "HubRecord.h"

namespace gameserver {

// The loaded stats pass through regenerateEnergy before any field is copied, so the record carries
// energy and timestamp as that step leaves them.
Value GameServer::Impl::statsVO(std::int64_t uid) {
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

Value GameServer::Impl::inventoryVO(const InventoryItem& i) {
    Value v = rec("InventoryVO");
    v.set("item_type", S(i.item_type));
    v.set("item_type_key", S(i.item_type_key));
    v.set("origin", S(i.origin));
    v.set("amount", N(i.amount));
    v.set("unviewed_amount", N(i.unviewed_amount));
    return v;
}

Value GameServer::Impl::inventoryList(std::int64_t uid) {
    Value list = Value::array();
    for (const auto& i : store.inventory(uid))
        list.push(inventoryVO(i));
    return list;
}

Value GameServer::Impl::craftingSlotList(std::int64_t uid) {
    Value list = Value::array();
    for (const auto& c : store.craftingSlots(uid))
        list.push(craftingSlotVO(c));
    return list;
}

Value GameServer::Impl::userVO(const Player& p) {
    Value u = rec("UserVO");
    // Wire numbers are doubles, hence the casts: a 64-bit id goes through exactly up to 2^53. The
    // same id is sent again below as the active server id and, in text form, as user_sn_id.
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
    // One pass fills two parallel lists. Each stored city adds one record to both, in the same
    // order, and the two are tied by the city's id, spelled city_id in one and cityId in the
    // other.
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
        // The four goods are constant zeros, not read from the store.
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
    // Sent as text, unlike the mask above it, so a large value keeps all its bits; a double is
    // exact only for the first 53.
    u.set("tutorialMaskInteractive", S(std::to_string(p.tutorial_interactive)));
    return u;
}

// The player's hub record ("davaveIsland"), from what the server holds of the player.
Value GameServer::Impl::davaveDetails(std::int64_t uid) {
    HubRecordState hub;
    hub.craftingSlots = craftingSlotList(uid);
    // Scene name and time left come from a single look at the clock, so they always describe the
    // same scene.
    const auto [scene, left] =
        socialSceneAt(content.socialScenes(), content.socialSceneSeconds(), nowWhole());
    hub.socialSceneName = scene;
    hub.socialSceneTimeLeft = left;
    // A row whose amount has dropped to zero is treated like a missing one: the meter inventory
    // then stays without an ink entry.
    if (const auto ink = store.inventoryItem(uid, "material", "ink_social"); ink && ink->amount > 0)
        hub.meterInventory.push(inventoryVO(*ink));
    const auto& helpers = friends.helpersOf(uid);
    hub.meterHelpers = helpers.meter;
    hub.craftHelpers = helpers.craft;
    // Looked up with find so that merely reading the record adds no entry for the player; no entry
    // counts as level 0.
    const auto paid = meterPaid.find(uid);
    hub.lastMeterPercentLevel = paid == meterPaid.end() ? 0 : paid->second;
    hub.dailyBonusRedeemed = dailyBonus.redeemedOn(uid, DailyBonusLedger::dayOf(nowWhole()));
    hub.comebackCount = comebacks.countOf(uid);
    return buildHubRecord(hub);
}

// The kind of structure travels as its key text; the numeric id next to it is a constant 0.
Value GameServer::Impl::structureVO(const Structure& s) {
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

// A missing argument and one of the wrong type fail alike. The call's name serves only the error
// text.
std::string GameServer::Impl::argString(const std::vector<Value>& a, std::size_t i, const std::string& call) {
    if (i >= a.size() || !a[i].isString())
        throw CallError{ERR_BAD_ARGUMENTS, "bad arguments for " + call};
    return a[i].asString();
}

// Reads a whole amount from 1 to 100000, given as a number or as text. Anything absent, of another
// type or unreadable becomes 0, which the range check at the end refuses, so there is one place
// that throws.
double GameServer::Impl::argCount(const std::vector<Value>& a, std::size_t i, const std::string& call) {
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
    // The condition is negated as a whole so that NaN, which fails every comparison, is refused
    // too. The range tests stand before the cast because converting a double too large for the
    // integer type is undefined. For 2.5 the cast gives 2, which differs, so it throws; "250"
    // passes.
    if (!(d >= 1 && d <= 100000 && d == static_cast<double>(static_cast<std::int64_t>(d))))
        throw CallError{ERR_BAD_ARGUMENTS, "bad amount for " + call};
    return d;
}

// Reports a changed item in the reply's top level. The first change creates the list and later
// ones append to it; an item changed twice appears twice, the later entry holding the newer
// amount.
void GameServer::Impl::addModified(CallContext& ctx, const InventoryItem& item) {
    Value* list = ctx.topLevel.get("modifiedInventoryVOList");
    if (!list)
        list = &ctx.topLevel.set("modifiedInventoryVOList", Value::array());
    list->push(inventoryVO(item));
}

// Adds the rewards of an item-notation text ("silver*50,amber*2"): stats to `st`, which the
// caller stores, materials to the inventory. Ranges ("key*1:3") give their upper bound.
void GameServer::Impl::grantReward(CallContext& ctx, Stats& st, const std::string& notation) {
    for (const auto& entry : splitComma(notation)) {
        if (entry.empty())
            continue;
        auto star = entry.find('*');
        // Without a star, find returns npos and substr takes the entire entry, so "amber" alone
        // means one amber.
        std::string key = entry.substr(0, star);
        double amount = 1;
        if (star != std::string::npos) {
            std::string text = entry.substr(star + 1);
            auto colon = text.find(':');
            try {
                // For "key*1:3" the text is "1:3", the colon is found at index 1 and "3" is
                // parsed, giving 3. An amount that cannot be read drops just its own entry; the
                // rest are still granted.
                amount = std::stod(colon == std::string::npos ? text : text.substr(colon + 1));
            } catch (const std::exception&) {
                continue;
            }
        }
        // The stat branches change only `st`, so they are lost unless the caller stores it, while
        // the material branch writes to the store at once. A key that is neither a stat nor a
        // known material has no effect.
        if (key == "silver")
            st.ingame_cash += amount;
        else if (key == "real_cash")
            st.real_cash += amount;
        else if (key == "energy")
            st.energy += amount;
        else if (key == "xp")
            st.xp += amount;
        else if (content.material(key)) {
            // A first grant starts from a zero row with origin "reward"; an existing row keeps its
            // origin. With 5 amber held, "amber*2" stores 7 and raises the unviewed amount by 2.
            InventoryItem item = store.inventoryItem(ctx.player.user_id, "material", key)
                                     .value_or(InventoryItem{"material", key, 0, 0, "reward"});
            item.amount += amount;
            item.unviewed_amount += amount;
            store.setInventoryItem(ctx.player.user_id, item);
            addModified(ctx, item);
        }
    }
}

} // namespace gameserver
