/*
 * Runs the refresh cycle for pages whose rows of tiles are supplied by derived classes. A refresh
 * needs the page on the stage and its rows built, so both onAssetsArrived and onStage end in
 * refreshNow, and whichever comes last gets through. On the stage, a slot update queues one tagged
 * refresh for the next frame, which calls the virtual refreshTiles. Derived pages hand their
 * records to updateSheet there, and a finished render invalidates the page so that updateLayout
 * fits the clip again.
 */
#include "vess/crafts/ui/views/CraftRecipesView.h"

#include <utility>

#include "platform/display/Sprite.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/events/CraftingEvent.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/tilesheet/TileSheet.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::crafts::ui::views {

namespace {
constexpr const char* REFRESH_TAG = "refreshRecipeRows";

// The sheet's tiles in the reverse order of stacking: the first lies on top.
void reverseStacking(vess::ui::TileSheet& sheet) {
    const auto& viewport = sheet.container();
    if (!viewport) {
        return;
    }
    const int count = viewport->numChildren();
    // Moving the last child to place i turns A B C into C A B, then into C B A; the last step puts
    // A where it already is. The count stays valid because moving a child adds and removes none.
    for (int i = 0; i < count; ++i) {
        if (auto child = viewport->getChildAt(count - 1)) {
            viewport->setChildIndex(child.get(), i);
        }
    }
}
} // namespace

CraftRecipesView::CraftRecipesView(ConstructionKey key, std::string kingdomKey,
                                   r51core::assets::AssetDescriptorPtr layoutDescriptor)
    : CraftBaseView(key), kingdomKey_(std::move(kingdomKey)), layoutDescriptor_(std::move(layoutDescriptor)) {
    setTextKeysI18(TITLE_KEY);
}

void CraftRecipesView::addAssetsRequired() {
    CraftBaseView::addAssetsRequired();
    if (layoutDescriptor_) {
        addAssetToDownload(layoutDescriptor_);
    }
}

void CraftRecipesView::onAssetsArrived() {
    CraftBaseView::onAssetsArrived();
    if (layoutDescriptor_) {
        layoutClip_ = getSpriteAsset(layoutDescriptor_, nullptr, false);
        if (layoutClip_) {
            addChild(layoutClip_);
        }
    }
    // The clip is set by now, so initTileSheets can look up places for the rows in it. The flag
    // must be set before refreshNow, which would otherwise return without refreshing.
    initTileSheets();
    sheetsReady_ = true;
    refreshNow();
}

void CraftRecipesView::onStage() {
    CraftBaseView::onStage();
    addGlobalListeners();
    refreshNow();
}

// Slot updates go unheard while the page is off the stage; the refresh in onStage makes up for
// them.
void CraftRecipesView::onStageLost() {
    removeGlobalListeners();
    CraftBaseView::onStageLost();
}

void CraftRecipesView::addGlobalListeners() {
    // A second call while the listener is active keeps the one subscription, so an update is not
    // handled twice.
    if (slotUpdate_.active()) {
        return;
    }
    slotUpdate_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::CraftingEvent::SLOT_UPDATE, [this](platform::Event& event) {
            if (!isDisposed()) {
                onCraftUpdate(event);
            }
        });
}

void CraftRecipesView::removeGlobalListeners() {
    slotUpdate_ = platform::ScopedListener();
}

void CraftRecipesView::onCraftUpdate(platform::Event&) {
    // Every change until the next frame tick is answered by the one refresh then.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    doNextFrame(REFRESH_TAG, [this, weak] {
        // Disposal needs no check here because refreshNow makes it. It also checks the stage
        // again, which the page may have left since the update.
        if (auto self = weak.lock()) {
            refreshNow();
        }
    });
}

void CraftRecipesView::refreshNow() {
    if (isDisposed() || !isOnStage() || !sheetsReady_) {
        return;
    }
    ++refreshCount_;
    refreshTiles();
}

// One row of up to MAX_COLUMNS tiles. The gap of one scaled point is cut to a whole number, so a
// scaleFactor of 1.5 still gives 1.
std::shared_ptr<vess::ui::TileSheet> CraftRecipesView::createTileSheet() {
    auto sheet = r51core::assets::WaitingForAssetsSprite::create<vess::ui::HTileSheet>(
        MAX_COLUMNS, static_cast<int>(1 * scaleFactor), 1, 0, 0, 0);
    listenForUIChanges(sheet);
    return sheet;
}

// Only the counts are compared: with three tiles and three records the row stays as it is and the
// records go unused. onComplete runs at once in that case and after the render otherwise, but not
// at all without a sheet.
void CraftRecipesView::updateSheet(const std::shared_ptr<vess::ui::TileSheet>& sheet,
                                   const std::vector<vess::ui::TileCreationData>& tileData, bool reverse,
                                   std::function<void()> onComplete) {
    if (!sheet) {
        return;
    }
    if (static_cast<int>(tileData.size()) == sheet->numItems()) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    showTilesFor(sheet, tileData, reverse, std::move(onComplete));
}

void CraftRecipesView::showTilesFor(const std::shared_ptr<vess::ui::TileSheet>& sheet,
                                    const std::vector<vess::ui::TileCreationData>& tileData, bool reverse,
                                    std::function<void()> onComplete) {
    ++renderCount_;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    sheet->render(tileData, std::nullopt,
                  [this, weak, reverse, onComplete = std::move(onComplete)](vess::ui::TileSheet& rendered) {
                      auto self = weak.lock();
                      if (!self || isDisposed()) {
                          return;
                      }
                      // Stacking is reversed before onComplete runs, so the callback finds the
                      // tiles in their final order.
                      if (reverse) {
                          reverseStacking(rendered);
                      }
                      invalidate();
                      if (onComplete) {
                          onComplete();
                      }
                  });
}

void CraftRecipesView::scaleView() {
    if (!layoutClip_) {
        return;
    }
    // At scale 1, with the rows it holds now.
    const double current = layoutClip_->scaleY();
    // Dividing by the present scale keeps one fit from shrinking the next. A clip 400 high at
    // scale 0.5 measures 800; in a view 600 high it gets 0.75, and in one 1000 high the ratio 1.25
    // is held at 1.
    layoutHeight_ = current > 0 ? layoutClip_->height() / current : 0;
    // Written as a negation so that NaN is turned away along with zero and negative heights.
    if (!(layoutHeight_ > 0)) {
        return;
    }
    const double ratio = viewBounds_.height / layoutHeight_;
    const double scale = ratio > 0 && ratio < 1 ? ratio : 1;
    layoutClip_->setScaleX(scale);
    layoutClip_->setScaleY(scale);
    r51core::ui::Align::alignTo(layoutClip_.get(), localViewBounds(),
                                r51core::ui::Align::CENTER_X | r51core::ui::Align::TOP);
}

void CraftRecipesView::updateLayout() {
    CraftBaseView::updateLayout();
    scaleView();
}

void CraftRecipesView::dispose() {
    if (isDisposed()) {
        return;
    }
    // Ends the subscription even when the page is disposed while still on the stage.
    removeGlobalListeners();
    CraftBaseView::dispose();
    layoutClip_.reset();
}

} // namespace vess::crafts::ui::views
