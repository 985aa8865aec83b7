// The quests of the local server: the tasks the other calls count, "quest.*" redeems, skips and
// reports them, and with --faults "cheats.skipQuest" and "cheats.triggerQuest" move them at once.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "GameServerImpl.h"

namespace gameserver {

void GameServer::Impl::addQuestCalls(CallTable& table) {
    table.add({"quest.redeemMultipleMacroQuests"},
              [](Call& c) { c.server.redeemQuests(c.ctx, c.payload, c.args); });
    table.add({"quest.skipQuest"}, [](Call& c) { c.server.skipQuest(c.ctx, c.args); });
    table.add({"quest.registerQuestCategoryForUpdate"},
              [](Call& c) { c.server.registerQuestUpdate(c.ctx, c.args); });
    table.add({"cheats.skipQuest", "cheats.triggerQuest"}, [](Call& c) {
        // The switch is tested on each call, not when the table is filled: without it both names
        // stay registered but are refused as not implemented. One handler serves both, and
        // questCheat tells them apart by the command name.
        if (!c.server.opt.faults)
            throw notImplemented(c.cmd);
        c.server.questCheat(c.ctx, c.payload, c.cmd, c.args);
    });
}

// Turns a change record into the client's form. All four lists are set even when empty, and counts
// and statuses go out as doubles.
Value GameServer::Impl::questProgressVO(const QuestChange& c) {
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

// Keeps one entry per task key, the latest state winning: a task counted from 1 to 2 and then to 3
// in one call is reported once, with 3.
void GameServer::Impl::noteTask(QuestChange& c, const QuestState& q) {
    for (auto& t : c.tasks)
        if (t.quest_type_key == q.quest_type_key) {
            t = q;
            return;
        }
    c.tasks.push_back(q);
}

// Every task of the macro quest is at `status` (a task without a row is not).
bool GameServer::Impl::macroAt(std::int64_t uid, const QuestMacroRow& macro, std::int64_t status) {
    // Reads the rows from the store on every call, so a caller must write its changed task with
    // setQuest before asking, or the answer is about the old state.
    const auto rows = store.quests(uid);
    for (const auto& key : macro.tasks) {
        auto it = std::find_if(rows.begin(), rows.end(), [&](const QuestState& q) {
            return q.quest_type_key == key && q.macro_quest_type_key == macro.key;
        });
        // The status must match exactly, not merely be reached: a quest whose tasks are redeemed
        // (3) is no longer at 2.
        if (it == rows.end() || it->status != status)
            return false;
    }
    // A quest line without tasks is at no status, so it can neither complete nor be redeemed, nor
    // satisfy a prerequisite.
    return !macro.tasks.empty();
}

// Counts `amount` for every active task of the category whose data is `data` (a task without
// data counts any), up to its threshold; a quest whose tasks are all done is completed.
void GameServer::Impl::advanceQuests(CallContext& ctx, const std::string& category, const std::string& data,
                                     double amount) {
    const auto uid = ctx.player.user_id;
    // The loop walks a copy of the rows, so writing tasks back inside it does not disturb the
    // iteration.
    for (auto q : store.quests(uid)) {
        const QuestTaskRow* task = content.questTask(q.quest_type_key);
        if (q.status != 1 || !task || task->category != category ||
            (!task->data.empty() && task->data != data))
            continue;
        // The amount loses its fraction and the sum is capped: with a threshold of 5, a count of 3
        // and an amount of 4 give min(5, 7) = 5, which makes the task done.
        q.count =
            std::min(static_cast<std::int64_t>(task->threshold), q.count + static_cast<std::int64_t>(amount));
        if (q.count >= static_cast<std::int64_t>(task->threshold))
            q.status = 2;
        // Stored before the macroAt check below, which has to see this task at 2 for its quest to
        // count as completed.
        store.setQuest(uid, q);
        noteTask(ctx.quests, q);
        const QuestMacroRow* macro = content.questMacro(q.macro_quest_type_key);
        if (q.status == 2 && macro && macroAt(uid, *macro, 2) && !contains(ctx.quests.completed, macro->key))
            ctx.quests.completed.push_back(macro->key);
    }
    reportQuests(ctx);
}

void GameServer::Impl::reportQuests(CallContext& ctx) {
    // Rebuilds the whole record from what the call has gathered so far, so it can run after each
    // change. With nothing gathered, the reply gets no such key.
    if (!ctx.quests.empty())
        ctx.topLevel.set("userQuestProgressVO", questProgressVO(ctx.quests));
}

// Gives the player every task of a quest line, active.
void GameServer::Impl::activateQuest(CallContext& ctx, const QuestMacroRow& macro) {
    for (const auto& key : macro.tasks) {
        // Count 0 and status 1. The write replaces an existing row, so activating a line the
        // player already has restarts its tasks from zero.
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
void GameServer::Impl::redeemQuests(CallContext& ctx, Value& payload, const std::vector<Value>& a) {
    const auto uid = ctx.player.user_id;
    if (a.empty() || !a[0].isArray() || a[0].items().empty())
        throw CallError{ERR_BAD_ARGUMENTS,
                        "bad arguments for quest.redeemMultipleMacroQuests: a list of keys"};
    std::vector<const QuestMacroRow*> macros;
    // Every key is checked before anything is written: one unknown, uncompleted or already
    // redeemed quest refuses the whole list, with no reward granted.
    for (const Value& item : a[0].items()) {
        const std::string key = item.isString() ? item.asString() : std::string();
        const QuestMacroRow* macro = content.questMacro(key);
        if (!macro || !macroAt(uid, *macro, 2))
            throw CallError{ERR_BAD_ARGUMENTS, "quest " + key + " is not completed"};
        // A key named twice is kept once, so its reward is granted once. The comparison is by
        // pointer and relies on questMacro returning the same row for the same key.
        if (std::find(macros.begin(), macros.end(), macro) == macros.end())
            macros.push_back(macro);
    }
    // One working copy of the stats serves all the rewards and the level step, and is stored once
    // by setStats below. That has to happen before statsVO, which is handed only the user id.
    Stats st = store.stats(uid);
    QuestChange change;
    for (const auto* macro : macros) {
        for (auto q : store.quests(uid))
            if (q.macro_quest_type_key == macro->key) {
                // Status 3 marks the task redeemed. It also makes the completed check above fail
                // for a later request, so the same quest cannot pay out twice.
                q.status = 3;
                store.setQuest(uid, q);
                noteTask(change, q);
            }
        grantReward(ctx, st, macro->reward);
        change.redeemed.push_back(macro->key);
    }
    raiseLevel(ctx, st);
    store.setStats(uid, st);
    // Read after the redeeming, to tell which quest lines the player already holds.
    const auto rows = store.quests(uid);
    for (const auto& next : content.questMacros()) {
        const bool named = std::any_of(macros.begin(), macros.end(), [&](const QuestMacroRow* m) {
            return contains(next.prereqs, m->key);
        });
        const bool had = std::any_of(rows.begin(), rows.end(),
                                     [&](const QuestState& q) { return q.macro_quest_type_key == next.key; });
        // Only lines that name a quest redeemed just now are considered, and a line with any row
        // is left alone, since activating it would reset its progress.
        if (!named || had)
            continue;
        // All prerequisites count, not just those of this request: if a line needs A and B, and A
        // was redeemed earlier, redeeming B now makes it ready.
        const bool ready = std::all_of(next.prereqs.begin(), next.prereqs.end(), [&](const std::string& p) {
            const QuestMacroRow* pre = content.questMacro(p);
            return pre && macroAt(uid, *pre, 3);
        });
        if (ready) {
            // activateQuest records into ctx.quests. The swap makes that the local record for the
            // duration, so the new line lands in this payload, and the second swap gives
            // ctx.quests back its own content.
            std::swap(change, ctx.quests);
            activateQuest(ctx, next);
            std::swap(change, ctx.quests);
        }
    }
    payload.set("userQuestProgressVO", questProgressVO(change));
    ctx.topLevel.set("userStatsVO", statsVO(uid));
}

// "quest.skipQuest" (task, macro): an active task is done for the ceiling of its gold cost.
void GameServer::Impl::skipQuest(CallContext& ctx, const std::vector<Value>& a) {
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
        // A cost of "2.5" becomes 3 gold. Text that std::stod cannot convert throws, and the skip
        // then costs nothing.
        cost = std::ceil(std::stod(task->real_cash_cost));
    } catch (...) {
        cost = 0;
    }
    Stats st = store.stats(uid);
    if (cost > st.real_cash)
        throw CallError{ERR_NOT_ENOUGH_GOLD, "not enough gold"};
    // Reached only when the gold covers the cost; having exactly the cost is enough. The new
    // balance is stored before the task is finished.
    st.real_cash -= cost;
    store.setStats(uid, st);
    finishTask(ctx, *row, *task);
    ctx.topLevel.set("userStatsVO", statsVO(uid));
}

// Takes the task by value, sets it to its full threshold and done, and stores it before asking
// whether the whole quest is now complete. It serves both the paid skip and the debug one.
void GameServer::Impl::finishTask(CallContext& ctx, QuestState q, const QuestTaskRow& task) {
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
void GameServer::Impl::registerQuestUpdate(CallContext& ctx, const std::vector<Value>& a) {
    const std::string category = argString(a, 0, "quest.registerQuestCategoryForUpdate");
    const std::string data = argString(a, 1, "quest.registerQuestCategoryForUpdate");
    static const std::vector<std::string> clientCategories = {"tapped", "ask_gift", "play_video",
                                                              "play_story"};
    if (!contains(clientCategories, category))
        throw CallError{ERR_BAD_ARGUMENTS, "the client does not report " + category};
    bool any = false;
    // The request needs at least one active task with exactly this category and data. The counting
    // itself is left to advanceQuests, which also counts active tasks of the category that have no
    // data.
    for (const auto& q : store.quests(ctx.player.user_id)) {
        const QuestTaskRow* task = content.questTask(q.quest_type_key);
        any = any || (q.status == 1 && task && task->category == category && task->data == data);
    }
    if (!any)
        throw CallError{ERR_BAD_ARGUMENTS, "no active " + category + " task for " + data};
    advanceQuests(ctx, category, data);
}

// The debug calls, with --faults only: a task done at once, a quest line given.
void GameServer::Impl::questCheat(CallContext& ctx, Value& payload, const std::string& cmd,
                                  const std::vector<Value>& a) {
    if (cmd == "cheats.skipQuest") {
        const std::string taskKey = argString(a, 0, cmd);
        const std::string macroKey = argString(a, 1, cmd);
        const QuestTaskRow* task = content.questTask(taskKey);
        if (!task)
            throw CallError{ERR_BAD_ARGUMENTS, "no task " + taskKey};
        // The state is built from the arguments instead of a stored row, so the task need not be
        // active or even present. finishTask overwrites the count and status given here.
        finishTask(ctx, QuestState{taskKey, macroKey, 0, 1}, *task);
        return;
    }
    const QuestMacroRow* macro = content.questMacro(argString(a, 0, cmd));
    if (!macro)
        throw CallError{ERR_BAD_ARGUMENTS, "no quest line " + argString(a, 0, cmd)};
    QuestChange change;
    // The same exchange as in redeemQuests: the activated line is collected in the local record
    // and answered in the payload, not in the top-level progress record.
    std::swap(change, ctx.quests);
    activateQuest(ctx, *macro);
    std::swap(change, ctx.quests);
    payload.set("userQuestProgressVO", questProgressVO(change));
}

} // namespace gameserver
