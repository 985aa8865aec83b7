#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/gpu/events/EventDispatcher.h"

namespace platform::gpu {

class DisplayObjectContainer;
class FragmentFilter;
class Painter;
class Stage;

// A node of the GPU display tree. Its transform is built from position, pivot, scale, skew and
// rotation (radians); alpha, visible and touchable apply to its subtree. Events propagate along
// the parent chain with the runtime dispatcher's rules.
class DisplayObject : public gpu::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    // --- transform
    [[nodiscard]] double x() const { return x_; }
    [[nodiscard]] double y() const { return y_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    [[nodiscard]] double pivotX() const { return pivotX_; }
    [[nodiscard]] double pivotY() const { return pivotY_; }
    void setPivotX(double v) { pivotX_ = v; }
    void setPivotY(double v) { pivotY_ = v; }
    [[nodiscard]] double scaleX() const { return scaleX_; }
    [[nodiscard]] double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    void setScale(double v) { scaleX_ = scaleY_ = v; }
    [[nodiscard]] double skewX() const { return skewX_; }
    [[nodiscard]] double skewY() const { return skewY_; }
    void setSkewX(double v) { skewX_ = v; }
    void setSkewY(double v) { skewY_ = v; }
    [[nodiscard]] double rotation() const { return rotation_; }
    // Normalised into [-pi, pi].
    void setRotation(double radians);
    // Local to parent.
    [[nodiscard]] Matrix transformationMatrix() const;
    // Decomposes `m` into position, scale, skew and rotation (pivot reset to 0).
    void setTransformationMatrix(const Matrix& m);
    // This object's space to `targetSpace` (null: the root's space).
    [[nodiscard]] Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;

    // --- size: the bounds in the parent's space; setting scales the object to match.
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // --- appearance and input
    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double v) { alpha_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    [[nodiscard]] bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    [[nodiscard]] bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }
    [[nodiscard]] const std::string& blendMode() const { return blendMode_; }
    // Throws ArgumentError for an unknown mode name.
    void setBlendMode(const std::string& mode);
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Pixel mask: only where the mask draws (alpha above 0) is this object visible and hit. The
    // mask is drawn in this object's space at its own transform, and is not part of the tree.
    [[nodiscard]] const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m) { mask_ = std::move(m); }

    // A GPU filter the object is drawn through (glow, blur, shadow); shared so that one filter
    // can be reused, but it caches one object's picture at a time.
    [[nodiscard]] const std::shared_ptr<FragmentFilter>& filter() const { return filter_; }
    void setFilter(std::shared_ptr<FragmentFilter> f) { filter_ = std::move(f); }

    // --- tree
    // Plain pointer: the parent owns its children, and clears this on removal.
    [[nodiscard]] DisplayObjectContainer* parent() const { return parent_; }
    [[nodiscard]] DisplayObject* root();
    [[nodiscard]] const DisplayObject* root() const;
    // The stage when this object is on one.
    [[nodiscard]] Stage* stage() const;
    void removeFromParent(bool dispose = false);

    // --- geometry
    // The bounds in `targetSpace` (null: the root's space).
    [[nodiscard]] virtual Rectangle getBounds(const DisplayObject* targetSpace) const = 0;
    [[nodiscard]] Point localToGlobal(const Point& local) const;
    [[nodiscard]] Point globalToLocal(const Point& global) const;
    // The object under a point of its own space, or null. For touches invisible and untouchable
    // objects are skipped. Overridable for irregular shapes; overrides should call hitMask().
    [[nodiscard]] virtual std::shared_ptr<DisplayObject> hitTest(const Point& localPoint,
                                                                 bool forTouch = false);
    // False when a mask is set and the point misses it.
    [[nodiscard]] bool hitMask(const Point& localPoint);

    // --- drawing
    // Draws this object in the painter's current space (its own transform already applied).
    virtual void render(Painter& painter) = 0;
    // Draws the object with its transform, alpha, blend mode and mask into the painter.
    void renderWithTransform(Painter& painter);
    [[nodiscard]] bool hasVisibleArea() const {
        return visible_ && alpha_ > 0 && scaleX_ != 0 && scaleY_ != 0;
    }

    // Removes listeners and frees resources; containers dispose their children.
    virtual void dispose();

    // Called by the container when it adopts or releases this object.
    void setParent(DisplayObjectContainer* parent) { parent_ = parent; }

    // Broadcasts a non-bubbling event to this object and its whole subtree.
    virtual void broadcastEventWith(const std::string& type);

protected:
    void collectAncestors(std::vector<std::shared_ptr<platform::EventDispatcher>>& out) const override;

private:
    [[nodiscard]] const DisplayObject* boundsSpace() const;
    void renderContent(Painter& painter);

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, skewX_ = 0, skewY_ = 0,
           rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool useHandCursor_ = false;
    std::string blendMode_ = "auto";
    std::string name_;
    std::shared_ptr<DisplayObject> mask_;
    std::shared_ptr<FragmentFilter> filter_;
    DisplayObjectContainer* parent_ = nullptr;
};

} // namespace platform::gpu
