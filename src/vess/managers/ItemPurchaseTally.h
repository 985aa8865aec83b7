#pragma once

#include <cstdint>

namespace vess::managers {

// The gold of the items bought for gold (`MaterialManager::addItem`) since the start-up, counted as
// each reply comes; the console's `craft report` adds it to the crafting's own. The material
// manager's reset empties it.
class ItemPurchaseTally {
public:
    ItemPurchaseTally() = delete;

    static void add(std::int64_t gold) { total_ += gold; }
    [[nodiscard]] static std::int64_t total() { return total_; }
    static void reset() { total_ = 0; }

private:
    static inline std::int64_t total_ = 0;
};

} // namespace vess::managers
