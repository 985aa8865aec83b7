/*
 * Shows what a recipe makes on a details page and starts its craft. The recipe comes in through
 * the constructor or a setter and is passed to the controller, whose state then decides what a
 * redraw shows. For an idle recipe the gem cost picks which of the two buttons is visible and
 * which of the two callbacks from setDetails() requestCraft() runs. The buttons then stay disabled
 * until a later redraw of the idle state enables them. On a collect the tile supplies the picture
 * for the flight, drawn by snapshot() when the recipe includes a special form.
 */
#include "vess/crafts/ui/tiles/CraftOutputTile.h"

#include <cmath>
#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/ValueText.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/Event.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Matrix.h"
#include "r51core/device/StageReference.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/crafts/ui/components/CraftingImage.h"
#include "vess/crafts/ui/components/ProgressBar.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorPopup.h"

namespace vess::crafts::ui::tiles {

namespace {
// Compared with the key of the running tutorial; only under this key does the craft now button
// lose its price.
constexpr const char* QUENNA_BASKET_TUTORIAL = "qel_kingdom_quest_2";

// Accepts null, so callers can pass parts that the tile's art may not have.
void show(const std::shared_ptr<platform::DisplayObject>& clip, bool value) {
    if (clip) {
        clip->setVisible(value);
    }
}
} // namespace

CraftOutputTile::CraftOutputTile(ConstructionKey key,
                                 std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe)
    : CraftingTile(key) {
    recipeVO_ = std::move(recipe);
}

// The base class runs first because the controller and the action button are used right after it.
// A recipe given before this point was only stored, so it is handed to the controller here.
void CraftOutputTile::createUI() {
    CraftingTile::createUI();
    if (recipeVO_) {
        controller_->setFromRecipe(recipeVO_);
    }
    checkForQuennaBasketTutorial();
}

// Before the controller exists the recipe is only kept, and createUI() passes it on later. A null
// recipe is passed to the controller as well, unlike in setTileData().
void CraftOutputTile::setCraftBaseRecipeVO(std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe) {
    recipeVO_ = std::move(recipe);
    if (controller_) {
        controller_->setFromRecipe(recipeVO_);
    }
    refresh();
}

// Stores the level without a redraw; a caller that wants one has to ask for it.
void CraftOutputTile::setStructureTypeVO(std::shared_ptr<backend::VO::StructureTypeVO> value) {
    structureTypeVO_ = std::move(value);
}

void CraftOutputTile::setTileData(std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe,
                                  std::shared_ptr<backend::VO::StructureTypeVO> structureType) {
    recipeVO_ = std::move(recipe);
    if (controller_ && recipeVO_) {
        controller_->setFromRecipe(recipeVO_);
    }
    setStructureTypeVO(std::move(structureType));
    // The tile builds its parts once it has both its art and data.
    platform::amf::Value data = platform::amf::Value::object();
    // Both members are set before setData(), since that call can build the parts, which read them.
    // A null recipe gives an empty key.
    data.set("vo", platform::amf::Value(recipeVO_ ? backend::VO::textOf(recipeVO_->key) : std::string()));
    setData(data);
}

void CraftOutputTile::setDetails(StartCallback instantCraftCallback, StartCallback craftCallback,
                                 std::int32_t instantCraftCost) {
    instantCost_ = instantCraftCost;
    instantCraftCallback_ = std::move(instantCraftCallback);
    craftCallback_ = std::move(craftCallback);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The callback is stored in the tile itself, so a strong pointer here would keep the tile
    // alive for good. The locked pointer holds the tile until onCraftCollect() returns.
    // weak_from_this() needs a tile that is already owned by a shared_ptr.
    onCollectCallback = [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            onCraftCollect();
        }
    };
    refresh();
}

// The base class result is ignored: the answer depends only on whether the recipe was idle. It is
// true even if the start is then refused.
bool CraftOutputTile::performAction() {
    (void)CraftingTile::performAction();
    if (controller_ && controller_->isInactive()) {
        (void)r51core::popups::PopupManager::instance()
            .killActiveOfType<vess::ui::popups::sceneSelector::SceneSelectorPopup>();
        requestCraft();
        return true;
    }
    return false;
}

// Runs one start and settles the buttons by its outcome. With a cost of 5 the instant callback
// runs, with 0 the plain one. An empty callback counts as sent.
void CraftOutputTile::requestCraft() {
    const auto& start = instantCost_ > 0 ? instantCraftCallback_ : craftCallback_;
    const bool sent = start ? start() : true;
    if (!sent) {
        // Refused before any call: nothing will answer, so the buttons come back now.
        waitingForServer_ = false;
        refresh();
        return;
    }
    // The flag can be set through waitingForServer() while start() runs. It is used up here, and
    // the buttons are left as they are because this request is not the one being answered.
    if (waitingForServer_) {
        waitingForServer_ = false;
        return;
    }
    disableButtons();
}

void CraftOutputTile::updateUI() {
    CraftingTile::updateUI();
    if (!activeCraftTile_ || !controller_) {
        return;
    }
    // A controller without data is drawn like an idle recipe. The other states keep what the base
    // class has drawn.
    if (!controller_->hasData() || controller_->isInactive()) {
        updateInactiveState();
    }
}

void CraftOutputTile::updateInactiveState() {
    // After its own collect the tile gets its picture and nothing else, so no button or title
    // comes back.
    if (collected_) {
        loadImage();
        return;
    }
    show(titleMc_, true);
    addTitleAndImage();
    if (progressBar_) {
        progressBar_->setVisible(false);
    }
    show(clock_, false);
    updateCostState();
    enableButtons();
    // Enabling shows both buttons: the cost decides again which one stays.
    updateCostState();
}

// Exactly one of the two buttons is visible afterwards: a cost of 12 shows the action button with
// 12, a cost of 0 shows the collect button.
void CraftOutputTile::updateCostState() {
    if (actionButton_) {
        actionButton_->setVisible(instantCost_ > 0);
        actionButton_->setCost(instantCost_);
        actionButton_->refresh();
        if (instantCost_ > 0) {
            actionButton_->setCost(instantCost_);
        }
    }
    if (collectCraftBtn_) {
        collectCraftBtn_->setVisible(instantCost_ <= 0);
        collectCraftBtn_->refresh();
    }
}

void CraftOutputTile::onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap) {
    CraftingTile::onImageLoaded(bitmap);
    if (imageLoadedOnce_) {
        return;
    }
    // Set before the event goes out, so a listener that causes another load cannot trigger a
    // second event. CraftOutputTileDrawer relies on getting it once.
    imageLoadedOnce_ = true;
    platform::Event event(EVENT_CRAFT_IMAGE_LOADED);
    dispatchEvent(event);
}

void CraftOutputTile::hideButtons() {
    if (actionButton_) {
        actionButton_->setVisible(false);
    }
    if (collectCraftBtn_) {
        collectCraftBtn_->setVisible(false);
    }
    if (progressBar_) {
        progressBar_->setVisible(false);
    }
    for (const auto& clip : {lockedMc_, clock_, levelMc_, bgMc_, discountMc_}) {
        show(clip, false);
    }
}

std::shared_ptr<platform::BitmapData> CraftOutputTile::snapshot() {
    if (!platform::BitmapData::hasDrawer()) {
        return nullptr;
    }
    const double w = actualWidth();
    const double h = actualHeight();
    // Written as !(w > 0) so that NaN is caught too. A disposed or empty tile gives a blank
    // square: at a UI scale of 1.5 its side is 45, and the lower limit of 1 keeps the bitmap valid
    // at a scale of 0.
    if (isDisposed() || !(w > 0) || !(h > 0)) {
        const int side =
            std::max(1, static_cast<int>(std::ceil(30 * r51core::device::StageReference::stageUIscaleX())));
        return std::make_shared<platform::BitmapData>(side, side, true, 0x00000000);
    }
    // Sizes are rounded up so that a part pixel at the edge is kept: a width of 100.2 gives 101
    // pixels.
    auto pixels = std::make_shared<platform::BitmapData>(static_cast<int>(std::ceil(w)),
                                                         static_cast<int>(std::ceil(h)), true, 0x00000000);
    const auto bounds = getBounds(this);
    platform::Matrix shift;
    // Moves the content's top left corner to pixel 0,0. With bounds.x at -12 everything shifts
    // right by 12; without this, that strip would be cut off.
    shift.translate(-bounds.x, -bounds.y);
    pixels->draw(*this, &shift, nullptr, nullptr, true);
    return pixels;
}

void CraftOutputTile::onCraftCollect() {
    // The tile's own recipe comes first; the controller's is used when none was set.
    const auto recipe = recipeVO_ ? recipeVO_ : (controller_ ? controller_->recipeBaseVO() : nullptr);
    if (!recipe) {
        return;
    }
    auto& crafts = managers::CraftManager::instance();
    crafts.logCraftingBI(*recipe);
    const auto form = crafts.specialFormIncluded(recipe.get());
    const std::string kingdom = backend::VO::textOf(recipe->getKingdom());
    if (form) {
        // The snapshot draws the whole tile, so the buttons have to be hidden before it is taken.
        hideButtons();
        auto pixels = snapshot();
        CraftViewManager::instance().showCollectCraftAnimation(
            pixels ? std::make_shared<platform::Bitmap>(pixels) : nullptr, *form, kingdom);
        return;
    }
    CraftViewManager::instance().showCollectCraftAnimation(craftImage_, "", kingdom);
}

// Does nothing unless that tutorial is playing and the action button exists, so it has to run
// after the base class has built the parts.
void CraftOutputTile::checkForQuennaBasketTutorial() {
    auto& tutorial = vess::managers::TutorialStatus::get();
    if (!tutorial.isTutorialPlaying() || tutorial.getKey() != QUENNA_BASKET_TUTORIAL || !actionButton_) {
        return;
    }
    auto* art = dynamic_cast<platform::DisplayObjectContainer*>(actionButton_->sprite().get());
    if (art == nullptr) {
        return;
    }
    if (const auto& cost = actionButton_->costTf()) {
        cost->setText("");
        cost->setVisible(false);
    }
    if (auto gem = art->getChildByName("gem_icon")) {
        // Taken out of the art, not just hidden, so showing the button again does not bring the
        // gem back. The label is then centred in the freed space.
        art->removeChild(gem.get());
    }
    if (auto label = art->getChildByName("label_tf")) {
        r51core::ui::Align::alignToParent(label.get(), r51core::ui::Align::CENTER_ALL);
    }
}

void CraftOutputTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // Dropping the callbacks releases whatever they captured, even if someone still holds the
    // disposed tile.
    craftCallback_ = nullptr;
    instantCraftCallback_ = nullptr;
    CraftingTile::dispose();
    structureTypeVO_.reset();
}

} // namespace vess::crafts::ui::tiles
