/*
 * Runs one island's screen from attaching its entities to leaving it. refreshIslandPositions lists
 * the buildings and attaches the island, whose ready event sets the zoom floor and puts renderers
 * and backdrops still loading into pending_. Once that table is empty after the event, the screen
 * counts as loaded, and setup, which retries until then, places the camera. postSwitchTo builds
 * the tap routing; preSwitchFrom saves the bookmark before it drops listeners, entities and
 * backdrops. The setup retry and the tween callbacks check alive_, because they can outlast the
 * map.
 */
#include "vess/screens/map/IslandMap.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "backend/VO/IslandTypeVO.h"
#include "backend/seams/IStructureEntity.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "r51core/device/StageReference.h"
#include "vess/common/GpuAppSize.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/overlays/KingdomLoadingProgressBar.h"
#include "vess/ui/stage3DEffects/UnhideChacaterBuildingSequence.h"
#include "vess/worldengine/WorldObjectRenderer.h"
#include "vess/worldengine/collision/HitTestHandler.h"
#include "vess/worldengine/display/IslandBackgroundTiles.h"

namespace vess::screens::map {

namespace {

using worldengine::WorldObjectRenderer;
using worldengine::display::IslandBackgroundTiles;

// Lets the constructor reject a null type while it initialises type_. The base constructor runs
// earlier and so has to cope with null itself, which is why the screen name there is built behind
// a test.
const std::shared_ptr<const backend::VO::IslandTypeVO>&
checked(const std::shared_ptr<const backend::VO::IslandTypeVO>& type) {
    if (!type) {
        throw std::invalid_argument(IslandMap::MISSING_TYPE);
    }
    return type;
}

std::string keyOf(const std::shared_ptr<const backend::VO::IslandTypeVO>& type) {
    return type && type->key ? *type->key : std::string();
}

double appW() {
    return common::GpuAppSize::width();
}
double appH() {
    return common::GpuAppSize::height();
}

// One axis of the pan clamp: the range opens from the centre `c` as the zoom fraction `t` grows,
// and a side that is larger than the screen leaves at most `margin` empty.
double clampAxis(double v, double app, double size, double c, double t, double margin) {
    // With app 1000, size 1600 and c -300, t = 0 makes both bounds -300, so the island cannot be
    // moved. At t = 1 they are 1250 and -1850, and the margin rule below becomes the tighter
    // limit.
    const double upper = c + t * (1.25 * app - c);
    const double lower = c + t * ((app - 1.25 * app - size) - c);
    if (v > upper) {
        v = upper;
    } else if (v < lower) {
        v = lower;
    }
    // Applies only when the island is larger than the screen less both margins. With app 1000,
    // size 1600 and margin 250, v ends between -850 and 250: at either end exactly 250 of the
    // screen is left empty.
    if (size > app - 2 * margin) {
        if (v > margin) {
            v = margin;
        } else if (app - (v + size) > margin) {
            v = app - size - margin;
        }
    }
    return v;
}

} // namespace

std::map<std::string, Bookmark>& IslandMap::bookmarkPositions() {
    static std::map<std::string, Bookmark> table;
    // For the whole run: a soft restart keeps them, a fresh process starts without.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::screens::map::IslandMap::bookmarkPositions", [] { table.clear(); },
        platform::ProcessReset::Scope::Process);
    return table;
}

void IslandMap::forgetBookMarks() {
    bookmarkPositions().clear();
}

// The initialisers depend on declaration order: scaleFactor_ reads the member source_, which is
// declared earlier and already filled, not the parameter that was moved from. Without a source the
// factor is 1. Buildings and island are not attached here, because that needs a shared pointer to
// the map.
IslandMap::IslandMap(std::shared_ptr<const backend::VO::IslandTypeVO> type,
                     std::shared_ptr<IMapEntitySource> source)
    : WorldScreen({type && type->key ? SCREEN_TYPE_PREFIX + *type->key : std::string(), false, false}, 0.5,
                  1),
      type_(checked(type)), source_(std::move(source)), scaleFactor_(source_ ? source_->layoutScale() : 1) {
    const std::string key = keyOf(type_);
    if (WorldMap::exists()) {
        islandEntity_ = WorldMap::instance()->getIslandEntity(key);
    }
    if (source_) {
        animationEntity_ = source_->createInteractiveEntity(key);
    }
    appendOnShownCBF(this, &IslandMap::setup, 0);
    // The record held by the world map's island wins over the one passed in. The sizes are kept
    // unscaled; scaleFactor_ is applied where they are used.
    const auto& t = islandEntity_ && islandEntity_->islandType() ? islandEntity_->islandType() : type_;
    islandWidth_ = t->island_width;
    islandHeight_ = t->island_height;
}

IslandMap::~IslandMap() {
    *alive_ = false;
    // These listeners capture this without a guard of their own, so they are released before the
    // map's members go.
    pending_.clear();
    islandReady_ = {};
    if (setupRetry_ != 0) {
        platform::MainLoop::instance().cancel(setupRetry_);
    }
}

void IslandMap::refreshIslandPositions() {
    orderedStructures_.clear();
    files_.clear();
    const std::string key = keyOf(type_);
    if (source_) {
        for (const auto& building : source_->structuresOfIsland(key)) {
            // A building without an entity has nothing to attach, and one exempt from rendering
            // must not hold up the list. Neither adds a bundle to files_.
            if (!building || building->exemptFromRendering() || !building->entity()) {
                continue;
            }
            if (listed(building)) {
                continue;
            }
            orderedStructures_.push_back(building);
            building->entity()->setScreen(this, true);
            if (const auto& r = building->entity()->renderer()) {
                files_.push_back(r->url() + BUNDLE_FILE);
            }
        }
    }
    // The buildings are listed before the island is attached, and the island's bundle is added
    // last, so the progress bar below receives the full list.
    attachIsland();
    if (islandEntity_ && islandEntity_->entity() && islandEntity_->entity()->renderer()) {
        files_.push_back(islandEntity_->entity()->renderer()->url() + BUNDLE_FILE);
    }
    // The bar is left out only when a HUD exists and is in HOG_VIEW; with no HUD at all it is
    // still attached.
    if (!ui::huds::WorldHUD::isInstantiated() ||
        ui::huds::WorldHUD::instance()->viewMode() != std::optional<std::string>(HOG_VIEW)) {
        ui::overlays::KingdomLoadingProgressBar::instance().attachProgressBarToStage(files_);
    }
    structuresReady_ = false;
}

// Compares entities, not structure objects, so two structures that share one entity count as the
// same building. The argument must not be null, and callers test its entity first, since a null
// entity would match a listed building that has lost its own.
bool IslandMap::listed(const std::shared_ptr<IMapStructure>& building) const {
    const auto e = building->entity();
    return std::any_of(orderedStructures_.begin(), orderedStructures_.end(),
                       [&](const std::shared_ptr<IMapStructure>& b) { return b->entity() == e; });
}

void IslandMap::attachIsland() {
    if (!islandEntity_ || !islandEntity_->entity()) {
        return;
    }
    auto entity = islandEntity_->entity();
    std::weak_ptr<bool> alive = alive_;
    // Listen first, attach second: a ready event raised while setScreen runs would otherwise go
    // unheard. The handler calls the virtual onIslandReady, so a subclass gets its own version.
    islandReady_ =
        entity->addEventListener(entities::WorldObjectEntity::ENTITY_READY, [this, alive](platform::Event&) {
            if (!alive.expired()) {
                onIslandReady();
            }
        });
    entity->setScreen(this, true);
}

void IslandMap::applyMinScale(double width, double height) {
    const double w = width * scaleFactor_;
    const double h = height * scaleFactor_;
    // An island of 2000 x 1000 with factor 1 on a 1000 x 800 screen gives min(0.5, 0.8) * 0.9 =
    // 0.45, so it fills nine tenths of the tighter axis.
    const double m = std::min(appW() / w, appH() / h) * FIT;
    // Written as negated comparisons so that NaN is refused along with zero and negative sizes.
    // The old minimum scale then stays in force.
    if (!(w > 0) || !(h > 0) || !std::isfinite(m) || !(m > 0)) {
        platform::trace("IslandMap: island " + keyOf(type_) + " has no usable size (" +
                        std::to_string(width) + " x " + std::to_string(height) +
                        "); the minimum scale stays " + std::to_string(minScale()));
        return;
    }
    setMinScale(m);
}

void IslandMap::onIslandReady() {
    if (!type_) {
        return;
    }
    // The listener goes with its first report: a later load of the same renderer is not a new island.
    auto held = std::move(islandReady_);
    islandReported_ = true;
    applyMinScale(islandWidth_, islandHeight_);
    structuresReady_ = true;
    if (source_) {
        for (const auto& building : source_->structuresOfIsland(keyOf(type_))) {
            const auto entity = building ? building->entity() : nullptr;
            const auto& r = entity ? entity->renderer() : nullptr;
            // Waits only for renderers that have yet to load; one already loaded might send no
            // further event, and its entry would then stay in pending_ and keep the map from ever
            // counting as loaded.
            if (!r || r->isLoaded()) {
                continue;
            }
            structuresReady_ = false;
            const void* key = r.get();
            watch(key,
                  r->addEventListener(WorldObjectRenderer::ASSET_FULLY_LOADED, [this, key](platform::Event&) {
                      structuresReady_ = true;
                      loadDone(key);
                  }));
        }
    }
    // Must come before checkLoaded: backdrops still loading enter pending_ here, and an earlier
    // check could report the map loaded without them.
    makeBackgrounds();
    checkLoaded();
    setup();
}

void IslandMap::watch(const void* key, platform::ScopedListener listener) {
    // Once per renderer per map, however often it is found loading.
    if (pending_.count(key) == 0) {
        // When the key is already present, the new listener is dropped on return and the first one
        // stays, so one entry stands for one load.
        pending_[key] = std::move(listener);
    }
}

void IslandMap::loadDone(const void* key) {
    auto it = pending_.find(key);
    if (it == pending_.end()) {
        return;
    }
    // loadDone runs from inside the very listener it removes. Holding it in a local keeps it alive
    // until checkLoaded has returned, while pending_ already counts without it.
    auto held = std::move(it->second);
    pending_.erase(it);
    checkLoaded();
}

// Loaded means the island has reported and nothing is pending. With two buildings and two
// backdrops waiting, the first three loadDone calls change nothing and the fourth sets the flag.
// The isLoaded test makes this happen once, and the island flag stops early backdrops from
// finishing the map before the island is there.
void IslandMap::checkLoaded() {
    if (islandReported_ && pending_.empty() && !isLoaded()) {
        structuresReady_ = true;
        setIsLoaded(true);
    }
}

// Called from both postSwitchTo and onIslandReady, in whichever order they come. Each part is made
// only if it is missing, so the second call adds nothing and leaves a night mode set in between
// untouched.
void IslandMap::makeBackgrounds() {
    auto sizeOnArrival = [this](const std::shared_ptr<IslandBackgroundTiles>& tiles) {
        const void* key = tiles.get();
        if (tiles->loaded()) {
            tiles->setSize(appW(), appH());
            return;
        }
        // The listener is registered on the tiles themselves, so it holds them weakly; a shared
        // pointer in it would let them keep themselves alive.
        std::weak_ptr<IslandBackgroundTiles> weak = tiles;
        watch(key,
              tiles->addEventListener(IslandBackgroundTiles::COMPLETE, [this, weak, key](platform::Event&) {
                  if (auto t = weak.lock()) {
                      t->setSize(appW(), appH());
                  }
                  loadDone(key);
              }));
    };
    if (!day_) {
        day_ = IslandBackgroundTiles::create(false);
        // Index 0 for day and 1 for night put both behind the other children, with night covering
        // day. The fades in toggleNightMode rely on that order.
        addChildAt(day_, 0);
        sizeOnArrival(day_);
    }
    if (!night_) {
        night_ = IslandBackgroundTiles::create(true);
        night_->setVisible(false);
        addChildAt(night_, day_ ? 1 : 0);
        sizeOnArrival(night_);
    }
    if (!overlay_) {
        overlay_ =
            std::make_shared<platform::gpu::Quad>(std::max(1.0, appW()), std::max(1.0, appH()), 0x000000);
        // On a screen 1000 wide the quad spans 20000 units, from -5000 to 15000 in the content
        // layer. It lies in that layer and moves with it, so it must reach well past the island to
        // keep its edges out of view.
        overlay_->setScaleX(20);
        overlay_->setScaleY(20);
        overlay_->setX(-5000);
        overlay_->setY(-5000);
        // The quad covers the whole island, so it must not take the touches meant for the
        // buildings beneath.
        overlay_->setTouchable(false);
        overlay_->setAlpha(NIGHT_ALPHA);
        overlay_->setVisible(false);
        if (auto* content = getRendererSprite(CONTENT_OBJECT)) {
            content->addChild(overlay_);
        }
        // The source picks the starting mode, and only when the overlay is first made. Without a
        // source the island starts by day.
        const bool night = source_ && source_->canSetNightMode(keyOf(type_));
        night_->setVisible(night);
        overlay_->setVisible(night);
        day_->setVisible(!night);
    }
}

void IslandMap::toggleNightMode(bool val, bool animate, std::function<void()> onCompleteCallback) {
    if (!night_ || !overlay_) {
        return;
    }
    // The juggler can be null even for an animated call, when the map is not on a stage; the end
    // of the method handles that case.
    platform::gpu::Juggler* clock = animate ? juggler() : nullptr;
    if (!animate) {
        night_->setVisible(val);
        overlay_->setVisible(val);
        day_->setVisible(!val);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    auto nightTween = std::make_shared<platform::gpu::Tween>(
        std::static_pointer_cast<platform::gpu::DisplayObject>(night_), NIGHT_TWEEN_S);
    auto overlayTween = std::make_shared<platform::gpu::Tween>(
        std::static_pointer_cast<platform::gpu::DisplayObject>(overlay_), NIGHT_TWEEN_S);
    if (val) {
        // An island already at night (a revisit arrives so) fades on from where it stands: starting
        // again from 0 would show the lit island over the sea for the length of the fade, the day
        // backdrop being hidden.
        const bool atNight = night_->visible() && !day_->visible();
        if (!atNight) {
            night_->setAlpha(0);
        }
        if (!atNight || !overlay_->visible()) {
            overlay_->setAlpha(0);
        }
        night_->setVisible(true);
        overlay_->setVisible(true);
        nightTween->fadeTo(1);
        nightTween->setOnComplete([this, alive] {
            if (!alive.expired() && night_) {
                night_->setAlpha(1);
            }
        });
        overlayTween->fadeTo(NIGHT_ALPHA_ANIMATED);
        overlayTween->setOnComplete([this, alive, cb = std::move(onCompleteCallback)] {
            if (alive.expired() || !overlay_) {
                return;
            }
            overlay_->setAlpha(NIGHT_ALPHA_ANIMATED);
            if (cb) {
                cb();
            }
        });
    } else {
        // Day is shown at once because night still covers it at full alpha; as night fades out,
        // day comes through without a gap.
        day_->setVisible(true);
        night_->setAlpha(1);
        overlay_->setAlpha(NIGHT_ALPHA_ANIMATED);
        nightTween->fadeTo(0);
        nightTween->setOnComplete([this, alive] {
            if (!alive.expired() && night_) {
                night_->setVisible(false);
                // Alpha returns to 1 while the backdrop is hidden, because a toggle without
                // animation changes visibility only and would otherwise show a fully transparent
                // night.
                night_->setAlpha(1);
            }
        });
        overlayTween->fadeTo(0);
        overlayTween->setOnComplete([this, alive] {
            if (!alive.expired() && overlay_) {
                overlay_->setVisible(false);
                overlay_->setAlpha(NIGHT_ALPHA_ANIMATED);
            }
        });
    }
    if (clock == nullptr) {
        // Off every stage there is no clock: the tweens end at once.
        nightTween->advanceTime(NIGHT_TWEEN_S);
        overlayTween->advanceTime(NIGHT_TWEEN_S);
        return;
    }
    clock->add(nightTween);
    clock->add(overlayTween);
}

// Places the camera once the map is loaded. Until then it books another try after 300 ms, with
// setupRetry_ making sure that only one is waiting, however many callers ask. It runs when the
// screen is shown, from onIslandReady and from markLoaded.
bool IslandMap::setup() {
    removeOnShownCBF(this, &IslandMap::setup);
    if (!isLoaded()) {
        if (setupRetry_ == 0) {
            std::weak_ptr<bool> alive = alive_;
            setupRetry_ = platform::MainLoop::instance().callAfter(SETUP_RETRY_MS, [this, alive] {
                if (alive.expired()) {
                    return;
                }
                // Cleared before the call, since setup books a further try only when the id is 0;
                // otherwise the polling would stop after one round.
                setupRetry_ = 0;
                setup();
            });
        }
        return true;
    }
    const std::string key = keyOf(type_);
    const auto& marks = bookmarkPositions();
    const auto it = marks.find(key);
    if (!bookmarkEnabled_ || it == marks.end()) {
        // Without a bookmark the island starts at the zoom floor, centred. A saved one gives its
        // zoom first and then its position, which was recorded at that zoom.
        setZoomTo(minScale());
        panTo(getContainer()->width() / 2, getContainer()->height() / 2);
    } else {
        setZoomTo(it->second.zoom);
        setContainerAt(it->second.x, it->second.y, 0);
    }
    return true;
}

// Does not set the loaded flag: it fits the zoom floor again and calls setup, which still waits if
// loads are pending.
void IslandMap::markLoaded() {
    applyMinScale(islandWidth_, islandHeight_);
    setup();
}

// Builds a new handler each time, so it can be called again whenever the building list changes and
// no stale renderer stays registered. Without a source, charactersOn_ keeps its last value.
void IslandMap::registerHitTestHanderler() {
    hitTest_ = std::make_unique<worldengine::collision::HitTestHandler>(getContainer());
    if (type_ && source_) {
        charactersOn_ = source_->isIslandCompleted(keyOf(type_));
    }
    for (const auto& building : orderedStructures_) {
        auto e = building->entity();
        if (!e) {
            continue;
        }
        e->setScreen(this, true);
        building->toggleCharStructure(charactersOn_);
        hitTest_->registerRenderer(e->renderer());
    }
    if (animationEntity_) {
        animationEntity_->setScreen(this, true);
        if (animationEntity_->renderer()) {
            hitTest_->registerRenderer(animationEntity_->renderer());
        }
    }
    if (islandEntity_ && islandEntity_->entity()) {
        auto e = islandEntity_->entity();
        e->setScreen(this, true);
        if (e->renderer()) {
            hitTest_->registerRenderer(e->renderer());
        }
    }
}

void IslandMap::tryShowingKingdomCompleteSeq() {
    if (!type_ || !source_) {
        return;
    }
    for (const auto& building : source_->structuresOfIsland(keyOf(type_))) {
        const std::string t = building ? building->baseType() : std::string();
        if ((t != "character" && t != "character_revisit") || !building->entity()) {
            continue;
        }
        // Counted and listed once: a revisit character is usually listed already.
        if (listed(building)) {
            continue;
        }
        building->entity()->setScreen(this, true);
        if (const auto& r = building->entity()->renderer()) {
            // Newly added characters start hidden; their show step in the sequence, or the end of
            // the reveal, makes them visible.
            r->setVisible(false);
        }
        orderedStructures_.push_back(building);
    }
    // The banner, confetti and kingdom-complete popup first; then the characters one by one, and the
    // quest flow goes on when the reveal has ended.
    const std::string island = keyOf(type_);
    std::vector<ui::stage3DEffects::UnhideChacaterBuildingSequence::Building> reveal;
    for (const auto& building : orderedStructures_) {
        const std::string t = building ? building->baseType() : std::string();
        if ((t != "character" && t != "character_revisit") || !building->entity()) {
            continue;
        }
        const auto base =
            managers::structures::StructureStaticDataManager::instance().getStructureBaseTypeByKey(
                building->baseKey());
        // The steps run later, when the entity may already be gone. A weak pointer turns such a
        // step into nothing instead of keeping the entity alive.
        std::weak_ptr<entities::WorldObjectEntity> weak = building->entity();
        ui::stage3DEffects::UnhideChacaterBuildingSequence::Building entry;
        // A base type not found in the static data gets order 0 rather than being left out of the
        // reveal.
        entry.order = base ? base->order : 0;
        entry.show = [weak] {
            if (auto e = weak.lock(); e && e->renderer()) {
                e->renderer()->setVisible(true);
            }
        };
        entry.select = [weak] {
            if (auto e = weak.lock()) {
                e->showSelectionEffectOnEntity();
            }
        };
        entry.unselect = [weak] {
            if (auto e = weak.lock()) {
                e->removeSelectionEffect();
            }
        };
        entry.moveCamera = [weak] {
            // Only entities that are also IStructureEntity can move the camera; for others the
            // cast gives null and the view stays where it is.
            if (auto e = std::dynamic_pointer_cast<backend::seams::IStructureEntity>(weak.lock())) {
                e->showMe(false, true);
            }
        };
        reveal.push_back(std::move(entry));
    }
    std::weak_ptr<bool> alive = alive_;
    ui::stage3DEffects::UnhideChacaterBuildingSequence::Parts parts;
    parts.zoomOutToMinScale = [this, alive] {
        if (!alive.expired()) {
            zoomOutToMinScale();
        }
    };
    // Holds the source and the island key by value, so the characters are made visible even if the
    // map has gone meanwhile. Only the tap routing needs the map alive.
    parts.rebuildTapRouting = [this, alive, source = source_, island] {
        // Whatever the reveal showed, every character stands once it has ended.
        if (source) {
            for (const auto& building : source->structuresOfIsland(island)) {
                const std::string t = building ? building->baseType() : std::string();
                if ((t == "character" || t == "character_revisit") && building->entity() &&
                    building->entity()->renderer()) {
                    building->entity()->renderer()->setVisible(true);
                }
            }
        }
        if (!alive.expired()) {
            // The characters added above joined the list after the last handler was built, so they
            // take taps only from this rebuild on.
            registerHitTestHanderler();
        }
    };
    if (sequenceBanner_) {
        parts.banner = sequenceBanner_;
    }
    (void)ui::stage3DEffects::UnhideChacaterBuildingSequence::start(std::move(reveal), island,
                                                                    std::move(parts));
}

void IslandMap::postSwitchTo() {
    registerHitTestHanderler();
    makeBackgrounds();
    WorldScreen::postSwitchTo();
}

// Detaches the entities but leaves orderedStructures_ filled; FriendIslandMap still walks that
// list afterwards to destroy its buildings.
void IslandMap::detachAll() {
    for (const auto& building : orderedStructures_) {
        if (auto e = building->entity()) {
            e->setScreen(nullptr, true);
        }
    }
    if (animationEntity_) {
        animationEntity_->setScreen(nullptr, true);
    }
    if (islandEntity_ && islandEntity_->entity()) {
        islandEntity_->entity()->setScreen(nullptr, true);
    }
}

void IslandMap::preSwitchFrom(SwitchCallback callback) {
    // Saved first, while scale and container position are still those the player left.
    if (bookmarkEnabled_ && type_) {
        auto& mark = bookmarkPositions()[keyOf(type_)];
        mark.zoom = scale();
        mark.x = getContainer()->x();
        mark.y = getContainer()->y();
    }
    // Dropping the watches here keeps a load that finishes late from marking a map that has been
    // left as loaded.
    pending_.clear();
    islandReady_ = {};
    if (setupRetry_ != 0) {
        platform::MainLoop::instance().cancel(setupRetry_);
        setupRetry_ = 0;
    }
    detachAll();
    hitTest_.reset();
    removeAllWorldObject(FOREGROUND_OBJECT);
    // Goes through the addresses of the members, so that they become null and makeBackgrounds can
    // create new backdrops if this map is shown again.
    for (auto* tiles : {&day_, &night_}) {
        if (*tiles) {
            (*tiles)->removeFromParent();
            (*tiles)->dispose();
            *tiles = nullptr;
        }
    }
    if (overlay_) {
        overlay_->removeFromParent();
        overlay_ = nullptr;
    }
    WorldScreen::preSwitchFrom(std::move(callback));
}

void IslandMap::handleScreenResize(platform::Event* event) {
    WorldScreen::handleScreenResize(event);
    onStageResize();
}

// Only the backdrops follow the screen size here; the zoom floor keeps the value it was given when
// the island became ready.
void IslandMap::onStageResize() {
    for (const auto& tiles : {day_, night_}) {
        if (tiles) {
            tiles->setSize(appW(), appH());
        }
    }
}

void IslandMap::onFullScreenToggle(platform::Event*) {
    const auto* s = r51core::device::StageReference::stage();
    // Acts on entering full screen only. In any other display state, as after leaving it, the
    // camera stays where the player put it.
    if (s == nullptr || (s->displayState() != "fullScreen" && s->displayState() != "fullScreenInteractive")) {
        return;
    }
    onStageResize();
    setZoomTo(minScale());
    panTo(getContainer()->width() / 2, getContainer()->height() / 2);
}

// Takes a wanted container position and returns the nearest allowed one. The freedom t is 0 at the
// minimum scale and 1 at the maximum: with limits 0.4 and 1.0, a scale of 0.7 gives 0.5.
platform::Point IslandMap::getCorrectedPosition(double x, double y) {
    const double s = scale();
    const double m = minScale();
    const double M = maxScale();
    const double w = islandWidth_ * scaleFactor_ * s;
    const double h = islandHeight_ * scaleFactor_ * s;
    // Equal limits leave no range to open up: the island stays held in the middle.
    const double t = M > m ? (s - m) / (M - m) : 0.0;
    const double W = appW();
    const double H = appH();
    const double margin = H / 3;
    const double cx = (W - w) / 2;
    // The rest position lies 7% of the island's height below the middle: with H 800 and h 720 it
    // is 40 + 50.4 = 90.4. The margin on both axes is a third of the screen height.
    const double cy = (H - h) / 2 + 0.07 * h;
    return {clampAxis(x, W, w, cx, t, margin), clampAxis(y, H, h, cy, t, margin)};
}

void IslandMap::touched(const platform::gpu::Touch& touch) {
    // There is no handler before registerHitTestHanderler has run or after the map is left, so
    // touches at those times do nothing.
    if (hitTest_) {
        hitTest_->handleTouch(touch);
    }
}

void IslandMap::rollOver(const platform::gpu::Touch& touch) {
    if (hitTest_) {
        hitTest_->handleRollOver(touch);
    }
}

void IslandMap::dispose() {
    // The watches and the ready listener go before the base disposes of the screen, so no load can
    // report into a map being taken down.
    pending_.clear();
    islandReady_ = {};
    hitTest_.reset();
    WorldScreen::dispose();
}

} // namespace vess::screens::map
