/*
 * Both outcomes of a load, renderObject and onFailure, run the base renderer's step first and then
 * meet in report, which sends the event unless the component is disposed.
 */
#include "vess/quests/ui/conversation/QuestMagnifierComponent.h"

#include "assets/data/AssetObject.h"
#include "vess/worldengine/loaders/WorldObjectAssetLoader.h"

namespace vess::quests::ui::conversation {

QuestMagnifierComponent::QuestMagnifierComponent(ConstructionKey key)
    : WorldObjectRenderer(key, nullptr, MAGNIFIER_FOLDER) {
    setTouchable(false);
}

std::shared_ptr<assets::loader::ObjectAssetLoader> QuestMagnifierComponent::createLoader() {
    return std::make_shared<worldengine::loaders::WorldObjectAssetLoader>(true, false);
}

bool QuestMagnifierComponent::failed() const {
    // Also true before the load has produced a root object, so the answer means failure only once
    // the component has reported.
    return loadStatus() == worldengine::LoadStatusEnum::LOAD_FAILED || !rootObj();
}

std::shared_ptr<platform::gpu::DisplayObject> QuestMagnifierComponent::mask() {
    auto lens = getChildForName("maskAsset", true);
    if (lens) {
        lens->setVisible(false);
    }
    return lens;
}

void QuestMagnifierComponent::renderObject(
    const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) {
    WorldObjectRenderer::renderObject(rootRecord);
    if (!isDisposed()) {
        report();
    }
}

void QuestMagnifierComponent::onFailure() {
    WorldObjectRenderer::onFailure();
    if (!isDisposed()) {
        report();
    }
}

void QuestMagnifierComponent::report() {
    if (reported_) {
        return;
    }
    // Set before the dispatch, so a listener that leads back here cannot cause a second event.
    reported_ = true;
    dispatchEvent(platform::Event(ASSET_FULLY_LOADED));
}

} // namespace vess::quests::ui::conversation
