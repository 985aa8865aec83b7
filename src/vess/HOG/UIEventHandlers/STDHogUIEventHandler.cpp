/*
 * Replaces three steps of the base handler for scenes where an object is found by its bounding
 * box. Once the scene is placed, the manager takes the object pictures; a touch is then tested
 * against plain boxes, and a hit shows the object's picture growing and fading on the display-list
 * stage while the find goes out on the event bus. The tween runs on the toolkit's juggler and
 * reaches the picture's holder through a weak pointer, so it never keeps the holder alive.
 */
#include "vess/HOG/UIEventHandlers/STDHogUIEventHandler.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "r51core/device/StageReference.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace vess::HOG::UIEventHandlers {

std::shared_ptr<platform::gpu::DisplayObject>
STDHogUIEventHandler::boundsHitTest(const platform::gpu::DisplayObjectContainer& root,
                                    const platform::Point& point, const CanSelect& canSelectObject) {
    for (int i = root.numChildren() - 1; i >= 0; --i) {
        auto child = root.getChildAt(i);
        // An empty canSelectObject accepts every child.
        if (!child || (canSelectObject && !canSelectObject(child))) {
            continue;
        }
        // The point is brought into the child's own space, so the box turns and scales with the
        // child.
        platform::Matrix toChild = child->transformationMatrix();
        toChild.invert();
        const platform::Point local = toChild.transformPoint(point);
        const platform::Rectangle bounds = child->getBounds(child.get());
        // With x 10 and width 20, 10 is inside and 30 is not, so two boxes that touch never both
        // claim the shared edge.
        if (local.x >= bounds.x && local.x < bounds.x + bounds.width && local.y >= bounds.y &&
            local.y < bounds.y + bounds.height) {
            return child;
        }
    }
    return nullptr;
}

std::shared_ptr<platform::Sprite>
STDHogUIEventHandler::popOut(const std::shared_ptr<platform::BitmapData>& picture,
                             const platform::gpu::DisplayObject& object,
                             platform::DisplayObjectContainer& stage) {
    if (!picture) {
        return nullptr;
    }
    auto holder = std::make_shared<platform::Sprite>();
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    holder->addChild(std::make_shared<platform::Bitmap>(picture));
    const platform::Point origin(object.x(), object.y());
    // An object's x and y are in its parent's space, so the parent converts them; without a parent
    // they are used as they are.
    const platform::Point onStage =
        object.parent() != nullptr ? object.parent()->localToGlobal(origin) : origin;
    holder->setX(onStage.x);
    holder->setY(onStage.y);
    stage.addChild(holder);

    platform::Sprite* target = holder.get();
    std::weak_ptr<platform::Sprite> weak = holder;
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(target), POP_OUT_SECONDS);
    // Once the holder is gone, the getters below answer 1 and the setters do nothing.
    auto alive = [weak] { return weak.lock(); };
    // The bitmap sits at the holder's origin, so the picture grows to the right and down from
    // there, not from its centre.
    tween->animate(
        "scaleX",
        [alive] {
            auto h = alive();
            return h ? h->scaleX() : 1.0;
        },
        [alive](double v) {
            if (auto h = alive()) {
                h->setScaleX(v);
            }
        },
        POP_OUT_SCALE);
    tween->animate(
        "scaleY",
        [alive] {
            auto h = alive();
            return h ? h->scaleY() : 1.0;
        },
        [alive](double v) {
            if (auto h = alive()) {
                h->setScaleY(v);
            }
        },
        POP_OUT_SCALE);
    tween->animate(
        "alpha",
        [alive] {
            auto h = alive();
            return h ? h->alpha() : 1.0;
        },
        [alive](double v) {
            if (auto h = alive()) {
                h->setAlpha(v);
            }
        },
        0);
    tween->setOnComplete([alive] {
        // The holder may already have been taken off the stage by someone else.
        if (auto h = alive(); h && h->parent() != nullptr) {
            h->parent()->removeChild(h.get());
        }
    });
    vess::ui::ToolkitJuggler::instance().add(tween);
    return holder;
}

// The pictures come from the fitted view, before the first touch can zoom it.
void STDHogUIEventHandler::setUpIntialScenePositionOnScreen() {
    // The base has to fit the scene first. Initialize calls this before it adds the listeners, so
    // no touch can come in between.
    HogBaseUIEventHandler::setUpIntialScenePositionOnScreen();
    managers::HogManager::instance().populateObjectSnaps();
}

std::shared_ptr<platform::gpu::DisplayObject> STDHogUIEventHandler::hogHitTest(const platform::Point& point) {
    if (!parts_.root) {
        return nullptr;
    }
    // Goes through the virtual canSelectObject, so a subclass's own rule still applies.
    return boundsHitTest(*parts_.root, point, [this](const std::shared_ptr<platform::gpu::DisplayObject>& o) {
        return canSelectObject(o);
    });
}

void STDHogUIEventHandler::selectHiddenObject(const std::shared_ptr<platform::gpu::DisplayObject>& object) {
    if (!object) {
        return;
    }
    // The picture is placed before the event goes out, so a listener that moves or removes the
    // object cannot disturb it. Without a stage the find is still announced.
    if (auto* stage = r51core::device::StageReference::stage()) {
        static_cast<void>(
            popOut(managers::HogManager::instance().getSTDSceneObjectSnap(object->name()), *object, *stage));
    }
    events::hog::HogEvent event(events::hog::HogEvent::OBJECT_SELECT_EVENT, object);
    vess::managers::hog::HOGEventManager::instance().dispatchEvent(event);
}

} // namespace vess::HOG::UIEventHandlers
