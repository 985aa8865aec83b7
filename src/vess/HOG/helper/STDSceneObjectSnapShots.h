#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"

namespace platform::gpu {
class DisplayObjectContainer;
}
namespace platform::render {
class Renderer;
}

namespace vess::HOG::helper {

// The pictures of a silhouette scene's objects: each the rectangle of the rendered scene under the
// object's bounding box, as the screen shows it (with whatever overlaps the object inside that
// rectangle). The whole scene is rendered once into one snapshot, which is released as soon as the
// pictures are cut from it.
class STDSceneObjectSnapShots {
public:
    static constexpr const char* TRACE_LINE = "==================";

    // `root` is the scene's root, placed by the camera; the snapshot is as large as its GPU stage
    // (or `width` x `height` when it is not on one). The renderer is used during the call only.
    STDSceneObjectSnapShots(platform::render::Renderer& renderer, platform::gpu::DisplayObjectContainer& root,
                            const std::vector<std::string>& names, int width = 0, int height = 0);
    ~STDSceneObjectSnapShots();
    STDSceneObjectSnapShots(const STDSceneObjectSnapShots&) = delete;
    STDSceneObjectSnapShots& operator=(const STDSceneObjectSnapShots&) = delete;

    // The picture of that name; none for a name the scene lacks, an object without area, or after
    // dispose().
    [[nodiscard]] std::shared_ptr<platform::BitmapData> getObjectSnap(const std::string& name) const;
    // Releases every picture.
    void dispose();

private:
    std::map<std::string, std::shared_ptr<platform::BitmapData>> snaps_;
};

} // namespace vess::HOG::helper
