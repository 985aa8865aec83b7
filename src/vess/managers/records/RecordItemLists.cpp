/*
 * Turns the notation text held in record columns into item lists and, for character recipes and
 * some building levels, adds the rewards that the rule manager holds under a fixed key. Nothing is
 * cached, so each call parses its column again. The two general methods at the end find out the
 * record's kind at run time and pass it to the method for that kind, which lets callers handle
 * recipes and building levels alike.
 */
#include "vess/managers/records/RecordItemLists.h"

#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "vess/datatypes/rule/RuleKeyEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::managers::records {

using ::vess::util::common::ItemNotationParser;

namespace {

// `more` must be a different list from `to`: a standard container may not insert a range of its
// own elements.
void append(ItemAmount::List& to, const ItemAmount::List& more) {
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

ItemAmount::List RecordItemLists::sceneRequirementList(const backend::VO::SceneVO& scene) {
    return ItemNotationParser::parse(scene.requirements);
}

double RecordItemLists::sceneRequirementEnergy(const backend::VO::SceneVO& scene) {
    double energy = 0;
    for (const auto& item : sceneRequirementList(scene)) {
        if (item->itemKey == "energy") {
            energy = item->amount;
        }
    }
    return energy;
}

ItemAmount::List RecordItemLists::islandRequirements(const backend::VO::IslandTypeVO& island) {
    return ItemNotationParser::parse(island.unlock_requirements);
}

bool RecordItemLists::islandRequiresItem(const backend::VO::IslandTypeVO& island, const std::string& key) {
    return ItemAmount::keyIsPresent(key, islandRequirements(island));
}

ItemAmount::List RecordItemLists::macroQuestRewards(const backend::VO::MacroQuestTypeVO& quest) {
    return ItemNotationParser::parse(quest.reward_key);
}

ItemAmount::List RecordItemLists::recipeRequirements(const backend::VO::CraftingRecipeBaseVO& recipe) {
    return ItemNotationParser::parse(recipe.ingredients_list);
}

ItemAmount::List RecordItemLists::recipeRewards(const backend::VO::CraftingRecipeBaseVO& recipe,
                                                bool isCharacterRecipe) {
    auto rewards = ItemNotationParser::parse(recipe.crafting_output);
    if (isCharacterRecipe) {
        append(rewards, managers::RuleManager::instance().getRewardRuleForKey(
                            datatypes::rule::RuleKeyEnum::CHARACTER_COMPLETE_REWARD));
    }
    return rewards;
}

ItemAmount::List RecordItemLists::structureLevelRequirements(const backend::VO::StructureTypeVO& level) {
    return ItemNotationParser::parse(level.upgrade_requirements);
}

ItemAmount::List RecordItemLists::structureLevelRewards(const backend::VO::StructureTypeVO& level) {
    auto rewards = ItemNotationParser::parse(level.upgrade_rewards);
    // The search is case-sensitive and matches anywhere in the key. Level 2 of "house" gets the
    // rule's rewards; level 0 of "house" and level 2 of "my_character_hut" get only their own
    // column's.
    if (level.level > 0 && backend::VO::textOf(level.key).find("character") == std::string::npos) {
        append(rewards, managers::RuleManager::instance().getRewardRuleForKey(
                            datatypes::rule::RuleKeyEnum::UPGRADE_REWARD));
    }
    return rewards;
}

ItemAmount::List RecordItemLists::requirements(const backend::VO::OutputBaseVO& record) {
    // A pointer cast gives null for another kind instead of throwing, so the kinds can be tried in
    // turn.
    if (const auto* recipe = dynamic_cast<const backend::VO::CraftingRecipeBaseVO*>(&record)) {
        return recipeRequirements(*recipe);
    }
    if (const auto* level = dynamic_cast<const backend::VO::StructureTypeVO*>(&record)) {
        return structureLevelRequirements(*level);
    }
    return {};
}

ItemAmount::List RecordItemLists::rewards(const backend::VO::OutputBaseVO& record) {
    if (const auto* recipe = dynamic_cast<const backend::VO::CraftingRecipeBaseVO*>(&record)) {
        // `recipeRewards` sees only the base type and relies on its flag; the second cast supplies
        // it, so a character recipe passed here gets the rule's rewards without the caller knowing
        // its kind.
        return recipeRewards(*recipe,
                             dynamic_cast<const backend::VO::CraftingRecipeCharacterVO*>(recipe) != nullptr);
    }
    if (const auto* level = dynamic_cast<const backend::VO::StructureTypeVO*>(&record)) {
        return structureLevelRewards(*level);
    }
    return {};
}

} // namespace vess::managers::records
