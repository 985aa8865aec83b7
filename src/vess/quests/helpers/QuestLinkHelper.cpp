/*
 * Turns a quest task into a ClickLinkHandler link, choosing the branch by the task's category and
 * reading its data as a scene, item, structure type, recipe material or kingdom key to suit.
 * Buildings are found through static data first and then among the player's own structures;
 * kingdoms are found on the world map. A lookup that fails yields null, which the building and
 * kingdom links ignore. The building, kingdom and hub-button paths end with SHOW_ME_COMPLETE
 * whether or not a target was found; the craft and play_location branches don't dispatch it here.
 */
#include "vess/quests/helpers/QuestLinkHelper.h"

#include <vector>

#include "backend/VO/LocationVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/ValueText.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/datatypes/ClickLinkTypeEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/quests/datatypes/QuestCategoryTypeEnum.h"
#include "vess/quests/helpers/ClickLinkHandler.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/quests/managers/QuestManager.h"

namespace vess::quests::helpers {

namespace {
using backend::seams::SeamRegistry;
using backend::VO::textOf;
using vess::datatypes::ClickLinkTypeEnum;
using Cat = datatypes::QuestCategoryTypeEnum;

bool isOneOf(const std::string& category, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (category == name) {
            return true;
        }
    }
    return false;
}

// The categories whose data names a scene, whose building is that of the scene's location.
bool namesAScene(const std::string& category) {
    return isOneOf(category, {Cat::PLAY_SCENE, Cat::UNLOCK_SCENE, Cat::MASTERY_1, Cat::MASTERY_2,
                              Cat::MASTERY_3, Cat::MASTERY_4});
}

// Goes from the scene to its location and then to the location's base_structure_key, which is the
// id the player's buildings are searched by.
std::shared_ptr<backend::seams::IStructureEntity> buildingOfScene(const std::string& sceneName) {
    const auto& hog = vess::managers::hog::HogStaticDataManager::instance();
    const auto scene = hog.getSceneVO(sceneName);
    if (!scene) {
        return nullptr;
    }
    const auto location = hog.getLocationVO(textOf(scene->location));
    if (!location) {
        return nullptr;
    }
    return vess::managers::structures::PlayerStructureManager::instance().getStructureByBaseId(
        textOf(location->base_structure_key));
}

// Gives null while there is no world map, as well as for a kingdom the map doesn't know.
std::shared_ptr<vess::managers::islands::IKingdomEntity> kingdomEntity(const std::string& kingdom) {
    const auto& map = vess::managers::islands::UserIslandManager::instance().worldMap();
    return map ? map->getKingdomEntity(kingdom) : nullptr;
}
} // namespace

// A category with no branch here, such as earn_stars or ask_gift, only gets the popup closed.
void QuestLinkHelper::onShowLink(const std::shared_ptr<backend::VO::QuestTypeVO>& qTypeVO,
                                 const std::shared_ptr<backend::VO::VessMacroQuestTypeVO>& macroQuestVO) {
    QuestUIHelper::hideQuestDescriptionPopup();
    if (!qTypeVO || !macroQuestVO) {
        return;
    }
    const std::string category = textOf(qTypeVO->quest_category);
    const std::string data = textOf(qTypeVO->category_specific_data);
    if (category == Cat::CRAFT_ITEM) {
        const auto recipe = crafts::managers::CraftManager::instance().getCraftForMaterial(data);
        // The glow is set before the link is followed, so it is already in place when the crafting
        // popup is asked to open.
        managers::QuestManager::instance().setQuestGlowFor(qTypeVO, textOf(macroQuestVO->kingdom));
        ClickLinkHandler(ClickLinkTypeEnum::TAKE_TO_CRAFT, recipe).show();
    } else if (category == Cat::PLAY_SCENE && macroQuestVO->isWorldQuest()) {
        // This test has to stay ahead of the next one, which accepts play_scene too. Swapped, a
        // world quest's scene task would lead to the building and not to its kingdom.
        showKingdomForWorldQuest(*qTypeVO);
    } else if (namesAScene(category) || category == Cat::COLLECT_ITEM) {
        showStructureForQuest(qTypeVO, *macroQuestVO);
    } else if (category == Cat::UPGRADE_LOCATION) {
        showStructureForQuest(qTypeVO, *macroQuestVO);
        // The building is looked up a second time because showStructureForQuest returns nothing.
        // The tutorial is tried only after the move has been started, only for the one building
        // named by UPGRADE_TUTORIAL_BUILDING, and only if it hasn't been played.
        const auto building = getReferenceStructureEntity(*qTypeVO);
        const auto base = building ? building->structureBaseTypeVO() : nullptr;
        auto& tutorial = vess::managers::TutorialStatus::get();
        if (base && textOf(base->key) == UPGRADE_TUTORIAL_BUILDING &&
            !tutorial.isTutorialPlayed(UPGRADE_TUTORIAL)) {
            static_cast<void>(tutorial.tryLaunchingTutorial(UPGRADE_TUTORIAL));
        }
    } else if (category == Cat::PLAY_LOCATION) {
        ClickLinkHandler(ClickLinkTypeEnum::TAKE_TO_DAVAVE, data).show();
    } else if (category == Cat::TAPPED) {
        if (data == USER_DAVAVE) {
            showUserDavave();
        } else {
            // Data other than USER_DAVAVE is taken as a kingdom key; if the map has no entity for
            // it, the link does nothing.
            showKingdomForQuest(data);
        }
    } else if (isOneOf(category, {Cat::UNLOCK_KINGDOM, Cat::COLLECT_DARK_INK})) {
        showKingdomForQuest(data);
    }
}

void QuestLinkHelper::showStructureForQuest(const std::shared_ptr<backend::VO::QuestTypeVO>& quest,
                                            const backend::VO::VessMacroQuestTypeVO& macroQuest) {
    managers::QuestManager::instance().setQuestGlowFor(quest, textOf(macroQuest.kingdom));
    // Passing true opens the building's tap menu as well. A null building makes the link a no-op,
    // yet the event below still goes out, so a flow that waits for it isn't held up by a missing
    // target.
    ClickLinkHandler(ClickLinkTypeEnum::TAKE_TO_LOCATION, getReferenceStructureEntity(*quest)).show(true);
    dispatchShowMeComplete();
}

void QuestLinkHelper::showKingdomForQuest(const std::string& kingdom) {
    ClickLinkHandler(ClickLinkTypeEnum::TAKE_TO_KINGDOM, kingdomEntity(kingdom)).show();
    dispatchShowMeComplete();
}

// A world quest's kingdom is derived from the task, not read from the macro quest: task to
// building, building to base type, base type to island_key. If any step fails, island stays null
// and only the event is sent.
void QuestLinkHelper::showKingdomForWorldQuest(const backend::VO::QuestTypeVO& quest) {
    std::shared_ptr<vess::managers::islands::IKingdomEntity> island;
    if (const auto building = getReferenceStructureEntity(quest)) {
        if (const auto base = building->structureBaseTypeVO()) {
            island = kingdomEntity(textOf(base->island_key));
        }
    }
    ClickLinkHandler(ClickLinkTypeEnum::TAKE_TO_KINGDOM, island).show();
    dispatchShowMeComplete();
}

void QuestLinkHelper::showUserDavave() {
    vess::managers::TutorialStatus::get().showUserDavaveTutorial();
    dispatchShowMeComplete();
}

// Must read the data the same way as onShowLink, which relies on it for its building links, and as
// removeLinkEffects, which uses it to find the building again.
std::shared_ptr<backend::seams::IStructureEntity>
QuestLinkHelper::getReferenceStructureEntity(const backend::VO::QuestTypeVO& qTypeVO) {
    const std::string category = textOf(qTypeVO.quest_category);
    const std::string data = textOf(qTypeVO.category_specific_data);
    if (category == Cat::COLLECT_ITEM) {
        const auto* scenes =
            vess::managers::hog::HogStaticDataManager::instance().getSceneFromRewardTypeKey(data);
        // An item may drop in several scenes; the first in the list decides the building.
        return scenes && !scenes->empty() ? buildingOfScene(scenes->front()) : nullptr;
    }
    if (namesAScene(category)) {
        return buildingOfScene(data);
    }
    if (category == Cat::UPGRADE_LOCATION) {
        // The data of an upgrade task is a structure type key, while the player's buildings are
        // searched by base type key, so it is translated first.
        const auto base = vess::managers::structures::StructureStaticDataManager::instance()
                              .getStructureBaseTypeByStructureTypeKey(data);
        return base ? vess::managers::structures::PlayerStructureManager::instance().getStructureByBaseId(
                          textOf(base->key))
                    : nullptr;
    }
    return nullptr;
}

// Finds the target afresh from the record, since no link is remembered. Categories outside these
// two lists are left alone, and a target that can't be found is skipped.
void QuestLinkHelper::removeLinkEffects(const backend::VO::QuestTypeVO& qTypeVO) {
    const std::string category = textOf(qTypeVO.quest_category);
    if (isOneOf(category, {Cat::PLAY_SCENE, Cat::UNLOCK_SCENE, Cat::UPGRADE_LOCATION})) {
        if (const auto building = getReferenceStructureEntity(qTypeVO)) {
            building->removeSelectionEffect();
        }
    } else if (isOneOf(category, {Cat::UNLOCK_KINGDOM, Cat::TAPPED})) {
        if (const auto island = kingdomEntity(textOf(qTypeVO.category_specific_data))) {
            island->removeSelectionEffect();
        }
    }
}

void QuestLinkHelper::dispatchShowMeComplete() {
    events::QuestEvent done(events::QuestEvent::SHOW_ME_COMPLETE);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(done);
}

} // namespace vess::quests::helpers
