#pragma once

#include <memory>
#include <string>

#include "r51core/assets/IAssetDescriptor.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace platform::gpu {
class Image;
class Texture;
} // namespace platform::gpu

namespace vess::entities::entityTypes::islands {

// An island drawn as one flat picture, while the world map shows thumbnail islands. A picture that
// does not come takes the failure path of every map renderer (the red quad, "AssetsLoaded"), so
// that the world map waiting for each island is never left waiting.
class IslandThumbObjectRenderer final : public worldengine::WorldObjectRenderer {
public:
    static constexpr const char* THUMBS_FOLDER = "$CATALOG$/assets/island_thumbs/";
    static constexpr const char* THUMB_FILE = "/thumb.jxr";

    // `entity` is not owned.
    IslandThumbObjectRenderer(ConstructionKey key, entities::WorldObjectEntity* entity,
                              const std::string& islandKey);

    // "" for a key that is no plain path segment.
    [[nodiscard]] static std::string pathFor(const std::string& islandKey);
    // One picture, not a folder. Ignored while a load runs.
    void loadFromUrl(const std::string& path) override;
    [[nodiscard]] const std::shared_ptr<platform::gpu::Image>& image() const { return _img; }

    void dispose() override;

private:
    void onImageLoaded();

    r51core::assets::AssetDescriptorPtr _assetDesc;
    std::shared_ptr<platform::gpu::Image> _img;
    std::shared_ptr<platform::gpu::Texture> texture_;
};

} // namespace vess::entities::entityTypes::islands
