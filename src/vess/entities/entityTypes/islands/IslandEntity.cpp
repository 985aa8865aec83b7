/*
 * Runs an island's taps, its bounce on the world map and the camera moves that show it. A
 * kingdom-view tap reaches the click handler directly, while a world-map tap goes through `bounce`
 * and two tweens to `endBounce`, which calls the same handler. Delayed work holds the island
 * weakly and looks up its renderer or screen again when it runs. `destroy` withdraws the tweens
 * and the pending screen callback before the base class tears the entity down.
 */
#include "vess/entities/entityTypes/islands/IslandEntity.h"

#include <cmath>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Tween.h"
#include "r51core/Game.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/HOG/ui/VideoUI.h"
#include "vess/clickHandlers/IslandClickHandler.h"
#include "vess/entities/entityTypes/islands/IslandRenderer.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/GameplayControllerFactory.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/screens/WorldScreen.h"
#include "vess/ui/transitions/TransitionManager.h"
#include "vess/worldengine/effects/InkMomentAnimation.h"

namespace vess::entities::entityTypes::islands {

using screens::WorldScreen;

namespace {

// Made on first use. Entries are weak, so being listed keeps no island alive; `findByKey` clears
// out an expired entry when it meets one.
std::map<std::string, std::weak_ptr<IslandEntity>>& registry() {
    static std::map<std::string, std::weak_ptr<IslandEntity>> islands;
    return islands;
}

// Null while the object is off the stage; `bounce` then goes straight to the action.
platform::gpu::Juggler* jugglerOf(const platform::gpu::DisplayObject& o) {
    auto* stage = dynamic_cast<platform::gpu::Stage*>(o.stage());
    return stage != nullptr ? &stage->juggler() : nullptr;
}

} // namespace

std::shared_ptr<IslandEntity> IslandEntity::make(TypePtr type) {
    auto island = std::make_shared<IslandEntity>(std::move(type));
    // The last one made wins: an earlier island of the same key lives on with its owners but is no
    // longer found.
    registry()[island->key()] = island;
    return island;
}

std::shared_ptr<IslandEntity> IslandEntity::findByKey(const std::string& key) {
    auto it = registry().find(key);
    if (it == registry().end()) {
        return nullptr;
    }
    auto island = it->second.lock();
    if (!island) {
        registry().erase(it);
    }
    return island;
}

IslandEntity::IslandEntity(TypePtr type) : _type(std::move(type)) {
    // Handler and controller are given a plain pointer to this island, and `destroy` disposes
    // both.
    _clickHandler = std::make_shared<clickHandlers::IslandClickHandler>(this);
    _gameplayCtrl = fsm::gameplaycontrollers::GameplayControllerFactory::createIslandController(this);
    // Comes after the controller is made, since that is what takes the server state here; no
    // island renderer exists yet.
    serverDataChanged();
}

// Leaves handler and controller null, which is why the other methods test them before use.
IslandEntity::IslandEntity(TypePtr type, Bare) : _type(std::move(type)) {}

IslandEntity::~IslandEntity() = default;

std::string IslandEntity::key() const {
    return _type ? backend::VO::textOf(_type->key) : std::string();
}

WorldObjectEntity::RendererPtr IslandEntity::createZoomedRenderer() {
    return worldengine::WorldObjectRenderer::create<IslandRenderer>(this, _type, true);
}

WorldObjectEntity::RendererPtr IslandEntity::createNonZoomedRenderer() {
    return worldengine::WorldObjectRenderer::create<IslandRenderer>(this, _type, false);
}

void IslandEntity::setScreen(WorldScreen* s, bool zoomed) {
    WorldObjectEntity::setScreen(s, zoomed);
    // Only the world-map look is flattened, and only while it is the current one.
    if (_renderer && _renderer == _nonZoomedRenderer) {
        _renderer->flatten();
    }
}

bool IslandEntity::handleClick(const HitObject&, const platform::Point*) {
    const bool video = HOG::ui::VideoUI::videoIsPlaying();
    r51core::Game::Trace(video ? "VideoUI done" : "VideoUI Not Done");
    // During a transition or a video the tap is let through without any action by the island.
    if (ui::transitions::TransitionManager::instance().isTransitionActive() || video) {
        return true;
    }
    if (!_clickHandler) {
        return true;
    }
    auto* handler = dynamic_cast<worldengine::clickHandlers::EntityClickHandler*>(_clickHandler.get());
    // In the kingdom view the handler acts now and true lets the tap go on. On the world map the
    // handler waits for the end of the bounce, and false stops the tap.
    if (_zoomed) {
        if (handler != nullptr) {
            handler->onClick();
        }
        return true;
    }
    bounce();
    return false;
}

bool IslandEntity::handleRollOver(const HitObject&, const platform::Point*) {
    if (auto* stage = _renderer ? _renderer->stage() : nullptr) {
        stage->setPointerShape("button");
    }
    return true;
}

void IslandEntity::flattenContent(bool flatten) {
    // The world map's content layer: the holder the world-map look sits in.
    auto* holder =
        _nonZoomedRenderer ? dynamic_cast<platform::gpu::Sprite*>(_nonZoomedRenderer->parent()) : nullptr;
    if (holder == nullptr) {
        return;
    }
    flatten ? holder->flatten() : holder->unflatten();
}

void IslandEntity::bounce() {
    auto r = _renderer;
    auto* juggler = r ? jugglerOf(*r) : nullptr;
    if (!r || juggler == nullptr) {
        endBounce(); // nothing to move: act at once
        return;
    }
    // Opened for the length of the movement; `endBounce` flattens the holder again.
    flattenContent(false);
    // Taken only when no bounce is under way. At y 120.7 the rest is 120; a second tap while the
    // island is at 121.4 keeps 120, so it drops to 122 again and does not creep downwards.
    if (!bounceRestY_) {
        bounceRestY_ = std::trunc(r->y());
    }
    const double rest = *bounceRestY_;
    // Two tweens must not drive the same y, so a running one is removed before the new one is
    // added.
    juggler->removeTweens(r.get());
    std::weak_ptr<WorldObjectEntity> weak = weak_from_this();
    auto down = std::make_shared<platform::gpu::Tween>(
        std::static_pointer_cast<platform::gpu::DisplayObject>(r), BOUNCE_DOWN_TIME);
    // From a rest of 120 this goes to 122 in 0.15 seconds; the second tween returns to 120 in 0.1.
    down->animate("y", rest + BOUNCE_DROP);
    down->setOnComplete([weak, rest] {
        auto self = std::static_pointer_cast<IslandEntity>(weak.lock());
        // The island or its renderer may have gone during the drop; there is then nothing left to
        // move or to act for.
        if (!self || !self->_renderer) {
            return;
        }
        auto* j = jugglerOf(*self->_renderer);
        // Taken off the stage in mid-bounce: ending here still calls the handler and clears the
        // bounce state.
        if (j == nullptr) {
            self->endBounce();
            return;
        }
        j->removeTweens(self->_renderer.get());
        auto up = std::make_shared<platform::gpu::Tween>(
            std::static_pointer_cast<platform::gpu::DisplayObject>(self->_renderer), BOUNCE_UP_TIME);
        up->animate("y", rest);
        up->setOnComplete([weak] {
            if (auto s = std::static_pointer_cast<IslandEntity>(weak.lock())) {
                s->endBounce();
            }
        });
        self->bounceTween_ = up;
        j->add(up);
    });
    bounceTween_ = down;
    juggler->add(down);
}

void IslandEntity::endBounce() {
    // Cleared before the handler runs, so `isBouncing` is already false there and a new tap takes
    // a fresh rest position.
    bounceRestY_.reset();
    bounceTween_.reset();
    if (auto* handler = dynamic_cast<worldengine::clickHandlers::EntityClickHandler*>(_clickHandler.get())) {
        handler->onClick();
    }
    flattenContent(true);
}

void IslandEntity::serverDataChanged() {
    // The controller takes the new state before the renderers are told to change.
    if (auto c = std::dynamic_pointer_cast<fsm::gameplaycontrollers::BaseGameplayController>(_gameplayCtrl)) {
        c->applyServerState();
    }
    // Both looks are brought up to date, also the one not showing; one that was never made is
    // skipped by the cast.
    for (const auto* r : {&_zoomedRenderer, &_nonZoomedRenderer}) {
        if (auto* ir = dynamic_cast<IslandRenderer*>(r->get())) {
            ir->changeVo(_type);
        }
    }
}

WorldScreen* IslandEntity::worldMapScreen() const {
    // The screen the look is really on comes first; the manager's world map is the fallback, and
    // may itself be missing.
    if (_nonZoomedRenderer && _nonZoomedRenderer->screen() != nullptr) {
        return _nonZoomedRenderer->screen();
    }
    const auto& map = managers::islands::UserIslandManager::instance().worldMap();
    return map ? dynamic_cast<WorldScreen*>(map->screen().get()) : nullptr;
}

bool IslandEntity::showMe(bool zoomed) {
    auto& islands = managers::islands::UserIslandManager::instance();
    if (zoomed) {
        // The switch reports whether it started, and the negation turns that into this method's
        // "no switch was started".
        return !islands.switchToIslandView(key());
    }
    auto* worldMap = worldMapScreen();
    const bool worldView =
        r51core::ui::ViewManager::instance().currentViewType().value_or("") == "world_view";
    // The map is already there, so the zoom can start without waiting for a shown event.
    if (worldView && worldMap != nullptr && worldMap->isLoaded()) {
        zoomOnWorldMap(*worldMap);
        return true;
    }
    // Otherwise the zoom waits until the map is shown. Island and screen are both held weakly, so
    // if either has gone by then, nothing happens.
    if (worldMap != nullptr) {
        std::weak_ptr<WorldObjectEntity> weak = weak_from_this();
        shownCallbackScreen_ = worldMap->weak_from_this();
        shownCallback_ = worldMap->appendOnShownCBF(
            [weak] {
                auto self = std::static_pointer_cast<IslandEntity>(weak.lock());
                auto s =
                    self ? std::static_pointer_cast<WorldScreen>(self->shownCallbackScreen_.lock()) : nullptr;
                if (s) {
                    self->zoomOnWorldMap(*s);
                }
                return false;
            },
            SHOW_ME_PRIORITY);
    }
    // In the world view with a map still loading no switch is needed: the result is true and the
    // callback above does the zoom.
    return worldView ? true : !islands.switchToWorldView();
}

void IslandEntity::zoomOnWorldMap(WorldScreen& worldMap) {
    // The callback is withdrawn before the zoom, so that showing the map again later does not
    // repeat it. Zero means that none is registered.
    if (shownCallback_ != 0) {
        worldMap.removeOnShownCBF(shownCallback_);
        shownCallback_ = 0;
    }
    // The island's bounds become a point in the map's own space, which the map moves to at scale 1
    // over 1.8 seconds.
    const platform::Point at = worldMap.getObjectLocalPosition(getBounds());
    worldMap.animateZoomAndPosition(SHOW_ME_SCALE, at.x, at.y, ZOOM_TIME);
}

void IslandEntity::setFullyUpgradeVersion(bool value) {
    _fullyUpgradedVersion = value;
    // A thumbnail whose island the registry does not know has no key and no buildings.
    auto* buildings =
        key().empty()
            ? nullptr
            : managers::structures::PlayerStructureManager::instance().getStructureEntitiesOnIsland(key());
    if (buildings != nullptr) {
        for (const auto& [base, entity] : *buildings) {
            // Entities on the island that are not structures are passed over.
            if (auto* building = dynamic_cast<structures::StructureEntity*>(entity.get())) {
                building->setFullyUpgradeVersion(value);
            }
        }
    }
    if (value) {
        // The ink moment that takes the look away again is made ready now, so that it plays at once.
        (void)worldengine::effects::InkMomentAnimation::createInstance();
    }
}

void IslandEntity::destroy() {
    // Done while the renderer is still held, because its stage is the way to the juggler.
    if (_renderer) {
        if (auto* j = jugglerOf(*_renderer)) {
            j->removeTweens(_renderer.get());
        }
    }
    bounceTween_.reset();
    bounceRestY_.reset();
    // The map screen may outlive the island, so the callback is taken off it; a screen already
    // gone needs nothing.
    if (auto s = std::static_pointer_cast<WorldScreen>(shownCallbackScreen_.lock());
        s && shownCallback_ != 0) {
        s->removeOnShownCBF(shownCallback_);
    }
    shownCallback_ = 0;
    WorldObjectEntity::destroy();
    // Disposed after the base teardown; both are absent on an island made with `Bare`.
    if (_gameplayCtrl) {
        _gameplayCtrl->dispose();
    }
    if (_clickHandler) {
        _clickHandler->dispose();
    }
}

} // namespace vess::entities::entityTypes::islands
