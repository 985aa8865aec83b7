/*
 * Walks a chain of conditions, each step either going on at once or leaving a listener that
 * resumes it: user state ready, level reached, scene manager initialised, scene active.
 * constructed() starts the chain, and tryAdd() ends it with an icon and an expiry listener. Expiry
 * slides the icon away and enters tryAdd() again, so the column keeps cycling until dispose()
 * clears the listeners.
 */
#include "vess/ui/components/hud/MiscIconsColumn.h"

#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"
#include "vess/events/UserStateEvent.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/components/hud/T3PromoIcon.h"

namespace vess::ui::components::hud {

namespace {
managers::T3SceneManager& t3() {
    return managers::T3SceneManager::instance();
}
} // namespace

MiscIconsColumn::MiscIconsColumn(ConstructionKey key) : ColumnContainer(key) {}

void MiscIconsColumn::constructed() {
    ColumnContainer::constructed();
    if (UserState::instance().isReady()) {
        checkLevel();
        return;
    }
    userStateReady_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::UserStateEvent::USER_STATE_INITIALIZED, [this](platform::Event&) { checkLevel(); });
}

// Runs again on level updates until the level is enough: at level 3 it listens, and the update to
// 4 goes on to the scenes with no level listener left.
void MiscIconsColumn::checkLevel() {
    userStateReady_ = platform::ScopedListener();
    levelUpdate_ = platform::ScopedListener();
    if (UserState::instance().level() >= PROMO_LEVEL) {
        waitForScenes();
        return;
    }
    levelUpdate_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::UserStateEvent::LEVEL_UPDATE, [this](platform::Event&) { checkLevel(); });
}

void MiscIconsColumn::waitForScenes() {
    if (t3().initDone()) {
        tryAdd();
        return;
    }
    initDone_ =
        t3().addEventListener(managers::T3SceneManager::INIT_DONE, [this](platform::Event&) { tryAdd(); });
}

void MiscIconsColumn::tryAdd() {
    initDone_ = platform::ScopedListener();
    newScene_ = platform::ScopedListener();
    // While an icon is up, or still sliding out, no second one is made.
    if (icon_) {
        return;
    }
    if (const auto scene = t3().getActiveT3Scene()) {
        icon_ = create<T3PromoIcon>(backend::VO::textOf(scene->key));
        addChild(icon_);
        expired_ = t3().addEventListener(managers::T3SceneManager::SCENE_EXPIRED,
                                         [this](platform::Event&) { onSceneExpired(); });
        return;
    }
    newScene_ = t3().addEventListener(managers::T3SceneManager::NEW_SCENE_RELEASED,
                                      [this](platform::Event&) { tryAdd(); });
}

void MiscIconsColumn::onSceneExpired() {
    // Dropped first, so another expiry during the slide cannot start a second slide.
    expired_ = platform::ScopedListener();
    if (!icon_) {
        return;
    }
    auto* target = icon_.get();
    auto slide = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(target), EXPIRY_SLIDE);
    slide->animate(
        "x", [target] { return target->x(); }, [target](double v) { target->setX(v); },
        target->x() + target->width());
    slide->setOnComplete([this] {
        if (!icon_) {
            return;
        }
        if (icon_->parent() == this) {
            removeChild(icon_);
        }
        icon_->dispose();
        // Must be empty before tryAdd(), which returns early while icon_ is set.
        icon_.reset();
        tryAdd();
    });
    ToolkitJuggler::instance().add(std::move(slide));
}

void MiscIconsColumn::dispose() {
    userStateReady_ = platform::ScopedListener();
    levelUpdate_ = platform::ScopedListener();
    initDone_ = platform::ScopedListener();
    newScene_ = platform::ScopedListener();
    expired_ = platform::ScopedListener();
    if (icon_) {
        // The slide's completion handler uses this column, so the tween is removed before the icon
        // goes.
        ToolkitJuggler::instance().removeTweens(icon_.get());
        icon_->dispose();
        icon_.reset();
    }
    ColumnContainer::dispose();
}

} // namespace vess::ui::components::hud
