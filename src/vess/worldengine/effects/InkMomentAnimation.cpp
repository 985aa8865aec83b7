/*
 * Keeps one current animation in state shared by the whole class and plays it once on request.
 * createInstance queues the caller's callback and starts the load; rendering or failure then
 * empties the queue. show plays the clip, and its end runs the caller's completion callback and
 * clears the current animation, so that the next createInstance makes another.
 */
#include "vess/worldengine/effects/InkMomentAnimation.h"

#include <utility>

#include "assets/data/AssetClip.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"
#include "platform/gpu/events/Event.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::worldengine::effects {

namespace {

struct ClassState {
    std::shared_ptr<InkMomentAnimation> instance;
    bool isReady = false;
    std::vector<InkMomentAnimation::Callback> pending;
};

ClassState& state() {
    static ClassState s;
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("vess::worldengine::effects::InkMomentAnimation", [] { state() = {}; });
    return s;
}

} // namespace

InkMomentAnimation::InkMomentAnimation(ConstructionKey key) : WorldObjectRenderer(key, nullptr, {}) {
    setTouchable(false);
}

InkMomentAnimation::~InkMomentAnimation() = default;

std::shared_ptr<InkMomentAnimation> InkMomentAnimation::createInstance(Callback onLoad) {
    auto& s = state();
    // The callback is queued before the load starts, so an answer arriving during initialize finds
    // it.
    if (onLoad) {
        s.pending.push_back(std::move(onLoad));
    }
    if (!s.instance) {
        s.instance = create<InkMomentAnimation>();
        s.isReady = false;
        // The load answers through a weak handle on the renderer, which exists only once it is made.
        using datatypes::VessAssetDescriptorEnum;
        // If a callback run during initialize plays the animation to its end, the shared instance
        // is cleared; this copy still gives the caller the one just made.
        const auto animation = s.instance;
        animation->initialize(VessAssetDescriptorEnum::INK_MOMENT_ANIMATION_OBJECT.symbol,
                              VessAssetDescriptorEnum::INK_MOMENT_ANIMATION_OBJECT.path);
        return animation;
    }
    // A failed animation stays current until show has ended it. isReady is false for it, so the
    // failure is tested separately to let late callers through.
    if (s.isReady || s.instance->failed_) {
        callPending();
    }
    return s.instance;
}

// Not a singleton: the animation of the current play, made by createInstance.
const std::shared_ptr<InkMomentAnimation>& InkMomentAnimation::instance() {
    return state().instance;
}

bool InkMomentAnimation::isReady() {
    return state().isReady;
}

void InkMomentAnimation::callPending() {
    // A callback may ask for the animation again: it joins a list of its own.
    auto callbacks = std::exchange(state().pending, {});
    for (auto& callback : callbacks) {
        callback();
    }
}

void InkMomentAnimation::renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootNode) {
    WorldObjectRenderer::renderObject(rootNode);
    if (isDisposed()) {
        return;
    }
    // The cast gives null when the root is not a clip; show then completes at once.
    clip_ = std::dynamic_pointer_cast<assets::data::AssetClip>(rootObj());
    if (clip_) {
        clip_->setVisible(false);
    }
    // Set before the callbacks run, so that one of them can call show directly. An animation that
    // is no longer the current one leaves the shared state alone.
    rendered_ = true;
    if (state().instance.get() == this) {
        state().isReady = true;
        callPending();
    }
}

void InkMomentAnimation::onFailure() {
    WorldObjectRenderer::onFailure();
    platform::trace("InkMomentAnimation: the ink moment's art failed to load; its steps go on without it");
    // Set before the waiting callbacks, since a show called from one of them must see the failure
    // and complete.
    failed_ = true;
    if (state().instance.get() == this) {
        callPending();
    }
}

void InkMomentAnimation::show(Callback onComplete) {
    // Stored first because played() takes it from here, also on the path without a clip. Callers
    // wait for the load callback before show: rendering does not start a show that came too early.
    onComplete_ = std::move(onComplete);
    if (failed_ || (rendered_ && !clip_)) {
        played();
        return;
    }
    if (!rendered_) {
        return;
    }
    clip_->setVisible(true);
    // A second show during a play replaces the listener, so the end of the clip is reported once.
    completeListener_.remove();
    completeListener_ =
        clip_->addEventListener(platform::gpu::Event::COMPLETE, [this](platform::Event&) { played(); });
    clip_->gotoFrameAndPlay(0, false, true);
    audio::AudioManager::instance().Play(THUNDER_SOUND);
}

void InkMomentAnimation::played() {
    completeListener_.remove();
    // The caller disposes the drawing in its callback: keep it for the rest of the call.
    auto keep = std::static_pointer_cast<InkMomentAnimation>(shared_from_this());
    // The callback is taken out before it is called, so it runs once for each show. The shared
    // instance is cleared after it: a createInstance made inside the callback still gets this
    // animation.
    if (auto done = std::exchange(onComplete_, nullptr)) {
        done();
    }
    auto& s = state();
    if (s.instance.get() == this) {
        s.instance.reset();
        s.isReady = false;
    }
}

void InkMomentAnimation::dispose() {
    // The listener goes before the clip is stopped, so stopping cannot reach played().
    completeListener_.remove();
    if (clip_) {
        clip_->stop();
        clip_.reset();
    }
    WorldObjectRenderer::dispose();
}

} // namespace vess::worldengine::effects
