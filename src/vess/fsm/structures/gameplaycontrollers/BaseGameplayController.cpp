/*
 * Runs the state machine of a world object and keeps the overlays drawn above it in step with its
 * state, its bounds and its screen. A state change goes through the machine first, then to the
 * owner, then to the registered overlays. Registering or deregistering re-sorts or shortens the
 * registry, picks from it what is active and places that over the owner's centre. Single mode
 * works on one active overlay and multi mode on a list, each with its own refresh. Disposal ends
 * all this in a fixed order, because the overlays need the owner while they leave.
 */
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"

#include <algorithm>
#include <cmath>

#include "korvex/injection/ClassDescriptor.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IWorldObjectOverlay.h"
#include "vess/screens/WorldScreen.h"

namespace vess::fsm::gameplaycontrollers {

using screens::WorldScreen;

namespace {

// One slot for the whole process, shared by every controller and null until the root fills it.
managers::WorldHudAccess*& worldHudSlot() {
    static managers::WorldHudAccess* hud = nullptr;
    return hud;
}

} // namespace

void BaseGameplayController::setWorldHud(managers::WorldHudAccess* hud) {
    worldHudSlot() = hud;
}

managers::WorldHudAccess* BaseGameplayController::worldHud() {
    return worldHudSlot();
}

const korvex::injection::TypeDescription& BaseGameplayController::describeStatic() {
    return korvex::injection::describe<BaseGameplayController>(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers::BaseGameplayController", [](auto& d) {
            d.template extends<gantry::ThinkingMachineInstance>();
            // The machine documents name this value in durationFunction. Were it renamed here
            // alone, BaseState would not find it and the waiting states would fall back to their
            // fixed duration.
            d.readOnly("infiniteTime", "Number",
                       [](const BaseGameplayController& c) { return c.infiniteTime(); });
        });
}

BaseGameplayController::BaseGameplayController(entities::WorldObjectEntity* owner) : _owner(owner) {}

BaseGameplayController::~BaseGameplayController() = default;

bool BaseGameplayController::applyServerState() {
    return true;
}

void BaseGameplayController::screenRefreshed() {
    refreshActiveOverlay();
}

bool BaseGameplayController::setCurrentState(const std::string& name) {
    // A refused change returns before the owner or an overlay hears of it.
    if (disposed_ || !ThinkingMachineInstance::setCurrentState(name)) {
        return false;
    }
    if (_owner != nullptr) {
        _owner->handleStateChange();
    }
    // A copy: an overlay told of the state may make its controller register or deregister.
    const OverlayList registered = _overlayArray;
    for (const auto& o : registered) {
        o->onStateChange(name);
    }
    return true;
}

// Adds the overlay unless it is registered already, so registering twice makes no duplicate but
// does sort again, which picks up a changed priority. With priorities 5, 9, 5 in order of
// registration the result is 9, 5, 5, the first 5 still ahead of the second.
void BaseGameplayController::sortAndTell(const OverlayPtr& overlay) {
    if (std::find(_overlayArray.begin(), _overlayArray.end(), overlay) == _overlayArray.end()) {
        _overlayArray.push_back(overlay);
    }
    std::stable_sort(_overlayArray.begin(), _overlayArray.end(),
                     [](const OverlayPtr& a, const OverlayPtr& b) { return a->priority() > b->priority(); });
    // The newcomer missed the earlier state changes, so it is told the present state at once.
    overlay->onStateChange(currentStateName());
}

void BaseGameplayController::registerOverlay(const OverlayPtr& overlay, bool showAllOverlays) {
    if (!overlay || disposed_) {
        return;
    }
    sortAndTell(overlay);
    if (showAllOverlays) {
        setActiveOverlays(_overlayArray);
        refreshActiveOverlays();
    } else {
        // The front has the highest priority, so registering an overlay of priority 3 while one of
        // priority 8 is registered leaves the 8 on show.
        setActiveOverlay(_overlayArray.empty() ? nullptr : _overlayArray.front());
    }
}

void BaseGameplayController::deregisterOverlay(const OverlayPtr& overlay, bool showAllOverlays) {
    auto it = std::find(_overlayArray.begin(), _overlayArray.end(), overlay);
    if (!overlay || it == _overlayArray.end()) {
        return;
    }
    if (!showAllOverlays) {
        // The active pointer holds its own reference, so a shown overlay is still alive when
        // setActiveOverlay asks it to leave. The next highest then takes its place.
        _overlayArray.erase(it);
        setActiveOverlay(_overlayArray.empty() ? nullptr : _overlayArray.front());
        return;
    }
    // Multi mode has to take the display object off the screen itself, since setActiveOverlays
    // only replaces the list.
    if (WorldScreen* s = _owner != nullptr ? _owner->screen() : nullptr) {
        if (auto shown = overlay->displayObject()) {
            s->removeWorldObject(shown, WorldScreen::OVERLAY_OBJECT);
        }
    }
    const auto index = static_cast<std::size_t>(it - _overlayArray.begin());
    _overlayArray.erase(it);
    if (index < _activeOverlays.size()) {
        _activeOverlays.erase(_activeOverlays.begin() + static_cast<std::ptrdiff_t>(index));
    }
    setActiveOverlays(_overlayArray);
    // Positions depend on the index, so the overlays behind the removed one each move up a place
    // and have to be laid out again.
    refreshActiveOverlays();
}

void BaseGameplayController::deregisterOverlaysForT4Island(const OverlayList& overlays) {
    WorldScreen* s = _owner != nullptr ? _owner->screen() : nullptr;
    if (s == nullptr) {
        return;
    }
    for (const auto& o : overlays) {
        if (auto shown = o ? o->displayObject() : nullptr) {
            s->removeWorldObject(shown, WorldScreen::OVERLAY_OBJECT);
        }
    }
}

void BaseGameplayController::setActiveOverlay(const OverlayPtr& overlay) {
    if (overlay != _activeOverlay) {
        // This runs before the pointer is replaced, as the old overlay would otherwise stay on the
        // screen with nothing here to remove it.
        if (_activeOverlay && _owner != nullptr && _owner->screen() != nullptr) {
            _activeOverlay->removeMe();
        }
        _activeOverlay = overlay;
    }
    refreshActiveOverlay();
}

void BaseGameplayController::setActiveOverlays(OverlayList overlays) {
    _activeOverlays = std::move(overlays);
}

void BaseGameplayController::refreshActiveOverlay() {
    WorldScreen* s = _owner != nullptr ? _owner->screen() : nullptr;
    if (!_activeOverlay || s == nullptr) {
        return;
    }
    const platform::Rectangle bounds = _owner->getLocalBounds();
    // The centre of the owner's local bounds: x -50 with width 200 gives 50.
    _activeOverlay->setPosition(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    // An overlay without a display object is positioned but not added; a later refresh adds it
    // once it has one.
    if (auto shown = _activeOverlay->displayObject()) {
        s->addWorldObject(shown, WorldScreen::OVERLAY_OBJECT);
    }
}

void BaseGameplayController::refreshActiveOverlays() {
    WorldScreen* s = _owner != nullptr ? _owner->screen() : nullptr;
    if (_activeOverlays.empty() || s == nullptr) {
        return;
    }
    const platform::Rectangle bounds = _owner->getLocalBounds();
    const double cx = bounds.x + bounds.width / 2;
    const double cy = bounds.y + bounds.height / 2;
    // The fraction is cut: on the lowest-configuration devices (0.25) every overlay sits on the
    // centre.
    const double scale = std::trunc(contentScaleFactor());
    const bool worldView = currentViewType() == "world_view";
    for (std::size_t i = 0; i < _activeOverlays.size(); ++i) {
        const auto& o = _activeOverlays[i];
        const double n = static_cast<double>(i);
        if (worldView) {
            // Steps right and up by index: at scale 2 the third overlay, index 2, sits at cx +
            // 400, cy - 200. A scale of 1.5 counts as 1.
            o->setPosition(cx + n * 100 * scale, cy - n * 50 * scale);
        } else {
            // Outside the world view the index plays no part, so all active overlays share one
            // point.
            o->setPosition(cx + 2200 * scale, cy + 500 * scale);
        }
        if (auto shown = o->displayObject()) {
            s->addWorldObject(shown, WorldScreen::OVERLAY_OBJECT);
        }
    }
}

void BaseGameplayController::performActionOnClick() {
    if (_owner != nullptr) {
        _owner->removeSelectionEffect();
    }
}

void BaseGameplayController::dispose() {
    if (disposed_) {
        return;
    }
    // Must come while the owner is still set, because setActiveOverlay asks the old overlay to
    // leave only through an owner on a screen.
    setActiveOverlay(nullptr);
    // From here registerOverlay and setCurrentState refuse, so an overlay calling back during its
    // disposal cannot add itself again.
    disposed_ = true;
    // Expires the weak pointers held by guarded callbacks, which then do nothing when they fire.
    life_.reset();
    // Leaves the think queue: the pending expiry is dropped.
    onRemove();
    // The overlays are this controller's and point at its owner, which is about to go: one whose
    // symbol was still loading used the dead owner when it arrived. Disposed, an overlay leaves
    // its screen while the owner is there, drops its load and forgets the owner.
    auto overlays = std::move(_overlayArray);
    _overlayArray = {};
    _activeOverlays = {};
    // The loop runs over a local list, so an overlay that deregisters itself while being disposed
    // finds an empty registry and cannot disturb the iteration.
    for (const auto& o : overlays) {
        if (o) {
            o->dispose();
        }
    }
    _owner = nullptr;
}

void BaseGameplayController::upgradeStructure(int, const std::string&) {}

double BaseGameplayController::contentScaleFactor() const {
    return r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
}

std::string BaseGameplayController::currentViewType() {
    return r51core::ui::ViewManager::instance().currentViewType().value_or("");
}

} // namespace vess::fsm::gameplaycontrollers
