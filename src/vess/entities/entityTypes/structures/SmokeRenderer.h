#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace assets::data {
class AssetClip;
}

namespace vess::entities::entityTypes::structures {

// Ink smoke over a locked building: the smoke clip stands on its first frame until `disperse`
// plays it once, slowly; at its end the smoke takes itself off its screen and disposes itself.
// Its building renderer's list still names it then, and owns it with the screen, so `dispose`
// may come again from there and does nothing the second time.
class SmokeRenderer final : public worldengine::WorldObjectRenderer {
public:
    static constexpr int LAYER_INDEX = 3;
    static constexpr double DISPERSE_FPS = 8;

    // `entity` is not owned.
    SmokeRenderer(ConstructionKey key, entities::WorldObjectEntity* entity, std::string path);

    // Nothing while the clip is missing (not loaded yet, or the art has none).
    void disperse();
    // The first child of the tree when it is a clip; null otherwise.
    [[nodiscard]] const std::shared_ptr<assets::data::AssetClip>& smoke() const { return smoke_; }

    void dispose() override;

protected:
    void onAssetLoaded() override;

private:
    void onSmokeComplete(platform::Event& e);

    std::shared_ptr<assets::data::AssetClip> smoke_;
    platform::ScopedListener complete_;
};

} // namespace vess::entities::entityTypes::structures
