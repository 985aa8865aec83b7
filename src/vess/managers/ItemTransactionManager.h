#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/TransactionItemTypeVO.h"
#include "platform/core/Singleton.h"
#include "vess/util/common/ItemAmount.h"

namespace platform {
class Bitmap;
class DisplayObjectContainer;
} // namespace platform

namespace vess::managers {

// The transaction items of the static data: what a cost, requirement or reward key is, how it
// looks, and the one cost check of requirement lists.
class ItemTransactionManager : public platform::Singleton<ItemTransactionManager> {
    friend Singleton;

public:
    using Item = std::shared_ptr<backend::VO::TransactionItemTypeVO>;

    void initialize();
    void reset();
    [[nodiscard]] bool initDone() const { return initDone_; }

    // A copy the caller may change; null for an unknown key.
    [[nodiscard]] Item getTransactionItemTypeVOByKey(const std::string& key) const;
    [[nodiscard]] std::optional<std::string> getTransactionItemImageURL(const std::string& transactionItemKey,
                                                                        bool useGiftImage = false) const;
    // Throws "Unable to fetch title for reward type <item_type> and key <key>" for an island or an
    // unknown type.
    [[nodiscard]] std::optional<std::string>
    getTitleFromTransactionItemTypeVO(const backend::VO::TransactionItemTypeVO& item) const;
    [[nodiscard]] std::optional<std::string> getTitleFromTransactionItemKey(const std::string& itemKey) const;

    // Whether the player can pay every entry. An entry whose key is no transaction item, or whose
    // amount is not a number, fails the check (logged): an unpriced cost must never pass. With a
    // location, energy is tested against the location's discount; a location without a known
    // building fails.
    [[nodiscard]] bool hasEnoughRequirements(const vess::util::common::ItemAmount::List& list,
                                             bool showNotEnoughPopup = false,
                                             const std::string* location = nullptr) const;

    // Loads the item's icon into a new bitmap inside `refSprite`, fitted into the box (a side not
    // given takes the sprite's current size on that side), at no offset; a number as `forceScale`
    // is passed on. A key without an icon (unknown, an island) loads nothing and is logged.
    void addTransactionItemIcon(const std::string& transactionItemTypeKey,
                                const std::shared_ptr<platform::DisplayObjectContainer>& refSprite,
                                std::function<void(const std::shared_ptr<platform::Bitmap>&)> callBack,
                                double forceScale = std::numeric_limits<double>::quiet_NaN(),
                                double maxWidth = std::numeric_limits<double>::quiet_NaN(),
                                double maxHeight = std::numeric_limits<double>::quiet_NaN()) const;

    void onData(const std::vector<Item>& rows);

    ItemTransactionManager(const ItemTransactionManager&) = delete;
    ItemTransactionManager& operator=(const ItemTransactionManager&) = delete;

private:
public:
    explicit ItemTransactionManager(Token) {}

private:
    [[nodiscard]] static bool locationEnergyPasses(const std::string& location, double amount);

    std::map<std::string, Item> items_;
    bool initDone_ = false;
    std::uint64_t request_ = 0;
};

} // namespace vess::managers
