// stub: the speaker's rendering follows.
#include "vess/quests/ui/conversation/QuestCharacterComponent.h"

#include <utility>

#include "assets/data/AssetClip.h"
#include "assets/loader/ObjectAssetLoader.h"

namespace vess::quests::ui::conversation {

QuestCharacterComponent::QuestCharacterComponent(ConstructionKey key, std::string name)
    : WorldObjectRenderer(key, nullptr, getCharacterPathURL(name)), name_(std::move(name)) {}

QuestCharacterComponent::~QuestCharacterComponent() = default;

std::string QuestCharacterComponent::getCharacterPathURL(const std::string& character) {
    return datatypes::ConversationCharacters::expressionPathURL(character);
}

int QuestCharacterComponent::clipHeight() {
    return static_cast<int>(DEFAULT_CHARACTER_HEIGHT);
}

std::shared_ptr<assets::loader::ObjectAssetLoader> QuestCharacterComponent::createLoader() {
    return WorldObjectRenderer::createLoader();
}

void QuestCharacterComponent::renderObject(
    const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) {
    WorldObjectRenderer::renderObject(rootRecord);
    reportFullyLoaded();
}

void QuestCharacterComponent::onFailure() {
    WorldObjectRenderer::onFailure();
    reportFullyLoaded();
}

void QuestCharacterComponent::reportFullyLoaded() {
    if (reported_) {
        return;
    }
    reported_ = true;
    platform::Event e(ASSET_FULLY_LOADED);
    dispatchEvent(e);
}

void QuestCharacterComponent::dispose() {
    WorldObjectRenderer::dispose();
}

} // namespace vess::quests::ui::conversation
