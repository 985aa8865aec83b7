#pragma once

#include <memory>

#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::quests::ui::conversation {

// Loads the GPU conversation bundle (symbol "Assets": the children "dialogBox" and "gradient"),
// from pictures rather than compressed textures. It reports "AssetsLoaded" when the load ends
// either way; a failed one has no tree and shows no failure square.
class QuestConversationAssetRenderer : public worldengine::WorldObjectRenderer {
public:
    explicit QuestConversationAssetRenderer(ConstructionKey key);

    // Starts the load; once.
    void load();
    [[nodiscard]] bool failed() const;
    // The named child of the bundle's root taken out of it, or null.
    [[nodiscard]] std::shared_ptr<platform::gpu::DisplayObject> takeChild(const std::string& name);

protected:
    void showAssetNotReadyQuad() override {}
};

} // namespace vess::quests::ui::conversation
