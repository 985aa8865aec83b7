#pragma once

#include <memory>
#include <utility>

#include "platform/core/EventDispatcher.h"
#include "platform/gpu/Sprite.h"

namespace assets::textures {
class TextureLoader;
}
namespace platform::gpu {
class TiledImage;
}

namespace vess::worldengine::display {

// An island map's backdrop: one tile repeated over the whole size, opaque; the standard tile, or
// the revisit tile for the night look of a kingdom revisit. Announces "complete" once its texture
// is in (a failed one shows the registry's red error texture), then sets `loaded`.
//
// Made through `create`, as the world map's backdrop is; "complete" can come before `create`
// returns (the standard tile is shared with the world map), so a screen reads `loaded` to know.
class IslandBackgroundTiles : public platform::gpu::Sprite {
protected:
    class ConstructionKey {
        friend class IslandBackgroundTiles;
        ConstructionKey() = default;
    };

public:
    static constexpr const char* COMPLETE = "complete";

    template <class T = IslandBackgroundTiles, class... Args>
    [[nodiscard]] static std::shared_ptr<T> create(Args&&... args) {
        auto tiles = std::make_shared<T>(ConstructionKey{}, std::forward<Args>(args)...);
        static_cast<IslandBackgroundTiles&>(*tiles).startDownload();
        return tiles;
    }

    explicit IslandBackgroundTiles(ConstructionKey, bool isRevisit = false);
    ~IslandBackgroundTiles() override;

    void setSize(double width, double height);
    [[nodiscard]] bool loaded() const { return loaded_; }
    [[nodiscard]] bool isRevisit() const { return isRevisit_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::TiledImage>& tiledImage() const { return tiled_; }
    void dispose() override;

protected:
    [[nodiscard]] virtual std::shared_ptr<assets::textures::TextureLoader> createTextureLoader();

private:
    void startDownload();
    void onLoaderComplete();

    std::shared_ptr<assets::textures::TextureLoader> loader_;
    platform::ScopedListener loaderListener_;
    bool loaded_ = false;
    bool isRevisit_;
    std::shared_ptr<platform::gpu::TiledImage> tiled_;
};

} // namespace vess::worldengine::display
