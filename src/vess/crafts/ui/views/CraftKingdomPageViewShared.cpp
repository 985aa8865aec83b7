/*
 * Builds a paged grid of kingdom tiles under a line of description. Assets arriving and the page
 * coming onto the stage both queue the same tagged next-frame step, which creates the sheet, fills
 * it and adds it to the page; once the sheet exists, the step does nothing. Tile data runs from
 * the island types through a visibility filter and kingdomKeys into one record per key. A finished
 * render invalidates the page, and updateLayout then fits the sheet into the space left under the
 * description.
 */
#include "vess/crafts/ui/views/CraftKingdomPageViewShared.h"

#include <algorithm>
#include <iterator>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/views/KingdomTypeTile.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::crafts::ui::views {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::TileCreationData;

CraftKingdomPageViewShared::CraftKingdomPageViewShared(ConstructionKey key) : CraftBaseView(key) {
    setTextKeysI18(TITLE_KEY, DESCRIPTION_KEY);
    hideUntilAssetsLoad = true;
}

void CraftKingdomPageViewShared::addAssetsRequired() {
    CraftBaseView::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::craftKingdomViewLayout());
}

// A missing layout clip costs only the description: the tiles are still built, and updateLayout
// then gives them the full height of the page.
void CraftKingdomPageViewShared::onAssetsArrived() {
    CraftBaseView::onAssetsArrived();
    layoutClip_ = getSpriteAsset(VessAssetDescriptorEnum::craftKingdomViewLayout(), nullptr, false);
    if (layoutClip_) {
        descriptionTf_ = vess::ui::GameText::createFromChild(
            layoutClip_.get(), "description_tf",
            r51core::managers::I18nManager::instance().getTextByKeyAndGroup(DESCRIPTION_KEY, TEXT_GROUP));
        addChild(layoutClip_);
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The closure holds a bare this, so the lock keeps the page alive during the step, and
    // isDisposed covers a page that was disposed while something still held it.
    doNextFrame("buildTileSheet", [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            buildTileSheet();
        }
    });
}

void CraftKingdomPageViewShared::onStage() {
    CraftBaseView::onStage();
    // Before the assets are in there is nothing to do here, as onAssetsArrived queues the step
    // itself.
    if (!assetsAlreadyLoaded()) {
        return;
    }
    // Built once: back from the history the step finds the sheet and does nothing.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    doNextFrame("buildTileSheet", [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            buildTileSheet();
        }
    });
}

// The list comes in by value, so erasing and sorting leave the caller's list as it was. With hub
// "davave", the islands a (sort 3), davave (0), b (1) and c (3) give b, a, c.
std::vector<std::string>
CraftKingdomPageViewShared::kingdomKeys(std::vector<std::shared_ptr<backend::VO::IslandTypeVO>> islands,
                                        const std::string& hubKey) {
    // Nulls must go before the sort, whose comparison reads `sort` through the pointer unchecked.
    std::erase_if(islands,
                  [&](const auto& island) { return !island || backend::VO::textOf(island->key) == hubKey; });
    std::stable_sort(islands.begin(), islands.end(),
                     [](const auto& a, const auto& b) { return a->sort < b->sort; });
    std::vector<std::string> keys;
    for (const auto& island : islands) {
        keys.push_back(backend::VO::textOf(island->key));
    }
    return keys;
}

std::vector<TileCreationData> CraftKingdomPageViewShared::getCraftTileData() const {
    const auto& islands = vess::managers::islands::UserIslandManager::instance().getIslandTypeArray();
    std::vector<TileCreationData> list;
    // Without the rule (it reads "null") the hub is still "davave", as everywhere else.
    std::string hub = vess::managers::RuleManager::instance().getDavaveIslandKey();
    // An unusable key would not match the hub in kingdomKeys, and the hub would get a tile of its
    // own.
    if (hub.empty() || hub == "null") {
        hub = HUB_KEY;
    }
    auto& manager = vess::managers::islands::UserIslandManager::instance();
    std::vector<std::shared_ptr<backend::VO::IslandTypeVO>> shown;
    // A hidden kingdom has no page before its reveal: its unlock would be refused.
    std::copy_if(islands.begin(), islands.end(), std::back_inserter(shown), [&manager](const auto& island) {
        return island && manager.canShowIsland(backend::VO::textOf(island->key));
    });
    for (const auto& key : kingdomKeys(std::move(shown), hub)) {
        list.emplace_back([] { return r51core::assets::WaitingForAssetsSprite::create<KingdomTypeTile>(); },
                          platform::amf::Value(key));
    }
    return list;
}

std::shared_ptr<vess::ui::TileSheet> CraftKingdomPageViewShared::getPlatformSpecificTileSheet() {
    // The scaled gaps are cut to whole numbers: at a scaleFactor of 1.5 the gaps 40 and 25 become
    // 60 and 37.
    return r51core::assets::WaitingForAssetsSprite::create<vess::ui::HTileSheet>(
        COLUMNS, static_cast<int>(H_GAP * scaleFactor), ROWS, static_cast<int>(V_GAP * scaleFactor));
}

// The virtual call chooses the kind of sheet, and the settings below are applied to whatever it
// returns, so an override of that method alone still gets them.
std::shared_ptr<vess::ui::TileSheet> CraftKingdomPageViewShared::createTileSheet() {
    auto sheet = getPlatformSpecificTileSheet();
    sheet->setShowPageIndicators(false);
    sheet->autoMargin = true;
    sheet->padding().bottom = 0;
    sheet->includeScrollBarHeight = true;
    sheet->enableSwipeAction();
    return sheet;
}

void CraftKingdomPageViewShared::buildTileSheet() {
    if (tileSheet_) {
        return;
    }
    // The sheet has to be set before showTiles, which returns at once without one.
    tileSheet_ = createTileSheet();
    tileList_ = getCraftTileData();
    showTiles(tileList_);
    addChild(tileSheet_);
    setupScrollBar(*tileSheet_);
    invalidate();
}

void CraftKingdomPageViewShared::showTiles(const std::vector<TileCreationData>& tileData) {
    if (!tileSheet_) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    tileSheet_->render(tileData, std::nullopt, [this, weak](vess::ui::TileSheet&) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            invalidate();
        }
    });
}

void CraftKingdomPageViewShared::updateLayout() {
    CraftBaseView::updateLayout();
    contentBounds_ = viewBounds_;
    // Starting from y 0 makes the field's bottom edge equal to the height it takes away. If the
    // field ends at 40 in a page 600 high, the sheet gets y 40 and height 560.
    contentBounds_.y = 0;
    if (descriptionTf_) {
        r51core::ui::Align::alignTo(descriptionTf_.get(), contentBounds_,
                                    r51core::ui::Align::CENTER_X | r51core::ui::Align::TOP);
        const double top = descriptionTf_->y() + descriptionTf_->height();
        contentBounds_.y = top;
        contentBounds_.height -= top;
    }
    if (tileSheet_) {
        tileSheet_->setSizeFrom(contentBounds_);
        r51core::ui::Align::alignTo(tileSheet_.get(), contentBounds_, r51core::ui::Align::CENTER_Y);
        repositionScrollBar(*tileSheet_);
    }
}

void CraftKingdomPageViewShared::dispose() {
    if (isDisposed()) {
        return;
    }
    CraftBaseView::dispose();
    // The reset also leaves tileSheet() empty for callers that ask after disposal.
    if (tileSheet_) {
        tileSheet_->dispose();
        tileSheet_.reset();
    }
    tileList_.clear();
    descriptionTf_.reset();
    layoutClip_.reset();
}

} // namespace vess::crafts::ui::views
