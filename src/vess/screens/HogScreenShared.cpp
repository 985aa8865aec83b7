/*
 * Shows one scene at a time on the GPU root and runs the animated hand-over between two of them.
 * The hand-over is a chain in which each step starts from the completion of the tween before: the
 * old scene zooms in for 1 s, both cross-fade for 2 s, then the new scene zooms back for 1 s. Two
 * one-shot timers follow the last step. The tween callbacks hold a raw `this`, so `stopTransition`
 * must run before the screen goes; it relies on the scenes, stage and timers noted along the way.
 */
#include "vess/screens/HogScreenShared.h"

#include <utility>

#include "platform/core/Event.h"
#include "platform/core/Timer.h"
#include "platform/core/TimerEvent.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "r51core/device/StageReference.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"

namespace vess::screens {

namespace {
using HOG::helper::HogScene;

void dispatchStageResize() {
    if (auto* stage = r51core::device::StageReference::stage()) {
        platform::Event event(platform::Event::RESIZE);
        stage->dispatchEvent(event);
    }
}

void enableGestures() {
    HOG::managers::HogManager::instance().enableFullScreenButton();
}
} // namespace

HogScreenShared::HogScreenShared() : HogScreenShared(ui::ScreenData(HOG_SCREEN_TYPE, false, true)) {}

HogScreenShared::HogScreenShared(ui::ScreenData type) : Stage3DScreen(std::move(type)) {}

// Covers a screen destroyed without `dispose`. After a `dispose` the lists are already empty and
// this does nothing.
HogScreenShared::~HogScreenShared() {
    stopTransition();
}

platform::gpu::Juggler* HogScreenShared::juggler() const {
    platform::gpu::Stage* stage = parentDOC() ? parentDOC()->stage() : nullptr;
    return stage != nullptr ? &stage->juggler() : nullptr;
}

// `sceneSP` must not be null. The new scene is put on the root first, and the old one is dealt
// with after.
void HogScreenShared::changeSceneSprite(const std::shared_ptr<HogScene>& sceneSP, bool animate) {
    if (parentDOC()) {
        parentDOC()->addChild(sceneSP);
    }
    sceneSP->setAlpha(1);
    // A hand-over needs a different scene that is still on the display. The first scene, a
    // repeated one, or a successor to a scene already taken off simply appears at full alpha.
    if (_currSceneSP && _currSceneSP != sceneSP && _currSceneSP->parent() != nullptr) {
        if (animate) {
            auto outgoing = _currSceneSP;
            auto* clock = juggler();
            if (clock == nullptr) {
                // Off every stage nothing animates: the hand-over is immediate.
                removeSpriteParent(outgoing);
            } else {
                // Hidden while the old scene zooms; the cross-fade brings it in.
                sceneSP->setAlpha(0);
                const double scale = outgoing->scaleX();
                // At scale 1 a scene 900 wide grows by 270 when zoomed to 1.3, and x moves left by
                // 0.3 * 900 / 3 = 90, a third of that growth. The 0.3 is TWEEN_SCALE_VALUE less 1,
                // so the two must change together.
                const double x = outgoing->x() - 0.3 * outgoing->scaleX() * outgoing->width() / 3;
                const double y = outgoing->y() - 0.3 * outgoing->scaleY() * outgoing->height() / 3;
                auto tween = std::make_shared<platform::gpu::Tween>(
                    std::static_pointer_cast<platform::gpu::DisplayObject>(outgoing), 1.0,
                    platform::gpu::Transitions::LINEAR);
                tween->animate("scaleX", scale * TWEEN_SCALE_VALUE)
                    .animate("scaleY", outgoing->scaleY() * TWEEN_SCALE_VALUE)
                    .animate("x", x)
                    .animate("y", y);
                // Weak pointers keep this callback from prolonging the life of either scene; the
                // next step runs only if both still exist.
                std::weak_ptr<HogScene> a = outgoing;
                std::weak_ptr<HogScene> b = sceneSP;
                tween->setOnComplete([this, a, b] {
                    auto spr1 = a.lock();
                    auto spr2 = b.lock();
                    if (spr1 && spr2) {
                        transitionAnimatePart2(spr1, spr2);
                    }
                });
                // The stage is remembered on its own because the root may have left it by the time
                // the tweens must be stopped. It cannot be null here, since the juggler came from
                // it.
                tweenStage_ = parentDOC()->stage()->weak_from_this();
                tweened_.push_back(outgoing);
                tweened_.push_back(sceneSP);
                clock->add(tween);
            }
        } else {
            removeSpriteParent(_currSceneSP);
        }
    }
    _currSceneSP = sceneSP;
}

void HogScreenShared::removeSpriteParent(const std::shared_ptr<HogScene>& spr) {
    if (!spr) {
        return;
    }
    spr->removeFromParent();
    spr->restore();
}

void HogScreenShared::transitionAnimatePart2(const std::shared_ptr<HogScene>& spr1,
                                             const std::shared_ptr<HogScene>& spr2) {
    // The root can leave the stage between two steps. The hand-over then ends at once, with the
    // old scene removed and the new one opaque.
    auto* clock = juggler();
    if (clock == nullptr) {
        removeSpriteParent(spr1);
        spr2->setAlpha(1);
        return;
    }
    auto fadeOut =
        std::make_shared<platform::gpu::Tween>(std::static_pointer_cast<platform::gpu::DisplayObject>(spr1),
                                               2.0, platform::gpu::Transitions::LINEAR);
    fadeOut->fadeTo(0);
    std::weak_ptr<HogScene> a = spr1;
    fadeOut->setOnComplete([this, a] {
        if (auto spr = a.lock()) {
            removeSpriteParent(spr);
        }
    });
    clock->add(fadeOut);

    // By now the new module's camera has fitted the new scene: that is where it comes back to.
    const double x = spr2->x();
    // The resting place must be read before the lines below overwrite it; the last step tweens
    // back to these values.
    const double y = spr2->y();
    const double scale = spr2->scaleX();
    // The new scene starts where the old one's zoom ended and enlarged by the same factor, so the
    // two overlap while fading. A resting scale of 0.5 starts at 0.65 and later returns to 0.5.
    spr2->setX(spr1->x());
    spr2->setY(spr1->y());
    spr2->setScaleX(scale * TWEEN_SCALE_VALUE);
    spr2->setScaleY(spr2->scaleY() * TWEEN_SCALE_VALUE);
    spr2->setAlpha(0);
    auto fadeIn =
        std::make_shared<platform::gpu::Tween>(std::static_pointer_cast<platform::gpu::DisplayObject>(spr2),
                                               2.0, platform::gpu::Transitions::LINEAR);
    fadeIn->fadeTo(1);
    std::weak_ptr<HogScene> b = spr2;
    fadeIn->setOnComplete([this, b, x, y, scale] {
        if (auto spr = b.lock()) {
            transitionAnimatePart3(spr, x, y, scale);
        }
    });
    // Added right beside the fade-out with the same 2 s length, so both fades run together. Only
    // this one leads on to the last step.
    clock->add(fadeIn);
}

void HogScreenShared::transitionAnimatePart3(const std::shared_ptr<HogScene>& spr2, double x, double y,
                                             double scale) {
    if (auto* clock = juggler()) {
        auto back = std::make_shared<platform::gpu::Tween>(
            std::static_pointer_cast<platform::gpu::DisplayObject>(spr2), 1.0,
            platform::gpu::Transitions::LINEAR);
        // One scale serves both axes, so the scene ends uniformly scaled by its former scaleX.
        back->animate("scaleX", scale).animate("scaleY", scale).animate("x", x).animate("y", y);
        clock->add(back);
    } else {
        spr2->setScale(scale);
        spr2->setX(x);
        spr2->setY(y);
    }
    // Both timers last 1000 ms, as long as the zoom back, so the resize event and the full screen
    // button come at about the time the scene has settled.
    startTimer(&dispatchStageResize);
    startTimer(&enableGestures);
}

// The timer and its listener are kept in members so that `stopTransition` can end them before they
// fire.
void HogScreenShared::startTimer(void (*action)()) {
    auto timer = std::make_shared<platform::Timer>(1000, 1);
    timerListeners_.emplace_back(timer->addEventListener(platform::TimerEvent::TIMER_COMPLETE,
                                                         [action](platform::Event&) { action(); }));
    timers_.push_back(timer);
    timer->start();
}

void HogScreenShared::stopTransition() {
    // If the stage is gone there is no juggler left to clear, and only the lists and timers are
    // handled.
    auto held = tweenStage_.lock();
    for (auto& weak : tweened_) {
        auto spr = weak.lock();
        if (spr && held) {
            // The cast holds because `tweenStage_` is only ever set from a GPU stage, though it is
            // stored as a display object.
            static_cast<platform::gpu::Stage*>(held.get())->juggler().removeTweens(spr.get());
        }
    }
    tweened_.clear();
    for (auto& timer : timers_) {
        timer->stop();
    }
    timerListeners_.clear();
    timers_.clear();
}

// The scene is taken off without being restored, unlike in `removeSpriteParent`. With no current
// scene left, the next one shown appears without a hand-over.
void HogScreenShared::preSwitchFrom(SwitchCallback callback) {
    if (_currSceneSP) {
        _currSceneSP->removeFromParent();
        _currSceneSP = nullptr;
    }
    Stage3DScreen::preSwitchFrom(std::move(callback));
}

void HogScreenShared::dispose() {
    // Comes before the base's disposal so that no tween or timer of a hand-over calls back into a
    // screen being taken down.
    stopTransition();
    Stage3DScreen::dispose();
}

} // namespace vess::screens
