/*
 * Tells the player which story quest still stands in the way and leads there. The body text is
 * worked out from the kingdom's active quests, while the button closes the popup and any active
 * scene selector. It then asks for the quest arrow through the global event bus, at once if the
 * kingdom is already on screen, otherwise after switching to it and waiting for a quest icon to
 * load.
 */
#include "vess/ui/popups/CompleteMoreQuestsToUnlockPopup.h"

#include <memory>
#include <utility>

#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/amf/Value.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/EventDispatcher.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorPopup.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<CompleteMoreQuestsToUnlockPopup>(
        CompleteMoreQuestsToUnlockPopup::QUALIFIED_NAME, {});
    return true;
}();

std::string generic(const char* key, const platform::amf::Value& variables = {}) {
    return r51core::managers::I18nManager::instance().getGenericText(key, variables);
}

void showQuestArrow() {
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(CompleteMoreQuestsToUnlockPopup::EVENT_SHOW_QUEST_ARROW));
}

// The wait for the kingdom's quest icons after a switch: outlives the popup, which has closed by
// then, and ends at the first "questIconLoaded". A second press replaces it.
platform::ListenerHandle& iconWait() {
    static platform::ListenerHandle handle;
    return handle;
}
} // namespace

CompleteMoreQuestsToUnlockPopup::CompleteMoreQuestsToUnlockPopup(ConstructionKey key, std::string kingdom)
    : OneButtonPopupBase(key), kingdom_(std::move(kingdom)) {}

void CompleteMoreQuestsToUnlockPopup::show(const std::string& kingdom) {
    auto& popups = r51core::popups::PopupManager::instance();
    if (!popups.initialized()) {
        // Before the popup layer exists there is nothing to show it on.
        platform::trace("CompleteMoreQuestsToUnlockPopup: the popup queue is not set up; not shown");
        return;
    }
    popups.displayIndependantPopup(
        r51core::ui::UIComponent::create<CompleteMoreQuestsToUnlockPopup>(kingdom));
}

// The first match in the quest manager's order wins: with a side quest, a world quest, then story
// quests A and B, the text names A.
std::string CompleteMoreQuestsToUnlockPopup::bodyFor(const std::string& kingdom) {
    for (const auto& macro :
         quests::managers::QuestManager::instance().getActiveUserMacroQuestsForKingdom(kingdom)) {
        // An entry may be null or lack its static data; such entries are skipped like world and
        // side quests.
        const auto quest = macro ? macro->getStaticQuestData() : nullptr;
        if (!quest || quest->isWorldQuest() || quest->isSideQuest()) {
            continue;
        }
        platform::amf::Value variables = platform::amf::Value::object();
        // The quest's name is a text of its own: key "abc" is looked up as "abc_title" and put
        // into the body as questName.
        variables.set("questName",
                      platform::amf::Value(r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
                          backend::VO::textOf(quest->key) + "_title", "macro_quest_type")));
        return generic("cant_unlock_yet_body", variables);
    }
    // Reached when the list is empty or holds no story quest with static data. This constant is
    // shown as it stands, without a text lookup.
    return NO_STORY_QUESTS;
}

std::optional<std::string> CompleteMoreQuestsToUnlockPopup::getTitleText() const {
    return generic("cant_unlock_yet_title");
}

std::optional<std::string> CompleteMoreQuestsToUnlockPopup::getBodyText() const {
    return bodyFor(kingdom_);
}

std::optional<std::string> CompleteMoreQuestsToUnlockPopup::getButtonText() const {
    return generic("SHOW_ME");
}

void CompleteMoreQuestsToUnlockPopup::onButtonClicked(platform::Event* e) {
    // Keeps the popup alive through the base handler, as kingdom_ is still read after it.
    auto self = shared_from_this();
    OneButtonPopupBase::onButtonClicked(e);
    auto& popups = r51core::popups::PopupManager::instance();
    (void)popups.killActiveOfType<sceneSelector::SceneSelectorPopup>();
    auto& islands = managers::islands::UserIslandManager::instance();
    const auto view = r51core::ui::ViewManager::instance().currentViewType().value_or("");
    const auto& shown = islands.getActiveIsland();
    auto& bus = r51core::managers::GlobalEventManager::instance();
    // Drops the wait of an earlier press in both branches below, so an old listener cannot fire a
    // second arrow later.
    bus.removeEventListener(iconWait());
    // The world view needs the switch even if the active island is already the right one. With
    // island A shown, a popup for A points at once, and one for B switches first.
    if (view == managers::islands::UserIslandManager::WORLD_VIEW || !shown || *shown != kingdom_) {
        // The listener is added before the switch starts, so an icon event sent during the switch
        // is not missed. It captures nothing from the popup and finds its own handle through
        // iconWait().
        iconWait() = bus.addEventListener(QUEST_ICON_LOADED, [](platform::Event&) {
            r51core::managers::GlobalEventManager::instance().removeEventListener(iconWait());
            showQuestArrow();
        });
        (void)islands.switchToIslandView(kingdom_);
    } else {
        showQuestArrow();
    }
}

} // namespace vess::ui::popups
