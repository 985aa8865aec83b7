/*
 * Holds the material rows of the static data in a map by key and in lists, and serves lookups from
 * them. initialize requests the rows, and their arrival runs onMaterialData, which fills the
 * containers and then marks the manager ready; before that, lookups find nothing. A purchase takes
 * its price from the same rows, passes the funds check, goes to the backend and is tallied when
 * the success reply comes. getLocationMaterials combines these rows with the player's buildings,
 * the structure and scene data and the unlocks.
 */
#include "vess/managers/MaterialManager.h"

#include "backend/VO/TransactionItemTypeVO.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "vess/UserState.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/managers/ItemPurchaseTally.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::managers {

void MaterialManager::initialize() {
    // onMaterialData appends to the lists, so they are emptied first; otherwise a second
    // initialize would leave each material in them twice.
    byKey_.clear();
    all_.clear();
    lootDrops_.clear();
    gifts_.clear();
    isReady_ = false;
    request_ = VessXmlStaticDataManager::instance().giveMe(
        datatypes::VOEnum::MATERIAL_TYPE, [this](const VessXmlStaticDataManager::RecordListPtr& rows) {
            request_ = 0;
            MaterialList materials;
            // A null list is treated like an empty one: onMaterialData still runs, and the manager
            // becomes ready without materials.
            if (rows) {
                for (const auto& row : *rows) {
                    // The rows arrive as general records. One that is not a material type casts to
                    // null and is dropped.
                    if (auto m = std::dynamic_pointer_cast<backend::VO::MaterialTypeVO>(row)) {
                        materials.push_back(m);
                    }
                }
            }
            onMaterialData(materials);
        });
}

void MaterialManager::reset() {
    // The waiting callback captures this and would fill the containers again after the reset, so
    // it is withdrawn. Zero stands for no request to withdraw.
    if (request_ != 0) {
        VessXmlStaticDataManager::instance().removeMe(datatypes::VOEnum::MATERIAL_TYPE, request_);
        request_ = 0;
    }
    isReady_ = false;
    ItemPurchaseTally::reset();
    byKey_.clear();
    all_.clear();
    lootDrops_.clear();
    gifts_.clear();
}

// Null rows are skipped. When two rows share a key, the map keeps the later one while the lists
// hold both. The loot and gift tests are independent, so one row can be in both of those lists.
void MaterialManager::onMaterialData(const MaterialList& rows) {
    for (const auto& row : rows) {
        if (!row) {
            continue;
        }
        byKey_[backend::VO::textOf(row->key)] = row;
        all_.push_back(row);
        if (backend::VO::MaterialTypeVO::isLootDrop(*row)) {
            lootDrops_.push_back(row);
        }
        if (row->is_gift != 0) {
            gifts_.push_back(row);
        }
    }
    isReady_ = true;
}

// Returns null for an unknown key, which callers have to test. find is used because indexing the
// map would insert an empty entry.
MaterialManager::Material MaterialManager::getMaterialTypeVOByKey(const std::string& materialKey) const {
    auto it = byKey_.find(materialKey);
    return it == byKey_.end() ? nullptr : it->second;
}

std::optional<std::string> MaterialManager::getMaterialTitleByItemKey(const std::string* itemKey) {
    if (!itemKey) {
        return std::nullopt;
    }
    // The title takes two lookups: the key leads to a transaction item, and that item's own key
    // leads to the material. A null pointer means there is no key to look up.
    const auto item = ItemTransactionManager::instance().getTransactionItemTypeVOByKey(*itemKey);
    if (!item) {
        return std::nullopt;
    }
    const auto material = instance().getMaterialTypeVOByKey(backend::VO::textOf(item->key));
    if (!material) {
        return std::nullopt;
    }
    return material->text_title();
}

void MaterialManager::addMaterialItem(const std::string& materialKey, double count,
                                      ReplyCallback passCallback, ReplyCallback failureCallback) {
    addItem("material", materialKey, count, std::move(passCallback), std::move(failureCallback));
}

void MaterialManager::addItem(const std::string& type, const std::string& materialKey, double count,
                              ReplyCallback passCallback, ReplyCallback failureCallback) {
    const auto material = getMaterialTypeVOByKey(materialKey);
    if (!material) {
        platform::trace("MaterialManager.addItem: no material of key " + materialKey);
        if (failureCallback) {
            // No reply exists at this point, so the callback gets null, as it does when the funds
            // check fails. A failure callback must therefore accept a null reply.
            failureCallback(nullptr);
        }
        return;
    }
    const std::int32_t price = material->real_cash_cost_int();
    // The lambda takes a copy of failureCallback, because the original is still needed for the
    // send below; moving it here would leave that send without one.
    if (!UserState::instance().checkFunds(price, true, [failureCallback] {
            if (failureCallback) {
                failureCallback(nullptr);
            }
        })) {
        return;
    }
    // The product is a double and the cast drops its fraction: a price of 5 and a count of 3 give
    // 15, a count of 1.5 gives 7.
    const auto spent = static_cast<std::int64_t>(price * count);
    backend::VessDataManager::instance().send(
        "inventory.addItem",
        [spent, pass = std::move(passCallback)](const r51core::backend::VO::TransportVOPtr& reply) {
            // Counted when the success reply arrives, so a failed purchase adds nothing, and
            // before pass runs, so that callback sees the new total.
            ItemPurchaseTally::add(spent);
            if (pass) {
                pass(reply);
            }
        },
        std::move(failureCallback),
        {platform::amf::Value(type), platform::amf::Value(materialKey), platform::amf::Value(count)});
}

// Both lists travel as the text given, without a lookup of the keys here, and no callback reports
// the outcome.
void MaterialManager::addMultipleItems(const std::string& materialKeyList, const std::string& countList) {
    backend::VessDataManager::instance().send("inventory.addMultipleItems", nullptr, nullptr,
                                              {platform::amf::Value("material"),
                                               platform::amf::Value(materialKeyList),
                                               platform::amf::Value(countList)});
}

std::vector<std::string> MaterialManager::getLootMaterialList() const {
    std::vector<std::string> keys;
    for (const auto& m : lootDrops_) {
        keys.push_back(backend::VO::textOf(m->key));
    }
    return keys;
}

MaterialManager::MaterialList
MaterialManager::getAllKingdomSpecificMaterials(const std::string& kingdom) const {
    MaterialList out;
    for (const auto& m : all_) {
        if (m->inventory_subcategory == kingdom) {
            out.push_back(m);
        }
    }
    return out;
}

// Results are appended as they are found and not made unique: a material needed by two scenes
// appears twice. An empty key or an island without building data gives an empty list.
MaterialManager::MaterialList MaterialManager::getLocationMaterials(const std::string& kingdomKey,
                                                                    bool ignoreUnlockedScenes,
                                                                    bool ignoreUnlockedStructures,
                                                                    bool includeRevisits) const {
    using backend::VO::textOf;
    constexpr std::int32_t UNLOCK_TYPE_SCENE = 2;
    MaterialList out;
    auto add = [this, &out](const std::string& key) {
        if (auto m = getMaterialTypeVOByKey(key)) {
            out.push_back(m);
        }
    };
    if (kingdomKey.empty()) {
        return out;
    }
    const auto& buildings = structures::PlayerStructureManager::instance();
    const auto& staticData = structures::StructureStaticDataManager::instance();
    const auto& scenes = hog::HogStaticDataManager::instance();
    const auto* island = buildings.getStructureEntitiesOnIsland(kingdomKey);
    if (island == nullptr) {
        return out;
    }
    for (const auto& [baseKey, entity] : *island) {
        if (!entity || !entity->structureVO()) {
            continue;
        }
        const std::string typeKey = textOf(entity->structureVO()->structure_type_key);
        const auto type = staticData.getStructureTypeByKey(typeKey);
        // Requirements are skipped only when the type is unlocked and the flag is set. A locked
        // type contributes with either flag value, and a building without a static type
        // contributes none.
        if (type && (!type->isUnlocked() || !ignoreUnlockedStructures)) {
            for (const auto& item : staticData.requirementsOf(typeKey)) {
                const auto transaction =
                    ItemTransactionManager::instance().getTransactionItemTypeVOByKey(item->itemKey);
                // A requirement can name items of other kinds; those are passed over.
                if (transaction && textOf(transaction->item_type) == "material") {
                    add(item->itemKey);
                }
            }
        }
        // Locations are looked up by the type's base structure. Without a static type the island
        // map's own key is used, so such a building can still contribute its scenes.
        const auto* locations =
            scenes.getLocationVOFromBuildings(type ? textOf(type->base_structure) : baseKey);
        if (locations == nullptr) {
            continue;
        }
        for (const auto& location : *locations) {
            // A null location yields an empty list. The conditional makes a temporary list, which
            // the range-for keeps alive until the loop ends.
            for (const auto& scene : location ? location->scenes : backend::VO::SceneVO::SceneList{}) {
                if (!scene || !scene->crafting_material_requirement) {
                    continue;
                }
                // The unlock is looked up by the scene's name, not by a key.
                if (ignoreUnlockedScenes &&
                    UserUnlocksManager::instance().isUnlocked(UNLOCK_TYPE_SCENE, textOf(scene->name))) {
                    continue;
                }
                if (!includeRevisits && scene->isRevisitScene()) {
                    continue;
                }
                add(textOf(scene->crafting_material_requirement->key));
            }
        }
    }
    return out;
}

} // namespace vess::managers
