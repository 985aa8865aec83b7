/*
 * Shows a small lock whose clip is taken from the symbol when renderObject runs, then played by
 * the unlock or hint call. Either call may come before the clip exists: the unlock then completes
 * at once after its sound, and the hint is only logged.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBuildingLockOverlay.h"

#include "assets/data/AssetClip.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/stage3Doverlays/worldobjects/LockClips.h"

namespace vess::ui::stage3Doverlays::worldobjects {

Stage3DBuildingLockOverlay::Stage3DBuildingLockOverlay(ConstructionKey key,
                                                       entities::WorldObjectEntity* owner)
    : Stage3DBaseWorldObjectOverlay(key, owner) {
    const auto& symbol = datatypes::VessAssetDescriptorEnum::LOCK_SMALL_ASSET;
    requestSymbol(symbol.symbol, symbol.path);
}

void Stage3DBuildingLockOverlay::renderObject(
    const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) {
    Stage3DBaseWorldObjectOverlay::renderObject(rootRecord);
    // The base's rendering comes first, and what follows needs a live overlay with its symbol in.
    if (isDisposed() || !rootObj()) {
        return;
    }
    clip_ = LockClips::clipOf(rootObj());
    if (!clip_) {
        return;
    }
    // Centred on the overlay's position.
    container_ = LockClips::holdClip(*this, clip_, -clip_->width() / 2, -clip_->height() / 2);
}

void Stage3DBuildingLockOverlay::playUnlockAnimation(std::function<void()> onComplete) {
    // A second call before the first completes replaces the earlier callback.
    onUnlocked_ = std::move(onComplete);
    LockClips::open(clip_, clipComplete_, [this] {
        // The callback is moved to a local and the member cleared first, so `done` may dispose
        // this lock or start another unlock.
        auto done = std::move(onUnlocked_);
        onUnlocked_ = nullptr;
        if (done) {
            done();
        }
    });
}

void Stage3DBuildingLockOverlay::playHintAnimation() {
    if (!clip_) {
        LockClips::logMissingClip(rootObj() != nullptr);
        return;
    }
    // The first flag is true so that the laugh loops; LockClips::open passes false to play its
    // stretch once.
    clip_->gotoFrameAndPlay(LockClips::LAUGH, true, true);
}

void Stage3DBuildingLockOverlay::dispose() {
    if (isDisposed()) {
        return;
    }
    // The wait is dropped before the clip stops, so its lambda cannot reach a disposed lock; a
    // pending unlock callback is discarded, not called.
    clipComplete_ = platform::ScopedListener();
    onUnlocked_ = nullptr;
    if (clip_) {
        clip_->stop();
    }
    clip_.reset();
    container_.reset();
    Stage3DBaseWorldObjectOverlay::dispose();
}

} // namespace vess::ui::stage3Doverlays::worldobjects
