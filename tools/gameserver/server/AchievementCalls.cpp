/*
 * Loads achievement types and groups from the generated world and counts player actions against
 * them. A registered action updates the stored record of each matching achievement, then reports
 * the changed records and newly completed groups in the reply's top level. Records are kept per
 * pair of achievement and group, so an achievement listed in two groups is counted separately in
 * each. The gateway method at the end passes the call on and turns a refusal into the gateway's
 * error.
 */
#include "AchievementCalls.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "GameServerImpl.h"

namespace gameserver {

using toolamf::N;
using toolamf::S;
using toolamf::Value;

namespace {

constexpr const char* GAME_ALIAS = "com.tovrin.backend.VO.";
constexpr const char* PROGRESS_KEY = "userAchievementProgressVO";
// A record starts with this status and moves to COMPLETED when its count reaches the threshold.
constexpr std::int64_t IN_PROGRESS = 1;
constexpr std::int64_t COMPLETED = 2;

// "a,b" gives two parts and an empty text none. Spaces are kept, so they become part of a key.
std::vector<std::string> splitComma(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    std::string part;
    while (std::getline(ss, part, ','))
        out.push_back(part);
    return out;
}

Value record(const AchievementState& a, const AchievementContent& content) {
    Value v = Value::object(std::string(GAME_ALIAS) + "UserAchievementVO");
    // Null when the content has no such achievement, as with a stored record whose type is absent
    // from the world file; google_key is then sent empty.
    const AchievementTypeRow* type = content.type(a.achievement_type_key);
    v.set("achievement_type_key", S(a.achievement_type_key));
    v.set("macro_achievement_type_key", S(a.macro_achievement_type_key));
    v.set("google_key", S(type ? type->google_key : std::string()));
    v.set("count", N(static_cast<double>(a.count)));
    v.set("status", N(static_cast<double>(a.status)));
    return v;
}

using Book = std::map<std::pair<std::string, std::string>, AchievementState>;

bool groupComplete(const MacroAchievementRow& macro, const Book& book) {
    // std::all_of is true for an empty range, so without this check a group with no achievements
    // would count as complete.
    if (macro.types.empty())
        return false;
    return std::all_of(macro.types.begin(), macro.types.end(), [&](const std::string& type) {
        // The group key is part of the lookup: completing the same achievement in another group
        // does not count here.
        const auto it = book.find({type, macro.key});
        return it != book.end() && it->second.status == COMPLETED;
    });
}

} // namespace

// A file that is absent or is not valid JSON leaves both lists empty.
AchievementContent::AchievementContent(const std::filesystem::path& contentDir) {
    std::ifstream in(contentDir / "server/world.json");
    if (!in)
        return;
    // The false turns parse exceptions off; broken text gives a discarded value, which fails the
    // is_object() test below.
    const auto world = nlohmann::json::parse(in, nullptr, false);
    if (!world.is_object() || !world.contains("achievements") || !world["achievements"].is_object())
        return;
    const auto& achievements = world["achievements"];
    for (const auto& t : achievements.value("types", nlohmann::json::array())) {
        if (!t.is_object() || !t.contains("key") || !t["key"].is_string())
            continue;
        // Without a "threshold" the first matching action completes the achievement.
        types_.push_back({t["key"].get<std::string>(), t.value("category", std::string()),
                          t.value("data", std::string()), t.value("threshold", std::int64_t{1}),
                          t.value("google_key", std::string())});
    }
    for (const auto& m : achievements.value("macros", nlohmann::json::array())) {
        if (!m.is_object() || !m.contains("key") || !m["key"].is_string())
            continue;
        macros_.push_back({m["key"].get<std::string>(), splitComma(m.value("types", std::string()))});
    }
}

// The pointer leads into types_, so it is valid only while this content object lives. With
// duplicate keys the first row wins.
const AchievementTypeRow* AchievementContent::type(const std::string& key) const {
    for (const auto& t : types_)
        if (t.key == key)
            return &t;
    return nullptr;
}

Value userAchievementInfo(PlayerStore& store, const AchievementContent& content, std::int64_t userId) {
    Value list = Value::array();
    for (const auto& a : store.achievements(userId))
        list.push(record(a, content));
    Value info = Value::object();
    info.set("userAchievementVOList", list);
    return info;
}

void registerAchievementCategory(PlayerStore& store, const AchievementContent& content, std::int64_t userId,
                                 const std::vector<Value>& args, Value& topLevel) {
    // The data argument may be empty; it then matches only achievements that name no data. The
    // check runs before any record is written, so a refused call changes nothing.
    if (args.size() != 2 || !args[0].isString() || !args[1].isString() || args[0].asString().empty())
        throw AchievementRefusal{
            400, "bad arguments for achievement.registerAchievementCategoryForUpdate: category, key"};
    const std::string& category = args[0].asString();
    const std::string& data = args[1].asString();

    // Holds all stored records, not just those touched now, because a group may be finished by
    // this action and others counted in earlier calls.
    Book book;
    for (const auto& a : store.achievements(userId))
        book[{a.achievement_type_key, a.macro_achievement_type_key}] = a;

    std::vector<AchievementState> updated;
    std::vector<std::string> completed;
    for (const auto& macro : content.macros()) {
        // Must be read before the counting below, so that a group is reported only by the call
        // that completes it.
        const bool wasComplete = groupComplete(macro, book);
        bool touched = false;
        for (const auto& typeKey : macro.types) {
            const AchievementTypeRow* type = content.type(typeKey);
            if (!type || type->category != category || (!type->data.empty() && type->data != data))
                continue;
            // Creates a blank record for a first action; the empty key on the next line tells it
            // from a stored one.
            auto& a = book[{typeKey, macro.key}];
            if (a.achievement_type_key.empty())
                a = AchievementState{typeKey, macro.key, 0, IN_PROGRESS};
            // A completed achievement counts no further.
            if (a.status == COMPLETED)
                continue;
            ++a.count;
            // With a threshold of 3 the first two actions leave counts 1 and 2 in progress, the
            // third completes the record, and a fourth is skipped above.
            a.status = a.count >= type->threshold ? COMPLETED : IN_PROGRESS;
            // The same reference updates the book, so groupComplete() below already sees this
            // change.
            store.setAchievement(userId, a);
            updated.push_back(a);
            touched = true;
        }
        if (touched && !wasComplete && groupComplete(macro, book))
            completed.push_back(macro.key);
    }
    if (updated.empty())
        return;

    // A record left by an earlier call of the batch is extended. An achievement counted in two
    // calls is then listed twice, for example with count 1 and count 2.
    Value* progress = topLevel.get(PROGRESS_KEY);
    if (!progress) {
        Value fresh = Value::object(std::string(GAME_ALIAS) + "UserAchievementProgressVO");
        fresh.set("updatedUserAchievementVOList", Value::array());
        fresh.set("completedMacroAchievementTypeKeyList", Value::array());
        // Must point at the member inside topLevel: set() received a copy, so pushing into fresh
        // would not reach the reply.
        progress = &topLevel.set(PROGRESS_KEY, fresh);
    }
    // Both lists already exist when these pointers are taken. Adding a member to progress
    // afterwards could move its members and leave the pointers dangling; the pushes only grow the
    // lists' own items.
    Value* records = progress->get("updatedUserAchievementVOList");
    Value* keys = progress->get("completedMacroAchievementTypeKeyList");
    for (const auto& a : updated)
        records->push(record(a, content));
    for (const auto& key : completed)
        keys->push(S(key));
}

// ---- the gateway's calls of the family ----------------------------------------------------

void GameServer::Impl::addAchievementCalls(CallTable& table) {
    table.add({"achievement.registerAchievementCategoryForUpdate"},
              [](Call& c) { c.server.achievementUpdate(c.ctx, c.args); });
}

void GameServer::Impl::achievementUpdate(CallContext& ctx, const std::vector<Value>& a) {
    const std::int64_t uid = ctx.player.user_id;
    try {
        registerAchievementCategory(store, achievementContent, uid, a, ctx.topLevel);
    } catch (const AchievementRefusal& e) {
        // The rules throw their own type, and this turns it into the error the gateway answers
        // with.
        throw CallError{e.code, e.message};
    }
    // Runs only after a successful call, since a refusal has already thrown.
    record({{"achievementCategory", a.empty() || !a[0].isString() ? "" : a[0].asString()},
            {"key", a.size() < 2 || !a[1].isString() ? "" : a[1].asString()},
            {"userId", uid}});
}

} // namespace gameserver
