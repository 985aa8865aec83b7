/*
 * Covers the screen except for a round hole over one button, and waits for one of several events
 * to end that state. `show` builds the cover, hole and arrow in the layer's coordinates and
 * attaches four listeners. A tap in the hole runs `onInside_`; the back key, the button's removal
 * and a view switch go through `end`, which runs `onEnded_`. Both routes use `takeDown`, and
 * `active_` makes sure it does its work once per showing. The listeners hold the object weakly, so
 * it must be owned by a `shared_ptr` before `show` is called.
 */
#include "vess/ui/popups/HubButtonHighlight.h"

#include <algorithm>
#include <utility>

#include "backend/seams/SeamRegistry.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/tutorial/ui/TutorialArrow.h"
#include "vess/ui/consts/UIFilters.h"

namespace vess::ui::popups {

HubButtonHighlight::HubButtonHighlight(std::shared_ptr<platform::DisplayObject> button,
                                       std::shared_ptr<platform::DisplayObjectContainer> layer,
                                       std::function<void()> onInside, std::function<void()> onEnded)
    : button_(std::move(button)), layer_(std::move(layer)), onInside_(std::move(onInside)),
      onEnded_(std::move(onEnded)) {}

// Destruction removes the visuals but runs neither callback.
HubButtonHighlight::~HubButtonHighlight() {
    takeDown();
}

bool HubButtonHighlight::show() {
    auto button = button_.lock();
    auto held = layer_.lock();
    platform::Stage* stage = button ? button->stage() : nullptr;
    // Without a layer the cover goes on top of the stage itself.
    platform::DisplayObjectContainer* layer = held ? held.get() : stage;
    // Also refuses a second call while the highlight is up, which would otherwise replace the
    // parts and listeners in use.
    if (active_ || !button || !stage || !layer || !layer->stage()) {
        return false;
    }
    active_ = true;
    const auto bounds = button->getBounds(layer);
    const double cx = bounds.x + bounds.width / 2;
    const double cy = bounds.y + bounds.height / 2;
    // A button 120 by 90 gives a radius of 40, so the hole is 80 across and lies within the
    // button's bounds.
    const double radius = std::max(bounds.width, bounds.height) / 3;
    // The stage's corners are converted to the layer's own units, so the cover fills the screen
    // even when the layer is moved or scaled. With a layer at x = -100 and scale 2, the left edge
    // of the screen becomes x = 50.
    const auto topLeft = layer->globalToLocal({0, 0});
    const auto bottomRight = layer->globalToLocal(
        {static_cast<double>(stage->stageWidth()), static_cast<double>(stage->stageHeight())});
    // The even-odd fill leaves the circle open; the hole's own sprite takes the taps inside it.
    cover_ = std::make_shared<platform::Sprite>();
    cover_->setName("hub_highlight_cover");
    auto* g = cover_->graphics();
    g->beginFill(0x000000, COVER_ALPHA);
    g->drawRect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    g->drawCircle(cx, cy, radius);
    g->endFill();
    hole_ = std::make_shared<platform::Sprite>();
    hole_->setName("hub_highlight_hole");
    // The hole needs a fill of its own, however faint, because a sprite with nothing drawn has no
    // area to receive a tap.
    hole_->graphics()->beginFill(0x000000, COVER_ALPHA);
    hole_->graphics()->drawCircle(cx, cy, radius);
    hole_->graphics()->endFill();
    layer->addChild(cover_);
    layer->addChild(hole_);
    // Rotation 180 lays the arrow left of its point, which touches the hole's left edge.
    arrow_ = tutorial::ui::TutorialArrow::make();
    arrow_->setRotation(180);
    arrow_->setX(cx - radius);
    arrow_->setY(cy);
    layer->addChild(arrow_);
    button->setFilters({UIFilters::GLOW_LIGHT_GOLD()});
    std::weak_ptr<HubButtonHighlight> weak = weak_from_this();
    // Wraps a member function as a listener that does nothing once the highlight is gone.
    auto guarded = [weak](void (HubButtonHighlight::*step)()) {
        return [weak, step](platform::Event&) {
            if (auto self = weak.lock()) {
                ((*self).*step)();
            }
        };
    };
    holeTap_ = hole_->addEventListener(platform::MouseEvent::CLICK, [weak](platform::Event&) {
        auto self = weak.lock();
        if (!self || !self->active_) {
            return;
        }
        // The order matters: the callback is copied out, `onEnded_` is cleared so that this route
        // never reports a plain end, and everything is down before `inside` runs, so the callback
        // finds the button uncovered and may show something new.
        auto inside = self->onInside_;
        self->onEnded_ = nullptr;
        self->takeDown();
        if (inside) {
            inside();
        }
    });
    keys_ = stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, [weak](platform::Event& e) {
        auto* key = dynamic_cast<platform::KeyboardEvent*>(&e);
        if (auto self = weak.lock(); self && key && key->keyCode == platform::Keyboard::BACK) {
            self->end();
        }
    });
    buttonGone_ =
        button->addEventListener(platform::Event::REMOVED_FROM_STAGE, guarded(&HubButtonHighlight::end));
    viewSwitched_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
        events::WorldEvents::SWITCHED_VIEW, [weak](platform::Event&) {
            // A switch that lands on the world map leaves the highlight up; any other view, or no
            // current view at all, ends it.
            const auto& view = r51core::ui::ViewManager::instance().currentViewType();
            if (view && *view == managers::islands::UserIslandManager::WORLD_VIEW) {
                return;
            }
            if (auto self = weak.lock()) {
                self->end();
            }
        });
    return true;
}

void HubButtonHighlight::end() {
    if (!active_) {
        return;
    }
    // Its owner may let it go from `onEnded`.
    auto keep = weak_from_this().lock();
    // Emptied before the call, so `onEnded_` cannot run twice. It is not restored either: showing
    // the same object again would end without that callback.
    auto ended = std::exchange(onEnded_, nullptr);
    takeDown();
    if (ended) {
        ended();
    }
}

void HubButtonHighlight::takeDown() {
    if (!active_) {
        return;
    }
    // Cleared first, so an event raised by the removals below finds the highlight inactive and
    // returns at once.
    active_ = false;
    holeTap_ = platform::ScopedListener();
    keys_ = platform::ScopedListener();
    buttonGone_ = platform::ScopedListener();
    viewSwitched_ = platform::ScopedListener();
    // Each part is removed through its current parent, so one that has already been detached is
    // skipped.
    for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(cover_),
                             std::static_pointer_cast<platform::DisplayObject>(hole_),
                             std::static_pointer_cast<platform::DisplayObject>(arrow_)}) {
        if (part && part->parent()) {
            part->parent()->removeChild(part.get());
        }
    }
    cover_.reset();
    hole_.reset();
    arrow_.reset();
    if (auto button = button_.lock()) {
        button->setFilters({});
    }
}

} // namespace vess::ui::popups
