/*
 * Keeps one craft slot's clip frame and picture in step with the slot manager. The constructor and
 * both bus listeners lead to `checkStatus`, which passes only a changed state on to `showState`;
 * that picks the frame and loads or clears the picture. `picture_` is set when a load is asked
 * for, not when it arrives, so it also serves as the mark by which a late answer knows whether it
 * is still wanted. Disposal ends the listeners before it clears the picture.
 */
#include "vess/crafts/ui/components/SlotIcon.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Rectangle.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/crafts/datatypes/CraftStateEnum.h"
#include "vess/crafts/managers/CraftRecordQueries.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/events/CraftingEvent.h"
#include "vess/managers/util/LoadImageUtil.h"

namespace vess::crafts::ui::components {

using datatypes::CraftStateEnum;
using vess::managers::util::LoadImageUtil;

SlotIcon::SlotIcon(std::shared_ptr<platform::MovieClip> clip, int displayIndex)
    : clip_(std::move(clip)), displayIndex_(displayIndex) {
    if (clip_) {
        holder_ =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip_->getChildByName(IMAGE_HOLDER));
        // The frames stand for states, not for an animation, so the clip must stand still between
        // changes.
        clip_->stop();
    }
    auto& bus = r51core::managers::GlobalEventManager::instance();
    timeUpdate_ = bus.addEventListener(vess::events::CraftTimerUpdateEvent::CRAFT_TIME_UPDATE_EVENT,
                                       [this](platform::Event&) { checkStatus(); });
    slotUpdate_ = bus.addEventListener(vess::events::CraftingEvent::SLOT_UPDATE,
                                       [this](platform::Event&) { checkStatus(); });
    // The bus reports only later events, so the present state is shown at once. `shownState_` is
    // still empty here and equals no state, so this first check goes through to `showState`.
    checkStatus();
}

SlotIcon::~SlotIcon() {
    dispose();
}

std::int32_t SlotIcon::slotState() const {
    const auto slot = managers::CraftSlotManager::instance().getCraftingSlotVOByInGameSlotId(displayIndex_);
    // A missing slot reads as `LOCKED`, which ends in the default branch of `showState`.
    return slot ? static_cast<std::int32_t>(slot->crafting_state) : CraftStateEnum::LOCKED;
}

void SlotIcon::checkStatus() {
    const std::int32_t state = slotState();
    if (shownState_ == state) {
        return;
    }
    shownState_ = state;
    showState(state);
}

void SlotIcon::showState(std::int32_t state) {
    switch (state) {
    case CraftStateEnum::CRAFTING_STATE_INACTIVE:
        if (clip_) {
            clip_->gotoAndStop(INACTIVE_FRAME);
        }
        clearPicture();
        break;
    case CraftStateEnum::CRAFTING_STATE_IN_PROGRESS:
        if (clip_) {
            clip_->gotoAndStop(IN_PROGRESS_FRAME);
        }
        loadPicture();
        break;
    case CraftStateEnum::CRAFTING_STATE_COMPLETED:
        if (clip_) {
            clip_->gotoAndStop(COMPLETE_FRAME);
        }
        // Coming from "in progress" the picture is usually there already and this returns at once.
        // It does load when the icon starts on a finished slot, or when the earlier load failed
        // and left `picture_` null.
        loadPicture();
        break;
    default:
        if (clip_) {
            clip_->gotoAndStop(LOCKED_FRAME);
        }
        clearPicture();
        break;
    }
}

std::string SlotIcon::frame() const {
    return clip_ ? clip_->currentLabel() : std::string();
}

void SlotIcon::loadPicture() {
    if (picture_ || !holder_) {
        return;
    }
    const auto slot = managers::CraftSlotManager::instance().getCraftingSlotVOByInGameSlotId(displayIndex_);
    // No slot, no URL and an empty URL all end here with `picture_` still null, so a later change
    // of state can try again.
    const auto url = slot ? vess::crafts::managers::CraftRecordQueries::imageURL(*slot) : std::nullopt;
    if (!url || url->empty()) {
        return;
    }
    // The holder is not handed to the loader, which would add the picture on arrival even after
    // a collect cleared it: the icon adds it itself, and only while it is still the one asked for.
    const double boxWidth = holder_->width();
    const double boxHeight = holder_->height();
    // Set before the load is requested, so that an answer given at once already finds the picture
    // it has to match.
    picture_ = std::make_shared<platform::Bitmap>();
    // A load answered after the icon is gone, or after its picture was cleared or replaced, is
    // dropped: `alive` ends with the icon, and `asked` must still be the picture.
    auto isCurrent = [this, asked = std::weak_ptr<platform::Bitmap>(picture_),
                      alive = std::weak_ptr<int>(alive_)] {
        // `alive` is tested before `picture_` is read, because `picture_` lies in the icon and
        // must not be touched once that is gone.
        const auto picture = asked.lock();
        return !alive.expired() && picture && picture == picture_;
    };
    (void)LoadImageUtil::loadImage(
        *url, picture_, nullptr, boxWidth, boxHeight,
        [this, isCurrent](const std::shared_ptr<platform::Bitmap>& bitmap) {
            if (isCurrent()) {
                onPictureArrived(bitmap);
            }
        },
        [this, isCurrent] {
            if (isCurrent()) {
                clearPicture();
            }
        },
        LoadImageUtil::SHOW_ALL);
}

void SlotIcon::onPictureArrived(const std::shared_ptr<platform::Bitmap>& bitmap) {
    if (!holder_) {
        return;
    }
    // Measured before the bitmap is added, so that the picture cannot count towards its own box.
    const platform::Rectangle box(0, 0, holder_->width(), holder_->height());
    // Multiplies the scale that the fit left on the bitmap instead of replacing it: a picture
    // fitted at 0.4 ends at 0.6.
    bitmap->setScaleX(bitmap->scaleX() * PICTURE_SCALE);
    bitmap->setScaleY(bitmap->scaleY() * PICTURE_SCALE);
    holder_->addChild(bitmap);
    r51core::ui::Align::alignTo(bitmap.get(), box, r51core::ui::Align::CENTER_ALL);
}

void SlotIcon::clearPicture() {
    if (!picture_) {
        return;
    }
    // The member is emptied first, so a load still under way no longer counts as current; the
    // local pointer keeps the bitmap alive until it is off its parent.
    const auto picture = std::move(picture_);
    picture_.reset();
    picture->setBitmapData(nullptr);
    // A picture that has not arrived yet was never added to the holder and has no parent.
    if (auto* parent = picture->parent()) {
        parent->removeChild(picture.get());
    }
}

// The destructor calls this again after an explicit disposal; the second run finds everything
// empty and changes nothing.
void SlotIcon::dispose() {
    timeUpdate_ = platform::ScopedListener();
    slotUpdate_ = platform::ScopedListener();
    clearPicture();
    alive_.reset();
}

} // namespace vess::crafts::ui::components
