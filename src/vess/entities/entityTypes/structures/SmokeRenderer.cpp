/*
 * Holds a smoke clip still after loading, plays it once on disperse, and then removes the smoke
 * from its screen. onAssetLoaded picks the clip that disperse needs, and the clip's end runs
 * onSmokeComplete, which detaches and disposes the renderer.
 */
#include "vess/entities/entityTypes/structures/SmokeRenderer.h"

#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "platform/gpu/events/Event.h"
#include "vess/screens/WorldScreen.h"

namespace vess::entities::entityTypes::structures {

SmokeRenderer::SmokeRenderer(ConstructionKey key, entities::WorldObjectEntity* entity, std::string path)
    : WorldObjectRenderer(key, entity, std::move(path)) {
    setLayerIndex(LAYER_INDEX);
}

void SmokeRenderer::onAssetLoaded() {
    // A reload brings a new tree, so the clip and listener of the earlier one are dropped first.
    smoke_.reset();
    complete_.reset();
    if (rootObj() && rootObj()->numChildren() > 0) {
        smoke_ = std::dynamic_pointer_cast<assets::data::AssetClip>(rootObj()->getChildAt(0));
    }
    if (smoke_) {
        // The clip is parked before the base class announces the art, so listeners find it still.
        smoke_->gotoFrameNumber(1);
        smoke_->stop();
    }
    WorldObjectRenderer::onAssetLoaded();
    // A listener of the first announcement may have disposed the smoke.
    if (!isDisposed()) {
        dispatchEventWith(ASSET_FULLY_LOADED);
    }
}

void SmokeRenderer::disperse() {
    if (!smoke_ || isDisposed()) {
        return;
    }
    smoke_->setFps(DISPERSE_FPS);
    smoke_->resetNumFrames();
    complete_ = smoke_->addEventListener(platform::gpu::Event::COMPLETE,
                                         [this](platform::Event& e) { onSmokeComplete(e); });
    smoke_->play(false, true);
}

void SmokeRenderer::onSmokeComplete(platform::Event&) {
    // Held for the rest of the call: leaving the screen may drop the screen's hold on it.
    auto self = std::static_pointer_cast<SmokeRenderer>(shared_from_this());
    // Dropped first, so the end is handled once even if the removal below has further effects.
    complete_.reset();
    if (auto* s = screen()) {
        s->removeWorldObject(self, screens::WorldScreen::FOREGROUND_OBJECT);
    }
    if (parent() != nullptr) {
        removeFromParent();
    }
    dispose();
}

void SmokeRenderer::dispose() {
    if (isDisposed()) {
        return;
    }
    complete_.reset();
    smoke_.reset();
    WorldObjectRenderer::dispose();
}

} // namespace vess::entities::entityTypes::structures
