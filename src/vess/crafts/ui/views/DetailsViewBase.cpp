/*
 * Provides the common body of a recipe's details page: a row of ingredient tiles joined by plus
 * signs and closed by an equals sign, with a description above and a rewards footer below. The row
 * and its tiles are created while the assets are being requested, and are put on the page with the
 * art when that arrives. Subclass hooks supply the requirements, the output tile and the count.
 * Rebuilding the row detaches the output tile as well, so the output has to be refreshed after the
 * requirements. Layout works downwards from the paper background, whose edges decide where the
 * description, row and footer go.
 */
#include "vess/crafts/ui/views/DetailsViewBase.h"

#include <algorithm>
#include <utility>

#include "platform/core/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/align/Gap.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/components/IconPlusEquals.h"
#include "vess/crafts/ui/components/rewards/RewardsBar.h"
#include "vess/crafts/ui/tiles/CraftOutputTile.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::crafts::ui::views {

namespace {
using r51core::ui::Align;
using vess::datatypes::VessAssetDescriptorEnum;
} // namespace

DetailsViewBase::DetailsViewBase(ConstructionKey key, std::string craftType)
    : CraftBaseView(key), craftType_(std::move(craftType)) {}

std::shared_ptr<tiles::CraftOutputTile> DetailsViewBase::craftOutputTile() const {
    return outputTile_;
}

void DetailsViewBase::setDescription(const std::optional<std::string>& value) {
    // The text is stored even when no field exists yet; the field gets the stored value when the
    // art arrives. No value counts as an empty string and clears the text.
    description_ = value.value_or(std::string());
    if (descriptionTf_) {
        descriptionTf_->setText(description_);
        invalidate();
    }
}

// --- the assets --------------------------------------------------------------------------------

void DetailsViewBase::addAssetsRequired() {
    CraftBaseView::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::craftDescriptionText());
    addAssetToDownload(VessAssetDescriptorEnum::craftItemTileContainer());
    addAssetToDownload(VessAssetDescriptorEnum::recipeRewardsBG());
    // The row must exist before the tiles are shown, because setting requirements without a row
    // leaves it empty.
    createRowContainer();
    showTiles();
}

void DetailsViewBase::onAssetsArrived() {
    CraftBaseView::onAssetsArrived();
    descriptionClip_ = getSpriteAsset(VessAssetDescriptorEnum::craftDescriptionText(), nullptr, false);
    if (descriptionClip_) {
        descriptionTf_ =
            vess::ui::GameText::createFromChild(descriptionClip_.get(), "description_tf", description_);
    }
    // A provisional size; the layout pass later replaces it with that of the band between the
    // description and the footer.
    if (rowContainer_) {
        rowContainer_->setSize(viewBounds_.width, viewBounds_.height);
    }
    paperOverlayBG_ = getSpriteAsset(VessAssetDescriptorEnum::craftItemTileContainer(), nullptr, false);
    recipeRewardsBG_ = getSpriteAsset(VessAssetDescriptorEnum::recipeRewardsBG(), nullptr, false);
    // The paper goes to index 0 so that it lies behind everything else. The rest is added from
    // back to front: description, rewards background, row, and finally the rewards bar.
    if (paperOverlayBG_) {
        addChildAt(paperOverlayBG_, 0);
    }
    if (descriptionClip_) {
        addChild(descriptionClip_);
    }
    if (recipeRewardsBG_) {
        addChild(recipeRewardsBG_);
    }
    if (rowContainer_) {
        addChild(rowContainer_);
    }
    createRewardsFooter();
}

void DetailsViewBase::createRewardsFooter() {
    // A repeated call replaces the bar: the old one is disposed and taken off the page first, so
    // two bars never stand on top of each other.
    if (rewardsBar_) {
        rewardsBar_->dispose();
        removeChildFromParent(rewardsBar_);
    }
    rewardsBar_ = r51core::assets::WaitingForAssetsSprite::create<components::rewards::RewardsBar>();
    rewardsBar_->setWidth(viewBounds_.width);
    addChild(rewardsBar_);
}

// --- the row -----------------------------------------------------------------------------------

void DetailsViewBase::createRowContainer() {
    // An existing row is kept, so calling this again neither loses its children nor creates a
    // second container.
    if (rowContainer_) {
        return;
    }
    rowContainer_ =
        r51core::assets::WaitingForAssetsSprite::create<vess::ui::RowContainer>(nullptr, Align::CENTER_X);
    rowContainer_->setVAlign(Align::CENTER_Y);
    rowContainer_->setOnlyVisibleChildren(true);
    rowContainer_->setSpacing(SPACING * scaleFactor);
}

void DetailsViewBase::showTiles() {
    // The order matters: setting the requirements empties the row and ends it with the equals
    // sign, so the output tile can only take its place after that.
    setRequirements(getRequirements());
    refreshOutputTile();
    refreshCount();
}

void DetailsViewBase::clearRow() {
    // Ingredient tiles belong to this page and are disposed here. Other children are only
    // detached, apart from the signs, which the loop below disposes itself.
    for (const auto& tile : tiles_) {
        if (tile && !tile->isDisposed()) {
            tile->dispose();
        }
    }
    tiles_.clear();
    if (rowContainer_) {
        while (rowContainer_->numChildren() > 0) {
            auto child = rowContainer_->removeChildAt(rowContainer_->numChildren() - 1);
            // The output tile is the subclass's to keep; the signs and the spacer are made again.
            if (auto* icon = dynamic_cast<components::IconPlusEquals*>(child.get())) {
                icon->dispose();
            }
        }
    }
}

void DetailsViewBase::setRequirements(const std::optional<ItemAmount::List>& requirements) {
    // The old row goes even when there are no new requirements, so a missing list leaves the row
    // empty. A list that is present but empty still gets the equals sign and the gap.
    clearRow();
    if (!rowContainer_ || !requirements) {
        return;
    }
    auto append = [this](const std::shared_ptr<r51core::assets::WaitingForAssetsSprite>& child) {
        (void)rowContainer_->waitForChild(child);
        rowContainer_->addChild(child);
    };
    const auto island = islandKey();
    for (const auto& ingredient : *requirements) {
        if (!ingredient) {
            continue;
        }
        // The test looks at the tiles made so far, not at the position in the list, so null
        // entries leave no stray sign: null, A, B becomes A, plus, B, equals, gap.
        if (!tiles_.empty()) {
            append(r51core::assets::WaitingForAssetsSprite::create<components::IconPlusEquals>(
                components::IconPlusEquals::TYPE_PLUS));
        }
        auto tile =
            r51core::assets::WaitingForAssetsSprite::create<tiles::detailsview::CraftRequirementTile>();
        tile->setCraftRecipeKey(getActiveCraftRecipeKey());
        if (island && !island->empty()) {
            tile->setIslandKey(*island);
        }
        tiles_.push_back(tile);
        // The hook runs before the tile receives its requirement, so a subclass can configure the
        // tile first. The tile is already the last entry of the list at this point.
        processRequirements(*ingredient, *tile);
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        // The tile keeps this callback, so it holds the page weakly; a strong pointer would form a
        // cycle through the page's own tile list.
        tile->setRequirement(ingredient, [this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                refreshCount();
            }
        });
        append(tile);
    }
    append(r51core::assets::WaitingForAssetsSprite::create<components::IconPlusEquals>(
        components::IconPlusEquals::TYPE_EQUALS));
    rowContainer_->addChild(std::make_shared<r51core::ui::Gap>(OUTPUT_GAP * scaleFactor));
}

// Does nothing by default; subclasses override it to adjust a tile according to its ingredient.
void DetailsViewBase::processRequirements(const ItemAmount&, tiles::detailsview::CraftRequirementTile&) {}

void DetailsViewBase::appendToRow(const std::shared_ptr<platform::DisplayObject>& child) {
    if (!rowContainer_ || !child) {
        return;
    }
    // A child already in the row is taken out and added again, which moves it to the end rather
    // than leaving it at its old place.
    if (child->parent() == rowContainer_.get()) {
        (void)rowContainer_->removeChild(child);
    }
    if (auto waiting = std::dynamic_pointer_cast<r51core::assets::WaitingForAssetsSprite>(child)) {
        (void)rowContainer_->waitForChild(waiting);
    }
    rowContainer_->addChild(child);
}

// --- the layout --------------------------------------------------------------------------------

void DetailsViewBase::updateLayout() {
    CraftBaseView::updateLayout();
    contentBounds_ = viewBounds_;
    contentBounds_.y = 0;
    const double scale = scaleFactor;
    // Without the paper art the whole page stands in for the paper, so the calculations below
    // still have a rectangle to work from.
    platform::Rectangle paper = contentBounds_;
    if (paperOverlayBG_) {
        // The paper is 5 percent wider than the page and centred, so it reaches 2.5 percent past
        // each side.
        paperOverlayBG_->setWidth(contentBounds_.width * 1.05);
        Align::alignTo(paperOverlayBG_.get(), contentBounds_, Align::CENTER_ALL);
        paper = platform::Rectangle(paperOverlayBG_->x(), paperOverlayBG_->y(), paperOverlayBG_->width(),
                                    paperOverlayBG_->height());
    }
    const double paperBottom = paper.y + paper.height;
    const double pageBottom = contentBounds_.y + contentBounds_.height;
    // The footer overlaps the paper's lower edge by 40 scaled units. With scale 1, a page height
    // of 1000 and paper from 200 to 800, the area starts at 760 and is 240 high. The maximum keeps
    // the height from going negative when the paper reaches far below the page.
    platform::Rectangle rewardsArea(contentBounds_.x, paperBottom - 40 * scale, contentBounds_.width,
                                    std::max(0.0, pageBottom - (paperBottom - 40 * scale)));
    double footerTop = rewardsArea.y;
    if (recipeRewardsBG_) {
        recipeRewardsBG_->setWidth(paper.width);
        recipeRewardsBG_->setX(paper.x);
        Align::alignTo(recipeRewardsBG_.get(), rewardsArea, Align::TOP);
        footerTop = recipeRewardsBG_->y();
    }
    if (rewardsBar_) {
        Align::alignTo(rewardsBar_.get(), rewardsArea, Align::CENTER_Y);
        // A bar taller than its area sticks out at both ends when centred, so it is moved up until
        // its bottom meets the page's. In an area from 760 to 1000, a bar 300 high starts at 730
        // and ends at 1030; the overflow of 30 moves it to 700.
        const double overflow =
            rewardsBar_->y() + rewardsBar_->height() - (rewardsArea.y + rewardsArea.height);
        if (overflow > 0) {
            rewardsBar_->setY(rewardsBar_->y() - overflow);
        }
    }
    // The band runs from the paper's top to the footer's top: with paper at 200 and the footer at
    // 760 it is 560 high. Subclasses can narrow it for the row through the band hook.
    const platform::Rectangle band(contentBounds_.x, paper.y, contentBounds_.width,
                                   std::max(0.0, footerTop - paper.y));
    if (rowContainer_) {
        // The row fills its band and centres its tiles in it both ways. Its size is set once a pass:
        // a resize lays the page out again.
        const auto rowArea = rowBand(band);
        rowContainer_->setX(rowArea.x);
        rowContainer_->setY(rowArea.y);
        // The size is set only when it differs. Since a resize triggers another layout pass,
        // setting it unconditionally would make each pass cause the next.
        if (rowContainer_->explicitWidth() != rowArea.width ||
            rowContainer_->explicitHeight() != rowArea.height) {
            rowContainer_->setSize(rowArea.width, rowArea.height);
        }
    }
    if (descriptionClip_) {
        Align::alignTo(descriptionClip_.get(), band, Align::CENTER_X);
        // The description is centred vertically in the strip between the page's top and the
        // paper's. If the paper starts at or above the top, the strip has no height.
        const platform::Rectangle above(contentBounds_.x, contentBounds_.y, contentBounds_.width,
                                        std::max(0.0, paper.y - contentBounds_.y));
        Align::alignTo(descriptionClip_.get(), above, Align::CENTER_Y);
    }
    if (rewardsBar_) {
        Align::alignTo(rewardsBar_.get(), contentBounds_, Align::CENTER_X);
    }
}

// --- the fill animation ------------------------------------------------------------------------

void DetailsViewBase::startAnimation() {
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const int index = static_cast<int>(i);
        // Each tile is told its index at once, while the page's own hook follows in steps: index 0
        // after one fill step, index 2 after three.
        tiles_[i]->showAnimation(index);
        // Not cancelled on disposal: the call holds the page weakly and the hook checks it.
        (void)vess::ui::ToolkitJuggler::instance().delayCall((index + 1) * FILL_STEP, [this, weak, index] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                showFillAnimation(index);
            }
        });
    }
}

// Empty by default, so the delayed calls have no visible effect unless a subclass overrides this.
void DetailsViewBase::showFillAnimation(int) {}

void DetailsViewBase::playOnce(const std::shared_ptr<platform::MovieClip>& clip) {
    if (!clip) {
        return;
    }
    // The member keeps the clip alive, while the frame listener below holds it weakly, so that the
    // clip does not own itself through its own listener.
    playingClip_ = clip;
    addChild(clip);
    clip->gotoAndPlay(1);
    std::weak_ptr<platform::MovieClip> weakClip = clip;
    animationFrames_ =
        clip->addEventListener(platform::Event::ENTER_FRAME, [this, weakClip](platform::Event&) {
            auto shown = weakClip.lock();
            // Checked on each frame: a clip of 20 frames is left alone through frame 19, and at
            // frame 20 it is stopped and taken off its parent.
            if (!shown || shown->currentFrame() < shown->totalFrames()) {
                return;
            }
            shown->stop();
            if (auto* parent = shown->parent()) {
                parent->removeChild(shown.get());
            }
            // Last: this ends the listener that runs now.
            animationFrames_ = platform::ScopedListener();
        });
}

// --- disposal ----------------------------------------------------------------------------------

void DetailsViewBase::dispose() {
    if (isDisposed()) {
        return;
    }
    // The frame listener ends first, so no frame event can run against the page while it is being
    // taken apart.
    animationFrames_ = platform::ScopedListener();
    CraftBaseView::dispose();
    clearRow();
    if (rowContainer_) {
        rowContainer_->dispose();
    }
    // Clearing the row only detached the output tile, so disposing of the row does not cover it
    // and it needs its own call. The test avoids disposing a tile twice.
    if (outputTile_ && !outputTile_->isDisposed()) {
        outputTile_->dispose();
    }
    if (rewardsBar_) {
        rewardsBar_->dispose();
    }
    // The pointers are released only after the disposals above, which still need them.
    rowContainer_.reset();
    outputTile_.reset();
    rewardsBar_.reset();
    paperOverlayBG_.reset();
    recipeRewardsBG_.reset();
    descriptionClip_.reset();
    descriptionTf_.reset();
    playingClip_.reset();
    craftType_.clear();
    description_.clear();
}

} // namespace vess::crafts::ui::views
