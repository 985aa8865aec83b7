/*
 * Finds the animated clip in a lock's symbol, rehouses it in a container on the overlay, and plays
 * its opening. An overlay first gets the clip from clipOf, passes it to holdClip, and later hands
 * it to open together with a listener slot of its own. A null clip is an expected case: open then
 * skips the animation, and logMissingClip records the hint that could not play.
 */
#include "vess/ui/stage3Doverlays/worldobjects/LockClips.h"

#include "assets/data/AssetClip.h"
#include "platform/core/Error.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/events/Event.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::ui::stage3Doverlays::worldobjects {

std::shared_ptr<assets::data::AssetClip>
LockClips::clipOf(const std::shared_ptr<assets::data::AssetObject>& root) {
    if (!root) {
        return nullptr;
    }
    if (auto clip = std::dynamic_pointer_cast<assets::data::AssetClip>(root)) {
        return clip;
    }
    // Only direct children are searched, in child order; a clip nested deeper is not found.
    for (int i = 0; i < root->numChildren(); ++i) {
        if (auto clip = std::dynamic_pointer_cast<assets::data::AssetClip>(root->getChildAt(i))) {
            return clip;
        }
    }
    return nullptr;
}

std::shared_ptr<platform::gpu::Sprite>
LockClips::holdClip(platform::gpu::DisplayObjectContainer& overlay,
                    const std::shared_ptr<assets::data::AssetClip>& clip, double dx, double dy) {
    clip->stop();
    auto container = std::make_shared<platform::gpu::Sprite>();
    // The clip leaves its old parent first; the caller's shared pointer keeps it alive in between.
    if (auto* parent = clip->parent()) {
        parent->removeChild(clip.get());
    }
    container->addChild(clip);
    // Cancelling the clip's own offset puts its origin at (dx, dy) in the overlay: with clip x 40
    // and dx -25 the container stands at -65, and -65 + 40 = -25.
    container->setX(-clip->x() + dx);
    container->setY(-clip->y() + dy);
    overlay.addChild(container);
    return container;
}

std::string LockClips::missingClipText(bool symbolArrived) {
    return std::string(symbolArrived ? "amc" : "rootObj") + "is null";
}

void LockClips::logMissingClip(bool symbolArrived) {
    // The runtime's null-reference error, as the overlay lists it.
    const platform::Error error("Cannot access a property or method of a null object reference.", 1009,
                                "TypeError");
    viz::VIZManager::instance().logError(error.errorID(), &error, missingClipText(symbolArrived));
}

void LockClips::open(const std::shared_ptr<assets::data::AssetClip>& clip, platform::ScopedListener& complete,
                     std::function<void()> onOpened) {
    audio::AudioManager::instance().CreateAndPlay(OPEN_SOUND, audio::AudioConstants::SOUND);
    if (!clip) {
        // No clip to wait for: the lock opens all the same.
        if (onOpened) {
            onOpened();
        }
        return;
    }
    // The lambda refers to the caller's `complete`, so that slot must live as long as the wait
    // does. Listening starts before playback, so the completion cannot be missed.
    complete = clip->addEventListener(platform::gpu::Event::COMPLETE,
                                      [&complete, onOpened = std::move(onOpened)](platform::Event&) {
                                          // The wait ends before the callback, which may dispose the lock.
                                          auto done = onOpened;
                                          // Dropping the listener may destroy this lambda and its
                                          // captured callback, which is why `done` is a local
                                          // copy.
                                          complete = platform::ScopedListener();
                                          if (done) {
                                              done();
                                          }
                                      });
    clip->gotoFrameAndPlay(UNLOCK, false, true);
}

} // namespace vess::ui::stage3Doverlays::worldobjects
