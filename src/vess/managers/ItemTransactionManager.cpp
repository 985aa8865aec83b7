/*
 * Keeps the transaction item rows in a map by key and answers from it which picture and title an
 * item has and whether a list of costs can be paid. `initialize` requests the rows and `onData`
 * fills the map; before that every lookup misses, so pictures and titles come back empty and a
 * list with a real entry fails. The answers look the key up first and then branch on the row's
 * `item_type`. Materials are passed on to the material manager or the inventory, balances come
 * from the user state, and the remaining pictures and titles are built from the key itself.
 */
#include "vess/managers/ItemTransactionManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "backend/VO/StructureTypeVO.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "r51core/managers/I18nManager.h"
#include "vess/UserState.h"
#include "vess/datatypes/ItemTransactionEnum.h"
#include "vess/datatypes/ServerStatEnum.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/PopupQueue.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/util/LoadImageUtil.h"

namespace vess::managers {

using backend::VO::textOf;
using backend::VO::TransactionItemTypeVO;
using datatypes::ItemTransactionEnum;

void ItemTransactionManager::initialize() {
    items_.clear();
    request_ = VessXmlStaticDataManager::instance().giveMe(
        datatypes::VOEnum::TRANSACTION_ITEM_TYPE,
        [this](const VessXmlStaticDataManager::RecordListPtr& rows) {
            // Marks the request as closed, so that `reset` withdraws only one that is still open.
            request_ = 0;
            std::vector<Item> items;
            if (rows) {
                for (const auto& row : *rows) {
                    // Rows of another record type fail the cast and are left out.
                    if (auto item = std::dynamic_pointer_cast<TransactionItemTypeVO>(row)) {
                        items.push_back(item);
                    }
                }
            }
            // Runs for a null list too: `initDone` then turns true over an empty map.
            onData(items);
        });
    // The rows stay as loaded until the next start-up; the key is taken so that nobody else acts on it.
    backend::VessDataManager::instance().registerCommonPayloadHandlers("updatedTransactionItemTypeData",
                                                                       [](const platform::amf::Value&) {});
}

void ItemTransactionManager::reset() {
    // The callback holds `this` and would refill the map after the reset, so an open request is
    // withdrawn before the state is dropped.
    if (request_ != 0) {
        VessXmlStaticDataManager::instance().removeMe(datatypes::VOEnum::TRANSACTION_ITEM_TYPE, request_);
        request_ = 0;
    }
    initDone_ = false;
    items_.clear();
}

void ItemTransactionManager::onData(const std::vector<Item>& rows) {
    for (const auto& row : rows) {
        if (row) {
            // Rows are added to what is there, and a later row with the same key replaces the
            // earlier one.
            items_[textOf(row->key)] = row;
        }
    }
    initDone_ = true;
}

ItemTransactionManager::Item
ItemTransactionManager::getTransactionItemTypeVOByKey(const std::string& key) const {
    auto it = items_.find(key);
    if (it == items_.end()) {
        return nullptr;
    }
    auto copy = std::make_shared<TransactionItemTypeVO>();
    // The copy keeps a caller's changes out of the map, whose rows serve every later lookup.
    copy->clone(*it->second);
    return copy;
}

std::optional<std::string> ItemTransactionManager::getTransactionItemImageURL(const std::string& key,
                                                                              bool useGiftImage) const {
    (void)useGiftImage;
    const auto item = getTransactionItemTypeVOByKey(key);
    if (!item) {
        return std::nullopt;
    }
    const std::string& type = textOf(item->item_type);
    // Only a material has its path in a record of its own, and one unknown to the material manager
    // has no picture. The next three types join their folder, the key and the extension: key "abc"
    // gives the folder followed by "abc.jxr". Any other type ends in no value.
    if (type == ItemTransactionEnum::MATERIAL) {
        const auto material = MaterialManager::instance().getMaterialTypeVOByKey(key);
        if (!material) {
            return std::nullopt;
        }
        return material->imagePath();
    }
    if (type == ItemTransactionEnum::SERVER_STAT) {
        return std::string(ItemTransactionEnum::SERVER_STAT_ASSET_FOLDER) + key + ".jxr";
    }
    if (type == ItemTransactionEnum::USER_STAT) {
        return std::string(ItemTransactionEnum::USER_STAT_ASSET_FOLDER) + key + ".jxr";
    }
    if (type == ItemTransactionEnum::UNLOCK) {
        return std::string(ItemTransactionEnum::UNLOCK_ASSET_FOLDER) + key + ".jxr";
    }
    return std::nullopt;
}

std::optional<std::string>
ItemTransactionManager::getTitleFromTransactionItemTypeVO(const TransactionItemTypeVO& item) const {
    const std::string& type = textOf(item.item_type);
    const std::string& key = textOf(item.key);
    if (type == ItemTransactionEnum::MATERIAL) {
        const auto material = MaterialManager::instance().getMaterialTypeVOByKey(key);
        if (!material) {
            return std::nullopt;
        }
        return material->text_title();
    }
    // These types have no title text here, so the key in capitals stands in: "real_cash" becomes
    // "REAL_CASH".
    if (type == ItemTransactionEnum::SERVER_STAT || type == ItemTransactionEnum::USER_STAT ||
        type == ItemTransactionEnum::UNLOCK) {
        std::string upper = key;
        // The character goes through `unsigned char` because `toupper` is undefined for negative
        // values, which a plain `char` can hold for bytes above 127.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return upper;
    }
    throw platform::Error("Unable to fetch title for reward type " + type + " and key " + key);
}

void ItemTransactionManager::addTransactionItemIcon(
    const std::string& transactionItemTypeKey,
    const std::shared_ptr<platform::DisplayObjectContainer>& refSprite,
    std::function<void(const std::shared_ptr<platform::Bitmap>&)> callBack, double forceScale,
    double maxWidth, double maxHeight) const {
    const auto url = getTransactionItemImageURL(transactionItemTypeKey);
    // On this way out `callBack` is never called, so a caller must not wait for it to learn that
    // there is no icon.
    if (!url || !refSprite) {
        platform::DebugOutput::write("ItemTransactionManager: no icon for \"" + transactionItemTypeKey +
                                     "\"");
        return;
    }
    // Not-a-number marks a side as not given, and each side falls back on its own: a width of 40
    // without a height gives a box 40 wide and as high as the sprite is now.
    const double width = std::isnan(maxWidth) ? refSprite->width() : maxWidth;
    const double height = std::isnan(maxHeight) ? refSprite->height() : maxHeight;
    util::LoadImageUtil::loadImageFromURL(std::make_shared<platform::Bitmap>(), *url, refSprite, width,
                                          height, 0, 0, std::move(callBack), false, forceScale);
}

// An unknown key gives no value, but a known key whose type has no title lets the exception of the
// call below through to the caller.
std::optional<std::string>
ItemTransactionManager::getTitleFromTransactionItemKey(const std::string& itemKey) const {
    const auto item = getTransactionItemTypeVOByKey(itemKey);
    if (!item) {
        return std::nullopt;
    }
    return getTitleFromTransactionItemTypeVO(*item);
}

bool ItemTransactionManager::locationEnergyPasses(const std::string& location, double amount) {
    // The player's building at the scene location lowers the energy asked for by its level.
    const auto record = hog::HogStaticDataManager::instance().getLocationVO(location);
    // An unknown location skips the building lookup, so both an unknown location and an unknown
    // building end as a null type and fail below.
    const auto type = record ? structures::PlayerStructureManager::instance().getStructureTypeByBaseKey(
                                   backend::VO::textOf(record->base_structure_key))
                             : nullptr;
    if (!type) {
        platform::trace("ItemTransactionManager: no building known for location " + location);
        return false;
    }
    const auto level = static_cast<double>(type->level);
    // Level 1 gives no discount and each further level takes off one: for an amount of 10, level 1
    // needs 10 energy and level 3 needs 8. Level 0 fails whatever the energy. A level above the
    // amount brings the need to 0 or less.
    return level > 0 && UserState::instance().energy() >= amount - level + 1;
}

// Only reads balances and takes nothing from them. The first entry that falls short ends the
// check, and an empty list passes.
bool ItemTransactionManager::hasEnoughRequirements(const vess::util::common::ItemAmount::List& list,
                                                   bool showNotEnoughPopup,
                                                   const std::string* location) const {
    const auto& user = UserState::instance();
    for (const auto& entry : list) {
        // A null entry is skipped and does not fail the list, unlike an entry with an unknown key.
        if (!entry) {
            continue;
        }
        const auto item = getTransactionItemTypeVOByKey(entry->itemKey);
        if (!item) {
            platform::trace("ItemTransactionManager: requirement " + entry->itemKey +
                            " is no transaction item");
            return false;
        }
        const double amount = entry->amount;
        // Every `<` with a not-a-number operand is false, so without this test the comparisons
        // below would let such an entry through.
        if (std::isnan(amount)) {
            platform::trace("ItemTransactionManager: requirement " + entry->itemKey +
                            " has no numeric amount");
            return false;
        }
        // Only the types and keys with a branch below are compared with a balance; an entry of
        // another kind, such as an unlock, does not fail the list.
        const std::string& type = textOf(item->item_type);
        const std::string& key = entry->itemKey;
        if (type == ItemTransactionEnum::SERVER_STAT) {
            if (key == datatypes::ServerStatEnum::ENERGY) {
                // The two arms look in opposite directions: the location's test says that the
                // energy suffices, the plain comparison that it does not. Without a location the
                // full amount is needed.
                if (location ? !locationEnergyPasses(*location, amount) : user.energy() < amount) {
                    return false;
                }
            } else if (key == datatypes::ServerStatEnum::XP) {
                if (user.xp() < amount) {
                    return false;
                }
            } else if (key == datatypes::ServerStatEnum::SILVER) {
                if (user.coins() < amount) {
                    return false;
                }
            }
        } else if (type == ItemTransactionEnum::USER_STAT) {
            if (key == "real_cash" && user.gold() < amount) {
                return false;
            }
        } else if (type == ItemTransactionEnum::MATERIAL) {
            if (static_cast<double>(UserInventoryManager::instance().getMaterialCountInInventory(key)) <
                amount) {
                // Only a material shortfall can open the popup; for any other failure the caller
                // gets false and nothing is shown to the player.
                if (showNotEnoughPopup) {
                    const auto& texts = r51core::managers::I18nManager::instance();
                    PopupQueue::get().showSmallPopup(
                        texts.getTextByKeyAndGroup("NOT_ALL_INGREDIENTS", "crafting"),
                        texts.getGenericText("OKAY"));
                }
                return false;
            }
        }
    }
    return true;
}

} // namespace vess::managers
