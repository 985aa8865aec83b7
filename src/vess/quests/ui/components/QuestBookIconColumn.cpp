/*
 * Builds the list of kingdoms in the quest book and keeps one entry selected. A refill runs in a
 * fixed order: old entries go, the table of active quests is filtered and sorted, an entry is
 * added for each kingdom left, the tier-4 entry follows, and a default is selected. Entries from a
 * refill and from a later single addition both pass through addIslandQuestIcon, which registers
 * the icon, watches its taps and displays it. The tap listeners are kept beside the icons and are
 * dropped whenever the icons are.
 */
#include "vess/quests/ui/components/QuestBookIconColumn.h"

#include <algorithm>
#include <utility>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/MouseEvent.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/icons/IslandListIcon.h"
#include "vess/quests/ui/icons/QuestBookIcon.h"

namespace vess::quests::ui::components {

namespace {

using vess::managers::islands::UserIslandManager;
constexpr const char* WORLD = "world";

// One quest that its static record allows in the book is enough to list the kingdom. Null quests
// and quests without a record count as not listable, so an empty list gives false.
bool listsInBook(const managers::QuestManager::UserMacroQuestList& quests) {
    const auto& manager = managers::QuestManager::instance();
    return std::any_of(quests.begin(), quests.end(), [&manager](const auto& quest) {
        if (!quest) {
            return false;
        }
        const auto record = manager.getStaticQuestData(*quest);
        return record && record->canShowInQuestBook();
    });
}

} // namespace

QuestBookIconColumn::QuestBookIconColumn(ConstructionKey key) : QuestIconColumn(key) {
    // The entries carry priorities for a sorting column; this one keeps the order it adds them in,
    // which is already the book's order.
    sortByPriority = true;
}

void QuestBookIconColumn::populateIcons(const std::function<void()>& onIconsLoaded) {
    populate();
    if (onIconsLoaded) {
        onIconsLoaded();
    }
}

void QuestBookIconColumn::clearEntries() {
    // Deselect first: the entries are disposed next.
    setSelectedIcon(nullptr);
    tapWatches_.clear();
    removeAllIcons();
}

void QuestBookIconColumn::populate() {
    clearEntries();
    const auto table = managers::QuestManager::instance().getActiveUserMacroQuestsKeysByKingdom();
    auto& islands = UserIslandManager::instance();
    struct Entry {
        std::string key;
        std::int32_t sort;
    };
    // Entries are gathered first and made into icons after the sort, because icons are shown in
    // the order they are added.
    std::vector<Entry> kingdoms;
    for (const auto& [key, quests] : table) {
        if (key == WORLD || !quests || !listsInBook(*quests)) {
            continue;
        }
        // A kingdom without island info sorts as 0, ahead of those with a positive sort.
        const auto island = islands.getIslandInfo(key);
        kingdoms.push_back({key, island ? island->sort : 0});
    }
    // The key breaks ties, so the result does not depend on the table's own order: (2, "b"), (1,
    // "z"), (2, "a") becomes z, a, b.
    std::stable_sort(kingdoms.begin(), kingdoms.end(), [](const Entry& a, const Entry& b) {
        return a.sort != b.sort ? a.sort < b.sort : a.key < b.key;
    });
    for (const auto& kingdom : kingdoms) {
        (void)addIslandQuestIcon(islands.getIslandInfo(kingdom.key));
    }
    const std::string t4 = vess::managers::T4KingdomManager::instance().activeT4IslandKey();
    if (!t4.empty()) {
        (void)addIslandQuestIcon(makeT4EntryRecord(t4));
    }
    setDefaultSelection();
}

void QuestBookIconColumn::addIslandQuests(const std::string& islandKey) {
    (void)addIslandQuestIcon(UserIslandManager::instance().getIslandInfo(islandKey));
    refreshOrder();
}

QuestBookIconColumn::Island QuestBookIconColumn::makeT4EntryRecord(const std::string& t4IslandKey) {
    auto record = std::make_shared<backend::VO::IslandTypeVO>();
    record->key = t4IslandKey;
    record->tier = 4;
    record->additional_info = std::string(icons::IslandListIcon::T4_INFO);
    return record;
}

std::shared_ptr<icons::QuestBookIcon> QuestBookIconColumn::addIslandQuestIcon(const Island& island) {
    auto icon = create<icons::QuestBookIcon>(island);
    registerEntry(icon);
    // The icon stores this listener, so a strong capture would make the icon keep itself alive.
    std::weak_ptr<icons::QuestBookIcon> weak = icon;
    tapWatches_.push_back(icon->addEventListener(platform::MouseEvent::CLICK, [this, weak](platform::Event&) {
        if (auto tapped = weak.lock(); tapped && !isDisposed()) {
            onHolderClick(tapped);
        }
    }));
    addChild(icon);
    return icon;
}

void QuestBookIconColumn::registerEntry(const std::shared_ptr<icons::QuestBookIcon>& icon) {
    // The tier-4 entry shares its kingdom's key and takes its place here; both stay in the column.
    (void)registerIcon(icon);
}

void QuestBookIconColumn::onHolderClick(const std::shared_ptr<icons::QuestBookIcon>& icon) {
    setSelectedIcon(icon);
}

void QuestBookIconColumn::setDefaultSelection() {
    // With no active island map the lookup uses the world key, which populate skips, so the choice
    // normally falls to the first entry. An empty column stays without a selection.
    const auto here = UserIslandManager::instance().activeIslandMapKey().value_or(WORLD);
    auto icon = getIcon(here);
    if (!icon && !iconHolders_.empty()) {
        icon = iconHolders_.front();
    }
    if (icon) {
        setSelectedIcon(icon);
    }
}

std::vector<std::string> QuestBookIconColumn::order() const {
    std::vector<std::string> keys;
    for (const auto& icon : iconHolders_) {
        keys.push_back(icon->getUniqueKey());
    }
    return keys;
}

void QuestBookIconColumn::dispose() {
    // The listeners capture a plain this, so they go before the base class tears down.
    tapWatches_.clear();
    QuestIconColumn::dispose();
}

} // namespace vess::quests::ui::components
