/*
 * Keeps a tile in step with crafting state through two bus subscriptions, one for slot changes and
 * one for the crafting tick, held only while the tile is on the stage. A recipe change, a slot
 * event or arrival on the stage all lead to refresh, which reaches the virtual updateUI only once
 * the UI exists. Subclasses change behaviour by overriding the factory, the image hooks, updateUI
 * and the event handlers. The picture is loaded on demand through loadImage, which must set the
 * callbacks again each time.
 */
#include "vess/crafts/ui/tiles/base/CraftingTileBase.h"

#include <utility>

#include "platform/core/Event.h"
#include "platform/display/Bitmap.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/crafts/ui/components/CraftingImage.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/events/CraftingEvent.h"

namespace vess::crafts::ui::tiles::base {

CraftingTileBase::CraftingTileBase(ConstructionKey key) : UITile(key) {}

void CraftingTileBase::constructed() {
    // The controller is made here and not in the constructor because controllerFactory is virtual:
    // called from the constructor, a subclass's override would not run.
    UITile::constructed();
    controller_ = controllerFactory();
}

std::shared_ptr<components::CraftTileController> CraftingTileBase::controllerFactory() {
    return std::make_shared<components::CraftTileController>();
}

void CraftingTileBase::setCraftingRecipeBaseVO(std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe) {
    // The recipe is stored even before the UI exists; refresh then draws nothing yet.
    recipeVO_ = std::move(recipe);
    refresh();
}

double CraftingTileBase::tileWidth() const {
    return width();
}

double CraftingTileBase::tileHeight() const {
    return height();
}

void CraftingTileBase::createUI() {
    UITile::createUI();
    createImage();
}

void CraftingTileBase::createImage() {
    craftImage_ = std::make_shared<components::CraftingImage>(controller_.get());
    craftImage_->showLoadStatus = true;
    wireImageCallbacks();
}

void CraftingTileBase::wireImageCallbacks() {
    // A load can finish after the tile is gone, so the callbacks test a weak reference before
    // touching this, and the lock keeps the tile alive during the handler.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Each callback is spent by one load; the tile sets them again before each.
    craftImage_->onImageLoadedCB = [this, weak](const std::shared_ptr<platform::Bitmap>& bitmap) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            onImageLoaded(bitmap);
        }
    };
    craftImage_->onImageErrorCB = [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            onImageError();
        }
    };
}

void CraftingTileBase::refresh() {
    UITile::refresh();
    if (uiCreated() && !isDisposed()) {
        updateUI();
    }
}

void CraftingTileBase::updateUI() {
    if (controller_) {
        (void)controller_->checkStatus();
    }
}

void CraftingTileBase::loadImage() {
    if (!craftImage_) {
        return;
    }
    wireImageCallbacks();
    craftImage_->loadImage();
}

void CraftingTileBase::clearImage() {
    if (craftImage_) {
        craftImage_->clear(true);
    }
}

void CraftingTileBase::onImageLoaded(const std::shared_ptr<platform::Bitmap>&) {}

void CraftingTileBase::onStage() {
    UITile::onStage();
    addGlobalListeners();
    if (isAllReady() && !isDisposed()) {
        refresh();
    }
}

void CraftingTileBase::onStageLost() {
    removeGlobalListeners();
    UITile::onStageLost();
}

void CraftingTileBase::addGlobalListeners() {
    auto& bus = r51core::managers::GlobalEventManager::instance();
    // Calling this again keeps a live slot subscription but decides the tick anew: it is added if
    // the controller is now in progress and dropped if not.
    if (!slotUpdate_.active()) {
        slotUpdate_ =
            bus.addEventListener(events::CraftingEvent::SLOT_UPDATE, [this](platform::Event& event) {
                if (!isDisposed()) {
                    onSlotUpdated(event);
                }
            });
    }
    // Only a running slot ticks.
    if (controller_ && controller_->isInProgress()) {
        if (!timerUpdate_.active()) {
            timerUpdate_ = bus.addEventListener(events::CraftTimerUpdateEvent::CRAFT_TIME_UPDATE_EVENT,
                                                [this](platform::Event& event) {
                                                    if (!isDisposed()) {
                                                        onCraftTimerUpdated(event);
                                                    }
                                                });
        }
    } else {
        timerUpdate_ = platform::ScopedListener();
    }
}

void CraftingTileBase::removeGlobalListeners() {
    slotUpdate_ = platform::ScopedListener();
    timerUpdate_ = platform::ScopedListener();
}

void CraftingTileBase::onCraftTimerUpdated(platform::Event&) {}

void CraftingTileBase::onSlotUpdated(platform::Event&) {
    refresh();
}

void CraftingTileBase::dispose() {
    if (isDisposed()) {
        return;
    }
    // Listeners go first so that no event reaches a half-disposed tile; the call is virtual, so a
    // subclass's own listeners go too. The image and recipe are released only after the base has
    // been disposed.
    removeGlobalListeners();
    if (craftImage_) {
        craftImage_->dispose();
    }
    UITile::dispose();
    craftImage_.reset();
    recipeVO_.reset();
}

} // namespace vess::crafts::ui::tiles::base
