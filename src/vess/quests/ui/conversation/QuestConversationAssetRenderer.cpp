/*
 * Starts the load of one fixed bundle and then hands its parts out by name. Callers load first,
 * check for failure once the load has ended, and take the children they want into their own
 * display tree.
 */
#include "vess/quests/ui/conversation/QuestConversationAssetRenderer.h"

#include "assets/data/AssetObject.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::quests::ui::conversation {

QuestConversationAssetRenderer::QuestConversationAssetRenderer(ConstructionKey key)
    : WorldObjectRenderer(key) {
    setTouchable(false);
}

void QuestConversationAssetRenderer::load() {
    const auto& symbol = datatypes::VessAssetDescriptorEnum::QUEST_CONVERSATION_ASSETS_OBJECT;
    initialize(symbol.symbol, symbol.path, false);
}

bool QuestConversationAssetRenderer::failed() const {
    // Having no root counts as failure whatever the status says.
    return loadStatus() == worldengine::LoadStatusEnum::LOAD_FAILED || !rootObj();
}

std::shared_ptr<platform::gpu::DisplayObject>
QuestConversationAssetRenderer::takeChild(const std::string& name) {
    const auto& root = rootObj();
    if (!root) {
        return nullptr;
    }
    auto child = root->getChildByName(name);
    if (child) {
        // Detached here so the caller can place it elsewhere; the returned pointer keeps it alive.
        root->removeChild(child.get());
    }
    return child;
}

} // namespace vess::quests::ui::conversation
