/*
 * Builds the hub house page as one scrolling column: a heading and a row of building tiles, then a
 * heading and a column of kingdom tiles. addAssetsRequired() requests the two heading clips, and
 * onAssetsArrived() takes them, sorts the hub manager's records and turns them into tile sheets.
 * The sheets build their tiles from factories and report back through a callback that invalidates
 * the page. updateLayout() then sizes each sheet from its first built tile, so sizes are right
 * only after that second pass.
 */
#include "vess/ui/popups/views/DavaveHouseViewShared.h"

#include <algorithm>

#include "platform/core/DebugOutput.h"
#include "platform/display/MovieClip.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"
#include "vess/ui/tiles/DavaveHouseUpgradeTile.h"
#include "vess/ui/tiles/KingdomProgressTile.h"

namespace vess::ui::popups {

namespace {

using datatypes::VessAssetDescriptorEnum;
using managers::DavaveIslandManager;

std::string houseText(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "davave_house");
}

// Missing art is tolerated: a null clip is skipped silently, and a clip without the named field
// logs a warning. The clip is stopped on its first frame before the lookup, since a clip's
// children can differ from frame to frame.
void setHeading(const std::shared_ptr<platform::MovieClip>& clip, const char* name, const std::string& text) {
    if (!clip) {
        return;
    }
    clip->gotoAndStop(1);
    if (auto field = GameText::createFromChild(clip.get(), name)) {
        field->setMultiline(false);
        field->setText(text);
    } else {
        platform::DebugOutput::write(platform::TraceLevel::Warning,
                                     std::string("DavaveHouseView: the art has no \"") + name + "\"");
    }
}

} // namespace

DavaveHouseViewShared::DavaveHouseViewShared(ConstructionKey key) : PopupSubview(key) {
    hideUntilAssetsLoad = true;
}

std::string DavaveHouseViewShared::getTitle() const {
    return houseText("davave_house_title");
}

void DavaveHouseViewShared::onCloseButton() {
    GamePopupQueue::instance().killActivePopups();
}

// Takes the list by value, so the caller's copy keeps its order. The sort is stable: ranks 2, 1, 2
// become 1, 2, 2 with the two equal records still in their incoming order.
std::vector<datatypes::DavaveStructureUpgradeData>
DavaveHouseViewShared::orderUpgrades(std::vector<datatypes::DavaveStructureUpgradeData> records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.rank < b.rank; });
    return records;
}

// The comparison is true only for an unlocked record against a locked one, so two records of the
// same state count as equal and the stable sort leaves them alone. Locked A, open B, locked C,
// open D becomes B, D, A, C.
std::vector<datatypes::KingdomProgressData>
DavaveHouseViewShared::orderKingdoms(std::vector<datatypes::KingdomProgressData> records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return !a.locked && b.locked; });
    return records;
}

void DavaveHouseViewShared::addAssetsRequired() {
    PopupSubview::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::progressTitle());
    addAssetToDownload(VessAssetDescriptorEnum::kingdomTitle());
}

void DavaveHouseViewShared::onAssetsArrived() {
    PopupSubview::onAssetsArrived();
    const double s = scaleFactor;
    auto& hub = DavaveIslandManager::instance();
    // 1.
    upgradesHeading_ = getClipAsset(VessAssetDescriptorEnum::progressTitle(), nullptr, false);
    kingdomHeading_ = getClipAsset(VessAssetDescriptorEnum::kingdomTitle(), nullptr, false);
    setHeading(upgradesHeading_, "davave_island_upgrade_txt", houseText("DAVAVE_ISLAND_UPGRADES"));
    setHeading(kingdomHeading_, "kingdom_progress", houseText("KINGDOM_PROGRESS"));

    // 2. The hub's buildings in the hub's order.
    const auto upgrades = orderUpgrades(hub.getDavaveStructureUpgradeData());
    std::vector<TileCreationData> upgradeTiles;
    // Each entry pairs a tile factory with the record's key. The factory captures the record by
    // value because it may run after this method's local lists are gone.
    for (const auto& record : upgrades) {
        upgradeTiles.emplace_back(
            [record] {
                auto tile = r51core::assets::WaitingForAssetsSprite::create<DavaveHouseUpgradeTile>();
                tile->render(record);
                return tile;
            },
            platform::amf::Value(record.structureKey));
    }
    upgradeSheet_ = r51core::assets::WaitingForAssetsSprite::create<HTileSheet>(6, 0, 1);
    upgradeSheet_->setShowPageIndicators(false);
    // updateLayout() adds the same 7 * s to the row's height; change both together or the tiles no
    // longer fit the row.
    upgradeSheet_->padding().top = 7 * s;
    // The sheets take their size from their tiles once those are built: the page is laid out again.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // A sheet may call this after the page is gone, so the weak reference is locked before `this`
    // is used.
    auto relayout = [this, weak](TileSheet&) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            invalidate();
        }
    };
    upgradeSheet_->render(upgradeTiles, std::nullopt, relayout);

    // 3. Unlocked kingdoms first; within each group the manager's order stays.
    const auto kingdoms = orderKingdoms(hub.getKingdomProgressData());
    std::vector<TileCreationData> kingdomTiles;
    for (const auto& record : kingdoms) {
        kingdomTiles.emplace_back(
            [record] {
                auto tile = r51core::assets::WaitingForAssetsSprite::create<KingdomProgressTile>();
                tile->render(record);
                return tile;
            },
            platform::amf::Value(record.kingdomKey));
    }
    kingdomSheet_ =
        r51core::assets::WaitingForAssetsSprite::create<VTileSheet>(1, 0, 100, static_cast<int>(10 * s));
    kingdomSheet_->setShowPageIndicators(false);
    kingdomSheet_->render(kingdomTiles, std::nullopt, relayout);

    // 4. One freely dragged column.
    column_ = r51core::assets::WaitingForAssetsSprite::create<ColumnScrollContainer>(ScrollContainer::Y_AXIS);
    column_->setHAlign(r51core::ui::Align::CENTER_X);
    column_->setSpacing(20 * s);
    // The order of the addChild calls is the order down the page. A heading whose clip is missing
    // is left out, and its sheet is still shown.
    if (upgradesHeading_) {
        column_->addChild(upgradesHeading_);
    }
    column_->addChild(upgradeSheet_);
    if (kingdomHeading_) {
        column_->addChild(kingdomHeading_);
    }
    column_->addChild(kingdomSheet_);
    addChild(column_);
    invalidate();
}

void DavaveHouseViewShared::updateLayout() {
    PopupSubview::updateLayout();
    // Layout can run before the assets arrive and after dispose(). The column is created after
    // both sheets, so once it exists the sheets can be used without a check.
    if (!column_) {
        return;
    }
    const auto& area = viewBounds();
    const double s = scaleFactor;
    // A row as wide as its tiles (the page at most), as high as a tile; a column of tiles 10 apart, as wide
    // as a tile.
    auto firstTile = [](const TileSheet& sheet) -> std::shared_ptr<ITile> {
        // Null until the sheet has built a tile; its size is then left as it is, and the sheet's
        // callback brings another layout pass.
        return sheet.renderedTiles().empty() ? nullptr : sheet.renderedTiles().front();
    };
    // Four tiles 150 wide need 600: on a page 800 wide the row is 600, on a page 500 wide it is
    // held to 500.
    if (auto tile = firstTile(*upgradeSheet_)) {
        upgradeSheet_->setSize(std::min(area.width, upgradeSheet_->numItems() * tile->tileWidth()),
                               tile->tileHeight() + 7 * s);
    }
    // There is one gap fewer than there are rows: three tiles 90 high at scale 1 give 3 * 90 + 2 *
    // 10 = 290. The max keeps the gap count from going below zero.
    if (auto tile = firstTile(*kingdomSheet_)) {
        const double rows = kingdomSheet_->numItems();
        kingdomSheet_->setSize(tile->tileWidth(),
                               rows * tile->tileHeight() + std::max(0.0, rows - 1) * 10 * s);
    }
    // The column starts 30 scaled units below the top of the view and takes 80% of its height:
    // with a height of 600 at scale 1 and the top at 0, it runs from 30 to 510.
    column_->setExplicitWidth(area.width);
    column_->setExplicitHeight(area.height * 0.8);
    column_->setX(area.x);
    column_->setY(area.y + 30 * scaleFactor);
}

// A repeated call returns at once. The members are released after the base teardown, and the null
// column_ makes a later updateLayout() stop before it reaches the released sheets.
void DavaveHouseViewShared::dispose() {
    if (isDisposed()) {
        return;
    }
    PopupSubview::dispose();
    if (upgradeSheet_) {
        upgradeSheet_->dispose();
        upgradeSheet_.reset();
    }
    if (kingdomSheet_) {
        kingdomSheet_->dispose();
        kingdomSheet_.reset();
    }
    if (column_) {
        column_->dispose();
        column_.reset();
    }
    upgradesHeading_.reset();
    kingdomHeading_.reset();
}

} // namespace vess::ui::popups
