/*
 * Follows one link by comparing its action string with the known actions in turn and handing the
 * target to the manager or entity in charge. The target is a variant, so each branch asks for the
 * one type it can use, and a target of another type counts as absent. The static open makes a
 * temporary link and follows it at once.
 */
#include "vess/quests/helpers/ClickLinkHandler.h"

#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/Error.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/datatypes/ClickLinkTypeEnum.h"
#include "vess/managers/MessageCenterStatus.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"

namespace vess::quests::helpers {

namespace {
using backend::seams::SeamRegistry;
using datatypes::ClickLinkTypeEnum;

// Returns T's default when the variant holds another type: a null pointer for entities, an empty
// string for keys. A location link that carries a string thus finds no building and does nothing.
template <class T> T targetAs(const managers::LinkTarget& target) {
    const auto* held = std::get_if<T>(&target);
    return held != nullptr ? *held : T{};
}
} // namespace

ClickLinkHandler::ClickLinkHandler(std::string action, managers::LinkTarget target)
    : showLinkAction_(std::move(action)), showLinkTarget_(std::move(target)) {}

// Only the building branch passes simulateClick on; the kingdom branch works out its own flag.
void ClickLinkHandler::show(bool simulateClick) const {
    const std::string& action = showLinkAction_;
    if (action == ClickLinkTypeEnum::TAKE_TO_CRAFT) {
        crafts::ui::CraftViewManager::instance().showCraftingPopupOnQuestLink(
            targetAs<std::shared_ptr<backend::VO::CraftingRecipeBaseVO>>(showLinkTarget_));
    } else if (action == ClickLinkTypeEnum::TAKE_TO_LOCATION) {
        if (const auto building =
                targetAs<std::shared_ptr<backend::seams::IStructureEntity>>(showLinkTarget_)) {
            building->showMe(simulateClick, true);
        }
    } else if (action == ClickLinkTypeEnum::TAKE_TO_KINGDOM) {
        if (const auto kingdom =
                targetAs<std::shared_ptr<managers::islands::IKingdomEntity>>(showLinkTarget_)) {
            // An open kingdom is entered, a locked one shown on the world map, whatever the click says.
            kingdom->showMe(
                managers::islands::UserIslandManager::instance().ifIslandUnlocked(kingdom->islandKey()));
            kingdom->showSelectionEffectOnEntity();
        }
    } else if (action == ClickLinkTypeEnum::TAKE_TO_SOCIAL_LOBBY) {
        // The popup key is the prefix plus the target, so "gifts" gives
        // "message_center_category_gifts".
        vess::managers::MessageCenterStatus::get().showPopup(MESSAGE_CENTER_CATEGORY +
                                                             targetAs<std::string>(showLinkTarget_));
    } else if (action == ClickLinkTypeEnum::TAKE_TO_DAVAVE) {
        (void)managers::islands::UserIslandManager::instance().switchToIslandView("davave");
        // The view switch above has already been requested, so an unknown base id still leaves the
        // player with that switch.
        if (const auto building =
                managers::structures::PlayerStructureManager::instance().getStructureByBaseId(
                    targetAs<std::string>(showLinkTarget_))) {
            building->showMe();
        }
    } else {
        throw platform::Error(INVALID_ACTION);
    }
}

void ClickLinkHandler::open(const std::string& action, const managers::LinkTarget& target) {
    ClickLinkHandler(action, target).show();
}

} // namespace vess::quests::helpers
