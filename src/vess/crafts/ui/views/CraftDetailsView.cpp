/*
 * Shows one recipe with its ingredients, output and rewards, and starts its craft. Data arrives
 * through refresh, which stores the recipe and craft type before the tiles, rewards and back entry
 * are worked out from them. The output tile receives two start callbacks and the summed gold price
 * from refreshCount; they call the slot manager, whose answers come back to the success, fail,
 * close and busy handlers. Pictures then fly to the output tile, and each landing can play the
 * ripple. Callbacks may outlive the page, so they hold it weakly and check it before use.
 */
#include "vess/crafts/ui/views/CraftDetailsView.h"

#include <cmath>
#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/ValueText.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftRecordQueries.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/crafts/ui/components/CraftingImage.h"
#include "vess/crafts/ui/components/rewards/RewardsBar.h"
#include "vess/crafts/ui/tiles/CharacterOutputTile.h"
#include "vess/crafts/ui/tiles/CraftOutputTile.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace vess::crafts::ui::views {

namespace {
using vess::crafts::managers::CraftRecordQueries;
using vess::managers::records::RecordItemLists;
using vess::ui::popups::PopupViewData;

constexpr double THUMB_FLY_TIME = 0.6;
constexpr std::int32_t ISLAND_UNLOCK_TYPE = 1;

vess::managers::ITutorialStatus& tutorial() {
    return vess::managers::TutorialStatus::get();
}

// A tween of plain display-list properties, run by the toolkit's juggler.
std::shared_ptr<platform::gpu::Tween> tweenThumb(const std::shared_ptr<platform::Bitmap>& thumb, double x,
                                                 double y, double scale) {
    // The tween gets a bare pointer and its accessors hold the picture weakly, so it does not own
    // the picture. If the picture is gone, reads give 0 and writes do nothing.
    auto tween = std::make_shared<platform::gpu::Tween>(thumb.get(), THUMB_FLY_TIME);
    std::weak_ptr<platform::Bitmap> weak = thumb;
    auto prop = [&](const char* name, double (platform::DisplayObject::*get)() const,
                    void (platform::DisplayObject::*set)(double), double end) {
        tween->animate(
            name,
            [weak, get] {
                auto t = weak.lock();
                return t ? ((*t).*get)() : 0.0;
            },
            [weak, set](double v) {
                if (auto t = weak.lock()) {
                    ((*t).*set)(v);
                }
            },
            end);
    };
    prop("x", &platform::DisplayObject::x, &platform::DisplayObject::setX, x);
    prop("y", &platform::DisplayObject::y, &platform::DisplayObject::setY, y);
    prop("scaleX", &platform::DisplayObject::scaleX, &platform::DisplayObject::setScaleX, scale);
    prop("scaleY", &platform::DisplayObject::scaleY, &platform::DisplayObject::setScaleY, scale);
    // The tween moves only once a juggler advances it, so it is added here, and the caller can
    // still attach its completion callback to the returned object.
    vess::ui::ToolkitJuggler::instance().add(tween);
    return tween;
}
} // namespace

// Only stores the recipe. The output tile is built later, when the assets are requested, because
// virtual calls made here would not reach a subclass's makeOutputTile.
CraftDetailsView::CraftDetailsView(ConstructionKey key, std::string craftType, Recipe recipe)
    : DetailsViewBase(key, std::move(craftType)), craftRecipeBaseVO_(std::move(recipe)) {}

// --- the page data -----------------------------------------------------------------------------

void CraftDetailsView::refresh() {
    // Without a request the recipe given at construction stays. A request without a craft record
    // clears it, and the steps below then cope with a null recipe.
    DetailsViewBase::refresh();
    auto request = data_.as<PopupViewData>();
    if (!request) {
        return;
    }
    auto record = request->data.as<CraftPageRecord>();
    craftRecipeBaseVO_ = record ? record->recipe : nullptr;
    // Type and recipe are both set before showTiles, because the requirement, island and output
    // overrides read the stored recipe; the other order would show the previous one.
    setCraftType(request->type);
    setDescriptionFromRecipe();
    showTiles();
    // Data given after the art: the bar made then takes this recipe's rewards now.
    applyRewards();
    validateHistory();
}

void CraftDetailsView::setDescriptionFromRecipe() {
    if (!craftRecipeBaseVO_) {
        setDescription(std::string());
        return;
    }
    // The recipe's title fills the "title" variable of the translated sentence, so word order
    // stays with the translation.
    auto variables = platform::amf::Value::object();
    variables.set("title", platform::amf::Value(CraftRecordQueries::text_title(*craftRecipeBaseVO_)));
    setDescription(r51core::managers::I18nManager::instance().getTextByKeyAndGroup(DESCRIPTION_KEY,
                                                                                   TEXT_GROUP, variables));
}

// Gives an empty title except during one tutorial, where it also rewrites the description. Calling
// it is therefore not free of side effects, despite the const.
std::string CraftDetailsView::getTitle() const {
    if (tutorial().getKey() != QUENNA_BASKET_TUTORIAL) {
        return {};
    }
    // The tutorial's own text replaces the description while that tutorial is the last one started.
    const_cast<CraftDetailsView*>(this)->setDescriptionFromRecipe();
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("CRAFTING_WORKSHOP", "generic");
}

// The holder and the recipe can arrive in either order, so both this and refresh try to add the
// back entry; whichever comes last succeeds.
void CraftDetailsView::setParentHolder(const std::shared_ptr<vess::ui::popups::PopupPageHolderView>& holder) {
    DetailsViewBase::setParentHolder(holder);
    validateHistory();
}

// Adds a back entry only when the holder's history is empty, so a player who came through the
// browsing pages keeps the real path. Without a recipe, holder or history manager it does nothing
// and waits for a later call.
void CraftDetailsView::validateHistory() {
    auto holder = parentHolder();
    if (!craftRecipeBaseVO_ || !holder || !holder->historyManager() ||
        holder->historyManager()->hasHistory()) {
        return;
    }
    auto& views = CraftViewManager::instance();
    const std::string kingdom = backend::VO::textOf(craftRecipeBaseVO_->kingdom);
    const auto island = vess::managers::islands::UserIslandManager::instance().getIslandInfo(kingdom);
    // Both tests are needed: the kingdom must be known as an island and also be unlocked.
    // Otherwise the entry leads to the general kingdom page, which is given no data.
    if (island && vess::managers::UserUnlocksManager::instance().isUnlocked(ISLAND_UNLOCK_TYPE, kingdom)) {
        auto entry = std::make_shared<PopupViewData>(CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW, kingdom);
        (void)holder->historyManager()->addExplicit(
            nullptr, vess::ui::popups::history::PageData(std::static_pointer_cast<vess::ui::popups::history::PageRecord>(entry)),
            views.getSubViewClass(CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW), true);
    } else {
        (void)holder->historyManager()->addExplicit(
            nullptr, {}, views.getSubViewClass(CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW), true);
    }
}

// --- the assets --------------------------------------------------------------------------------

void CraftDetailsView::addAssetsRequired() {
    DetailsViewBase::addAssetsRequired();
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::craftrippleAnimation());
    // A page made with its recipe gets its output tile here, along with the asset requests.
    // Without a recipe this call does nothing.
    refreshOutputTile();
}

void CraftDetailsView::onAssetsArrived() {
    DetailsViewBase::onAssetsArrived();
    rippleEffect_ =
        getClipAsset(vess::datatypes::VessAssetDescriptorEnum::craftrippleAnimation(), nullptr, false);
    // The clip may be missing, and the page works without it: hideThumb then skips the ripple. A
    // clip that did arrive is held still until a picture lands.
    if (rippleEffect_) {
        rippleEffect_->stop();
    }
}

// --- the row and the costs ---------------------------------------------------------------------

bool CraftDetailsView::isCharacterPage() const {
    return dynamic_cast<const backend::VO::CraftingRecipeCharacterVO*>(craftRecipeBaseVO_.get()) != nullptr;
}

std::shared_ptr<tiles::CraftOutputTile> CraftDetailsView::makeOutputTile() {
    if (isCharacterPage()) {
        return r51core::assets::WaitingForAssetsSprite::create<tiles::CharacterOutputTile>();
    }
    return r51core::assets::WaitingForAssetsSprite::create<tiles::CraftOutputTile>();
}

// Makes the tile on the first call with a recipe and reuses it afterwards, so later calls only
// give it new data and place it in the row again.
void CraftDetailsView::refreshOutputTile() {
    if (!craftRecipeBaseVO_) {
        return;
    }
    if (!outputTile_) {
        outputTile_ = makeOutputTile();
    }
    outputTile_->setTileData(craftRecipeBaseVO_, nullptr);
    appendToRow(outputTile_);
}

// The base runs first, since the loop below fills in the tiles it has laid out. No list at all
// leaves the tiles without recipe data from here.
void CraftDetailsView::setRequirements(const std::optional<ItemAmount::List>& requirements) {
    DetailsViewBase::setRequirements(requirements);
    if (!requirements) {
        return;
    }
    auto& crafts = managers::CraftManager::instance();
    std::size_t i = 0;
    for (const auto& ingredient : *requirements) {
        // The tile index moves only for a real ingredient, so null entries do not shift the
        // pairing. For a list of A, null, B, tile 0 gets A and tile 1 gets B. The size check
        // guards against fewer tiles than ingredients.
        if (!ingredient || i >= tiles_.size()) {
            continue;
        }
        tiles_[i]->setOutputRecipeData(craftRecipeBaseVO_);
        tiles_[i]->setRequirementRecipeData(crafts.getCraftForMaterial(ingredient->itemKey));
        ++i;
    }
}

// The bar may be made before or after the recipe arrives, so this and refresh both call
// applyRewards, which returns early until both exist.
void CraftDetailsView::createRewardsFooter() {
    DetailsViewBase::createRewardsFooter();
    applyRewards();
}

void CraftDetailsView::applyRewards() {
    if (!rewardsBar_ || !craftRecipeBaseVO_) {
        return;
    }
    const auto outputs = RecordItemLists::rewards(*craftRecipeBaseVO_);
    if (outputs.empty()) {
        return;
    }
    const auto type = managers::CraftManager::instance().getCraftTypeByCraftRecipeKey(
        backend::VO::textOf(craftRecipeBaseVO_->key));
    // For these two craft types the bar is told to ignore the first output's key. Other types
    // clear it, since the bar is reused and would otherwise keep the key of an earlier recipe.
    if ((type == "location_unlock" || type == "general") && outputs.front()) {
        rewardsBar_->keyToIgnore = outputs.front()->itemKey;
    } else {
        rewardsBar_->keyToIgnore = std::nullopt;
    }
    rewardsBar_->setItems(outputs);
}

// Sums the price from zero each time, so repeated calls do not pile up: tiles asking 3 and 5 give
// 8. The total is kept in goldRequired_ for the instant start as well as shown on the output tile.
void CraftDetailsView::refreshCount() {
    goldRequired_ = 0;
    for (const auto& tile : tiles_) {
        goldRequired_ += tile->goldRequired();
    }
    if (!outputTile_) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto guarded = [this, weak](bool (CraftDetailsView::*start)()) {
        return [this, weak, start] {
            auto self = weak.lock();
            // The weak pointer is tested first, so the members behind this are touched only while
            // the page exists. A page that is gone or disposed answers false, meaning no craft
            // started.
            return self && !isDisposed() && (this->*start)();
        };
    };
    outputTile_->setDetails(guarded(&CraftDetailsView::onStartCraftInstant),
                            guarded(&CraftDetailsView::onStartCraft), goldRequired_);
}

std::string CraftDetailsView::getActiveCraftRecipeKey() const {
    return craftRecipeBaseVO_ ? backend::VO::textOf(craftRecipeBaseVO_->key) : std::string();
}

std::optional<std::string> CraftDetailsView::islandKey() const {
    if (!craftRecipeBaseVO_) {
        return std::nullopt;
    }
    return managers::CraftManager::instance().getIslandKeyByCraft(*craftRecipeBaseVO_);
}

std::optional<DetailsViewBase::ItemAmount::List> CraftDetailsView::getRequirements() const {
    if (!craftRecipeBaseVO_) {
        return std::nullopt;
    }
    return RecordItemLists::requirements(*craftRecipeBaseVO_);
}

// --- starting a craft --------------------------------------------------------------------------

bool CraftDetailsView::onStartCraft() {
    if (!craftRecipeBaseVO_) {
        return false;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    return managers::CraftSlotManager::instance().startCrafting(
        backend::VO::textOf(craftRecipeBaseVO_->key), craftType(),
        [this, weak](const auto&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                startAnimation();
            }
        },
        [this, weak](const auto&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onFailCraft();
            }
        },
        [this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onCloseCraft();
            }
        });
}

// Starts a craft with the gold total last worked out by refreshCount, so that must have run since
// the tiles last changed. Unlike the ordinary start it also has a busy handler.
bool CraftDetailsView::onStartCraftInstant() {
    if (!craftRecipeBaseVO_) {
        return false;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Wraps a handler so that it runs only on a living page. The success and fail callbacks carry
    // an argument the handlers do not need, so small lambdas drop it.
    auto live = [this, weak](void (CraftDetailsView::*call)()) {
        return [this, weak, call] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                (this->*call)();
            }
        };
    };
    return managers::CraftSlotManager::instance().startCraftingWithGold(
        backend::VO::textOf(craftRecipeBaseVO_->key), craftType(), goldRequired_,
        [success = live(&CraftDetailsView::onCraftSuccess)](const auto&) { success(); },
        [fail = live(&CraftDetailsView::onFailCraft)](const auto&) { fail(); },
        live(&CraftDetailsView::onCloseCraft), live(&CraftDetailsView::onServerBusy));
}

// Virtual, so a subclass can answer a successful instant start without the animation.
void CraftDetailsView::onCraftSuccess() {
    startAnimation();
    tutorial().bus().dispatchEvent(vess::events::TutorialEvent(std::string(START_CRAFT_DONE)));
    refreshOutput();
}

void CraftDetailsView::onFailCraft() {
    refreshOutput();
}

void CraftDetailsView::onCloseCraft() {
    refreshOutput();
}

// The craft did not go through but may be tried again, so the buttons are enabled and the tile is
// marked as waiting before the refresh.
void CraftDetailsView::onServerBusy() {
    if (!outputTile_) {
        return;
    }
    outputTile_->enableButtons();
    outputTile_->waitingForServer();
    outputTile_->refresh();
}

void CraftDetailsView::refreshOutput() {
    if (outputTile_) {
        outputTile_->refresh();
    }
}

// --- the fill animation ------------------------------------------------------------------------

void CraftDetailsView::showFillAnimation(int index) {
    if (isDisposed() || index < 0 || index >= static_cast<int>(tiles_.size()) || !outputTile_) {
        return;
    }
    const auto source = tiles_[static_cast<std::size_t>(index)]->thumb();
    // A new bitmap over the same pixel data flies, so the picture in the ingredient tile stays
    // where it is.
    auto thumb = std::make_shared<platform::Bitmap>(source ? source->bitmapData() : nullptr, "auto", true);
    // The output tile's place in the row, in the page's space.
    const double rowX = rowContainer_ ? rowContainer_->x() : 0;
    const double rowY = rowContainer_ ? rowContainer_->y() : 0;
    const double outX = rowX + outputTile_->x();
    const double outY = rowY + outputTile_->y();
    const double outW = outputTile_->actualWidth();
    const double outH = outputTile_->actualHeight();
    const double w = thumb->width();
    const double h = thumb->height();
    // The picture starts centred across the output tile, with its middle on the tile's top edge.
    thumb->setX(outX + (outW - w) / 2);
    thumb->setY(outY - h / 2);
    addChild(thumb);
    ++thumbsInFlight_;
    ++thumbsFlown_;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Shrinking to half keeps the left edge fixed, so x moves a quarter width to hold the centre:
    // a picture 100 wide moves 25 and ends 50 wide, its centre still 50 from the start. For an
    // output 200 high and a picture 80 high, y ends 60 below the tile's top and the shrunken
    // picture reaches down to its middle.
    auto tween = tweenThumb(thumb, thumb->x() + std::trunc(w / 4), outY + outH / 2 - h / 2, 0.5);
    // The callback owns the picture, which keeps it alive for the flight. If the page has gone by
    // then, the picture is just taken off its parent.
    tween->setOnComplete([this, weak, thumb, index] {
        if (auto self = weak.lock()) {
            hideThumb(thumb, index);
        } else if (auto* parent = thumb->parent()) {
            parent->removeChild(thumb.get());
        }
    });
}

void CraftDetailsView::hideThumb(const std::shared_ptr<platform::Bitmap>& thumb, int) {
    if (thumb && thumb->parent() != nullptr) {
        thumb->parent()->removeChild(thumb.get());
    }
    // Counted down before the early returns, so each landing balances its start even when no
    // ripple follows.
    --thumbsInFlight_;
    if (isDisposed() || !rippleEffect_) {
        return;
    }
    const double scale = r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
    rippleEffect_->setScaleX(scale);
    rippleEffect_->setScaleY(scale);
    if (!outputTile_ || outputTile_->isDisposed()) {
        return;
    }
    const auto picture = outputTile_->getBitmap();
    if (!picture || picture->parent() == nullptr) {
        return;
    }
    // The bounds are taken in the page's space, which takes in the offsets of the row and the
    // tile. The ripple is centred on them: at scale 1, a box at x 100 and 300 wide puts it at 100
    // + (300 - 182.55) / 2 = 158.725.
    const auto box = picture->getBounds(this);
    rippleEffect_->setX(box.x + (box.width - RIPPLE_ANIM_WIDTH * scale) / 2);
    rippleEffect_->setY(box.y + (box.height - RIPPLE_ANIM_HEIGHT * scale) / 2);
    ++ripplesPlayed_;
    playOnce(rippleEffect_);
}

// May be called twice; the second call returns at once. The ripple is stopped and detached before
// the base disposes the page, and the references are dropped last.
void CraftDetailsView::dispose() {
    if (isDisposed()) {
        return;
    }
    if (rippleEffect_) {
        rippleEffect_->stop();
        if (auto* parent = rippleEffect_->parent()) {
            parent->removeChild(rippleEffect_.get());
        }
    }
    DetailsViewBase::dispose();
    rippleEffect_.reset();
    craftRecipeBaseVO_.reset();
}

} // namespace vess::crafts::ui::views
