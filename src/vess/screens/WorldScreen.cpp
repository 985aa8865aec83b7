/*
 * Keeps the map's objects in four layers and tells registered callbacks when the map is shown,
 * zoomed or panned. Each layer pairs a renderer list, which sets the order, with a holder sprite,
 * which draws it; adding and removing must change both together. Renderers point back to their
 * screen with a raw pointer, which is cleared when they are removed or the screen goes. Being
 * loaded and being shown can happen in either order, and whichever comes second runs the shown
 * callbacks.
 */
#include "vess/screens/WorldScreen.h"

#include <algorithm>

#include "r51core/popups/PopupManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/HOG/ui/popups/HOGLoaderPopup.h"
#include "vess/ui/overlays/KingdomLoadingProgressBar.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/transitions/TransitionManager.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::screens {

namespace {

// Touch is switched off for the whole holder, so the renderers in it are no touch targets.
std::shared_ptr<platform::gpu::Sprite> untouchableHolder() {
    auto holder = std::make_shared<platform::gpu::Sprite>();
    holder->setTouchable(false);
    return holder;
}

} // namespace

WorldScreen::WorldScreen(ui::ScreenData type, double minScale, double maxScale)
    : ZoomDragStage3DScreen(std::move(type), minScale, maxScale, 10, 100),
      backgroundHolder_(untouchableHolder()), contentHolder_(untouchableHolder()),
      foregroundHolder_(untouchableHolder()), overlaysHolder_(untouchableHolder()) {
    // The order of adding is the drawing order: background at the bottom, then content, foreground
    // and overlays on top.
    for (const auto& holder : {backgroundHolder_, contentHolder_, foregroundHolder_, overlaysHolder_}) {
        getContainer()->addChild(holder);
    }
}

WorldScreen::~WorldScreen() {
    // Renderers are shared and may outlive the screen, so their pointers to it are cleared here
    // even if `dispose` never ran.
    forgetRenderers();
}

// False only clears the flag. True announces READY and completes the transition even when another
// view is current, but the loaders come down and the shown callbacks run only if this screen's
// view is the current one. Otherwise `postSwitchTo` runs those callbacks once the screen is
// switched to.
void WorldScreen::setIsLoaded(bool value) {
    isLoaded_ = value;
    if (!value) {
        return;
    }
    dispatchEventWith(READY);
    ui::transitions::TransitionManager::instance().transitionComplete();
    auto& views = r51core::ui::ViewManager::instance();
    if (views.currentView() && views.currentView().get() == ownerView()) {
        // The scene's exit loader waits for the map it returns to; its dispose restores the page
        // history and its close runs the rate-the-app check.
        r51core::popups::PopupManager::instance().killPopupsOfType<HOG::ui::popups::HOGLoaderPopup>();
        ui::overlays::WorldLoadingScreen::instance().removeFromStage();
        ui::overlays::KingdomLoadingProgressBar::instance().removeProgressBar();
        // Runs from the highest priority down and stops at the first callback that answers false
        // or gives no answer.
        onShown_.runShown();
    }
}

WorldScreen::RendererList* WorldScreen::getListOfRenderers(int type) {
    switch (type) {
    case BACKGROUND_OBJECT:
        return &listOfBgRenderers_;
    case CONTENT_OBJECT:
        return &listOfRenderers_;
    case FOREGROUND_OBJECT:
        return &listOfFgRenderers_;
    case OVERLAY_OBJECT:
        return &listOfOverlays_;
    default:
        // An unknown type gives null here and in `getRendererSprite`; the methods that take a type
        // then do nothing or return no point.
        return nullptr;
    }
}

platform::gpu::Sprite* WorldScreen::getRendererSprite(int type) {
    switch (type) {
    case BACKGROUND_OBJECT:
        return backgroundHolder_.get();
    case CONTENT_OBJECT:
        return contentHolder_.get();
    case FOREGROUND_OBJECT:
        return foregroundHolder_.get();
    case OVERLAY_OBJECT:
        return overlaysHolder_.get();
    default:
        return nullptr;
    }
}

// Adds the whole list again, not just the new renderers. It relies on `addChild` moving a child
// already held to the top, which leaves the children in list order.
void WorldScreen::placeInHolder(RendererList& list, platform::gpu::Sprite& holder) {
    for (const auto& r : list) {
        holder.addChild(r);
    }
}

// A flattened holder draws a stored picture, so a change to its children shows only after
// flattening again. A holder that was not flattened stays so.
void WorldScreen::rebakeIfFlattened(platform::gpu::Sprite& holder) {
    if (holder.isFlattened()) {
        holder.flatten();
    }
}

void WorldScreen::addWorldObject(const RendererPtr& obj, int type) {
    addWorldObjects({obj}, type, false);
}

// Null entries are skipped, and a renderer already in the list is not added twice. With
// `presorted` the new ones stay at the end as given, so the caller must pass them in order and
// above what is there: adding layer 1 to a list holding 5 leaves 5, 1.
void WorldScreen::addWorldObjects(const RendererList& objs, int type, bool presorted) {
    auto* list = getListOfRenderers(type);
    auto* holder = getRendererSprite(type);
    if (list == nullptr || holder == nullptr) {
        return;
    }
    for (const auto& obj : objs) {
        if (obj && std::find(list->begin(), list->end(), obj) == list->end()) {
            list->push_back(obj);
        }
        if (obj) {
            obj->setScreen(this);
        }
    }
    if (!presorted) {
        // The stable sort keeps equal layers in order of arrival: adding 2 and 3 to a list of 1, 3
        // gives 1, 2, 3, 3 with the new 3 last.
        std::stable_sort(list->begin(), list->end(), [](const RendererPtr& a, const RendererPtr& b) {
            return a->layerIndex() < b->layerIndex();
        });
    }
    placeInHolder(*list, *holder);
    rebakeIfFlattened(*holder);
}

void WorldScreen::removeWorldObject(const RendererPtr& obj, int type) {
    auto* list = getListOfRenderers(type);
    auto* holder = getRendererSprite(type);
    if (list == nullptr || holder == nullptr) {
        return;
    }
    auto it = std::find(list->begin(), list->end(), obj);
    // A null or unlisted renderer ends here, so its screen pointer is left alone.
    if (it == list->end()) {
        return;
    }
    list->erase(it);
    // A renderer since moved under another parent stays there; only its listing and screen pointer
    // go.
    if (obj->parent() == holder) {
        holder->removeChild(obj);
    }
    obj->setScreen(nullptr);
    // A baked holder would go on drawing the renderer it no longer holds.
    rebakeIfFlattened(*holder);
}

void WorldScreen::removeAllWorldObject(int type) {
    auto* list = getListOfRenderers(type);
    auto* holder = getRendererSprite(type);
    if (list == nullptr || holder == nullptr) {
        return;
    }
    // The screen pointers must be cleared before the list, which is the only record of which
    // renderers belong to the layer.
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        if ((*it)->parent() == holder) {
            holder->removeChild(*it);
        }
        (*it)->setScreen(nullptr);
    }
    list->clear();
    rebakeIfFlattened(*holder);
}

// For an unknown layer the result is empty and `resultPoint` is left untouched;
// `localToGlobalForLayer` does the same.
std::optional<platform::Point> WorldScreen::globalToLocalForLayer(int layerType,
                                                                  const platform::Point& globalPoint,
                                                                  platform::Point* resultPoint) {
    auto* holder = getRendererSprite(layerType);
    if (holder == nullptr) {
        return std::nullopt;
    }
    const platform::Point p = holder->globalToLocal(globalPoint);
    if (resultPoint != nullptr) {
        *resultPoint = p;
    }
    return p;
}

std::optional<platform::Point> WorldScreen::localToGlobalForLayer(int layerType,
                                                                  const platform::Point& localPoint,
                                                                  platform::Point* resultPoint) {
    auto* holder = getRendererSprite(layerType);
    if (holder == nullptr) {
        return std::nullopt;
    }
    const platform::Point p = holder->localToGlobal(localPoint);
    if (resultPoint != nullptr) {
        *resultPoint = p;
    }
    return p;
}

// Only the content layer is paused and resumed. Background, foreground and overlay renderers are
// not told.
void WorldScreen::pause() {
    for (const auto& r : listOfRenderers_) {
        r->pause();
    }
}

void WorldScreen::resume() {
    for (const auto& r : listOfRenderers_) {
        r->resume();
    }
}

platform::Point WorldScreen::getObjectLocalPosition(const platform::Rectangle& b) {
    // The rectangle is in global coordinates: x 100, y 50, width 40 and height 20 give the centre
    // (120, 60), which is then turned into the container's coordinates.
    return getContainer()->globalToLocal({b.x + b.width / 2, b.y + b.height / 2});
}

void WorldScreen::panToObject(const platform::Rectangle& b, double animateTime) {
    panToGlobalPoint(b.x + b.width / 2, b.y + b.height / 2, animateTime);
}

void WorldScreen::panToGlobalPoint(double x, double y, double animateTime) {
    // `panTo` is given container coordinates, so the global point is converted first, at the
    // current pan and zoom.
    const platform::Point p = getContainer()->globalToLocal({x, y});
    panTo(p.x, p.y, animateTime);
}

void WorldScreen::setScale(double value) {
    // The base goes first so that the zoom callbacks run after the change; their answers are
    // ignored.
    ZoomDragStage3DScreen::setScale(value);
    onZoom_.runAscending();
}

void WorldScreen::onPan() {
    onPan_.runAscending();
}

void WorldScreen::panStarted() {
    ZoomDragStage3DScreen::panStarted();
    onPanBegin_.runAscending();
}

void WorldScreen::panEnded() {
    ZoomDragStage3DScreen::panEnded();
    onPanEnd_.runAscending();
}

void WorldScreen::postSwitchTo() {
    ZoomDragStage3DScreen::postSwitchTo();
    activateDragging();
    if (!isLoaded_) {
        const auto& last = r51core::ui::ViewManager::instance().lastViewType();
        // Coming back from the HOG view, the scene's exit loader is still up, so no second loading
        // screen is put over it. With no last view recorded, the loading screen is shown.
        if (!last || *last != HOG_VIEW) {
            ui::overlays::WorldLoadingScreen::instance().attachToStage();
        }
        // The shown callbacks are left to `setIsLoaded`, which runs them when the map is ready.
        return;
    }
    onShown_.runShown();
}

void WorldScreen::preSwitchFrom(SwitchCallback callback) {
    ZoomDragStage3DScreen::preSwitchFrom(std::move(callback));
    // Undoes the `activateDragging` of `postSwitchTo`, so that dragging is on only between the two
    // switches.
    deactivateDragging();
}

void WorldScreen::forgetRenderers() {
    for (auto* list : {&listOfBgRenderers_, &listOfRenderers_, &listOfFgRenderers_, &listOfOverlays_}) {
        for (const auto& r : *list) {
            // A renderer that has since been given to another screen keeps that pointer. The lists
            // stay filled, so a second call finds nothing more to clear.
            if (r->screen() == this) {
                r->setScreen(nullptr);
            }
        }
    }
}

void WorldScreen::dispose() {
    forgetRenderers();
    ZoomDragStage3DScreen::dispose();
}

} // namespace vess::screens
