#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {

class DisplayObjectContainer;
class Graphics;
class Stage;

// A node of the display tree. Objects are made with std::make_shared (the tree hands out
// shared_from_this for event paths and children); a container owns its children, a child points
// back to its parent with a plain pointer.
//
// ---- What the renderer reads -------------------------------------------------------------------
// The renderer walks the tree from the Stage (DisplayObjectContainer::numChildren/getChildAt) and
// reads only this public API:
//   visible(), alpha(), blendMode()             skip invisible subtrees; alpha multiplies down the tree
//   matrix()                                    local transform: x, y, scale, rotation
//   contentMatrix()                             matrix() followed by the scrollRect offset: maps this
//                                               object's own drawing and its children into the parent
//   concatenatedMatrix()                        the product of contentMatrix() up to the root
//   colorTransform()                            per-object tint (alpha is kept apart, in alpha())
//   scrollRect()                                clip window in this object's own (content) coordinates
//   mask(), isMask()                            the mask's own concatenated geometry clips this object;
//                                               an object serving as a mask is not drawn itself
//   cacheAsBitmap(), filterList()               filters imply caching; BitmapFilter::kind() says which
//   graphics()                                  Shape and Sprite: the recorded vector commands (drawn
//                                               below a Sprite's children)
//   Bitmap::bitmapData(), smoothing()           pixels with BitmapData::version() for re-upload
//   contentVersion()                            moves whenever anything that changes this subtree's
//                                               picture changes: a property above, graphics, children
//                                               added, removed or reordered, a child's own change.
//                                               A cached bitmap is rebuilt only when it moved. Pixel
//                                               changes inside a shared BitmapData are not counted
//                                               here; compare BitmapData::version() for those.
// ------------------------------------------------------------------------------------------------
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    ~DisplayObject() override;

    // --- transform
    [[nodiscard]] double x() const { return x_; }
    [[nodiscard]] double y() const { return y_; }
    [[nodiscard]] double scaleX() const { return scaleX_; }
    [[nodiscard]] double scaleY() const { return scaleY_; }
    // Degrees, kept in -180..180.
    [[nodiscard]] double rotation() const { return rotation_; }
    void setX(double v);
    void setY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    void setRotation(double degrees);
    // The width and height of the bounds in the parent's coordinates. Setting one sets the scale
    // on that axis from the unscaled bounds (nothing happens when those are empty). Virtual because
    // widgets report a measured or explicit size instead; the bounds code here never calls them.
    [[nodiscard]] virtual double width() const;
    [[nodiscard]] virtual double height() const;
    virtual void setWidth(double v);
    virtual void setHeight(double v);

    [[nodiscard]] Matrix matrix() const;
    // Takes x, y, scale and rotation from the matrix (a skew is not kept).
    void setMatrix(const Matrix& m);
    [[nodiscard]] Matrix contentMatrix() const;
    [[nodiscard]] Matrix concatenatedMatrix() const;

    // --- appearance
    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double v);
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool v);
    [[nodiscard]] const std::string& blendMode() const { return blendMode_; }
    void setBlendMode(const std::string& mode);
    [[nodiscard]] const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    [[nodiscard]] const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rectangle> r);
    [[nodiscard]] const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    // The mask is held by this object; it usually sits in the tree as well.
    void setMask(std::shared_ptr<DisplayObject> m);
    [[nodiscard]] bool isMask() const { return maskedBy_ != nullptr; }
    [[nodiscard]] bool cacheAsBitmap() const { return cacheAsBitmap_ || !filters_.empty(); }
    void setCacheAsBitmap(bool v);
    // Copies, as the runtime's filters property: changing a filter afterwards changes nothing until
    // the list is set again.
    [[nodiscard]] std::vector<std::shared_ptr<BitmapFilter>> filters() const;
    void setFilters(const std::vector<std::shared_ptr<BitmapFilter>>& list);
    // The stored list itself, for the renderer's read on every frame (no copies).
    [[nodiscard]] const std::vector<std::shared_ptr<BitmapFilter>>& filterList() const { return filters_; }
    // Shape and Sprite have graphics; other objects answer null.
    [[nodiscard]] virtual Graphics* graphics() { return nullptr; }
    [[nodiscard]] virtual const Graphics* graphics() const { return nullptr; }

    // --- identity and place in the tree
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(const std::string& n) { name_ = n; }
    [[nodiscard]] DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is on, or null.
    [[nodiscard]] Stage* stage() const;
    // On a stage: the stage's child that holds this object (the stage for the stage itself);
    // elsewhere the topmost ancestor.
    [[nodiscard]] DisplayObject* root() const;
    [[nodiscard]] bool isOnStage() const { return stage() != nullptr; }

    // --- geometry
    // Bounds in the coordinates of `targetCoordinateSpace` (null: the root's space, which on a
    // stage is the stage). getBounds counts line thickness, getRect does not. An empty object gives
    // (0, 0, 0, 0). Bounds ignore visibility and masks, and stop at a scrollRect.
    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetCoordinateSpace) const;
    [[nodiscard]] Rectangle getRect(const DisplayObject* targetCoordinateSpace) const;
    [[nodiscard]] Point localToGlobal(const Point& p) const;
    [[nodiscard]] Point globalToLocal(const Point& p) const;
    // The point (x, y) in global coordinates. Without shapeFlag: inside the bounds. With it: on the
    // drawn geometry (fills and lines, a bitmap's non-transparent pixels), clipped by scrollRects
    // and masks on the way.
    [[nodiscard]] bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    [[nodiscard]] bool hitTestObject(const DisplayObject& other) const;
    // The last pointer position on this object's stage in its own coordinates (0 off stage).
    [[nodiscard]] double mouseX() const;
    [[nodiscard]] double mouseY() const;

    // --- rendering changes
    [[nodiscard]] std::uint64_t contentVersion() const { return contentVersion_; }
    // Marks this object and its ancestors (and what it masks) as changed.
    void invalidateRender();

    // Own content (graphics, bitmap) and children, in this object's content coordinates mapped by
    // `m`, added to `acc`. Public for the renderer's culling; getBounds is the usual entry point.
    virtual void accumulateBounds(const Matrix& m, bool withStrokes, Rectangle& acc, bool& any) const;
    // The point in content coordinates hits this object's drawing, children included. `forInput`
    // leaves out invisible children and masks, as pointer input does.
    [[nodiscard]] virtual bool hitsContent(const Point& local, bool forInput) const;
    // Whether a global point passes this object's scrollRect and mask.
    [[nodiscard]] bool passesClip(const Point& global) const;

    // Creation order of all live display objects: the order of frame broadcasts.
    [[nodiscard]] std::uint64_t creationIndex() const { return creationIndex_; }
    // Every live display object, in creation order; objects not owned by a shared_ptr are left out.
    static std::vector<std::shared_ptr<DisplayObject>> liveObjects();
    // The live objects with a listener for the type, in creation order: the frame broadcasts' list,
    // taken once per broadcast.
    static std::vector<std::shared_ptr<DisplayObject>> liveObjectsListeningTo(const std::string& type);

protected:
    DisplayObject();

    // Own drawing only (no children).
    virtual void accumulateOwnBounds(const Matrix& m, bool withStrokes, Rectangle& acc, bool& any) const;
    [[nodiscard]] virtual bool hitsOwnContent(const Point& local) const;

    void collectAncestors(std::vector<std::shared_ptr<EventDispatcher>>& out) const override;

private:
    friend class DisplayObjectContainer;
    friend class Stage;

    [[nodiscard]] Rectangle boundsIn(const DisplayObject* space, bool withStrokes) const;
    void changed();

    // Plain pointer: the parent owns this object through its child list and clears it on removal.
    DisplayObjectContainer* parent_ = nullptr;
    // Plain pointer to the object this one masks; cleared when it stops masking or either dies.
    DisplayObject* maskedBy_ = nullptr;

    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    // Set just before a frame broadcast's dispatch, so that it reaches the object alone with no
    // capture phase; the path is taken once per dispatch, and taking it clears the flag, so events the
    // listeners dispatch meanwhile travel the tree as usual.
    mutable bool broadcasting_ = false;
    std::string blendMode_ = "normal";
    ColorTransform colorTransform_;
    std::optional<Rectangle> scrollRect_;
    std::shared_ptr<DisplayObject> mask_;
    std::vector<std::shared_ptr<BitmapFilter>> filters_;
    std::uint64_t contentVersion_ = 0;
    std::uint64_t creationIndex_ = 0;
};

} // namespace platform
