/*
 * Shows one macro quest as a row in the quest book and opens its description when View is tapped.
 * The constructor only stores the quest and the holder; addAssetsRequired asks for the art and
 * starts the picture, and onAssetsArrived looks up the parts, fits the title and finally adds the
 * row to its holder. Layout is worked out around the View button, which is placed first and then
 * serves as the reference for the title, picture and done mark. A new width or a late picture only
 * invalidates, leaving the work to updateLayout. Parts missing from the art stay null and are
 * skipped.
 */
#include "vess/quests/ui/components/QuestBookTileShared.h"

#include <algorithm>
#include <utility>

#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/ValueText.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/quests/datatypes/UserMacroQuestStatusEnum.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/icons/QuestIconImage.h"
#include "vess/quests/ui/popups/QuestBookPopup.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::quests::ui::components {

namespace {

using vess::datatypes::VessAssetDescriptorEnum;

constexpr unsigned TITLE_STEP = 2;
constexpr unsigned TITLE_MIN_SIZE = 8;

// Centres `object` vertically on `on`, both measured in `space`.
void centreVertically(platform::DisplayObject& object, const platform::DisplayObject& on,
                      const platform::DisplayObject* space) {
    // Moves the object by the gap between its measured top and the wanted top, since its y need
    // not be the top of its box. With y 10, a box from 12 of height 20 and a target from 40 of
    // height 40, the new y is 48 and the box starts at 50, leaving 10 above and below.
    const auto target = on.getBounds(space);
    const auto own = object.getBounds(space);
    object.setY(object.y() + target.y + (target.height - own.height) / 2 - own.y);
}

} // namespace

QuestBookTileShared::QuestBookTileShared(ConstructionKey key, UserMacroQuest userMacroQuestVO,
                                         const std::shared_ptr<platform::DisplayObjectContainer>& holder)
    : UIComponentSprite(key), userMacroQuestVO_(std::move(userMacroQuestVO)), holder_(holder) {
    // Named by its macro quest, as the HUD's icons are: a script taps a quest's View by that name.
    setName(macroQuestKey());
}

std::string QuestBookTileShared::macroQuestKey() const {
    return userMacroQuestVO_ ? backend::VO::textOf(userMacroQuestVO_->macro_quest_type_key) : std::string();
}

// A row without a quest counts as not completed.
bool QuestBookTileShared::isCompleted() const {
    return userMacroQuestVO_ && userMacroQuestVO_->status == datatypes::UserMacroQuestStatusEnum::COMPLETED;
}

void QuestBookTileShared::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::questBookTile());
    addAssetToDownload(VessAssetDescriptorEnum::questCompleteSymbol());
    // The picture does not hold the entry back: it lays the entry out again when it comes.
    iconImage_ = create<icons::QuestIconImage>(macroQuestKey(), std::string());
    // The row owns the picture and the picture owns this callback, so a strong capture would form
    // a cycle. The weak pointer needs an owned object, which is why this cannot move to the
    // constructor.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    iconImage_->onComplete = [this, weak](const std::shared_ptr<platform::Bitmap>&) {
        if (weak.lock() && !isDisposed()) {
            invalidate();
        }
    };
}

void QuestBookTileShared::onAssetsArrived() {
    art_ = getClipAsset(VessAssetDescriptorEnum::questBookTile(), nullptr, false);
    doneMark_ = getSpriteAsset(VessAssetDescriptorEnum::questCompleteSymbol(), nullptr, false);
    const auto& texts = r51core::managers::I18nManager::instance();
    if (art_) {
        art_->gotoAndStop(1);
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        viewBtn_ = vess::ui::VessButton::createFromChild(
            art_.get(), "view_btn", "label_tf", texts.getGenericText("VIEW"), true,
            [this, weak](platform::Event&) {
                // Held for the call: closing the book
                // lets go of this entry.
                if (auto keep = weak.lock(); keep && !isDisposed()) {
                    onView();
                }
            });
        divider_ = art_->getChildByName("divider_mc");
        timeBanner_ = art_->getChildByName("timeBanner");
        if (timeBanner_) {
            timeBanner_->setVisible(false);
        }
        // Measured before the title is filled and the picture is added, since both sit inside the
        // art and could make it taller. The margin grows with the scale: a height of 60 leaves 45
        // at scale 1 and 30 at scale 2.
        maxTitleHeight_ = std::max(0.0, art_->height() - TITLE_HEIGHT_MARGIN * scaleFactor);
        title_ = vess::ui::GameText::createFromChild(art_.get(), "macroQuestTitle");
        fitTitle();
        addChild(art_);
        if (iconImage_) {
            art_->addChild(iconImage_);
        }
    } else if (iconImage_) {
        // Without the art the picture is added straight to the row, and updateLayout then places
        // nothing.
        addChild(iconImage_);
    }
    // Completion is read once, here; a status that changes later does not swap View for the mark
    // on this row. View is hidden, not removed, because the layout still measures it to place the
    // mark and the title.
    if (isCompleted()) {
        if (viewBtn_) {
            viewBtn_->setVisible(false);
        }
        if (doneMark_) {
            addChild(doneMark_);
        }
    }
    UIComponentSprite::onAssetsArrived();
    // Joining the holder comes last, so the holder receives a row whose parts are already in
    // place.
    if (auto holder = holder_.lock()) {
        holder->addChild(shared_from_this());
    }
}

void QuestBookTileShared::fitTitle() {
    if (!title_) {
        return;
    }
    const auto* record = userMacroQuestVO_
                             ? managers::QuestManager::instance().getStaticQuestData(*userMacroQuestVO_).get()
                             : nullptr;
    title_->setMultiline(true);
    title_->setWordWrap(true);
    // A quest without a static record shows its key as the title.
    title_->setText(record ? record->title() : macroQuestKey());
    (void)vess::ui::GameText::shrinkTextSizeToTextHeight(*title_, maxTitleHeight_, TITLE_STEP,
                                                         TITLE_MIN_SIZE);
    // The box follows the text from here on, so that the text itself stands centred on View.
    title_->setAutoSize("left");
}

void QuestBookTileShared::setWidth(double value) {
    UIComponentSprite::setWidth(value);
    invalidate();
}

void QuestBookTileShared::updateLayout() {
    UIComponentSprite::updateLayout();
    if (!art_) {
        return;
    }
    // NaN stands for "no width set", in which case the row keeps the art's current width.
    const double width = std::isnan(explicitWidth_) ? art_->width() : explicitWidth_;
    if (viewBtn_) {
        const auto box = viewBtn_->getBounds(this);
        // Shifts View so that its right edge meets the row's. With a width of 400 and a button
        // from 300 to 380, it moves 20 to the right.
        viewBtn_->setX(viewBtn_->x() + width - (box.x + box.width));
    }
    if (divider_) {
        divider_->setWidth(width);
    }
    if (!viewBtn_) {
        return;
    }
    // Measured again because View has just moved; the earlier box would place everything else by
    // its old position.
    const auto view = viewBtn_->getBounds(this);
    if (title_) {
        const auto own = title_->getBounds(this);
        // Stretches or narrows the title until its right edge touches View's left edge: a title
        // 200 wide ending at 300, with View at 320, becomes 220 wide. The clamp avoids a negative
        // width when View lies too far left.
        title_->setWidth(std::max(0.0, title_->width() + view.x - (own.x + own.width)));
        centreVertically(*title_, *viewBtn_, this);
    }
    if (iconImage_) {
        centreVertically(*iconImage_, *viewBtn_, this);
    }
    // The mark has a parent only on a completed quest, so on other rows it is left alone.
    if (doneMark_ && doneMark_->parent()) {
        const auto own = doneMark_->getBounds(this);
        doneMark_->setX(doneMark_->x() + view.x + (view.width - own.width) / 2 - own.x);
        centreVertically(*doneMark_, *viewBtn_, this);
    }
}

void QuestBookTileShared::onView() {
    // The flag is never cleared, so a row opens its description at most once, even if onView is
    // called again directly.
    if (viewed_ || !userMacroQuestVO_) {
        return;
    }
    viewed_ = true;
    if (viewBtn_) {
        vess::ui::VessButton::disableButton(viewBtn_);
    }
    // Closing the book disposes this entry and may let go of it: it is held to the end.
    const auto keep = weak_from_this().lock();
    // The quest and its record are fetched before the book closes, so the steps after it do not
    // read from a disposed row.
    const auto quest = userMacroQuestVO_;
    const auto record = managers::QuestManager::instance().getStaticQuestData(*quest);
    (void)r51core::popups::PopupManager::instance().killActiveOfType<popups::QuestBookPopup>();
    // A quest without a record takes the ordinary description below.
    if (record && record->isT4Quest()) {
        vess::managers::T4KingdomManager::instance().showQuestDescription(quest);
        return;
    }
    helpers::QuestUIHelper::showQuestDescription(quest);
}

void QuestBookTileShared::dispose() {
    // The quest itself is not released, so macroQuestKey and isCompleted still answer after
    // disposal.
    UIComponentSprite::dispose();
    art_.reset();
    viewBtn_.reset();
    divider_.reset();
    timeBanner_.reset();
    doneMark_.reset();
    title_.reset();
    iconImage_.reset();
}

} // namespace vess::quests::ui::components
