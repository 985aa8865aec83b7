/*
 * Renders the scene's subtree once and cuts from that image one bitmap for each requested object,
 * filed under the child's name. The constructor does all the work: it indexes the root's direct
 * children, measures the named ones in the space the image was drawn in and copies their
 * rectangles, so that a later lookup only reads the map. A missing name leaves no entry and an
 * object without area a null one; both read back as null. Callers share ownership of the bitmaps,
 * but dispose() acts on the bitmap itself and so reaches every holder.
 */
#include "vess/HOG/helper/STDSceneObjectSnapShots.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/RenderToBitmap.h"
#include "platform/gpu/Stage.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "vess/viz/VIZManager.h"

namespace vess::HOG::helper {

namespace {

constexpr int CONSOLE_LEVEL = 3;

void warn(const std::string& message) {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "STDSceneObjectSnapShots", message);
}

// The space the snapshot is drawn in: the GPU stage, or the top of the tree when it is not on one.
const platform::gpu::DisplayObject* drawingSpace(const platform::gpu::DisplayObject& object) {
    const platform::gpu::DisplayObject* top = &object;
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    return top;
}

} // namespace

STDSceneObjectSnapShots::STDSceneObjectSnapShots(platform::render::Renderer& renderer,
                                                 platform::gpu::DisplayObjectContainer& root,
                                                 const std::vector<std::string>& names, int width,
                                                 int height) {
    // Off a stage the render has no size to take over, so both fallback sizes must be positive.
    // Returning here leaves the map empty, and every lookup then gives null.
    if (root.stage() == nullptr && (width <= 0 || height <= 0)) {
        warn("the scene is on no stage: no pictures");
        return;
    }
    std::shared_ptr<platform::BitmapData> snapshot = platform::gpu::RenderToBitmap::drawSubtree(
        renderer, root, root.stage() != nullptr ? 0 : width, root.stage() != nullptr ? 0 : height);
    std::map<std::string, std::shared_ptr<platform::gpu::DisplayObject>> children;
    for (int i = 0; i < root.numChildren(); ++i) {
        auto child = root.getChildAt(i);
        if (child) {
            children[child->name()] = child; // a later child of the same name wins
        }
    }
    auto& viz = viz::VIZManager::instance();
    viz.Trace({TRACE_LINE});
    const platform::gpu::DisplayObject* space = drawingSpace(root);
    for (const auto& name : names) {
        const auto it = children.find(name);
        if (it == children.end()) {
            const std::string message = "ERROR:" + name + "not present in STD scene";
            viz.printConsoleMsg(message, CONSOLE_LEVEL);
            warn(message);
            continue;
        }
        viz.Trace({name, "snapshot in STD scene"});
        // Measured against the top of the tree and not the scene root: the camera's placement of
        // the root shifts and scales the object in the image too.
        const platform::Rectangle bounds = it->second->getBounds(space);
        const int w = static_cast<int>(bounds.width);
        const int h = static_cast<int>(bounds.height);
        // The casts drop the fraction, so a width of 0.8 becomes 0 and such a sliver is stored as
        // null.
        if (w <= 0 || h <= 0) {
            snaps_[name] = nullptr;
            continue;
        }
        auto picture =
            std::make_shared<platform::BitmapData>(std::min(w, platform::BitmapData::MAX_SIDE),
                                                   std::min(h, platform::BitmapData::MAX_SIDE), true, 0);
        // The origin is floored, which also holds for negative positions: x 10.7 copies from
        // column 10, x -0.5 from column -1.
        picture->copyPixels(*snapshot, platform::Rectangle(std::floor(bounds.x), std::floor(bounds.y), w, h),
                            platform::Point(0, 0));
        snaps_[name] = std::move(picture);
    }
    viz.Trace({TRACE_LINE});
    // The pictures hold pixels of their own by now, so the large image can go at once.
    snapshot->dispose();
}

STDSceneObjectSnapShots::~STDSceneObjectSnapShots() {
    dispose();
}

std::shared_ptr<platform::BitmapData> STDSceneObjectSnapShots::getObjectSnap(const std::string& name) const {
    const auto it = snaps_.find(name);
    return it == snaps_.end() ? nullptr : it->second;
}

void STDSceneObjectSnapShots::dispose() {
    for (auto& [name, picture] : snaps_) {
        if (picture) {
            picture->dispose();
        }
    }
    snaps_.clear();
}

} // namespace vess::HOG::helper
