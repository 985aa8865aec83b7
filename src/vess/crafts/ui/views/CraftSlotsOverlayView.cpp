/*
 * Fills the slots popup once its art has arrived: it finds named children in the art, turns them
 * into working controls and adds a row of slot tiles inside the art. Two listeners react to the
 * same slot event with different lifetimes: one keeps the speed-up button's state from the arrival
 * of the art until disposal, the other calls the refresh hook only between entering and leaving
 * the stage. If the art is missing, the row and button pointers stay null, which the layout,
 * button and disposal code allows for.
 */
#include "vess/crafts/ui/views/CraftSlotsOverlayView.h"

#include <string>

#include "backend/managers/VessToolTipManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/crafts/datatypes/CraftStateEnum.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/tiles/CraftSlotTile.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/CraftingEvent.h"
#include "vess/managers/MessageCenterStatus.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/VessPopup.h"

namespace vess::crafts::ui::views {

namespace {
// The friend request of a crafting speed-up.
constexpr const char* SPEED_UP_ITEM = "social_speedup";
constexpr std::int32_t SPEED_UP_REQUEST_TYPE = 14;

// Looks up a named child and casts it. A null parent, an absent child and a child of another type
// all give null, so callers need a single test.
template <class T> std::shared_ptr<T> part(const platform::DisplayObjectContainer* parent, const char* name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}
} // namespace

CraftSlotsOverlayView::CraftSlotsOverlayView(ConstructionKey key) : PopupViewBase(key, true) {}

void CraftSlotsOverlayView::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::craftSlotsOverlay());
    PopupViewBase::addAssetsRequired();
}

void CraftSlotsOverlayView::onAssetsArrived() {
    art_ = getSpriteAsset(vess::datatypes::VessAssetDescriptorEnum::craftSlotsOverlay(), nullptr, false);
    // Without the art nothing below can be built. The host popup is told if it still exists, and
    // the base step runs in this branch as well, so the normal arrival sequence is completed
    // either way.
    if (!art_) {
        if (auto host = std::dynamic_pointer_cast<vess::ui::popups::VessPopup>(hostPopup.lock())) {
            host->onArtIncomplete();
        }
        PopupViewBase::onAssetsArrived();
        return;
    }
    // 1. The art and its title.
    addChild(art_);
    const auto& texts = r51core::managers::I18nManager::instance();
    titleTf_ = vess::ui::GameText::createFromChild(
        art_.get(), "title_tf", texts.getTextByKeyAndGroup("INKLING_WORKSHOP", "crafting"));
    // 2. The tile area, in the art's coordinates.
    if (auto area = art_->getChildByName("tileArea_mc")) {
        // The row becomes a child of the art, so these values can be used for its position without
        // conversion. If the child is absent the bounds keep their default value and the row is
        // still built from them.
        tileBounds_ = platform::Rectangle(area->x(), area->y(), area->width(), area->height());
    } else {
        platform::trace("CraftSlotsOverlayView: the art has no \"tileArea_mc\"");
    }
    tileRows_ = r51core::assets::WaitingForAssetsSprite::create<vess::ui::RowContainer>();
    tileRows_->autoSpace = true;
    tileRows_->setSize(tileBounds_.width, tileBounds_.height);
    // 3. The close button on the art's own.
    if (auto close = part<platform::Sprite>(art_.get(), "close_btn")) {
        setCloseBtn(makeCloseButton(close));
    }
    // 4. Ask friends to speed the crafts up.
    btnSpeedUp_ = part<platform::InteractiveObject>(art_.get(), "btnSpeedUp");
    if (btnSpeedUp_) {
        // The handler owns only a weak pointer: a strong one stored in the button would make the
        // view and its own child keep each other alive. It locks the pointer before touching the
        // view.
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        (void)vess::ui::VessButton::convertToButton(
            btnSpeedUp_, "label_tf", texts.getTextByKeyAndGroup("request_speed_up_from_friend", "social"),
            false, [this, weak](platform::Event&) {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    onAskForSpeedUp();
                }
            });
        (void)backend::managers::VessToolTipManager::instance().registerTooltip(
            btnSpeedUp_, texts.getTextByKeyAndGroup("TOOLTIP_TEXT_ASK_ALL", "tooltip"));
    }
    // 5. The button follows the slots from now on.
    checkButtons();
    // The check above covers the state at arrival, since this listener only hears later updates.
    // Assigning to the member ties the subscription to the view, and disposal ends it.
    buttonCheck_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::CraftingEvent::SLOT_UPDATE, [this](platform::Event&) {
            if (!isDisposed()) {
                checkButtons();
            }
        });
    // 6. The tiles, in slot order.
    tileRows_->disposeChildren();
    tileRows_->removeChildren();
    for (int index = 0; index < SLOT_COUNT; ++index) {
        // The loop index is the tile's slot number, so the child order in the row is the slot
        // order: 0, 1, 2, 3.
        tileRows_->addChild(r51core::assets::WaitingForAssetsSprite::create<tiles::CraftSlotTile>(index));
    }
    art_->addChild(tileRows_);
    PopupViewBase::onAssetsArrived();
    // Asks for a layout pass, which is where the row gets its position.
    invalidate();
}

void CraftSlotsOverlayView::updateLayout() {
    // 7. The row at the top-left corner of the tile area.
    if (tileRows_) {
        tileRows_->setX(tileBounds_.x);
        tileRows_->setY(tileBounds_.y);
    }
    PopupViewBase::updateLayout();
}

void CraftSlotsOverlayView::checkButtons() {
    const bool anyInProgress = managers::CraftSlotManager::instance().checkIfAnySlotInStatus(
        datatypes::CraftStateEnum::CRAFTING_STATE_IN_PROGRESS);
    // The flag makes this a single step. If a craft is running at arrival nothing happens; the
    // first update that finds none in progress disables the button, and later updates skip the
    // branch whatever the slots hold.
    if (!anyInProgress && btnSpeedUp_ && !speedUpDisabled_) {
        // Kept as the game has it: the button is never enabled again while the view lives.
        speedUpDisabled_ = true;
        vess::ui::VessButton::disableButton(btnSpeedUp_);
    }
}

void CraftSlotsOverlayView::onAskForSpeedUp() {
    // Closing all popups takes this view's own popup down too, so a strong reference keeps the
    // object alive until the method returns.
    auto keep = weak_from_this().lock();
    // Every popup goes, this one too, before the friend picker shows.
    r51core::popups::PopupManager::instance().killAll();
    vess::managers::MessageCenterStatus::get().showRequestFromFriendPopup(SPEED_UP_ITEM,
                                                                          SPEED_UP_REQUEST_TYPE);
}

void CraftSlotsOverlayView::onStage() {
    PopupViewBase::onStage();
    // Subscribed on entering the stage and dropped on leaving it, so the refresh hook does not run
    // for a view that is off stage. Entering again replaces the earlier subscription.
    refreshOnUpdate_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::CraftingEvent::SLOT_UPDATE, [this](platform::Event&) {
            if (!isDisposed()) {
                refresh();
            }
        });
}

void CraftSlotsOverlayView::onStageLost() {
    refreshOnUpdate_ = platform::ScopedListener();
    PopupViewBase::onStageLost();
}

void CraftSlotsOverlayView::dispose() {
    if (isDisposed()) {
        return;
    }
    // Both listeners end first, so a slot update raised during the teardown cannot reach a
    // half-disposed view. The pointers are released only after the row and the base have been
    // disposed.
    refreshOnUpdate_ = platform::ScopedListener();
    buttonCheck_ = platform::ScopedListener();
    if (tileRows_) {
        tileRows_->dispose();
    }
    PopupViewBase::dispose();
    tileRows_.reset();
    btnSpeedUp_.reset();
    art_.reset();
}

} // namespace vess::crafts::ui::views
