#pragma once

#include <functional>
#include <memory>

#include "platform/display/Point.h"
#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"

namespace platform {
class BitmapData;
class DisplayObjectContainer;
class Sprite;
} // namespace platform
namespace platform::gpu {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform::gpu

namespace vess::HOG::UIEventHandlers {

// The input handler of silhouette ("std") scenes: the module's pictures are taken once the scene is
// placed, an object is found anywhere inside its bounding box, and a find makes the object's picture
// pop out of the scene. A hit is always a find: neither the tutorial mode nor the object list is
// asked.
class STDHogUIEventHandler : public HogBaseUIEventHandler {
public:
    using CanSelect = std::function<bool(const std::shared_ptr<platform::gpu::DisplayObject>&)>;

    static constexpr double POP_OUT_SECONDS = 1;
    static constexpr double POP_OUT_SCALE = 2;

    // The topmost child of `root` whose own bounds hold `point` (in the root's coordinates; left
    // and top edges in, right and bottom edges out) and that `canSelectObject` accepts; a child it
    // refuses never shields one beneath it. Null when none.
    [[nodiscard]] static std::shared_ptr<platform::gpu::DisplayObject>
    boundsHitTest(const platform::gpu::DisplayObjectContainer& root, const platform::Point& point,
                  const CanSelect& canSelectObject);

    // Puts `picture` on `stage` at `object`'s origin in GPU-stage coordinates, in a holder that takes
    // no pointer input, grows it to twice its size while it fades out over one second, then takes
    // it off. Without a picture there is nothing to show (null); the find counts all the same.
    static std::shared_ptr<platform::Sprite> popOut(const std::shared_ptr<platform::BitmapData>& picture,
                                                    const platform::gpu::DisplayObject& object,
                                                    platform::DisplayObjectContainer& stage);

    // Construct through `make`.
    using HogBaseUIEventHandler::HogBaseUIEventHandler;

    void selectHiddenObject(const std::shared_ptr<platform::gpu::DisplayObject>& object) override;

protected:
    void setUpIntialScenePositionOnScreen() override;
    [[nodiscard]] std::shared_ptr<platform::gpu::DisplayObject>
    hogHitTest(const platform::Point& point) override;
};

} // namespace vess::HOG::UIEventHandlers
