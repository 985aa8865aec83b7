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

// The world map's backdrop: the header picture across the top and the standard tile repeated
// below it, both opaque and without smoothing. Announces "complete" once both textures are in
// (a failed one shows the registry's red error texture), then sets `loaded`.
//
// Made through `create`, which starts the downloads after construction so that a subclass's
// `createTextureLoader` is the one used. The textures may already be at hand, so "complete" can
// come before `create` returns: a screen reads `loaded` to know.
class WorldBackgroundTiles : public platform::gpu::Sprite {
protected:
    class ConstructionKey {
        friend class WorldBackgroundTiles;
        ConstructionKey() = default;
    };

public:
    static constexpr const char* COMPLETE = "complete";

    template <class T = WorldBackgroundTiles, class... Args>
    [[nodiscard]] static std::shared_ptr<T> create(Args&&... args) {
        auto tiles = std::make_shared<T>(ConstructionKey{}, std::forward<Args>(args)...);
        static_cast<WorldBackgroundTiles&>(*tiles).startDownloads();
        return tiles;
    }

    explicit WorldBackgroundTiles(ConstructionKey);
    ~WorldBackgroundTiles() override;

    // The header gets the full width at its own height; the tiles fill the rest below it.
    void setSize(double width, double height);
    [[nodiscard]] bool loaded() const { return loaded_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::TiledImage>& header() const { return header_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::TiledImage>& tiledImage() const { return tiled_; }
    void dispose() override;

protected:
    // The loader of both textures; the pipeline's by default.
    [[nodiscard]] virtual std::shared_ptr<assets::textures::TextureLoader> createTextureLoader();

private:
    void startDownloads();
    void onLoaderComplete();

    std::shared_ptr<assets::textures::TextureLoader> loader_;
    platform::ScopedListener loaderListener_;
    bool loaded_ = false;
    std::shared_ptr<platform::gpu::TiledImage> header_;
    std::shared_ptr<platform::gpu::TiledImage> tiled_;
};

} // namespace vess::worldengine::display
