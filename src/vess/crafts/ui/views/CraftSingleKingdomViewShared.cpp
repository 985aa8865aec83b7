/*
 * Works out the upgrade, location and character rows of one kingdom and keeps their sheets. The
 * key set by refresh or the constructor selects the data; the base class calls initTileSheets when
 * the assets are in, then refreshTiles on each refresh it lets through. The location and character
 * rows open with one preview tile and show hidden cards for the rest. After a refresh the page
 * waits until the filled rows have their first page ready, then announces the tiles once to the
 * whole game.
 */
#include "vess/crafts/ui/views/CraftSingleKingdomViewShared.h"

#include <algorithm>
#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/ValueText.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/helpers/CraftKingdomRecipeHelper.h"
#include "vess/crafts/helpers/CraftingRecipeCharacterHelper.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/tiles/preview/CraftHiddenTile.h"
#include "vess/crafts/ui/tiles/preview/CraftPreviewTile.h"
#include "vess/crafts/ui/tiles/preview/CraftUpgradePreviewTile.h"
#include "vess/events/CraftingEvent.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/ui/base/UIComponentSprite.h"
#include "vess/ui/base/tilesheet/TileSheet.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace vess::crafts::ui::views {

namespace {
using backend::VO::textOf;
using tiles::preview::CraftHiddenTile;
using tiles::preview::CraftPreviewTile;
using tiles::preview::CraftPreviewTileData;
using tiles::preview::CraftUpgradePreviewTile;
using vess::ui::TileCreationData;

constexpr std::uint32_t CHARACTER_REDEEMED = 2;

void putInto(const std::shared_ptr<vess::ui::UIComponentSprite>& holder,
             const std::shared_ptr<vess::ui::TileSheet>& sheet) {
    // A sheet already in its holder is not added again, so calling initTileSheets twice leaves the
    // children alone. Without a holder the sheet stays without a parent.
    if (holder && sheet && sheet->parent() != holder.get()) {
        holder->addChild(sheet);
    }
}
} // namespace

CraftSingleKingdomViewShared::CraftSingleKingdomViewShared(
    ConstructionKey key, std::string kingdomKey, r51core::assets::AssetDescriptorPtr layoutDescriptor)
    : CraftRecipesView(key, std::move(kingdomKey), std::move(layoutDescriptor)),
      locationPreviewTileClass(&CraftPreviewTile::creationData<CraftPreviewTile>),
      charPreviewTileClass(&CraftPreviewTile::creationData<CraftPreviewTile>) {}

// A strict less-than, as std::sort requires. Both pointers are read unchecked, so nulls have to be
// removed from the list beforehand.
bool CraftSingleKingdomViewShared::compare(const std::shared_ptr<backend::VO::StructureBaseTypeVO>& a,
                                           const std::shared_ptr<backend::VO::StructureBaseTypeVO>& b) {
    return a->order < b->order;
}

// Without request data the present kingdom key stays. If the rows are not built yet, refreshNow
// does nothing and the refresh in onAssetsArrived uses the key set here.
void CraftSingleKingdomViewShared::refresh() {
    if (auto request = data().as<vess::ui::popups::PopupViewData>()) {
        kingdomKey_ = request->type;
    }
    validateHistory();
    refreshNow();
}

// The check in refresh finds no history if it runs before the holder is set, so it is repeated
// here.
void CraftSingleKingdomViewShared::setParentHolder(
    const std::shared_ptr<vess::ui::popups::PopupPageHolderView>& holder) {
    CraftRecipesView::setParentHolder(holder);
    validateHistory();
}

void CraftSingleKingdomViewShared::validateHistory() {
    auto holder = parentHolder();
    // With two entries or more there is already a page to go back to, and nothing is added.
    if (!holder || !holder->historyManager() || holder->historyManager()->history().size() > 1) {
        return;
    }
    // Opened straight from the HUD: back leads to the kingdom page.
    (void)holder->historyManager()->addExplicit(
        nullptr, {}, CraftViewManager::instance().getSubViewClass(CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW),
        true);
}

std::vector<CraftSingleKingdomViewShared::Recipe>
CraftSingleKingdomViewShared::getSortedLocationRecipes() const {
    return helpers::CraftKingdomRecipeHelper::getSortedLocationRecipes(kingdomKey_);
}

std::vector<TileCreationData> CraftSingleKingdomViewShared::getLocationTileData() const {
    std::vector<TileCreationData> list;
    for (const auto& recipe : getSortedLocationRecipes()) {
        // An empty list marks the first recipe: three recipes give one preview and two hidden
        // cards, and no recipes give an empty row.
        if (list.empty()) {
            list.push_back(locationPreviewTileClass(CraftPreviewTileData{recipe, nullptr, false}));
        } else {
            list.push_back(CraftHiddenTile::creationData(LOCATION_CARD_FOLDER));
        }
    }
    return list;
}

// Recipes are left out before the preview is chosen, so it goes to the first one that remains.
// With A redeemed and B and C open, B gets the preview and C a hidden card.
std::vector<TileCreationData> CraftSingleKingdomViewShared::getCharacterTileData() const {
    std::vector<TileCreationData> list;
    if (kingdomKey_.empty()) {
        return list;
    }
    auto& structures = vess::managers::structures::StructureStaticDataManager::instance();
    for (const auto& recipe :
         managers::CraftManager::instance().getSortedCharacterRecipeListByKingdom(kingdomKey_)) {
        if (!recipe ||
            helpers::CraftingRecipeCharacterHelper::getCharacterStatus(*recipe) == CHARACTER_REDEEMED) {
            continue;
        }
        const auto base = structures.getStructureBaseTypeByStructureTypeKey(textOf(recipe->character));
        // A character whose structure base is not found stays in the row, since the revisit test
        // needs a base to look at.
        if (base && helpers::CraftingRecipeCharacterHelper::isRevisitCharacter(*base)) {
            continue;
        }
        if (list.empty()) {
            list.push_back(charPreviewTileClass(CraftPreviewTileData{
                recipe, helpers::CraftingRecipeCharacterHelper::getCharacterStructureTypeVO(*recipe),
                false}));
        } else {
            list.push_back(CraftHiddenTile::creationData(CHARACTER_CARD_FOLDER));
        }
    }
    return list;
}

// One tile for each building of the kingdom that has a current structure type, by `order`; the
// others are passed over. The record's last field is true only at level 0.
std::vector<TileCreationData> CraftSingleKingdomViewShared::getUpgradeTileData() const {
    std::vector<TileCreationData> list;
    if (kingdomKey_.empty()) {
        return list;
    }
    auto bases = vess::managers::structures::StructureStaticDataManager::instance()
                     .getStructureTypeListByIslandKeyAndType(kingdomKey_, "normal");
    // compare reads its arguments unchecked, so this has to come before the sort.
    std::erase_if(bases, [](const auto& base) { return !base; });
    std::sort(bases.begin(), bases.end(), &CraftSingleKingdomViewShared::compare);
    auto& buildings = vess::managers::structures::PlayerStructureManager::instance();
    for (const auto& base : bases) {
        const auto level = buildings.getStructureTypeByBaseKey(textOf(base->key));
        if (!level) {
            continue;
        }
        list.push_back(CraftPreviewTile::creationData<CraftUpgradePreviewTile>(
            CraftPreviewTileData{nullptr, level, level->level == 0}));
    }
    return list;
}

void CraftSingleKingdomViewShared::initTileSheets() {
    // The holders come first because putInto reads them. Sheets are made even where a holder is
    // missing, so the refresh has all three to fill.
    createHolders();
    for (auto* sheet : {&upgradeSheet_, &locationSheet_, &characterSheet_}) {
        if (!*sheet) {
            *sheet = createTileSheet();
        }
    }
    putInto(upgradeHolder_, upgradeSheet_);
    putInto(locationHolder_, locationSheet_);
    putInto(characterHolder_, characterSheet_);
}

void CraftSingleKingdomViewShared::refreshTiles() {
    updateSheet(upgradeSheet_, getUpgradeTileData(), false);
    auto locations = getLocationTileData();
    // Set on the first refresh only, even if the count is 0. When five locations later become
    // four, the field still says 5.
    if (!firstLocationCount_) {
        firstLocationCount_ = static_cast<int>(locations.size());
    }
    // These two rows are stacked in reverse, so the open preview at the front lies over the hidden
    // cards.
    updateSheet(locationSheet_, locations, true);
    updateSheet(characterSheet_, getCharacterTileData(), true);
    // Has to follow the three updates, as it looks at the tiles they rendered.
    announceTilesWhenLoaded();
}

// Each ready event comes back here and checks all the rows afresh. If upgrades and characters are
// still loading, the first event leaves one listener and the second leaves none, which lets the
// announcement through. With three empty rows it goes out at once.
void CraftSingleKingdomViewShared::announceTilesWhenLoaded() {
    if (tilesAnnounced_ || isDisposed()) {
        return;
    }
    tileListeners_.clear();
    for (auto* sheet : {&upgradeSheet_, &locationSheet_, &characterSheet_}) {
        // An empty row has nothing to load.
        if (*sheet && !(*sheet)->renderedTiles().empty() && !(*sheet)->firstPageIsReady()) {
            tileListeners_.emplace_back((*sheet)->addEventListener(
                vess::ui::TileSheet::ASSETS_READY_EVENT, [this](platform::Event&) { announceTilesWhenLoaded(); }));
        }
    }
    if (!tileListeners_.empty()) {
        return;
    }
    // Set before the event goes out, so that a refresh started by one of its listeners does not
    // announce again.
    tilesAnnounced_ = true;
    // Once a page: the tutorial's tiles wait starts on the first load.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        events::CraftingEvent(events::CraftingEvent::CRAFTING_TILES_LOADED));
}

void CraftSingleKingdomViewShared::dispose() {
    if (isDisposed()) {
        return;
    }
    CraftRecipesView::dispose();
    // The listeners go before the sheets they listen to, so disposing a sheet cannot call back
    // into this page.
    tileListeners_.clear();
    for (auto* sheet : {&upgradeSheet_, &locationSheet_, &characterSheet_}) {
        // A sheet that got no holder has no parent to dispose of it, so each one is disposed here
        // directly.
        if (*sheet) {
            (*sheet)->dispose();
            sheet->reset();
        }
    }
    locationHolder_.reset();
    characterHolder_.reset();
    upgradeHolder_.reset();
}

} // namespace vess::crafts::ui::views
