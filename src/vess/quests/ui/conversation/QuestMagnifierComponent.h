#pragma once

#include <memory>

#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::quests::ui::conversation {

// The magnifying-glass frame of a GPU speaker: "magniGlass" holding the lens "maskAsset", loaded
// from pictures, the texture sources let go after upload. It takes no touches. Unlike a plain
// renderer it reports "AssetsFullyLoaded" once whether its load succeeded or failed, so that a view
// waiting for it is never left waiting.
class QuestMagnifierComponent : public worldengine::WorldObjectRenderer {
public:
    static constexpr const char* MAGNIFIER_FOLDER =
        "$CATALOG$/assets/characters/magnifyingGlass/$OS$/$SCALE$/";

    explicit QuestMagnifierComponent(ConstructionKey key);

    [[nodiscard]] bool failed() const;
    [[nodiscard]] bool reported() const { return reported_; }
    // The lens, made invisible: it shows the speaker through itself as a mask. Null without one.
    [[nodiscard]] std::shared_ptr<platform::gpu::DisplayObject> mask();

protected:
    [[nodiscard]] std::shared_ptr<assets::loader::ObjectAssetLoader> createLoader() override;
    void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) override;
    void onFailure() override;
    void showAssetNotReadyQuad() override {}

private:
    void report();

    bool reported_ = false;
};

} // namespace vess::quests::ui::conversation
