/*
 * Connects one building record to its static type, island, gameplay controller, click handler and
 * renderers. construct resolves these, and serverDataChanged later refreshes the type and the
 * controller. setScreen and onAssetLoaded keep the night lights, smokes and random-animation
 * timers in step with the renderer shown. Each random animation has a slot that passes from delay
 * to clip and, at the clip's end, back to delay. showMe either works on the current map or carries
 * its wishes in member flags across an island switch until zoomTo uses them. destroy cancels the
 * timers and detaches the listeners.
 */
#include "vess/entities/entityTypes/structures/StructureEntity.h"

#include <algorithm>
#include <cmath>

#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "backend/VO/AnimationTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/Random.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/events/Event.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/clickHandlers/StructureClickHandler.h"
#include "vess/common/GpuAppSize.h"
#include "vess/entities/entityTypes/islands/IslandEntity.h"
#include "vess/entities/entityTypes/structures/LightRenderer.h"
#include "vess/entities/entityTypes/structures/SmokeRenderer.h"
#include "vess/entities/entityTypes/structures/StructureRenderer.h"
#include "vess/events/UserIslandsEvent.h"
#include "vess/fsm/structures/gameplaycontrollers/GameplayControllerFactory.h"
#include "vess/fsm/structures/gameplaycontrollers/StructureGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/NormalStructureGameplayController.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/managers/AnimationManager.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/screens/WorldScreen.h"

namespace vess::entities::entityTypes::structures {

using backend::VO::textOf;
using fsm::gameplaycontrollers::BaseGameplayController;
using screens::WorldScreen;

namespace {

// True for an island map, the player's own or a friend's. rfind with start 0 can match at index 0
// alone, which makes it a prefix test: "game_island_screen_a" passes and "my_game_island_screen_a"
// does not.
bool isIslandMap(const WorldScreen* s) {
    if (s == nullptr) {
        return false;
    }
    const std::string& type = s->type().type;
    return type.rfind("game_island_screen_", 0) == 0 || type == "friend_island_screen";
}

// Text that is no number counts as 0. So does an infinite or NaN value, which would otherwise
// spread into the delay computed from the bounds.
double boundOf(const std::string& text) {
    const double d = platform::amf::Value(text).asNumber(0.0);
    return std::isfinite(d) ? d : 0.0;
}

void setPointer(const WorldObjectEntity::RendererPtr& r, const char* shape) {
    if (auto* stage = r ? r->stage() : nullptr) {
        stage->setPointerShape(shape);
    }
}

} // namespace

// Reads a range in seconds from the text between the first and second underscore, written as
// low|high. "a_5|12_b" gives 5 to 12. "a_8" has no second bound, so 8 and 0 are swapped into 0 to
// 8. Text without an underscore gives 0 to 10.
std::pair<double, double> StructureEntity::delayRange(const std::string& actionType) {
    double lo = 0;
    double hi = 0;
    const auto first = actionType.find('_');
    if (first != std::string::npos) {
        const auto next = actionType.find('_', first + 1);
        const std::string part =
            actionType.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
        const auto bar = part.find('|');
        if (bar == std::string::npos) {
            lo = boundOf(part);
        } else {
            lo = boundOf(part.substr(0, bar));
            const auto second = part.find('|', bar + 1);
            hi = boundOf(
                part.substr(bar + 1, second == std::string::npos ? std::string::npos : second - bar - 1));
        }
    }
    if (hi < lo) {
        std::swap(lo, hi);
    }
    // An empty range would replay the animation the moment it ended, so two zeros become 0 to 10
    // seconds.
    if (lo == 0 && hi == 0) {
        hi = 10;
    }
    return {lo, hi};
}

// The centre is cut to whole units, and the smaller ratio is taken, so the area's longer side
// decides the scale. An area at 100, 200 of 300 by 150 on a stage 1200 wide gives the centre 250,
// 275 and the scale 4, the smaller of 4 and 8.
StructureEntity::CloseUp StructureEntity::upgradeCloseUp(const platform::Rectangle& area, double stageWidth) {
    return {std::trunc(area.x + area.width / 2), std::trunc(area.y + area.height / 2),
            std::min(stageWidth / area.width, stageWidth / area.height)};
}

StructureEntity::StructureEntity(Record vo) : StructureEntity(std::move(vo), false) {}

StructureEntity::StructureEntity(Record vo, bool friendIsland) : _vo(std::move(vo)) {
    construct(friendIsland);
}

StructureEntity::~StructureEntity() = default;

// Each lookup needs the one before it: record, type, base type, then island and controller. A
// missing link leaves the later ones null, which the other methods check for. The friend flag is a
// parameter because a virtual call made during construction would not reach the derived class.
void StructureEntity::construct(bool friendIsland) {
    auto& data = managers::structures::StructureStaticDataManager::instance();
    if (_vo) {
        _typevo = data.getStructureTypeByKey(textOf(_vo->structure_type_key));
    }
    if (_typevo) {
        _baseTypeVO = data.getStructureBaseTypeByKey(textOf(_typevo->base_structure));
    }
    if (_baseTypeVO) {
        _islandEntity = islands::IslandEntity::findByKey(textOf(_baseTypeVO->island_key));
        _gameplayCtrl = fsm::gameplaycontrollers::GameplayControllerFactory::createStructureController(
            this, textOf(_baseTypeVO->type), friendIsland);
    }
    friendIsland_ = friendIsland;
    _clickHandler = std::make_shared<clickHandlers::StructureClickHandler>(this);
    // Has to follow the controller's creation, since it hands the controller the record's first
    // state.
    serverDataChanged();
    const auto& animations = managers::AnimationManager::instance();
    _clickAnimations = animations.getClickAnimationsforStructure(baseKey());
    _randomAnimations = animations.getRandomAnimationsforStructure(baseKey());
    // Records, ranges and slots share one index, so each record adds a range, even a null one,
    // which gets the default of 0 to 10 seconds.
    for (const auto& a : _randomAnimations) {
        _randomAnimationRanges.push_back(delayRange(a ? textOf(a->action_type) : std::string()));
    }
    randomAnimationSlots_.resize(_randomAnimations.size());
    _lastshowEffect = false;
}

// The static empty string gives the returned reference something that outlives the call when there
// is no base type. islandKey does the same.
const std::string& StructureEntity::baseKey() const {
    static const std::string none;
    return _baseTypeVO ? textOf(_baseTypeVO->key) : none;
}

const std::string& StructureEntity::islandKey() const {
    static const std::string none;
    return _baseTypeVO ? textOf(_baseTypeVO->island_key) : none;
}

// Covers both character types, while getBounds treats "character" alone in its own way.
bool StructureEntity::isCharacter() const {
    const std::string& type = _baseTypeVO ? textOf(_baseTypeVO->type) : std::string();
    return type == "character" || type == "character_revisit";
}

std::shared_ptr<BaseGameplayController> StructureEntity::controller() const {
    return std::dynamic_pointer_cast<BaseGameplayController>(_gameplayCtrl);
}

StructureRenderer* StructureEntity::structureRenderer() const {
    return dynamic_cast<StructureRenderer*>(_renderer.get());
}

std::uint32_t StructureEntity::structureId() const {
    return _vo ? _vo->structure_id : 0;
}

// Layers lie 10 apart and a character adds 100. Layer 3 gives 1030 for a building and 1130 for a
// character, so a character ranks above buildings up to nine layers higher.
int StructureEntity::layerIndex() const {
    const int layer = _typevo ? _typevo->layer : 0;
    return 1000 + 10 * layer + (isCharacter() ? 100 : 0);
}

std::optional<std::string> StructureEntity::getCollisionSpaceName() const {
    return std::string(COLLISION_PREFIX) + baseKey();
}

// The fully upgraded look wins while its flag is set. If no such type is found, the current type
// is used, so the flag alone never leaves a building without a look.
StructureEntity::TypePtr StructureEntity::shownType() const {
    if (_fullyUpgradedVersion) {
        if (auto top = managers::structures::StructureStaticDataManager::instance()
                           .getFullyUpgradedStructureTypeByBaseKey(baseKey())) {
            return top;
        }
    }
    return _typevo;
}

WorldObjectEntity::RendererPtr StructureEntity::createZoomedRenderer() {
    const bool toggle = _vo && _vo->structure_toggle;
    return worldengine::WorldObjectRenderer::create<StructureRenderer>(this, shownType(), true, toggle);
}

WorldObjectEntity::RendererPtr StructureEntity::createNonZoomedRenderer() {
    return worldengine::WorldObjectRenderer::create<StructureRenderer>(this, shownType(), false, false);
}

// The base class runs first, because everything below depends on the renderer it has chosen.
// Lights and random animations belong to the zoomed renderer; any other renderer, or a null
// screen, stops the timers.
void StructureEntity::setScreen(WorldScreen* s, bool zoomed) {
    WorldObjectEntity::setScreen(s, zoomed);
    if (!_zoomedRenderer) {
        _lightRenderer.reset(); // it went with its building renderer
    }
    const bool kingdom = _renderer && _renderer == _zoomedRenderer;
    // Night lights are for "normal" buildings above level 0 only.
    if (kingdom && s != nullptr && _typevo && _typevo->level != 0 && _baseTypeVO &&
        textOf(_baseTypeVO->type) == "normal") {
        const auto& revisits = vess::kingdomrevisits::KingdomRevisitsManager::instance();
        // The island decides whether a light renderer is made at all. The building's own key then
        // decides whether it shows now, so toggleLights can turn on one that starts hidden.
        if (revisits.canSetNightMode(islandKey()) || revisits.isRevisitPrereqActive(islandKey())) {
            if (auto* sr = structureRenderer()) {
                _lightRenderer = sr->createLightRenderer();
            }
            if (_lightRenderer) {
                // A light already on this screen is not added a second time.
                if (_lightRenderer->screen() != s) {
                    s->addWorldObject(_lightRenderer, WorldScreen::FOREGROUND_OBJECT);
                }
                _lightRenderer->setVisible(revisits.canSetNightMode(islandKey(), baseKey()));
            }
        }
    }
    if (kingdom && s != nullptr) {
        startRandomAnimations();
    } else {
        stopRandomAnimations();
    }
}

void StructureEntity::onAssetLoaded() {
    auto* sr = structureRenderer();
    if (sr != nullptr) {
        if (sr->rootObj()) {
            sr->setLoopIdle(true);
        }
        // A renderer may have its own art while its side renderers are still loading. The arrival
        // is then completed by onFullyLoaded, and the flag keeps a repeated load event from adding
        // the listener twice.
        if (sr->isFullyLoaded()) {
            completeArrival();
        } else if (!waitingForFullLoad_) {
            waitingForFullLoad_ = true;
            sr->addEventListener(worldengine::WorldObjectRenderer::ASSET_FULLY_LOADED, this,
                                 &StructureEntity::onFullyLoaded);
        }
    }
    WorldObjectEntity::onAssetLoaded();
}

void StructureEntity::onFullyLoaded(platform::Event& e) {
    // Only the renderer shown now completes the arrival.
    if (_renderer && e.target() == _renderer.get()) {
        completeArrival();
    }
}

// Runs when the shown renderer has all its parts: it ends the wait, puts the smokes on the screen
// and restarts the animation delays.
void StructureEntity::completeArrival() {
    auto* sr = structureRenderer();
    if (sr == nullptr) {
        return;
    }
    if (waitingForFullLoad_) {
        waitingForFullLoad_ = false;
        sr->removeEventListener(worldengine::WorldObjectRenderer::ASSET_FULLY_LOADED, this,
                                &StructureEntity::onFullyLoaded);
    }
    WorldScreen::RendererList smokes;
    for (const auto& smoke : sr->getSmokes()) {
        // The arrival can come again after a reload, so smokes that are disposed or already on a
        // screen are left out.
        if (!smoke->isDisposed() && smoke->screen() == nullptr) {
            smokes.push_back(smoke);
        }
    }
    if (auto* s = screen(); s != nullptr && !smokes.empty()) {
        s->addWorldObjects(smokes, WorldScreen::FOREGROUND_OBJECT);
    }
    stopRandomAnimations();
    startRandomAnimations();
}

void StructureEntity::startRandomAnimations() {
    for (std::size_t i = 0; i < randomAnimationSlots_.size(); ++i) {
        startDelay(i);
    }
}

void StructureEntity::stopRandomAnimations() {
    for (auto& slot : randomAnimationSlots_) {
        if (slot.timer != 0) {
            platform::MainLoop::instance().cancel(slot.timer);
            slot.timer = 0;
        }
    }
}

// Arms one slot with a random delay, replacing a timer that still runs. Nothing is armed while
// animations are inactive.
void StructureEntity::startDelay(std::size_t i) {
    if (i >= randomAnimationSlots_.size() ||
        !managers::structures::PlayerStructureManager::instance().animationsActive()) {
        return;
    }
    auto& slot = randomAnimationSlots_[i];
    if (slot.timer != 0) {
        platform::MainLoop::instance().cancel(slot.timer);
    }
    const auto [lo, hi] = _randomAnimationRanges[i];
    // Seconds become milliseconds here: a range of 5 to 12 and a random value of 0.5 give 8500.
    const double ms = (lo + platform::Random::instance().next() * (hi - lo)) * 1000;
    std::weak_ptr<WorldObjectEntity> weak = weak_from_this();
    // The task's id is known only after callAfter returns, so the callback gets a shared cell that
    // is filled in afterwards. By comparing the cell with the slot, a callback whose timer was
    // replaced or cancelled sees that it is out of date.
    auto token = std::make_shared<platform::MainLoop::TaskId>(0);
    slot.timer = platform::MainLoop::instance().callAfter(ms, [weak, i, token] {
        auto self = std::static_pointer_cast<StructureEntity>(weak.lock());
        if (self && i < self->randomAnimationSlots_.size() &&
            self->randomAnimationSlots_[i].timer == *token) {
            // Cleared before the handler runs, so the slot no longer counts as waiting and the
            // handler does not cancel the task it is running in.
            self->randomAnimationSlots_[i].timer = 0;
            self->onTimeForRandomAnimation(i);
        }
    });
    *token = slot.timer;
}

bool StructureEntity::isRandomAnimationWaiting(std::size_t i) const {
    return i < randomAnimationSlots_.size() && randomAnimationSlots_[i].timer != 0;
}

// Plays the slot's animation and listens for its end, which starts the next delay. It can also be
// called before the timer fires, and then cancels that timer.
void StructureEntity::onTimeForRandomAnimation(std::size_t i) {
    if (i >= randomAnimationSlots_.size()) {
        return;
    }
    auto& slot = randomAnimationSlots_[i];
    if (slot.timer != 0) {
        platform::MainLoop::instance().cancel(slot.timer);
        slot.timer = 0;
    }
    auto* sr = structureRenderer();
    // The arrival also starts timers for a non-zoomed renderer, so the look is checked here, when
    // the delay is over.
    if (sr == nullptr || !sr->zoomed() || !_randomAnimations[i]) {
        return; // the slot stays idle until the animations start again
    }
    const auto& record = *_randomAnimations[i];
    auto clip = sr->playAnimation(textOf(record.animation_type), textOf(record.object_name));
    if (!clip) {
        return;
    }
    slot.clip = clip;
    // The bare pointer serves only for comparing clips; the slot's shared pointer keeps the clip
    // alive while it is being listened to.
    const auto* raw = clip.get();
    slot.complete = clip->addEventListener(platform::gpu::Event::COMPLETE,
                                           [this, raw](platform::Event&) { onRandomClipComplete(raw); });
}

// Clears the listeners of all slots on this clip and starts a new delay for the lowest of them. If
// slots 0 and 2 share a clip, the first call clears both and restarts slot 0. A second call then
// finds no active listener and does nothing, and slot 2 rests until the animations are started
// again.
void StructureEntity::onRandomClipComplete(const assets::data::AssetClip* clip) {
    std::optional<std::size_t> first;
    bool wasListening = false;
    for (std::size_t i = 0; i < randomAnimationSlots_.size(); ++i) {
        auto& slot = randomAnimationSlots_[i];
        if (slot.clip.get() != clip) {
            continue;
        }
        if (!first) {
            first = i;
        }
        if (slot.complete.active()) {
            wasListening = true;
            slot.complete.reset();
        }
    }
    // Two slots on one part both heard the same end: only the first call restarts anything.
    if (first && wasListening) {
        startDelay(*first);
    }
}

// A hit given as a name plays that part's click animation, runs the click handler and returns
// false. Any other hit is tested against the parts with click animations and returns true, without
// calling the click handler here.
bool StructureEntity::handleClick(const HitObject& hit, const platform::Point* localPoint) {
    setPointer(_renderer, "arrow");
    auto* sr = structureRenderer();
    if (const auto* profile = std::get_if<std::string>(&hit); profile != nullptr && _clickHandler) {
        const auto label = managers::AnimationManager::instance().getFrameLabel(
            *profile, CLICK, _typevo ? textOf(_typevo->key) : std::string());
        if (sr != nullptr) {
            sr->playAnimation(label, *profile);
        }
        if (auto* handler =
                dynamic_cast<worldengine::clickHandlers::EntityClickHandler*>(_clickHandler.get())) {
            handler->onClick();
        }
        return false;
    }
    if (sr == nullptr || !sr->rootObj() || localPoint == nullptr) {
        return true;
    }
    const auto& root = sr->rootObj();
    for (const auto& [part, label] : _clickAnimations) {
        auto child = root->getChildByName(part);
        if (!child) {
            continue;
        }
        // Moves the point into the part's own coordinates: 50, 40 on a part at 30, 10 becomes 20,
        // 30. The loop goes on after a hit, so overlapping parts can all play.
        const platform::Point at{localPoint->x - child->x(), localPoint->y - child->y()};
        if (child->hitTest(at, false)) {
            sr->playAnimation(managers::AnimationManager::instance().getFrameLabel(part, CLICK, baseKey()),
                              part);
        }
    }
    return true;
}

bool StructureEntity::handleRollOver(const HitObject&, const platform::Point*) {
    setPointer(_renderer, "button");
    return true;
}

void StructureEntity::simulateClick() {
    if (auto* handler = dynamic_cast<worldengine::clickHandlers::EntityClickHandler*>(_clickHandler.get())) {
        handler->onClick();
    }
}

std::optional<std::string> StructureEntity::activeIsland() const {
    return managers::islands::UserIslandManager::instance().getActiveIsland();
}

WorldScreen* StructureEntity::islandMapScreen() const {
    auto* s = screen();
    return isIslandMap(s) ? s : nullptr;
}

// On the active island's own map the zoom, click panel and effect are handled here, with the zoom
// waiting if the map is not loaded. Otherwise the wishes are stored, the island view is switched,
// and the work continues in onIslandLoadStarted and zoomTo.
void StructureEntity::showMe(bool shouldSimulateClick, bool showSelectionEffect) {
    auto* s = islandMapScreen();
    const auto active = activeIsland();
    if (s != nullptr && active && *active == islandKey()) {
        // The click and the effect are dealt with below in this branch, so the flags are cleared
        // to keep zoomTo from doing them again.
        _lastSimulateClick = false;
        _lastshowEffect = false;
        if (s->isLoaded()) {
            shownCallbackScreen_ = s->weak_from_this();
            zoomTo();
        } else {
            std::weak_ptr<WorldObjectEntity> weak = weak_from_this();
            shownCallbackScreen_ = s->weak_from_this();
            shownCallback_ = s->appendOnShownCBF(
                [weak] {
                    if (auto self = std::static_pointer_cast<StructureEntity>(weak.lock())) {
                        self->zoomTo();
                    }
                    return false;
                },
                SHOW_ME_PRIORITY);
        }
        if (shouldSimulateClick) {
            if (auto c = controller()) {
                c->showClickUI();
            }
        }
        // Shown in this case whatever was asked.
        showSelectionEffectOnEntity();
        return;
    }
    _lastSimulateClick = shouldSimulateClick;
    _lastshowEffect = showSelectionEffect;
    managers::islands::UserIslandManager::instance().switchToIslandView(islandKey());
    // Repeated calls share one listener; the flags hold the wishes of the latest call.
    if (!islandLoadStarted_.active()) {
        std::weak_ptr<WorldObjectEntity> weak = weak_from_this();
        islandLoadStarted_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            events::UserIslandsEvent::ISLAND_LOAD_STARTED, [weak](platform::Event& e) {
                if (auto self = std::static_pointer_cast<StructureEntity>(weak.lock())) {
                    self->onIslandLoadStarted(e);
                }
            });
    }
}

// Serves one load event and then removes its listener. If the right island is loading, the zoom is
// hung on that map's shown callback.
void StructureEntity::onIslandLoadStarted(platform::Event&) {
    r51core::managers::GlobalEventManager::instance().removeEventListener(islandLoadStarted_);
    auto& islands = managers::islands::UserIslandManager::instance();
    const auto active = islands.getActiveIsland();
    if (!active || *active != islandKey()) {
        // Another island is loading: this show-me's switch never came, and its zoom would look
        // for the building on a map it is not on.
        _lastSimulateClick = false;
        _lastshowEffect = false;
        return;
    }
    const auto& map = islands.activeIslandMap();
    auto s = map ? std::dynamic_pointer_cast<WorldScreen>(map->screen()) : nullptr;
    if (!s) {
        return;
    }
    std::weak_ptr<WorldObjectEntity> weak = weak_from_this();
    shownCallbackScreen_ = s;
    shownCallback_ = s->appendOnShownCBF(
        [weak] {
            if (auto self = std::static_pointer_cast<StructureEntity>(weak.lock())) {
                self->zoomTo();
            }
            return false;
        },
        SHOW_ME_PRIORITY);
}

// Runs directly or as a shown callback. The callback id is removed and zeroed first, so the zoom
// happens once per request. The screen is held weakly, and if it is gone the method ends without
// zooming.
void StructureEntity::zoomTo() {
    auto target = std::static_pointer_cast<WorldScreen>(shownCallbackScreen_.lock());
    if (target && shownCallback_ != 0) {
        target->removeOnShownCBF(shownCallback_);
    }
    shownCallback_ = 0;
    if (!target) {
        return;
    }
    const platform::Point at = target->getObjectLocalPosition(getBounds());
    target->animateZoomAndPosition(SHOW_ME_SCALE, at.x, at.y, ZOOM_TIME);
    if (_lastSimulateClick) {
        // Each flag is cleared before its action, so a showMe call made from inside that action
        // can set it anew.
        _lastSimulateClick = false;
        if (auto c = controller()) {
            c->showClickUI();
        }
    }
    if (_lastshowEffect) {
        _lastshowEffect = false;
        showSelectionEffectOnEntity();
    }
}

// Uses the zoomed renderer itself, not whichever is shown, and does nothing off an island map or
// when the art has no focus area.
void StructureEntity::showMeForUpgrade() {
    auto* s = islandMapScreen();
    auto* sr = dynamic_cast<StructureRenderer*>(_zoomedRenderer.get());
    if (s == nullptr || sr == nullptr || !sr->getUpgradeFocusArea()) {
        return;
    }
    const auto c = upgradeCloseUp(*sr->getUpgradeFocusArea(), common::GpuAppSize::width());
    s->animateZoomAndPosition(c.scale, c.x, c.y, ZOOM_TIME);
}

// A type key without a known type keeps the old type, so the building does not lose its look. The
// controller is updated before "change" goes out, so listeners see its new state.
void StructureEntity::serverDataChanged() {
    if (_vo) {
        auto type = managers::structures::StructureStaticDataManager::instance().getStructureTypeByKey(
            textOf(_vo->structure_type_key));
        if (type && type != _typevo) {
            _typevo = type;
        }
    }
    if (auto c = controller()) {
        c->applyServerState();
    }
    dispatchEventWith("change");
}

// The flag is set before the reload because changeRenderVO asks shownType. Renderers created later
// follow the flag too.
void StructureEntity::setFullyUpgradeVersion(bool value) {
    _fullyUpgradedVersion = value;
    changeRenderVO();
}

void StructureEntity::changeRenderVO() {
    const auto type = shownType();
    for (const auto* r : {&_zoomedRenderer, &_nonZoomedRenderer}) {
        if (auto* sr = dynamic_cast<StructureRenderer*>(r->get())) {
            sr->changeVo(type);
        }
    }
}

// Changes the present renderers without touching the flag, so a later changeRenderVO or a newly
// created renderer goes back to what shownType gives.
void StructureEntity::showFullyUpgraded() {
    const auto top =
        managers::structures::StructureStaticDataManager::instance().getFullyUpgradedStructureTypeByBaseKey(
            baseKey());
    for (const auto* r : {&_zoomedRenderer, &_nonZoomedRenderer}) {
        if (auto* sr = dynamic_cast<StructureRenderer*>(r->get())) {
            sr->changeVo(top);
        }
    }
}

// Keeps the type and reloads both looks from the path that each renderer builds for the given sub
// value.
void StructureEntity::refreshStructure(const std::optional<std::string>& sub) {
    for (const auto* r : {&_zoomedRenderer, &_nonZoomedRenderer}) {
        if (auto* sr = dynamic_cast<StructureRenderer*>(r->get())) {
            sr->loadFromUrl(sr->getPath(sub));
        }
    }
}

// A character is measured by the first child of its art, not by the base class's bounds. Two
// opposite corners are converted to global coordinates and subtracted: 100, 50 and 180, 210 give a
// size of 80 by 160. The result lives in a member that the next call overwrites, so a caller that
// keeps it must copy it.
const platform::Rectangle& StructureEntity::getBounds(const worldengine::WorldObjectRenderer* given) {
    const bool character = _baseTypeVO && textOf(_baseTypeVO->type) == "character";
    if (!character) {
        return WorldObjectEntity::getBounds(given);
    }
    const auto* r = given != nullptr ? given : _renderer.get();
    characterBounds_ = {};
    // With no art to measure, the result is the empty rectangle set just above, not the bounds of
    // an earlier call.
    if (r == nullptr || !r->rootObj() || r->rootObj()->numChildren() == 0) {
        return characterBounds_;
    }
    const auto child = r->rootObj()->getChildAt(0);
    const platform::Point tl = r->localToGlobal({child->x(), child->y()});
    const platform::Point br = r->localToGlobal({child->x() + child->width(), child->y() + child->height()});
    characterBounds_ = {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    return characterBounds_;
}

// False as well when there is no controller or it is of another kind.
bool StructureEntity::isLocked() const {
    auto c = std::dynamic_pointer_cast<fsm::gameplaycontrollers::StructureGameplayController>(_gameplayCtrl);
    return c && c->isLocked();
}

void StructureEntity::showLock() {
    auto c =
        std::dynamic_pointer_cast<fsm::gameplaycontrollers::NormalStructureGameplayController>(_gameplayCtrl);
    // Friends' buildings show no lock, and other kinds of controller are ignored. showUnlockHint
    // keeps the same rule.
    if (c && !friendIsland_) {
        c->showLock();
    }
}

void StructureEntity::showUnlockHint() {
    auto c =
        std::dynamic_pointer_cast<fsm::gameplaycontrollers::NormalStructureGameplayController>(_gameplayCtrl);
    if (c && !friendIsland_) {
        c->showUnlockHint();
    }
}

void StructureEntity::openUpgradeStructurePopup() {
    if (auto c =
            std::dynamic_pointer_cast<fsm::gameplaycontrollers::StructureGameplayController>(_gameplayCtrl)) {
        c->openUpgradeStructurePopup();
    }
}

void StructureEntity::upgradeStructure(int targetLevel, const std::string& baseKey) {
    if (auto c = std::dynamic_pointer_cast<fsm::gameplaycontrollers::BaseGameplayController>(_gameplayCtrl)) {
        c->upgradeStructure(targetLevel, baseKey);
    }
}

void StructureEntity::toggleCharStructure(bool visible) {
    if (isCharacter() && _renderer) {
        _renderer->setVisible(visible);
    }
}

void StructureEntity::toggleLights(bool on) {
    if (_lightRenderer) {
        _lightRenderer->setVisible(on);
    }
}

void StructureEntity::pauseAnimations() {
    if (_renderer) {
        _renderer->pause();
    }
}

void StructureEntity::unPauseAnimations() {
    if (_renderer) {
        _renderer->resume();
    }
    // Slots whose delay was refused while animations were inactive stay idle by themselves, so
    // resuming has to arm them again.
    startRandomAnimations();
}

void StructureEntity::setAnimationsActive(bool active) {
    active ? unPauseAnimations() : pauseAnimations();
}

void StructureEntity::showInkDisperseAnimation() {
    if (auto* sr = dynamic_cast<StructureRenderer*>(_zoomedRenderer.get())) {
        sr->showInkDisperseAnimation();
    }
}

// Holds one listener at a time: a new one replaces the old, and an empty function just removes it.
void StructureEntity::setEntityReadyListener(std::function<void()> listener) {
    readyListener_.remove();
    if (listener) {
        readyListener_ = addEventListener(ENTITY_READY,
                                          [listener = std::move(listener)](platform::Event&) { listener(); });
    }
}

std::string StructureEntity::currentState() const {
    auto c = controller();
    return c ? c->currentStateName() : std::string();
}

std::optional<std::pair<double, double>> StructureEntity::screenCentre() const {
    if (screen() == nullptr || !_renderer) {
        return std::nullopt;
    }
    // getBounds is not const because it may write its cached rectangle, hence the cast. The result
    // is copied before use.
    const auto b = const_cast<StructureEntity*>(this)->getBounds();
    return std::make_pair(b.x + b.width / 2, b.y + b.height / 2);
}

// The controller and click handler were given a bare pointer to this entity, so they are disposed
// first, while it is still whole. Timers, clip listeners and pending show-me callbacks follow, and
// the base class comes last.
void StructureEntity::destroy() {
    if (_gameplayCtrl) {
        _gameplayCtrl->dispose();
    }
    if (_clickHandler) {
        _clickHandler->dispose();
    }
    stopRandomAnimations();
    for (auto& slot : randomAnimationSlots_) {
        // The clip listener captures a bare this, so it must not outlive the entity; it goes
        // before the clip it listens to.
        slot.complete.reset();
        slot.clip.reset();
    }
    r51core::managers::GlobalEventManager::instance().removeEventListener(islandLoadStarted_);
    if (auto s = std::static_pointer_cast<WorldScreen>(shownCallbackScreen_.lock());
        s && shownCallback_ != 0) {
        s->removeOnShownCBF(shownCallback_);
    }
    shownCallback_ = 0;
    readyListener_.remove();
    _lightRenderer.reset();
    WorldObjectEntity::destroy();
}

FriendStructureEntity::FriendStructureEntity(Record vo) : StructureEntity(std::move(vo), true) {}

// showMe compares this with the building's island, so on a friend's map the friend's active island
// has to answer, not the player's own.
std::optional<std::string> FriendStructureEntity::activeIsland() const {
    return vess::managers::islands::FriendIslandManager::instance().getActiveIsland();
}

} // namespace vess::entities::entityTypes::structures
