/*
 * Holds the HUD's state and drives the WorldHudUISprite that draws it. A mode set before the
 * sprite's assets arrive is only stored, and onDisplayReady applies it later. Start and end events
 * on the global bus call startLimited and endLimited, which go through setViewMode like outside
 * callers do. The pair viewMode_ and lastViewMode_ is what lets the end of a dialogue find its way
 * back, so the order in which they change matters.
 */
#include "vess/ui/huds/WorldHUD.h"

#include "platform/core/ClassRegistry.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/BaseIconColumn.h"
#include "vess/ui/components/hud/QuestColumn.h"
#include "vess/ui/components/hud/core/HUDTopBar.h"
#include "vess/ui/huds/VisibilityManager.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::ui::huds {

namespace {

// Runs during static initialisation to enter the class in the registry under its qualified name;
// the bool exists only to carry the call.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<WorldHUD>(WorldHUD::QUALIFIED_NAME, {});
    return true;
}();

constexpr const char* CONVERSATION = "conversation_popup_view";

// The modes an arrival on a map screen sets; each shows the menu.
bool isMapMode(const std::string& mode) {
    return mode == "world_view" || mode == "game_island_view" || mode == "friend_island_view";
}

// Holds a plain pointer without owning it, null until a flow is handed in.
managers::hog::ISceneFlow*& handedFlow() {
    static managers::hog::ISceneFlow* flow = nullptr;
    return flow;
}

} // namespace

void WorldHUD::setSceneFlow(managers::hog::ISceneFlow* flow) {
    handedFlow() = flow;
}

managers::hog::ISceneFlow* WorldHUD::sceneFlow() {
    return handedFlow();
}

std::shared_ptr<WorldHUD> WorldHUD::makeInstance(Token token) {
    return create<WorldHUD>(token);
}

void WorldHUD::instanceMade() {
    // The sprite is created before the constructor adds its listener, so a ready event sent in
    // between would be missed; this check covers that case.
    if (sprite_->isAllReady()) {
        onDisplayReady();
    }
}

void WorldHUD::resetInstance() {
    // The local pointer keeps the released HUD alive until its reset has finished.
    if (auto hud = release()) {
        hud->reset();
    }
}

WorldHUD::WorldHUD(ConstructionKey key, Token)
    : VessUIComponent(key, r51core::assets::WaitingForAssetsSprite::create<WorldHudUISprite>()) {
    sprite_ = std::dynamic_pointer_cast<WorldHudUISprite>(display());
    // This and the bus listeners below capture a bare `this`; they are held as scoped members so
    // that they end with the HUD, or earlier in reset() and dispose().
    readyListener_ = sprite_->addEventListener(VessWaitingForAssetsSprite::ASSETS_READY_EVENT,
                                               [this](platform::Event&) { onDisplayReady(); });
    auto& bus = r51core::managers::GlobalEventManager::instance();
    for (const char* type : {QUEST_DIALOGUE_STARTED, EVENT_START_LIMITED_UI_CONTROL_VIEW}) {
        limitedListeners_.push_back(bus.addEventListener(type, [this](platform::Event&) { startLimited(); }));
    }
    for (const char* type : {QUEST_DIALOGUE_ENDED, EVENT_END_LIMITED_UI_CONTROL_VIEW}) {
        limitedListeners_.push_back(bus.addEventListener(type, [this](platform::Event&) { endLimited(); }));
    }
}

WorldHUD::~WorldHUD() = default;

void WorldHUD::onDisplayReady() {
    // Both instanceMade and the asset event can lead here; the flag lets the work and the
    // announcement happen once.
    if (ready_) {
        return;
    }
    ready_ = true;
    readyListener_ = platform::ScopedListener();
    sprite_->setViewMode(viewMode_);
    sprite_->setEnabled(enabled_);
    r51core::managers::GlobalGpuEventManager::instance().dispatchEventWith(
        events::WorldEvents::WORLD_HUD_READY);
}

void WorldHUD::setViewMode(const std::string& mode) {
    if (mode.empty()) {
        return;
    }
    // Example: a dialogue starts in "world_view", then "game_island_view" arrives. The current
    // mode stays the conversation, the last mode becomes "game_island_view", and endLimited
    // returns to that.
    if (inLimitedMoment_ && viewMode_ == std::optional<std::string>(CONVERSATION) && isMapMode(mode)) {
        // The arrival's mode is where the moment's end goes back to; the display keeps the
        // dialogue's table (menu, icons and right column hidden) until then.
        lastViewMode_ = mode;
        return;
    }
    // Setting the same mode twice must not make it its own predecessor: the last mode survives,
    // though the sprite is still told again.
    if (viewMode_ != mode) {
        lastViewMode_ = viewMode_;
    }
    viewMode_ = mode;
    if (!ready_ || !sprite_) {
        return;
    }
    sprite_->setViewMode(viewMode_);
    r51core::managers::GlobalGpuEventManager::instance().dispatchEventWith(
        events::WorldEvents::SWITCHED_VIEW);
    auto& views = r51core::ui::ViewManager::instance();
    // Coming from the game island to the world view empties the quest icons; the view manager
    // decides this, not the HUD's own mode.
    if (views.currentViewType() == std::optional<std::string>("world_view") &&
        views.lastViewType() == std::optional<std::string>("game_island_view")) {
        if (auto column = sprite_->questColumn(); column && column->icons()) {
            column->icons()->removeAllIcons();
        }
    }
}

void WorldHUD::setEnabled(bool value) {
    enabled_ = value;
    if (sprite_) {
        sprite_->setEnabled(value);
    }
}

void WorldHUD::startLimited() {
    inLimitedMoment_ = true;
    setViewMode(CONVERSATION);
}

void WorldHUD::endLimited() {
    // Must be cleared before the mode is set: otherwise setViewMode would take a map mode for an
    // arrival during the dialogue, store it and leave the conversation up.
    inLimitedMoment_ = false;
    // Happens when another mode replaced the conversation before its end, say "transition_view".
    // The last mode is then no place to go back to, so the active island decides: none or "world"
    // gives "world_view", anything else "game_island_view".
    if (lastViewMode_ == std::optional<std::string>(CONVERSATION)) {
        const auto& island = managers::islands::UserIslandManager::instance().getActiveIsland();
        setViewMode(!island || *island == "world" ? "world_view" : "game_island_view");
    } else if (lastViewMode_) {
        // A copy: setting the mode overwrites the last mode.
        const std::string back = *lastViewMode_;
        setViewMode(back);
    }
}

void WorldHUD::showContextOptions(const std::vector<backend::seams::ContextMenuTile>& tiles) {
    audio::AudioManager::instance().CreateAndPlay(CONTEXT_SOUND, audio::AudioConstants::SOUND);
    if (sprite_) {
        sprite_->showTiles(tiles);
    }
}

void WorldHUD::hideContextOptions() {
    if (sprite_) {
        sprite_->hideTiles();
    }
}

std::pair<double, double> WorldHUD::getCoordsOfComponentByType(const std::string& itemKey) const {
    if (!sprite_ || !sprite_->hudTopBar()) {
        return {0, 0};
    }
    const auto p = sprite_->hudTopBar()->getCoordsOfComponentByType(itemKey);
    return {p.x, p.y};
}

void WorldHUD::showQuestClosingFlowAnimation(std::function<void()> onDone) {
    // A disposed column is treated like a missing one, so a caller waiting on the callback is not
    // left hanging.
    if (sprite_ && sprite_->questColumn() && !sprite_->questColumn()->isDisposed()) {
        sprite_->questColumn()->showQuestClosingFlowAnimation(std::move(onDone));
    } else if (onDone) {
        onDone();
    }
}

void WorldHUD::reset() {
    enabled_ = true;
    // Listeners go first, so that no bus event can set a mode while the HUD is being taken apart.
    // It then leaves its layer before the display is disposed.
    limitedListeners_.clear();
    readyListener_ = platform::ScopedListener();
    if (auto* layer = parent()) {
        layer->removeComponent(*this);
    }
    viewMode_.reset();
    lastViewMode_.reset();
    inLimitedMoment_ = false;
    if (sprite_ && !sprite_->isDisposed()) {
        sprite_->dispose();
    }
}

void WorldHUD::dispose() {
    // Ends the bus and ready callbacks before the base class tears the component down.
    limitedListeners_.clear();
    readyListener_ = platform::ScopedListener();
    VessUIComponent::dispose();
}

} // namespace vess::ui::huds
