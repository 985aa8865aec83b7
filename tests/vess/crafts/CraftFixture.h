#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/CraftingRecipeIslandVO.h"
#include "backend/VO/CraftingRecipeQuestVO.h"
#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "r51core/managers/I18nManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/structures/IslandFixture.h"

namespace crafttest {

using islandtest::Keys;
using platform::amf::Value;

template <class T>
std::shared_ptr<T> recipe(const std::string& key, const std::string& in, const std::string& out,
                          int order = 1, const std::string& kingdom = "qel",
                          const std::string& seconds = "30") {
    auto r = std::make_shared<T>();
    r->key = key;
    r->ingredients_list = in;
    r->crafting_output = out;
    r->order = order;
    r->kingdom = kingdom;
    r->crafting_time = seconds;
    return r;
}

inline std::shared_ptr<backend::VO::CraftingRecipeCharacterVO> character(const std::string& key,
                                                                         const std::string& characterType,
                                                                         int order,
                                                                         const std::string& kingdom = "qel") {
    auto r = recipe<backend::VO::CraftingRecipeCharacterVO>(key, "thread*1", "", order, kingdom);
    r->character = characterType;
    return r;
}

inline std::shared_ptr<backend::VO::MaterialTypeVO> material(const std::string& key,
                                                             const std::string& category = "collectible",
                                                             const std::string& subcategory = "",
                                                             const std::string& price = "3") {
    auto m = std::make_shared<backend::VO::MaterialTypeVO>();
    m->key = key;
    m->item_type = "material";
    m->inventory_category = category;
    m->inventory_subcategory = subcategory;
    m->real_cash_cost = price;
    return m;
}

// The islands of the structure fixture ("qel" with a mill, a barn and the character "hero",
// "coldmere", the hub) and, on qel, the characters "sage", "bard" and "poet" and the revisit
// character "ghost", each a building of levels 0 and 1; the materials and tools the recipes take
// and make; and the crafting rules. The recipe service is started on no tables: a test hands in the
// tables it needs (`putRecipes`).
class CraftFixture : public islandtest::IslandFixture {
protected:
    vess::crafts::managers::CraftManager& crafts = vess::crafts::managers::CraftManager::instance();
    backend::VO::TextLookup::Provider previousTexts_;

    // The records read their titles through the text manager, as the game root wires them.
    void SetUp() override {
        islandtest::IslandFixture::SetUp();
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
    }
    void TearDown() override {
        backend::VO::TextLookup::setProvider(previousTexts_);
        islandtest::IslandFixture::TearDown();
    }

    void putCraftWorld(std::map<std::pair<std::string, std::string>, std::string> rules = {
                           {{"speedup", "zero_cost_barrier"}, "1"},
                           {{"speedup", "speedup_conversion_rate"}, "5"},
                           {{"game", "character_complete_reward"}, "xp*50,silver*5"}}) {
        putWorld();
        using islandtest::base;
        using islandtest::level;
        putTable("StructureBaseTypeVO",
                 std::vector<std::shared_ptr<backend::VO::StructureBaseTypeVO>>{
                     base("mill", "qel", "normal", 2), base("barn", "qel", "normal", 1),
                     base("tower", "coldmere", "normal", 1), base("gate", "coldmere", "normal", 2),
                     base("hero", "qel", "character", 3), base("sage", "qel", "character", 4),
                     base("bard", "qel", "character", 5), base("poet", "qel", "character", 6),
                     base("ghost", "qel", "character_revisit", 7), base("davave_house", "davave")});
        auto levels = worldLevels();
        for (const char* b : {"sage", "bard", "poet", "ghost"}) {
            levels.push_back(level(b, 0, 1));
            levels.push_back(level(b, 1, 1));
        }
        // A level no character stands at: neither crafted nor waiting to be.
        levels.push_back(level("bard", 2, 2));
        putTable("StructureTypeVO", levels);
        staticData.initialize();

        putTable("MaterialTypeVO",
                 std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>>{
                     material("amber", "collectible", "", "4"), material("thread"),
                     material("cloth", "collectible", "fabric"), material("charm", "collectible", "trinket"),
                     material("ink_blue", "ink"), material("dye", "tools", "dyecut"),
                     material("form", "tools", "paper"), material("glass", "tools", "lens")});
        std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>> items;
        for (const char* key : {"amber", "thread", "cloth", "charm", "ink_blue", "dye", "form", "glass"}) {
            items.push_back(item(key, "material"));
        }
        // "lost" is an item without a material record.
        items.push_back(item("lost", "material"));
        for (const char* key : {"xp", "silver", "energy"}) {
            items.push_back(item(key, "server_stat"));
        }
        items.push_back(item("qel", "island"));
        putTable("TransactionItemTypeVO", items);
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();

        putCraftRules(std::move(rules));

        r51core::managers::I18nManager::instance().parse(R"(<texts>
  <structure><hero_title>The hero</hero_title><ghost_title>The ghost</ghost_title></structure>
  <material><cloth_title>Cloth</cloth_title><charm_title>Charm</charm_title></material>
  <island><qel_title>Qel</qel_title></island>
</texts>)");
    }

    // The rules of the groups given, with the buildings' upgrade reward.
    void putCraftRules(std::map<std::pair<std::string, std::string>, std::string> rules) {
        std::vector<std::shared_ptr<backend::VO::RuleVO>> rows;
        rules[{"game", "upgrade_reward"}] = "silver*10";
        for (const auto& [at, value] : rules) {
            auto row = std::make_shared<backend::VO::RuleVO>();
            row->group = at.first;
            row->key = at.second;
            row->value = value;
            rows.push_back(row);
        }
        putTable("RuleVO", rows);
        vess::managers::RuleManager::instance().initialize();
    }

    // The four recipe tables, handed to the recipe service as the static data answers them.
    void putRecipes(const std::vector<std::shared_ptr<backend::VO::CraftingRecipeCharacterVO>>& characters,
                    const std::vector<std::shared_ptr<backend::VO::CraftingRecipeQuestVO>>& locations,
                    const std::vector<std::shared_ptr<backend::VO::CraftingRecipeIslandVO>>& kingdoms,
                    const std::vector<std::shared_ptr<backend::VO::CraftingRecipeGeneralVO>>& generals) {
        crafts.initialize();
        putTable("CraftingRecipeCharacterVO", characters);
        putTable("CraftingRecipeQuestVO", locations);
        putTable("CraftingRecipeIslandVO", kingdoms);
        putTable("CraftingRecipeGeneralVO", generals);
    }

    // The character chain of qel: hero 1, sage 2, bard 3, poet 5 (after a gap) and the revisit
    // character ghost 4, listed out of order; and a character of a kingdom no building stands in.
    void putCharacterChain() {
        putRecipes({character("r_poet", "poet_0", 5), character("r_ghost", "ghost_0", 4),
                    character("r_sage", "sage_0", 2), character("r_hero", "hero_0", 1),
                    character("r_bard", "bard_0", 3), character("r_far", "tower_0", 1, "nowhere")},
                   {}, {}, {});
    }

    [[nodiscard]] static std::shared_ptr<backend::VO::CraftingSlotVO>
    slot(std::int32_t id, std::uint32_t state, const std::string& key = "",
         const std::string& type = "general", std::uint32_t start = 0) {
        auto s = std::make_shared<backend::VO::CraftingSlotVO>();
        s->slot_id = id;
        s->crafting_state = state;
        s->crafting_recipe_type_key = key;
        s->crafting_type_enum_key = type;
        s->crafting_start_time = start;
        return s;
    }
};

} // namespace crafttest
