#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vess::util::common {

// One entry of the item notation: an item key with its amount or amount range.
class ItemAmount {
public:
    ItemAmount() = default;
    ItemAmount(std::string key, double amountValue, double minValue, double maxValue)
        : itemKey(std::move(key)), amount(amountValue), minAmount(minValue), maxAmount(maxValue) {}

    std::string itemKey;
    double amount = 0;    // for a range, the upper bound
    double minAmount = 0; // equal to `amount` without a range
    double maxAmount = 0; // equal to `amount` without a range

    using List = std::vector<std::shared_ptr<ItemAmount>>;

    // The first entry whose key equals `key`; null for a null key or when nothing matches. Null
    // entries are skipped.
    [[nodiscard]] static std::shared_ptr<ItemAmount> getItemWithKey(const std::string* key, const List& list);
    [[nodiscard]] static std::shared_ptr<ItemAmount> getItemWithKey(const std::string& key,
                                                                    const List& list) {
        return getItemWithKey(&key, list);
    }
    [[nodiscard]] static bool keyIsPresent(const std::string& key, const List& list) {
        return getItemWithKey(&key, list) != nullptr;
    }
};

} // namespace vess::util::common
