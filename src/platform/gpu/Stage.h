#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Touch.h"

namespace platform::render {
class Renderer;
}

namespace platform::gpu {

// The root of the GPU tree: one point per pixel of the target (a 1:1 viewport), filled with its
// colour and drawn below the display list. advanceTime() runs its juggler and broadcasts
// "enterFrame"; stop() (on deactivate) halts both until start().
//
// Touches arrive in stage coordinates. A touch that begins takes the touchable object under it
// as its target (the stage when there is none) and keeps it until it ends; hovering sends
// "touch" events in the hover phase, the previous hover target getting one too when left.
class Stage : public DisplayObjectContainer {
public:
    Stage(double width, double height, std::uint32_t color = 0x000000);

    [[nodiscard]] double stageWidth() const { return width_; }
    [[nodiscard]] double stageHeight() const { return height_; }
    // Dispatches "resize" with the new size as a Point in the data.
    void setStageSize(double width, double height);
    [[nodiscard]] std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

    [[nodiscard]] Juggler& juggler() { return juggler_; }
    void advanceTime(double seconds);
    // Draws the tree into the renderer's current target: hook it as the renderer's underlay.
    void render(render::Renderer& renderer);
    // Hooks this stage under the display list of `renderer` (its underlay). The stage must outlive
    // the hook: take it off first (`renderer.setUnderlay(nullptr)`).
    void attachTo(render::Renderer& renderer);
    // The renderer the stage was last attached to, for pictures of its tree; null before.
    [[nodiscard]] render::Renderer* renderer() const { return renderer_; }
    void start() { started_ = true; }
    void stop() { started_ = false; }
    [[nodiscard]] bool isStarted() const { return started_; }
    // The GL driver's description (vendor, renderer, version), for the trace.
    [[nodiscard]] static std::string driverInfo();

    // --- touches (stage coordinates)
    void touchBegan(int id, double x, double y);
    void touchMoved(int id, double x, double y);
    void touchEnded(int id, double x, double y);
    void hover(double x, double y);
    [[nodiscard]] bool touchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool on);
    [[nodiscard]] bool isTouchActive(int id) const { return touches_.count(id) != 0; }
    // Whether a touch at this stage point would hit an object of the tree (not the bare stage).
    [[nodiscard]] bool hitsObjectAt(double x, double y);
    // "button" over an object (or ancestor) using the hand cursor, else "arrow".
    [[nodiscard]] const std::string& pointerShape() const { return pointerShape_; }
    // The shape as the program sets it, where its own routing decides what lies under the pointer
    // (the map screens); the next hover works it out again from the tree.
    void setPointerShape(const std::string& shape);
    void setPointerShapeListener(std::function<void(const std::string&)> fn) {
        onPointerShape_ = std::move(fn);
    }

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    [[nodiscard]] std::shared_ptr<DisplayObject> hitTest(const Point& localPoint,
                                                         bool forTouch = false) override;

    // The current time of touches, seconds (from the main loop).
    void render(Painter& painter) override { DisplayObjectContainer::render(painter); }

private:
    std::shared_ptr<DisplayObject> touchTarget(double x, double y);
    void dispatchTouches(std::vector<Touch> changed);
    void updatePointerShape(const std::shared_ptr<DisplayObject>& over);

    double width_;
    double height_;
    std::uint32_t color_;
    bool started_ = true;
    render::Renderer* renderer_ = nullptr; // not owned; outlives the stage's drawing
    bool touchEnabled_ = true;
    Juggler juggler_;
    std::map<int, Touch> touches_;
    Touch hover_;
    bool hovering_ = false;
    std::string pointerShape_ = "arrow";
    std::function<void(const std::string&)> onPointerShape_;
};

} // namespace platform::gpu
