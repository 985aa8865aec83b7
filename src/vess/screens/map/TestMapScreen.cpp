/*
 * Builds a small map from a list of objects and reports it loaded once all its pictures have
 * arrived. The constructor only stores the list and sets the zoom limit; `build` then makes the
 * backdrop, the entities and the plain renderers and listens to each. Every arrival leads to
 * `checkLoaded`, which looks at the whole set again instead of counting. Taps and hovers pass from
 * the screen to the hit-test handler, which exists only between `build` and `dispose`.
 */
#include "vess/screens/map/TestMapScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/gpu/Stage.h"
#include "vess/common/GpuAppSize.h"
#include "vess/viz/VIZManager.h"
#include "vess/worldengine/WorldObjectRenderer.h"
#include "vess/worldengine/collision/HitTestHandler.h"
#include "vess/worldengine/display/WorldBackgroundTiles.h"

namespace vess::screens::map {

using worldengine::WorldObjectRenderer;

TestMapEntity::RendererPtr TestMapEntity::createZoomedRenderer() {
    auto r = WorldObjectRenderer::create(this, object_.folder);
    r->setX(object_.x);
    r->setY(object_.y);
    return r;
}

// The glow flips with each tap, so the first turns it on and the second off; the count and the
// flag change even while there is no renderer to show them.
bool TestMapEntity::handleClick(const HitObject&, const platform::Point*) {
    viz::VIZManager::instance().Trace({"test map tap on " + object_.folder});
    ++taps_;
    glowing_ = !glowing_;
    if (_renderer) {
        glowing_ ? _renderer->addFilter() : _renderer->removeFilter();
    }
    return false;
}

bool TestMapEntity::handleRollOver(const HitObject&, const platform::Point*) {
    if (auto* stage = _renderer ? _renderer->stage() : nullptr) {
        stage->setPointerShape("button");
    }
    return false;
}

TestMapScreen::TestMapScreen(std::vector<TestMapObject> objects, double mapWidth, double mapHeight,
                             double maxScale)
    : WorldScreen({SCREEN_TYPE, false, false}, 1, maxScale), objects_(std::move(objects)),
      mapWidth_(mapWidth), mapHeight_(mapHeight) {
    // Zoomed out no further than the map covers the GPU area.
    const double w = common::GpuAppSize::width();
    // The larger ratio wins so that both sides stay covered: a 1000 x 800 area over a 2000 x 1000
    // map gives max(0.5, 0.8) = 0.8. A map smaller than the area would give more than 1 and is
    // held at 1.
    const double h = common::GpuAppSize::height();
    if (w > 0 && h > 0) {
        setMinScale(std::min(1.0, std::max(w / mapWidth_, h / mapHeight_)));
    }
}

TestMapScreen::~TestMapScreen() {
    // The listeners capture `this`, so they go before the entities are destroyed and no event of
    // theirs can reach a screen on its way out.
    listeners_.clear();
    for (auto& e : entities_) {
        e->destroy();
    }
}

void TestMapScreen::build() {
    hitTest_ = std::make_unique<worldengine::collision::HitTestHandler>(getContainer());
    backdrop_ = worldengine::display::WorldBackgroundTiles::create();
    backdrop_->setSize(mapWidth_, mapHeight_);
    getContainer()->addChildAt(backdrop_, 0);
    if (!backdrop_->loaded()) {
        listeners_.emplace_back(backdrop_->addEventListener(
            worldengine::display::WorldBackgroundTiles::COMPLETE, [this](platform::Event&) {
                backdrop_->setSize(mapWidth_, mapHeight_);
                backdropComplete_ = true;
                checkLoaded();
            }));
    } else {
        backdropComplete_ = true;
    }
    for (const auto& o : objects_) {
        if (o.layer == CONTENT_OBJECT) {
            auto e = std::make_shared<TestMapEntity>(o);
            entities_.push_back(e);
            // Listening starts before `setScreen`, so that a ready event sent from within that
            // call is not missed.
            listeners_.emplace_back(e->addEventListener(entities::WorldObjectEntity::ENTITY_READY,
                                                        [this](platform::Event&) { checkLoaded(); }));
            e->setScreen(this, true);
            hitTest_->registerRenderer(e->renderer());
        } else {
            auto r = WorldObjectRenderer::create(nullptr, o.folder);
            r->setX(o.x);
            r->setY(o.y);
            r->setLayerIndex(o.layerIndex);
            plain_.push_back(r);
            listeners_.emplace_back(r->addEventListener(WorldObjectRenderer::ASSET_LOADED,
                                                        [this](platform::Event&) { checkLoaded(); }));
            addWorldObject(r, o.layer);
        }
    }
    // Pictures that were loaded before their listener was added send no further event, so the
    // state is checked once here as well.
    checkLoaded();
}

// Runs on every arrival and marks the screen loaded at most once, since the first test ends later
// calls.
void TestMapScreen::checkLoaded() {
    if (isLoaded() || !backdropComplete_) {
        return;
    }
    for (const auto& e : entities_) {
        if (!e->renderer() || !e->renderer()->isLoaded()) {
            return;
        }
    }
    for (const auto& r : plain_) {
        if (!r->isLoaded()) {
            return;
        }
    }
    setIsLoaded(true);
}

void TestMapScreen::touched(const platform::gpu::Touch& touch) {
    if (hitTest_) {
        hitTest_->handleTouch(touch);
    }
}

void TestMapScreen::rollOver(const platform::gpu::Touch& touch) {
    if (hitTest_) {
        hitTest_->handleRollOver(touch);
    }
}

// A map 2000 wide at scale 0.5 covers 1000; in an area 800 wide x may run from -200 to 0. When the
// scaled map is narrower than the area, the lower limit becomes 0 and x is pinned there.
platform::Point TestMapScreen::getCorrectedPosition(double x, double y) {
    const double w = common::GpuAppSize::width();
    const double h = common::GpuAppSize::height();
    const double left = std::min(0.0, w - mapWidth_ * currentScale_);
    const double top = std::min(0.0, h - mapHeight_ * currentScale_);
    return {std::clamp(x, left, 0.0), std::clamp(y, top, 0.0)};
}

void TestMapScreen::dispose() {
    listeners_.clear();
    hitTest_.reset();
    if (backdrop_) {
        backdrop_->dispose();
    }
    WorldScreen::dispose();
}

} // namespace vess::screens::map
