/*
 * Explains a locked character in one of two variants, settled in the constructor: the flag picks
 * the prefix of the text keys, and only the not-yet variant looks up a next recipe. Title, body
 * and button text are then read by prefix plus suffix. The recipe is kept as a key and fetched
 * again when the name is needed or the button is pressed.
 */
#include "vess/crafts/ui/popups/CraftingCharacterLockPopup.h"

#include <memory>
#include <utility>

#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "platform/amf/Value.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/crafts/helpers/CraftingRecipeCharacterHelper.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::crafts::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<CraftingCharacterLockPopup>(
        CraftingCharacterLockPopup::QUALIFIED_NAME, {});
    return true;
}();

using backend::VO::textOf;

// An empty key means there is no next character, so it gives null without asking the manager.
std::shared_ptr<backend::VO::CraftingRecipeBaseVO> characterRecipe(const std::string& key) {
    return key.empty() ? nullptr
                       : managers::CraftManager::instance().getCraftRecipeVOByTypeAndKey(
                             CraftingCharacterLockPopup::CHARACTER_UNLOCK, key);
}
} // namespace

CraftingCharacterLockPopup::CraftingCharacterLockPopup(ConstructionKey key, std::string kingdom,
                                                       bool isKingdomLocked)
    : OneButtonPopupBase(key), kingdom_(std::move(kingdom)), isKingdomLocked_(isKingdomLocked),
      keyBase_(isKingdomLocked ? KINGDOM_LOCKED_KEY : NOT_YET_KEY) {
    // For a locked kingdom the key stays empty, which is what nextCharacterRecipeKey() promises.
    if (!isKingdomLocked_) {
        nextRecipeKey_ = helpers::CraftingRecipeCharacterHelper::getNextUnlockedCharacterRecipeKey(kingdom_);
    }
}

void CraftingCharacterLockPopup::show(const std::string& kingdom, bool isKingdomLocked) {
    auto& popups = r51core::popups::PopupManager::instance();
    // The queue must be set up first; before that the call only leaves a trace line and creates no
    // popup.
    if (!popups.initialized()) {
        platform::trace("CraftingCharacterLockPopup: the popup queue is not set up; not shown");
        return;
    }
    popups.displayIndependantPopup(
        r51core::ui::UIComponent::create<CraftingCharacterLockPopup>(kingdom, isKingdomLocked));
}

// Goes from the recipe to its character's structure type, then to that type's base structure,
// whose short title is the name. A step that finds nothing ends in an empty string, as does a
// recipe that is not a character recipe.
std::string CraftingCharacterLockPopup::charName() const {
    const auto recipe =
        std::dynamic_pointer_cast<backend::VO::CraftingRecipeCharacterVO>(characterRecipe(nextRecipeKey_));
    if (!recipe) {
        return {};
    }
    auto& structures = vess::managers::structures::StructureStaticDataManager::instance();
    const auto type = structures.getStructureTypeByKey(textOf(recipe->character));
    const auto base = type ? structures.getStructureBaseTypeByKey(textOf(type->base_structure)) : nullptr;
    return base ? base->text_title_s() : std::string();
}

// The suffix completes the key: "title" gives "cant_craft_char_yet_title" or
// "finish_king_story_unlock_char_title".
std::string CraftingCharacterLockPopup::text(const char* suffix) const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(keyBase_ + suffix, TEXT_GROUP);
}

std::optional<std::string> CraftingCharacterLockPopup::getTitleText() const {
    return text("title");
}

std::optional<std::string> CraftingCharacterLockPopup::getBodyText() const {
    const std::string key = keyBase_ + "body";
    auto& texts = r51core::managers::I18nManager::instance();
    // Only a not-yet popup with a next character has a name to fill in; the other cases read the
    // text without variables.
    if (isKingdomLocked_ || nextRecipeKey_.empty()) {
        return texts.getTextByKeyAndGroup(key, TEXT_GROUP);
    }
    platform::amf::Value variables = platform::amf::Value::object();
    // The variable's name has to match the placeholder in the translated text.
    variables.set("charName", platform::amf::Value(charName()));
    return texts.getTextByKeyAndGroup(key, TEXT_GROUP, variables);
}

std::optional<std::string> CraftingCharacterLockPopup::getButtonText() const {
    return text("button");
}

void CraftingCharacterLockPopup::onButtonClicked(platform::Event* e) {
    // The base's click handling may drop the last outside reference to this popup; holding one
    // here keeps the members read below alive.
    auto self = shared_from_this();
    OneButtonPopupBase::onButtonClicked(e);
    // The base has done all this variant needs; there is no recipe to lead to.
    if (isKingdomLocked_) {
        return;
    }
    const auto recipe = characterRecipe(nextRecipeKey_);
    if (!recipe) {
        // No character is left to lead to: a details page without a recipe would show nothing.
        return;
    }
    // Comes after the base's handling, so the view changes only once the click itself is dealt
    // with.
    CraftViewManager::instance().resetAndShowSubView(DETAILS_PAGE_VIEW, CHARACTER_UNLOCK,
                                                     CraftPageRecord::of(recipe));
}

} // namespace vess::crafts::ui::popups
