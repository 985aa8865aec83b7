#pragma once
// The crafting tiles over the real slot and recipe services, on the real gateway over the fake
// transport (every call held until the test answers it): general recipes of 600 and 30 seconds, the
// rules of the slot prices and the finish-now price, the player's slots put straight into the slot
// service, and the server's clock at NOW moved by the virtual clock.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VessDataManager.h"
#include "vess/UserState.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"

namespace crafttilestest {

using platform::amf::Value;
using SlotPtr = std::shared_ptr<backend::VO::CraftingSlotVO>;
using RecipePtr = std::shared_ptr<backend::VO::CraftingRecipeBaseVO>;

constexpr double NOW = 100000;
constexpr const char* LONG = "craft_long";  // 600 s
constexpr const char* MEDIUM = "craft_mid"; // 30 s
constexpr const char* GENERAL = "general";

inline void rules(const std::map<std::pair<std::string, std::string>, std::string>& values) {
    auto& registry = vess::managers::VessXmlStaticDataManager::instance();
    // The art tests start no game data: the registry is made here, its files never read.
    if (!registry.staticData()) {
        registry.setLoader(std::make_shared<gamedata2::SilentLoader>());
        registry.initialize([] {});
    }
    std::vector<std::shared_ptr<backend::VO::RuleVO>> rows;
    for (const auto& [at, value] : values) {
        auto row = std::make_shared<backend::VO::RuleVO>();
        row->group = at.first;
        row->key = at.second;
        row->value = value;
        rows.push_back(row);
    }
    auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
    list->assign(rows.begin(), rows.end());
    (*registry.staticData())["RuleVO"] = list;
    registry.callListeners("RuleVO");
    vess::managers::RuleManager::instance().initialize();
}

// A slot record; `startedAgo` seconds before NOW.
inline SlotPtr slot(std::int32_t id, const std::string& recipe = "", std::uint32_t state = 0,
                    double startedAgo = 0) {
    auto s = std::make_shared<backend::VO::CraftingSlotVO>();
    s->slot_id = id;
    s->crafting_recipe_type_key = recipe;
    s->crafting_type_enum_key = recipe.empty() ? "" : GENERAL;
    s->crafting_state = state;
    s->crafting_start_time = static_cast<std::uint32_t>(NOW - startedAgo);
    return s;
}
// The player's slots, in this order.
inline void own(const std::vector<SlotPtr>& list) {
    for (const auto& s : list) {
        vess::crafts::managers::CraftSlotManager::instance().setCraftSlotVOByKey(s, true);
    }
}
inline RecipePtr recipe(const std::string& key) {
    return vess::crafts::managers::CraftManager::instance().getCraftRecipeVOByTypeAndKey(GENERAL, key);
}
inline void gems(std::int32_t amount) {
    auto& user = vess::UserState::instance();
    user.changeRealCash(amount - user.gold());
}
inline void seedCrafting() {
    rules({{{"crafting", "slot_variable_cost"}, "12;24;36;48"},
           {{"speedup", "zero_cost_barrier"}, "1"},
           {{"speedup", "speedup_conversion_rate"}, "5"}});
    using Rows = vess::managers::VessXmlStaticDataManager::RecordList;
    auto general = std::make_shared<Rows>();
    for (const auto& [key, seconds] : {std::pair{LONG, "600"}, std::pair{MEDIUM, "30"}}) {
        auto r = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
        r->key = key;
        r->crafting_time = seconds;
        r->crafting_output = std::string("material:") + key + "_item:1";
        general->push_back(r);
    }
    auto& recipes = vess::crafts::managers::CraftManager::instance();
    recipes.onCraftGeneralRecipesData(general);
    recipes.onCraftCharacterRecipesData(std::make_shared<Rows>());
    recipes.onCraftLocationRecipesData(std::make_shared<Rows>());
    recipes.onCraftIslandRecipesData(std::make_shared<Rows>());
    backend::VessDataManager::instance().setServerTime(NOW);
    vess::managers::islands::UserIslandManager::instance().setCurrentCityId(7);
}

class CraftTilesFixture : public gamedata2::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        seedCrafting();
    }
    // The calls of one command sent so far.
    [[nodiscard]] std::vector<gamedata2::SentCall> callsOf(const std::string& command) {
        flush();
        std::vector<gamedata2::SentCall> out;
        for (const auto& call : sent()) {
            if (call.command == command) {
                out.push_back(call);
            }
        }
        return out;
    }
    // A reply of the crafting calls: the slot as it is after the call.
    static Value slotReply(const SlotPtr& after) {
        Value record = Value::object();
        record.set("slot_id", after->slot_id);
        record.set("crafting_recipe_type_key",
                   std::string(backend::VO::textOf(after->crafting_recipe_type_key)));
        record.set("crafting_type_enum_key", std::string(backend::VO::textOf(after->crafting_type_enum_key)));
        record.set("crafting_state", static_cast<double>(after->crafting_state));
        record.set("crafting_start_time", static_cast<double>(after->crafting_start_time));
        Value payload = Value::object();
        payload.set("modifiedSlotVO", record);
        return payload;
    }
};

} // namespace crafttilestest
