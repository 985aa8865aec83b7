/*
 * Fills the unlock popup for one building and carries out its two actions, upgrading the building
 * or crafting the item the upgrade needs. The records taken at construction lead to the needed
 * item, which in turn decides the craft tile, the requirement check and the description.
 * getCraftUnlockTile() also stores the recipe that startCraft() uses later, so it has to run
 * first. onRequestUnlock() starts the upgrade, and its callback ends in onUnlockSuccess(), which
 * closes the popups.
 */
#include "vess/ui/popups/views/BuildingUnlockView.h"

#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/amf/Value.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/ui/popups/components/BuildingPreview.h"

namespace vess::ui::popups {

namespace {
// The initialiser runs during static initialisation, so the class is registered under its
// qualified name without any explicit call. The flag exists only to trigger it.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<BuildingUnlockView>(BuildingUnlockView::QUALIFIED_NAME,
                                                                          {});
    return true;
}();

using backend::VO::textOf;

std::string sceneText(const char* key, const char* variable, const std::string& value) {
    platform::amf::Value variables = platform::amf::Value::object();
    variables.set(variable, platform::amf::Value(value));
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "scenes", variables);
}
} // namespace

BuildingUnlockView::Building
BuildingUnlockView::Building::of(const backend::seams::IStructureEntity& entity) {
    return {entity.structureId(), entity.structureTypeVO(), entity.structureBaseTypeVO()};
}

BuildingUnlockView::BuildingUnlockView(ConstructionKey key, Building building, std::function<void()> onClose)
    : UnlockViewBase(key, std::move(onClose)), building_(std::move(building)) {}

// Looked up again on each call, not cached. Null covers both a building without a type and a level
// with no requirements, so callers need a single check.
std::shared_ptr<util::common::ItemAmount> BuildingUnlockView::unlockItem() const {
    if (!building_.type) {
        return nullptr;
    }
    const auto& requirements = managers::structures::StructureStaticDataManager::instance().requirementsOf(
        textOf(building_.type->key));
    return requirements.empty() ? nullptr : requirements.front();
}

std::shared_ptr<BasePreview> BuildingUnlockView::getUnlockPreviewHolder() {
    return r51core::assets::WaitingForAssetsSprite::create<BuildingPreview>(building_.type);
}

// Goes from item to transaction type to material to recipe, and a null at one step carries through
// to the next. Only a missing material gives no tile. A material implies an item, and an item
// implies building_.type, which is why the type is used unchecked at the end.
std::shared_ptr<vess::ui::UITile> BuildingUnlockView::getCraftUnlockTile() {
    const auto item = unlockItem();
    const std::string who = building_.base ? textOf(building_.base->key) : std::to_string(building_.id);
    const auto transaction =
        item ? managers::ItemTransactionManager::instance().getTransactionItemTypeVOByKey(item->itemKey)
             : nullptr;
    const auto material =
        transaction ? managers::MaterialManager::instance().getMaterialTypeVOByKey(textOf(transaction->key))
                    : nullptr;
    if (!material) {
        // A level without a crafted first requirement has nothing for the workshop to make.
        platform::trace("BuildingUnlockView: building " + who + " has no unlock material" +
                        (item ? " (item \"" + item->itemKey + "\")" : std::string()) + "; no craft tile");
        return nullptr;
    }
    recipe_ = crafts::managers::CraftManager::instance().getCraftForMaterial(textOf(material->key));
    if (!recipe_) {
        // The tile unlocks without a recipe; it only has nothing to craft.
        platform::trace("BuildingUnlockView: no recipe makes \"" + textOf(material->key) +
                        "\" for building " + who);
    }
    return makeCraftUnlockTile(recipe_, quests::helpers::QuestUIHelper::getGlowFilter(
                                            {"upgrade_location"}, textOf(building_.type->upgrade_to)));
}

// A level with no unlock item counts as not met. With a minimum of 3, an inventory count of 2
// fails and a count of 3 passes.
bool BuildingUnlockView::checkRequirementsMet() const {
    const auto item = unlockItem();
    return item && static_cast<double>(managers::UserInventoryManager::instance().getMaterialCountInInventory(
                       item->itemKey)) >= item->minAmount;
}

std::string BuildingUnlockView::getTextTitle() const {
    return building_.base ? building_.base->text_title_s() : std::string();
}

std::string BuildingUnlockView::getDescription() const {
    // The held text names the building as `building`, the other as `scene`: the texts differ so.
    return checkRequirementsMet() ? sceneText("SCENE_UNLOCK_TEXT_PART2", "building", getTextTitle())
                                  : sceneText("SCENE_UNLOCK_TEXT_PART3", "scene", getTextTitle());
}

void BuildingUnlockView::onRequestUnlock(platform::Event*) {
    // A second click while an upgrade is under way is dropped. The flag stays set until
    // onUnlockSuccess() clears it.
    if (unlockPending_) {
        return;
    }
    disableButtons();
    // The callback may run after this view is gone, so it holds only a weak reference and locks it
    // before touching `this`. The isDisposed() test covers a view that is still referenced but
    // already torn down.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // With no gold the manager checks the level's requirements and sends nothing when one is short.
    const bool sent = managers::structures::PlayerStructureManager::instance().startStructureUpgrade(
        building_.id, 0, [this, weak] {
            if (weak.lock() && !isDisposed()) {
                onUnlockSuccess();
            }
        });
    unlockPending_ = sent;
    // Nothing was sent, so no callback will bring the buttons back; they are enabled here to let
    // the player try again.
    if (!sent) {
        enableButtons();
    }
}

void BuildingUnlockView::startCraft(platform::Event*) {
    // recipe_ is null until getCraftUnlockTile() has found one, and the click then leaves the
    // popup open.
    if (!recipe_) {
        return;
    }
    // The active popups are closed before the crafting popup is requested, so this call cannot
    // close the new one.
    r51core::popups::PopupManager::instance().killActivePopups();
    (void)crafts::ui::CraftViewManager::instance().showCraftingPopup(
        std::string("details_page_view"), "location_unlock", crafts::ui::CraftPageRecord::of(recipe_));
}

void BuildingUnlockView::onUnlockSuccess() {
    unlockPending_ = false;
    r51core::popups::PopupManager::instance().killActivePopups();
}

void BuildingUnlockView::dispose() {
    // Cleared before the base teardown, so that UnlockViewBase::dispose() finds no close function
    // to call.
    closeFunction_ = nullptr;
    UnlockViewBase::dispose();
}

} // namespace vess::ui::popups
