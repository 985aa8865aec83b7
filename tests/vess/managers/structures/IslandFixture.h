/*
 * Drives the real island, structure, quest and transition managers over a fake server connection,
 * with recording doubles standing in for the world engine, HUD, reward flights, craft slots and
 * tracker. `SetUp` hands the doubles to the manager singletons through `install`, and the
 * fixture's destructor takes them back, since the singletons live on between tests. A test then
 * puts its static tables (`putWorld`, and `putQuests` if it needs quests) and calls `startWith`,
 * which initialises the managers, answers the start-up request and clears the call log. From there
 * the test acts on the managers and reads the outcome from the doubles or from the calls sent. The
 * free builder functions make the table rows and server values those steps take.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend/VO/IntermediateCraftVO.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/ITracker.h"
#include "gallerysupport/QuestSeed.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/TutorialStatusWired.h"
#include "vess/achievements/AchievementManager.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/notifications/RecordingNotificationService.h"
#include "vess/managers/structures/FakeWorldEngine.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/transitions/CloudIslandTransitions.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace islandtest {

using platform::amf::Value;
using Keys = std::vector<std::string>;

// The HUD's modes, the quest column's closing flows (answered at once unless held) and counters:
// the managers and the transitions are handed it as the game root hands them its world HUD.
class RecordingHud : public vess::managers::WorldHudAccess {
public:
    // Each mode set so far, oldest first, and the last entry is the current one. A test may assign
    // the list to choose where it begins: `{"world_view"}` makes `viewMode` answer "world_view"
    // and `lastViewMode` an empty string.
    Keys modes;
    // Read at each call: setting it back to false lets later flows finish at once, but those
    // already in `closing` stay there until the test runs them.
    bool holdClosingFlow = false;
    std::vector<std::function<void()>> closing;
    void setViewMode(const std::string& mode) override { modes.push_back(mode); }
    [[nodiscard]] std::pair<double, double>
    getCoordsOfComponentByType(const std::string& key) const override {
        // Two fixed, distinct points, so a recorded flight tells which component it aimed at: "to
        // 10,20" is the xp display, "to 30,40" stands for any other key.
        return key == "xp" ? std::pair<double, double>{10, 20} : std::pair<double, double>{30, 40};
    }
    void showQuestClosingFlowAnimation(std::function<void()> onDone) override {
        if (holdClosingFlow) {
            closing.push_back(std::move(onDone));
        } else {
            // Runs inside the call, so the caller's follow-up work has already happened when this
            // method returns.
            onDone();
        }
    }
    [[nodiscard]] std::string viewMode() const override {
        // Empty before the first mode is set, since `back()` on an empty list is undefined.
        return modes.empty() ? std::string() : modes.back();
    }
    [[nodiscard]] std::string lastViewMode() const override {
        // The entry before the current one: after "world_view" and "friend_island_view" this is
        // "world_view". Repeats are not merged, so setting one mode twice makes the last mode
        // equal the current one.
        return modes.size() < 2 ? std::string() : modes[modes.size() - 2];
    }
    void showContextOptions(const std::vector<backend::seams::ContextMenuTile>&) override {}
    void hideContextOptions() override {}
    // None unless a test gives the HUD one.
    std::shared_ptr<platform::DisplayObjectContainer> hubButton;
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer> davaveButton() override {
        // Handed out as it is, so it is null unless a test fills `hubButton`.
        return hubButton;
    }
};

class RecordingQuests;
// Declared ahead of the class because it needs just the pointer type here; the body calls
// `showDoobers` and so has to follow the full class.
void flyDoobersTo(const std::shared_ptr<RecordingQuests>& quests);

class RecordingQuests {
public:
    // One line of text for each flight, in call order, which lets a test compare whole lists of
    // strings.
    Keys doobers;
    // The buildings' reward flight, handed to them as the game root hands in the quests' one.
    void showDoobers(const std::string& key, double amount, std::pair<double, double> from,
                     std::pair<double, double> to) {
        // Amount and coordinates are cut to whole numbers, towards zero: 10 silver from (5.9, 6.2)
        // to (30, 40) reads "silver*10 from 5,6 to 30,40". Differences below one unit therefore do
        // not show in a test.
        doobers.push_back(key + "*" + std::to_string(static_cast<int>(amount)) + " from " +
                          std::to_string(static_cast<int>(from.first)) + "," +
                          std::to_string(static_cast<int>(from.second)) + " to " +
                          std::to_string(static_cast<int>(to.first)) + "," +
                          std::to_string(static_cast<int>(to.second)));
    }
};

inline void flyDoobersTo(const std::shared_ptr<RecordingQuests>& quests) {
    // The lambda holds its own shared pointer, so the recorder stays alive for as long as the
    // manager keeps the flight, even past the fixture. Clearing the flight in the fixture's
    // destructor lets that reference go.
    vess::managers::structures::PlayerStructureManager::instance().setDooberFlight(
        [quests](const std::string& key, double amount, std::pair<double, double> from,
                 std::pair<double, double> to) { quests->showDoobers(key, amount, from, to); });
}

// Stands in for the crafting side of the building manager: the test decides what is being crafted
// and counts how often completion is reported.
class RecordingCraftSlots : public vess::managers::structures::ICraftSlots {
public:
    std::vector<std::shared_ptr<backend::VO::IntermediateCraftVO>> crafting;
    int completions = 0;
    [[nodiscard]] std::vector<std::shared_ptr<backend::VO::IntermediateCraftVO>>
    checkRequirementsCraftingState(const Keys&) const override {
        // The requested keys are ignored: whatever the test has put in `crafting` is the answer to
        // each query, and an empty list means nothing is being crafted.
        return crafting;
    }
    // Counts the call and drops its payload, so a test can check how often completion came but not
    // what it carried.
    void onIntermediateCraftsComplete(const Value&) override { ++completions; }
};

// The UI shell's counted input blocker, which the transitions hold directly.
class RecordingBlocker {
public:
    // Asks the shared UI manager at the moment of the call and keeps no number of its own, so the
    // result follows each block and release without any recording.
    [[nodiscard]] int count() const { return vess::ui::VessUIManager::instance().enabledCount(); }
};

class RecordingTracker : public backend::seams::ITracker {
public:
    Keys actions;
    // Ready from the start, so code that asks before it tracks is not held back from reporting.
    [[nodiscard]] bool isInitialized() const override { return true; }
    void trackGameAction(const std::string& c, const std::string& a, const std::string& m) override {
        // The three parts are joined by single spaces in the order received; expectations have to
        // be written as that one string.
        actions.push_back(c + " " + a + " " + m);
    }
    void trackNetworkMapping(const std::string&, const std::string&, std::int64_t, const std::string&,
                             const std::string&) override {}
};

inline std::shared_ptr<backend::VO::StructureBaseTypeVO>
base(const std::string& key, const std::string& island, const std::string& type = "normal", int order = 1) {
    auto b = std::make_shared<backend::VO::StructureBaseTypeVO>();
    b->key = key;
    b->island_key = island;
    b->type = type;
    b->order = order;
    return b;
}

// Builds one level row whose key and upgrade target follow from the base key and number. `top` is
// the last level of the chain and decides where upgrading ends.
inline std::shared_ptr<backend::VO::StructureTypeVO> level(const std::string& b, int l, int top = 4,
                                                           const std::string& cost = "",
                                                           const std::string& rewards = "") {
    auto t = std::make_shared<backend::VO::StructureTypeVO>();
    t->key = b + "_" + std::to_string(l);
    t->base_structure = b;
    t->level = static_cast<std::uint32_t>(l);
    // Below the top the next level's key is named, at the top nothing is: `level("mill", 1)` gives
    // "mill_2", `level("mill", 4)` gives an empty string. With `top` passed as 1, `level("hero",
    // 1, 1)` also ends its chain.
    t->upgrade_to = l < top ? b + "_" + std::to_string(l + 1) : "";
    t->upgrade_requirements = cost;
    t->upgrade_rewards = rewards;
    return t;
}

// `tier` and `sort` are both plain integers side by side, so swapping them compiles without
// complaint. The music and ambience names are derived from the key: "qel" gives "qel_music" and
// "qel_ambience".
inline std::shared_ptr<backend::VO::IslandTypeVO> island(const std::string& key, int tier, int sort,
                                                         const std::string& unlock = "") {
    auto i = std::make_shared<backend::VO::IslandTypeVO>();
    i->key = key;
    i->tier = tier;
    i->sort = sort;
    i->unlock_requirements = unlock;
    i->music = key + "_music";
    i->ambience = key + "_ambience";
    return i;
}

// A quest task, a quest line of tasks and a task of the player's start-up quest info: the quest
// tests' own builders, under the names the island tests read them by.
inline std::shared_ptr<backend::VO::QuestTypeVO>
questTask(const std::string& key, const std::string& category, const std::string& data, int threshold = 1) {
    return questtest::task(key, category, data, threshold);
}
inline std::shared_ptr<backend::VO::VessMacroQuestTypeVO>
macroQuest(const std::string& key, const std::string& kingdom, const std::string& taskKeys,
           const std::string& prereqs = "", const std::string& type = "normal", int sort = 1) {
    return questtest::macro(key, kingdom, taskKeys, prereqs, type, sort);
}
inline Value userQuest(const std::string& task, const std::string& macro, int count = 0, int status = 1) {
    return questtest::userQuest(task, macro, count, status);
}

// A building as the server would send it, for `startWith` or a friend's details reply. Numbers go
// in as doubles, which hold every 32-bit id exactly.
inline Value structure(std::uint32_t id, const std::string& typeKey) {
    Value v = Value::object();
    v.set("structure_id", Value(static_cast<double>(id)));
    // The same city that `startWith` makes the current one; the two numbers have to change
    // together.
    v.set("city_id", Value(7.0));
    v.set("structure_type_key", Value(typeKey));
    return v;
}

// A quest line with a single upgrade task. The task object is put straight into `quests`, with no
// key of its own, so no quest table is needed to link the two.
inline std::shared_ptr<backend::VO::VessMacroQuestTypeVO> unlockQuest(const std::string& key,
                                                                      const std::string& targetTypeKey) {
    auto task = std::make_shared<backend::VO::QuestTypeVO>();
    task->quest_category = "upgrade_location";
    task->category_specific_data = targetTypeKey;
    auto q = std::make_shared<backend::VO::VessMacroQuestTypeVO>();
    q->key = key;
    q->quests.push_back(task);
    return q;
}

// The islands, the structure data and the player's buildings on the real gateway over the fake
// transport, with the world engine, HUD, quests and crafting as recording doubles.
class IslandFixture : public gamedata2::GameDataFixture {
protected:
    // The managers receive this and the HUD as bare pointers, which do not keep them alive. The
    // fixture owns both and must have them detached before its members are destroyed.
    std::shared_ptr<FakeWorld> world = std::make_shared<FakeWorld>();
    std::shared_ptr<RecordingHud> hud = std::make_shared<RecordingHud>();
    // The clouds the game root hands the island manager.
    vess::ui::transitions::CloudIslandTransitions islandClouds;
    std::shared_ptr<RecordingQuests> quests = std::make_shared<RecordingQuests>();
    std::shared_ptr<RecordingCraftSlots> crafts = std::make_shared<RecordingCraftSlots>();
    std::shared_ptr<vess::test::RecordingNotificationService> notifications =
        std::make_shared<vess::test::RecordingNotificationService>();
    std::shared_ptr<RecordingBlocker> blocker = std::make_shared<RecordingBlocker>();
    std::shared_ptr<RecordingTracker> actions = std::make_shared<RecordingTracker>();

    // These references are shortcuts to process-wide singletons, not fresh objects: state left by
    // an earlier test is still in them until the setup steps initialise or replace it.
    vess::managers::structures::StructureStaticDataManager& staticData =
        vess::managers::structures::StructureStaticDataManager::instance();
    vess::managers::structures::PlayerStructureManager& buildings =
        vess::managers::structures::PlayerStructureManager::instance();
    vess::managers::islands::UserIslandManager& islands =
        vess::managers::islands::UserIslandManager::instance();
    vess::ui::transitions::TransitionManager& transitions =
        vess::ui::transitions::TransitionManager::instance();

    // A derived fixture that overrides this has to call it first, because its own setup uses the
    // doubles and managers prepared here.
    void SetUp() override {
        GameDataFixture::SetUp();
        install();
        // The spinner and the sounds load through the catalogue; nothing here is served.
        auto& catalog = r51core::assets::AssetsCatalog::instance();
        catalog.uiScaleString = "1x";
        catalog.scaleString = "1x";
        catalog.initialize();
        r51core::assets::AssetsLoaderManager::instance().initialize(
            [](const r51core::assets::IAssetDescriptor& ad) {
                // Looks the catalogue up at the time of each request and captures nothing, so the
                // loader may keep this function after the fixture is gone.
                return r51core::assets::AssetsCatalog::instance().getAssetURL(ad);
            });
    }
    // The managers outlive the fixture: they must not keep its HUD or its world.
    ~IslandFixture() override {
        // A destructor body runs before the members are destroyed, so the world, HUD and clouds
        // still exist while the managers let go of them. A derived fixture's destructor runs
        // earlier still, and there it can detach the managers it set up itself.
        vess::ui::transitions::TransitionManager::instance().setCloudRendererFactory(nullptr);
        vess::managers::structures::PlayerStructureManager::instance().setEntityFactory(nullptr);
        vess::managers::islands::UserIslandManager::instance().setWorldMaps(nullptr);
        // The quest manager is given its HUD in `startWith`, not in `install`; clearing it here
        // also covers tests that never got that far.
        vess::quests::managers::QuestManager::instance().setWorldHud(nullptr);
        vess::ui::transitions::TransitionManager::instance().setWorldHud(nullptr);
        vess::managers::structures::PlayerStructureManager::instance().setWorldHud(nullptr);
        vess::managers::structures::PlayerStructureManager::instance().setDooberFlight(nullptr);
        vess::managers::structures::PlayerStructureManager::instance().setCraftSlots(nullptr);
        vess::managers::islands::UserIslandManager::instance().setWorldHud(nullptr);
        vess::managers::islands::UserIslandManager::instance().setTransitions(nullptr);
    }
    // Runs from `SetUp`, ahead of `startWith`, so the managers already hold the doubles when they
    // are initialised. A double added here needs a matching release in the destructor if its
    // manager keeps a bare pointer.
    void install() {
        auto& seams = backend::seams::SeamRegistry::instance();
        // The world engine goes where the game root's table hands it.
        vess::managers::islands::UserIslandManager::instance().setWorldMaps(world.get());
        vess::managers::structures::PlayerStructureManager::instance().setEntityFactory(world.get());
        vess::ui::transitions::TransitionManager::instance().setCloudRendererFactory(world.get());
        vess::managers::islands::UserIslandManager::instance().setWorldHud(hud.get());
        vess::managers::islands::UserIslandManager::instance().setTransitions(&islandClouds);
        vess::managers::structures::PlayerStructureManager::instance().setWorldHud(hud.get());
        flyDoobersTo(quests);
        vess::ui::transitions::TransitionManager::instance().setWorldHud(hud.get());
        vess::managers::structures::PlayerStructureManager::instance().setCraftSlots(crafts);
        vess::test::startNotificationsOn(notifications, {"island_expiring"});
        // Drops whatever starting the service wrote, so the lines a test reads begin with its own
        // actions.
        notifications->lines.clear();
        // The UI manager is shared between tests, so a blocker left over from an earlier one would
        // otherwise be counted in this one.
        vess::ui::VessUIManager::instance().removeUIBlocker();
        seams.set<backend::seams::ITracker>(actions);
    }

    // The building levels of `putWorld`, for a test that changes one of them.
    static std::vector<std::shared_ptr<backend::VO::StructureTypeVO>> worldLevels() {
        // Builds new rows at each call, so a test can alter one and put the table again without
        // touching rows from another call. The mill is the one chain with costs and rewards; its
        // levels 3 and 4 have neither.
        return {level("mill", 0, 4, "amber*1"),
                level("mill", 1, 4, "amber*2", "xp*25"),
                level("mill", 2, 4, "", "xp*30"),
                level("mill", 3),
                level("mill", 4),
                level("barn", 0),
                level("barn", 1),
                level("tower", 0),
                level("tower", 1),
                level("gate", 0),
                level("gate", 1),
                level("hero", 0, 1),
                level("hero", 1, 1),
                level("davave_house", 1)};
    }
    static std::shared_ptr<backend::VO::TransactionItemTypeVO> item(const std::string& key,
                                                                    const std::string& type) {
        auto i = std::make_shared<backend::VO::TransactionItemTypeVO>();
        i->key = key;
        i->item_type = type;
        return i;
    }

    // Islands "qel" (a mill of five levels and a barn), "coldmere" (a tower and a gate) and the hub.
    void putWorld(std::vector<std::shared_ptr<backend::VO::IslandTypeVO>> islandRows = {}) {
        // The hub syncs at most every 300 s: no test enters the hub twice that far apart by chance.
        putRules({{"upgrade_reward", "silver*10"}}, {{"crafting", {{"craft_time_sync_interval", "300"}}}});
        vess::managers::DavaveInfoSyncManager::instance().initialize();
        auto material = std::make_shared<backend::VO::MaterialTypeVO>();
        material->key = "amber";
        material->item_type = "material";
        material->real_cash_cost = "3";
        putTable("MaterialTypeVO", std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>>{material});
        putTable("TransactionItemTypeVO",
                 std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>>{item("amber", "material")});
        // The managers are initialised after their tables are put. Keep that order when adding a
        // table, or a manager may start from the rows of an earlier setup.
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
        putTable("StructureBaseTypeVO",
                 std::vector<std::shared_ptr<backend::VO::StructureBaseTypeVO>>{
                     base("mill", "qel", "normal", 2), base("barn", "qel", "normal", 1),
                     base("tower", "coldmere", "normal", 1), base("gate", "coldmere", "normal", 2),
                     base("hero", "qel", "character", 3), base("davave_house", "davave")});
        putTable("StructureTypeVO", worldLevels());
        // Rows passed in replace the three default islands and are not added to them; an empty
        // list means the defaults. The default rows are listed as davave, qel, coldmere but sort
        // as davave (0), coldmere (1), qel (2), so code that forgets to sort gives a different
        // order. Just coldmere has an unlock cost.
        if (islandRows.empty()) {
            islandRows = {island("davave", 1, 0), island("qel", 1, 2), island("coldmere", 1, 1, "amber*3")};
        }
        putTable("IslandTypeVO", islandRows);
        staticData.initialize();
    }

    // The quest tables (and the rule of the actions the client reports), for a player who has played
    // the first tutorial; the quests start at `startWith` with `questInfo`, as at the game's start.
    void putQuests(const std::vector<std::shared_ptr<backend::VO::QuestTypeVO>>& tasks,
                   const std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>>& macros,
                   const std::string& reported = "tapped,ask_gift,play_video,play_story") {
        // Leaves the progress alone when a test has already played the first tutorial, so that
        // test's own setting is not overwritten.
        if (!vess::tutorial::TutorialManager::instance().isFirstTutorialPlayed()) {
            tutorialtest::setReturningPlayersTutorialProgress();
        }
        putTable("QuestTypeVO", tasks);
        putTable("VessMacroQuestTypeVO", macros);
        std::vector<std::shared_ptr<backend::VO::RuleVO>> rules;
        // Repeats the upgrade reward of `putWorld` because this puts a rule table of its own.
        // `reported` is one comma-separated string of action names, and passing another replaces
        // the default four.
        for (const auto& [group, key, value] : std::vector<std::tuple<std::string, std::string, std::string>>{
                 {"game", "upgrade_reward", "silver*10"}, {"quest", "fe_quest_action_trigger", reported}}) {
            auto row = std::make_shared<backend::VO::RuleVO>();
            row->group = group;
            row->key = key;
            row->value = value;
            rules.push_back(row);
        }
        putTable("RuleVO", rules);
        vess::managers::RuleManager::instance().initialize();
    }
    // The player's tasks in the start-up quest info.
    Value questInfo = Value::array();

    // "category:data" of the client's quest and achievement reports sent since the start.
    [[nodiscard]] Keys questReports() { return reportsOf("quest.registerQuestCategoryForUpdate"); }
    [[nodiscard]] Keys achievementReports() {
        return reportsOf("achievement.registerAchievementCategoryForUpdate");
    }
    [[nodiscard]] Keys reportsOf(const std::string& command) {
        // Sends what is still waiting in the gateway first; a report made just before the check
        // would otherwise be missing from the list.
        flush();
        Keys out;
        for (const auto& call : sent()) {
            if (call.command == command) {
                // Category first, then its data: a report with the arguments "tapped" and "mill_1"
                // becomes "tapped:mill_1". Order and duplicates are kept, so a report sent twice
                // shows twice.
                out.push_back(call.args.at(0).asString() + ":" + call.args.at(1).asString());
            }
        }
        return out;
    }

    // The start: islands for city 7, the player's buildings from P1 (with the unlocks and inventory given).
    void startWith(std::vector<Value> structures, Value unlocks = Value::array(),
                   Value inventory = Value::array(), bool switchToWorld = true) {
        // In the start's order: the start-up data first, whose initialize drops earlier requests.
        vess::managers::UserInitialDataManager::instance().initialize();
        vess::managers::PromotionalEventDataManager::instance().initialize();
        vess::managers::UserUnlocksManager::instance().initialize();
        vess::managers::UserInventoryManager::instance().initialize();
        // Set before the buildings are initialised, and the same city is given to the island
        // manager further down.
        vess::UserState::instance().curCityID = 7;
        buildings.initialize();
        // Sends the requests queued by the initialisations above, so that the start-up call is in
        // the log when the loop below looks for it.
        flush();
        Value payload = Value::object();
        for (const char* key : vess::managers::UserInitialDataManager::P1Call) {
            // Each part of the start-up reply begins as an empty object; the four parts a test can
            // influence are then overwritten. A part added to the call's list is thus answered
            // without a change here.
            payload.set(key, Value::object());
        }
        Value us = Value::object();
        us.set("structure_list", Value::array(std::move(structures)));
        payload.set("userStructures", us);
        Value uu = Value::object();
        uu.set("unlockedItems", unlocks);
        payload.set("userUnlockedItemList", uu);
        Value inv = Value::object();
        inv.set("inventory", inventory);
        payload.set("userInventory", inv);
        Value uq = Value::object();
        // Read once, at this point: a test has to fill `questInfo` before it calls `startWith`, as
        // later changes do not reach the reply.
        uq.set("userQuestVOList", questInfo);
        payload.set("userQuestInfo", uq);
        for (const auto& call : sent()) {
            if (call.command == "user.getP1Data") {
                // Answers the first start-up request and stops, so the one reply is not delivered
                // again to a repeated request.
                answer(call, payload);
                break;
            }
        }
        time.advance(1);
        // At progress 100, with the start-up data in.
        islands.initialize();
        // With `switchToWorld` false the choice of view is left to the test, which can then make
        // the first switch itself and look at its result.
        islands.setCurrentCityId(7, switchToWorld);
        // This local name hides the fixture's `quests` recorder for the rest of the function: here
        // it means the real quest manager.
        auto& quests = vess::quests::managers::QuestManager::instance();
        quests.setWorldHud(hud.get());
        quests.initialize();
        vess::achievements::AchievementManager::instance().initialize();
        time.advance(1);
        // Clears the start-up traffic, so the call log and the report helpers begin with what the
        // test does next.
        forgetCalls();
    }

    // The player's unlock list in the form of the server reply, to be passed as the second
    // argument of `startWith`. With no keys it is an empty array, the same as that argument's
    // default.
    static Value unlocked(std::initializer_list<const char*> keys) {
        Value list = Value::array();
        for (const char* k : keys) {
            Value v = Value::object();
            v.set("item_type_enum_id", Value(1.0));
            v.set("item_type_key", Value(k));
            list.push(v);
        }
        return list;
    }
    // An inventory of exactly one material, already wrapped in the array that `startWith` expects;
    // a test that needs two kinds has to build its own list.
    static Value held(const char* key, int amount) {
        Value v = Value::object();
        v.set("item_type", Value("material"));
        v.set("item_type_key", Value(key));
        v.set("amount", Value(static_cast<double>(amount)));
        return Value::array({v});
    }

    // The base keys and level keys of an island's entities.
    [[nodiscard]] Keys onIsland(const std::string& key) {
        Keys out;
        // Goes through a const reference, so the lookup cannot change the manager. The result is
        // null when there is no map for the island, which comes out as an empty list, just like an
        // island whose map is empty.
        if (const auto* map = std::as_const(buildings).getStructureEntitiesOnIsland(key)) {
            for (const auto& [b, e] : *map) {
                // Pairs the base key with the level key now on the building, as in "mill=mill_1",
                // in the order the manager's map yields them.
                out.push_back(b + "=" + backend::VO::textOf(e->structureVO()->structure_type_key));
            }
        }
        return out;
    }
};

} // namespace islandtest
