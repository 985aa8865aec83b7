/*
 * Turns a kingdom record into a column of quest tiles, with the kingdom's picture below them for
 * tier 2. showIslandQuests picks and filters the quests, setQuestList swaps the tiles, and
 * showWhenReady keeps the column hidden until all tiles have their assets. A rebuild starts with
 * removeEntries, which drops the picture along with the tiles, so the picture has to be created
 * after setQuestList has run.
 */
#include "vess/quests/ui/components/QuestTileList.h"

#include <algorithm>
#include <utility>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/components/QuestBookTile.h"
#include "vess/quests/ui/icons/IslandListIcon.h"
#include "vess/ui/popups/components/KingdomPreview.h"

namespace vess::quests::ui::components {

namespace {
constexpr const char* WORLD = "world";
}

QuestTileList::QuestTileList(ConstructionKey key, platform::DisplayObjectContainer* parent,
                             std::uint32_t alignment, const r51core::ui::Margins* margins,
                             const r51core::ui::Padding* padding)
    : ColumnContainer(key, parent, alignment, margins, padding) {}

void QuestTileList::showIslandQuests(const Island& islandTypeVO) {
    // A null record still goes through setQuestList, so the previous kingdom's tiles and picture
    // are cleared.
    if (!islandTypeVO) {
        (void)setQuestList({});
        return;
    }
    // A record with no key, or with an empty one, is looked up under "world".
    const std::string key = islandTypeVO->key && !islandTypeVO->key->empty() ? *islandTypeVO->key : WORLD;
    auto& quests = managers::QuestManager::instance();
    const auto table = quests.getActiveUserMacroQuestsKeysByKingdom();
    QuestList list;
    // A kingdom that is not in the table leaves the list empty, which clears the old tiles below.
    if (const auto it = table.find(key); it != table.end() && it->second) {
        // The list is copied, so the filter below cannot take quests out of the manager's own
        // list.
        list = *it->second;
    }
    if (islandTypeVO->isTier4()) {
        const bool t4Entry =
            islandTypeVO->additional_info && *islandTypeVO->additional_info == icons::IslandListIcon::T4_INFO;
        // Quests without a static record are dropped too, because their kind cannot be told.
        std::erase_if(list, [&](const auto& quest) {
            const auto record = quest ? quests.getStaticQuestData(*quest) : nullptr;
            return !record || (t4Entry ? !record->isT4Quest() : !record->isNormalQuest());
        });
    }
    (void)setQuestList(list);
    if (!islandTypeVO->isTier2()) {
        return;
    }
    // The picture may arrive after the list is gone, so the callback tests this weak pointer
    // before it reads a member.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    preview_ = create<vess::ui::popups::KingdomPreview>(islandTypeVO,
                                                        [this, weak](vess::ui::popups::KingdomPreview&) {
                                                            if (weak.lock() && !isDisposed() && preview_) {
                                                                addChild(preview_);
                                                            }
                                                        });
    // A picture in the cache arrives within the creation, before `preview_` holds it.
    if (preview_->loaded()) {
        addChild(preview_);
    }
}

bool QuestTileList::setQuestList(const QuestList& list) {
    removeEntries();
    std::vector<std::shared_ptr<backend::VO::UserMacroQuestVO>> quests;
    // Null entries are left out first, so a list of nothing but nulls counts as empty and returns
    // false.
    std::copy_if(list.begin(), list.end(), std::back_inserter(quests),
                 [](const auto& q) { return q != nullptr; });
    if (quests.empty()) {
        return false;
    }
    setVisible(false);
    for (const auto& quest : quests) {
        auto tile = create<QuestBookTile>(quest);
        // A width of 0 means none was given yet, and the tile then keeps its own.
        if (listWidth_ > 0) {
            tile->setWidth(listWidth_);
        }
        tiles_.push_back(tile);
        addChild(tile);
    }
    showWhenReady();
    return true;
}

void QuestTileList::showWhenReady() {
    readyWatches_.clear();
    const bool allReady =
        std::all_of(tiles_.begin(), tiles_.end(), [](const auto& t) { return t->isAllReady(); });
    if (allReady) {
        setVisible(true);
        invalidate();
        return;
    }
    for (const auto& tile : tiles_) {
        // Only tiles still loading get a listener. Each event tests all tiles again, since they
        // may finish in any order: with three tiles and one ready, two are watched and the second
        // event shows the list.
        if (tile->isAllReady()) {
            continue;
        }
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        readyWatches_.push_back(tile->addEventListener(ASSETS_READY_EVENT, [this, weak](platform::Event&) {
            if (!weak.lock() || isDisposed()) {
                return;
            }
            if (std::all_of(tiles_.begin(), tiles_.end(), [](const auto& t) { return t->isAllReady(); })) {
                readyWatches_.clear();
                setVisible(true);
                invalidate();
            }
        }));
    }
}

void QuestTileList::removeEntries() {
    readyWatches_.clear();
    for (const auto& tile : tiles_) {
        removeChildFromParent(tile);
        tile->dispose();
    }
    tiles_.clear();
    if (preview_) {
        removeChildFromParent(preview_);
        preview_->dispose();
        preview_.reset();
    }
}

void QuestTileList::setWidth(double value) {
    // Kept as well as passed on, so that tiles created later get the same width.
    listWidth_ = value;
    ColumnContainer::setWidth(value);
    for (const auto& tile : tiles_) {
        tile->setWidth(value);
    }
}

void QuestTileList::dispose() {
    removeEntries();
    ColumnContainer::dispose();
}

} // namespace vess::quests::ui::components
