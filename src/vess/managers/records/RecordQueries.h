#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/DailyRewardVO.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/OutputBaseVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/Value.h"
#include "vess/util/common/ItemAmount.h"

namespace vess::managers::records {

using ::vess::util::common::ItemAmount;

// The computed properties of the static-data records that read what the player holds or what the
// game data knows. The records sit below the game data and cannot reach its managers, so they are
// answered here, each named after the record's own property.
class RecordQueries {
public:
    using Material = std::shared_ptr<backend::VO::MaterialTypeVO>;
    using MaterialList = backend::VO::MaterialTypeVO::MaterialList;
    using TransactionItem = std::shared_ptr<backend::VO::TransactionItemTypeVO>;
    using TransactionItemList = std::vector<TransactionItem>;
    // A list filter: (record, index, list), false for a null record.
    using TransactionItemFilter =
        std::function<bool(const TransactionItem&, std::size_t, const TransactionItemList&)>;

    // --- materials
    // The units of the material the player holds.
    [[nodiscard]] static std::int64_t getInventoryCount(const backend::VO::MaterialTypeVO& material);
    // List filters: a material that is there and held (at least one unit), or held not at all.
    [[nodiscard]] static bool filterMaterialsInventoried(const Material& m, std::size_t index,
                                                         const MaterialList& list);
    [[nodiscard]] static bool filterMaterialsNotInventoried(const Material& m, std::size_t index,
                                                            const MaterialList& list);

    // --- transaction items
    // A filter keeping the items of one transaction type; throws "Invalid ItemTransactionEnum value
    // <type>" for anything but the five types.
    [[nodiscard]] static TransactionItemFilter getFilterForItemType(const std::string& itemType);
    [[nodiscard]] static bool filterMaterials(const TransactionItem& item, std::size_t index,
                                              const TransactionItemList& list);
    // The material of the item's key; null when there is none.
    [[nodiscard]] static Material getMaterial(const backend::VO::TransactionItemTypeVO& item);

    // --- daily rewards
    // A day of the daily bonus with the material of its key looked up (null when unknown).
    [[nodiscard]] static std::shared_ptr<backend::VO::DailyRewardVO>
    makeDailyReward(backend::VO::Text rewardKey, std::int32_t quantity = 1);
    [[nodiscard]] static std::shared_ptr<backend::VO::DailyRewardVO>
    makeDailyReward(backend::VO::Text rewardKey, const platform::amf::Value& quantity);

    // --- records that turn inputs into outputs (recipes, building levels)
    // The gold price of the material units the player lacks: for each requirement that is a known
    // transaction item with a material record, the units missing times the material's gold price.
    // Energy, XP, silver, gold and unlock items cost nothing here.
    [[nodiscard]] static std::int32_t craftNowCost(const ItemAmount::List& requirements);
    [[nodiscard]] static std::int32_t craftNowCost(const backend::VO::OutputBaseVO& record);
    // The player holds every requirement (no popup).
    [[nodiscard]] static bool hasEnoughRequirements(const backend::VO::OutputBaseVO& record);

    // --- kingdoms
    // The unlock material: the stored `requirement` when the island manager has set one, else the
    // material of the first entry of the unlock requirements when that entry is a transaction item.
    [[nodiscard]] static Material requirement(const backend::VO::IslandTypeVO& island);
    // There is an unlock material and the player holds at least one unit of it.
    [[nodiscard]] static bool hasRequirements(const backend::VO::IslandTypeVO& island);
    // 0 while the unlock material is held (it pays), else its gold price; 10 gold without one.
    [[nodiscard]] static std::int32_t unlockCost(const backend::VO::IslandTypeVO& island);

    static constexpr std::int32_t DEFAULT_UNLOCK_COST = 10;
};

} // namespace vess::managers::records
