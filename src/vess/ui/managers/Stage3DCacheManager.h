#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace platform {
class DisplayObject;
}
namespace platform::gpu {
class Stage;
class Texture;
} // namespace platform::gpu
namespace platform::render {
class Renderer;
}
namespace r51core::ui {
class Layer;
}
namespace vess::stage3DUI {
class Stage3DUIComponent;
}
namespace vess::stage3DUI::layering {
class Stage3DLayer;
}

namespace vess::ui::managers {

// Lets GPU content stand over the display-list UI, which is always composited above the GPU layers:
// a display-list object is drawn into a GPU texture and shown as a GPU component, while the
// display-list sources are hidden; uncaching shows them again and drops the picture a frame later,
// so the UI never blinks. Nothing of the picture stays on the CPU: after a context loss it is drawn
// again from its sources.
class Stage3DCacheManager : public platform::Singleton<Stage3DCacheManager> {
    friend Singleton;

public:
    using Source = std::shared_ptr<platform::DisplayObject>;
    // What a snapshot hides while it is shown: display objects and whole display-list layers.
    using Hidden =
        std::variant<std::shared_ptr<platform::DisplayObject>, std::shared_ptr<r51core::ui::Layer>>;

    // Drops every snapshot at once, hidden sources shown again.
    void reset();

    // The snapshot component of `asset` (the same one again unless `overwrite`); null when the
    // source covers no area on the stage. With a layer the component joins it and `toHide`
    // (default: the source) is hidden.
    std::shared_ptr<stage3DUI::Stage3DUIComponent>
    cacheUIAsset(const Source& asset,
                 const std::shared_ptr<stage3DUI::layering::Stage3DLayer>& layer = nullptr,
                 std::optional<std::vector<Hidden>> toHide = std::nullopt,
                 std::optional<platform::Rectangle> rect = std::nullopt,
                 std::optional<platform::Matrix> matrix = std::nullopt, bool transparent = true,
                 bool includeGpuStage = false, bool overwrite = false);
    // Shows the hidden sources at once; the snapshot goes on the source's next frame, then
    // `onComplete` runs.
    void uncacheUIAsset(const Source& asset, std::function<void()> onComplete = {});
    void uncacheComponent(const stage3DUI::Stage3DUIComponent& comp);
    [[nodiscard]] bool isCached(const Source& asset) const;
    // Opacity 1 or 0 for every snapshot.
    void setVisible(bool visible);

    // "bgra" or "bgrPacked565"; empty for a source that is not cached.
    [[nodiscard]] std::string textureFormat(const Source& asset) const;
    [[nodiscard]] std::shared_ptr<platform::gpu::Texture> texture(const Source& asset) const;

    // What `includeGpuStage` draws first; without it that option draws nothing more. Both must
    // outlive their use here (the desktop runtime's renderer and GPU stage do).
    void setGpuStage(platform::render::Renderer* renderer, platform::gpu::Stage* stage);

    [[nodiscard]] static std::uint32_t nextPowerOfTwo(std::uint32_t v);

    Stage3DCacheManager(const Stage3DCacheManager&) = delete;
    Stage3DCacheManager& operator=(const Stage3DCacheManager&) = delete;

private:
    Stage3DCacheManager() = default;
    struct Entry;

    void setHidden(const std::vector<Hidden>& list, bool hidden);
    void finishUncache(platform::DisplayObject* key);
    void drop(Entry& entry);

    std::unordered_map<const platform::DisplayObject*, std::shared_ptr<Entry>> entries_;
    platform::render::Renderer* renderer_ = nullptr; // not owned
    platform::gpu::Stage* gpuStage_ = nullptr;       // not owned
};

} // namespace vess::ui::managers
