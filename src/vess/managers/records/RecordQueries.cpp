/*
 * Answers questions about static records by joining them with the player's inventory and the
 * material and transaction-item tables, all reached through manager singletons. Keys lead from a
 * requirement entry to its transaction item and from there to the material, whose held count and
 * gold price give the result. A missing link in that chain is an ordinary case: the entry is
 * skipped or the answer is null. The results follow the inventory at the moment of the call, as
 * nothing but one fixed filter is kept.
 */
#include "vess/managers/records/RecordQueries.h"

#include <cmath>
#include <utility>

#include "vess/datatypes/InventoryItemTypeEnum.h"
#include "vess/datatypes/ItemTransactionEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/records/RecordItemLists.h"

namespace vess::managers::records {

using backend::VO::textOf;

std::int64_t RecordQueries::getInventoryCount(const backend::VO::MaterialTypeVO& material) {
    return managers::UserInventoryManager::instance().getMaterialCountInInventory(textOf(material.key));
}

bool RecordQueries::filterMaterialsInventoried(const Material& m, std::size_t, const MaterialList&) {
    return m && getInventoryCount(*m) > 0;
}

// Not the exact opposite of `filterMaterialsInventoried`: a null material fails both filters and
// so lands in neither list.
bool RecordQueries::filterMaterialsNotInventoried(const Material& m, std::size_t, const MaterialList&) {
    return m && getInventoryCount(*m) <= 0;
}

RecordQueries::TransactionItemFilter RecordQueries::getFilterForItemType(const std::string& itemType) {
    // The type is checked once, when the filter is made, so a bad type throws here and not in the
    // middle of filtering. The lambda holds its own copy of the string and can outlive the
    // argument.
    datatypes::ItemTransactionEnum::validate(itemType);
    return [itemType](const TransactionItem& item, std::size_t, const TransactionItemList&) {
        return item && item->item_type == itemType;
    };
}

bool RecordQueries::filterMaterials(const TransactionItem& item, std::size_t index,
                                    const TransactionItemList& list) {
    // Built on the first call and reused, so the type is not validated again for each item.
    static const TransactionItemFilter filter =
        getFilterForItemType(datatypes::ItemTransactionEnum::MATERIAL);
    return filter(item, index, list);
}

RecordQueries::Material RecordQueries::getMaterial(const backend::VO::TransactionItemTypeVO& item) {
    return managers::MaterialManager::instance().getMaterialTypeVOByKey(textOf(item.key));
}

std::shared_ptr<backend::VO::DailyRewardVO> RecordQueries::makeDailyReward(backend::VO::Text rewardKey,
                                                                           std::int32_t quantity) {
    auto reward = std::make_shared<backend::VO::DailyRewardVO>(std::move(rewardKey), quantity);
    // `rewardKey` has been moved from by now; the key must be read back from the reward.
    reward->materialTypeVO =
        managers::MaterialManager::instance().getMaterialTypeVOByKey(textOf(reward->reward_key));
    return reward;
}

std::shared_ptr<backend::VO::DailyRewardVO>
RecordQueries::makeDailyReward(backend::VO::Text rewardKey, const platform::amf::Value& quantity) {
    auto reward = std::make_shared<backend::VO::DailyRewardVO>(std::move(rewardKey), quantity);
    reward->materialTypeVO =
        managers::MaterialManager::instance().getMaterialTypeVOByKey(textOf(reward->reward_key));
    return reward;
}

std::int32_t RecordQueries::craftNowCost(const ItemAmount::List& requirements) {
    const auto& items = managers::ItemTransactionManager::instance();
    const auto& materials = managers::MaterialManager::instance();
    const auto& inventory = managers::UserInventoryManager::instance();
    std::int64_t cost = 0;
    for (const auto& entry : requirements) {
        if (!entry) {
            continue;
        }
        const auto item = items.getTransactionItemTypeVOByKey(entry->itemKey);
        if (!item) {
            continue;
        }
        const auto material = materials.getMaterialTypeVOByKey(textOf(item->key));
        if (!material) {
            continue;
        }
        const double held = static_cast<double>(
            inventory.getCountInInventory(datatypes::InventoryItemTypeEnum::MATERIAL, textOf(item->key)));
        // The fraction is dropped, so only whole missing units are charged: 5.5 needed with 2 held
        // gives 3, and 2.5 needed with 2 held gives 0. A surplus comes out as zero or negative and
        // is skipped below, so it never lowers the price of other entries.
        const double missing = std::trunc(entry->amount - held);
        // An amount that is no number lacks nothing: a price must never come from a broken cell.
        if (!(missing > 0)) {
            continue;
        }
        // The count is widened before the multiplication, which therefore runs in 64 bits. With 3
        // units missing at a price of 4, this adds 12.
        cost += static_cast<std::int64_t>(missing) * material->real_cash_cost_int();
    }
    return static_cast<std::int32_t>(cost);
}

std::int32_t RecordQueries::craftNowCost(const backend::VO::OutputBaseVO& record) {
    // A record that is neither a recipe nor a building level has an empty list and so costs 0.
    return craftNowCost(RecordItemLists::requirements(record));
}

bool RecordQueries::hasEnoughRequirements(const backend::VO::OutputBaseVO& record) {
    return managers::ItemTransactionManager::instance().hasEnoughRequirements(
        RecordItemLists::requirements(record), false);
}

RecordQueries::Material RecordQueries::requirement(const backend::VO::IslandTypeVO& island) {
    // A stored material wins and spares parsing the notation.
    if (island.requirement) {
        return island.requirement;
    }
    const auto requirements = RecordItemLists::islandRequirements(island);
    // Emptiness is tested first because `front()` on an empty list is undefined. Entries after the
    // first play no part.
    if (requirements.empty() || !requirements.front()) {
        return nullptr;
    }
    const auto item = managers::ItemTransactionManager::instance().getTransactionItemTypeVOByKey(
        requirements.front()->itemKey);
    return item ? getMaterial(*item) : nullptr;
}

bool RecordQueries::hasRequirements(const backend::VO::IslandTypeVO& island) {
    const auto material = requirement(island);
    return material && getInventoryCount(*material) >= 1;
}

std::int32_t RecordQueries::unlockCost(const backend::VO::IslandTypeVO& island) {
    // Looked up once and used for both the count and the price, where going through
    // `hasRequirements` would resolve it twice. For a material priced at 25, holding one gives 0
    // and holding none gives 25.
    const auto material = requirement(island);
    if (!material) {
        return DEFAULT_UNLOCK_COST;
    }
    return getInventoryCount(*material) >= 1 ? 0 : material->real_cash_cost_int();
}

} // namespace vess::managers::records
