/*
 * Implements a node of the display tree: its transform, change tracking, bounds and hit tests.
 * Property setters end in changed(), which stamps the node and its ancestors with a fresh version,
 * so a changed subtree shows at its top. Geometry rests on contentMatrix() and
 * concatenatedMatrix(), while subclasses supply content through accumulateOwnBounds() and
 * hitsOwnContent(). A mask link has two ends, the owning mask_ and the raw maskedBy_, which must
 * be updated together.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <typeinfo>

#include "platform/core/ClassRegistry.h"
#include "platform/core/LiveCounts.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

// One counter serves all objects, so two separate changes never produce the same number.
std::uint64_t nextVersion() {
    static std::uint64_t version = 0;
    return ++version;
}

std::uint64_t nextCreationIndex() {
    // Indices rise with construction, so walking the registry visits objects in creation order.
    static std::uint64_t index = 0;
    return ++index;
}

// Every live display object by creation index. Raw pointers: an object takes itself out in its
// destructor.
std::map<std::uint64_t, DisplayObject*>& registry() {
    // Never destroyed: objects held by statics elsewhere may die after this function's statics.
    static auto* objects = new std::map<std::uint64_t, DisplayObject*>();
    return *objects;
}

// The result lies in (-180, 180]: 270 becomes -90 and -180 becomes 180. Infinite and NaN angles
// become 0.
double normaliseDegrees(double d) {
    if (!std::isfinite(d)) {
        return 0;
    }
    d = std::fmod(d, 360.0);
    if (d > 180) {
        d -= 360;
    } else if (d <= -180) {
        d += 360;
    }
    return d;
}

// A shared_ptr to a display object, or a non-owning one when it is not owned by a shared_ptr (a
// stage or root kept on the stack in a test), so that it can still be on an event path.
std::shared_ptr<EventDispatcher> pathEntry(DisplayObject* o) {
    if (auto s = o->weak_from_this().lock()) {
        return s;
    }
    // The aliasing constructor with an empty owner gives a non-null pointer that keeps nothing
    // alive, so it is valid only as long as the object itself.
    return std::shared_ptr<EventDispatcher>(std::shared_ptr<void>(), o);
}

} // namespace

std::size_t LiveCounts::displayObjects() {
    return registry().size();
}

std::map<std::string, std::size_t> LiveCounts::displayObjectsByClass() {
    std::map<std::string, std::size_t> out;
    for (const auto& [index, o] : registry()) {
        // typeid of the dereferenced pointer names the object's dynamic class, not DisplayObject.
        ++out[demangle(typeid(*o).name())];
    }
    return out;
}

DisplayObject::DisplayObject() : contentVersion_(nextVersion()), creationIndex_(nextCreationIndex()) {
    registry().emplace(creationIndex_, this);
}

DisplayObject::~DisplayObject() {
    registry().erase(creationIndex_);
    // The back pointer is cleared only if it still names this object, since the mask may serve
    // another by now.
    if (mask_ && mask_->maskedBy_ == this) {
        mask_->maskedBy_ = nullptr;
    }
    if (maskedBy_ != nullptr && maskedBy_->mask_.get() == this) {
        // Cannot happen while the masked object holds us; kept for objects torn down in odd orders.
        maskedBy_->mask_.reset();
    }
}

std::vector<std::shared_ptr<DisplayObject>> DisplayObject::liveObjects() {
    std::vector<std::shared_ptr<DisplayObject>> out;
    out.reserve(registry().size());
    for (const auto& [index, o] : registry()) {
        // Objects not owned by a shared_ptr, such as one on the stack or still being constructed,
        // fail the lock and are left out.
        if (auto s = o->weak_from_this().lock()) {
            out.push_back(std::move(s));
        }
    }
    return out;
}

std::vector<std::shared_ptr<DisplayObject>> DisplayObject::liveObjectsListeningTo(const std::string& type) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    for (const auto& [index, o] : registry()) {
        if (o->hasEventListener(type)) {
            if (auto s = o->weak_from_this().lock()) {
                out.push_back(std::move(s));
            }
        }
    }
    return out;
}

void DisplayObject::invalidateRender() {
    std::uint64_t v = nextVersion();
    for (DisplayObject* o = this; o != nullptr; o = o->parent_) {
        o->contentVersion_ = v;
        if (o->maskedBy_ != nullptr) {
            // What a mask shows affects the object it masks, so that object's branch is stamped
            // too. The nested call draws a newer number, and this loop may then write the older v
            // to ancestors both share; compare versions for difference, not for order.
            o->maskedBy_->invalidateRender();
        }
    }
}

void DisplayObject::changed() {
    invalidateRender();
}

void DisplayObject::setX(double v) {
    // Writing the current value again leaves the version alone, so repeated assignments cause no
    // redraw. The other guarded setters do the same.
    if (v != x_) {
        x_ = v;
        changed();
    }
}
void DisplayObject::setY(double v) {
    if (v != y_) {
        y_ = v;
        changed();
    }
}
void DisplayObject::setScaleX(double v) {
    if (v != scaleX_) {
        scaleX_ = v;
        changed();
    }
}
void DisplayObject::setScaleY(double v) {
    if (v != scaleY_) {
        scaleY_ = v;
        changed();
    }
}
void DisplayObject::setRotation(double degrees) {
    // Compared after normalising: setting 450 on an object at 90 changes nothing.
    double r = normaliseDegrees(degrees);
    if (r != rotation_) {
        rotation_ = r;
        changed();
    }
}

void DisplayObject::setAlpha(double v) {
    if (v != alpha_) {
        alpha_ = v;
        changed();
    }
}

void DisplayObject::setVisible(bool v) {
    if (v != visible_) {
        visible_ = v;
        changed();
    }
}

void DisplayObject::setBlendMode(const std::string& mode) {
    if (mode != blendMode_) {
        blendMode_ = mode;
        changed();
    }
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    if (!(ct == colorTransform_)) {
        colorTransform_ = ct;
        changed();
    }
}

void DisplayObject::setScrollRect(std::optional<Rectangle> r) {
    // Stored without a comparison, so each call counts as a change.
    scrollRect_ = r;
    changed();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    if (m.get() == this) {
        // An object cannot mask itself; the request is treated as removing the mask.
        m.reset();
    }
    if (mask_ && mask_->maskedBy_ == this) {
        mask_->maskedBy_ = nullptr;
    }
    if (m && m->maskedBy_ != nullptr && m->maskedBy_ != this) {
        // A mask serves one object at a time, as in the runtime: the previous one loses it.
        m->maskedBy_->mask_.reset();
        // maskedBy_ still names the previous owner here, as only that owner's mask_ was reset.
        // This must come before the assignment below, and the parameter m keeps the mask alive
        // meanwhile.
        m->maskedBy_->changed();
    }
    mask_ = std::move(m);
    if (mask_) {
        mask_->maskedBy_ = this;
    }
    changed();
}

void DisplayObject::setCacheAsBitmap(bool v) {
    if (v != cacheAsBitmap_) {
        cacheAsBitmap_ = v;
        changed();
    }
}

std::vector<std::shared_ptr<BitmapFilter>> DisplayObject::filters() const {
    std::vector<std::shared_ptr<BitmapFilter>> out;
    for (const auto& f : filters_) {
        // Filters are cloned on the way out and on the way in, so editing a returned one has no
        // effect until the list is passed to setFilters().
        out.push_back(f->clone());
    }
    return out;
}

void DisplayObject::setFilters(const std::vector<std::shared_ptr<BitmapFilter>>& list) {
    filters_.clear();
    for (const auto& f : list) {
        if (f) {
            filters_.push_back(f->clone());
        }
    }
    changed();
}

Matrix DisplayObject::matrix() const {
    double r = rotation_ * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    // Exact values at the right angles, so that 90-degree turns keep integral coordinates.
    if (std::fmod(rotation_, 90.0) == 0) {
        cs = std::round(cs);
        sn = std::round(sn);
    }
    // Scale applies before rotation: at 90 degrees with scaleX 2 and scaleY 1 this gives a = 0, b
    // = 2, c = -1, d = 0.
    return {cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
}

void DisplayObject::setMatrix(const Matrix& m) {
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::hypot(m.a, m.b);
    double det = m.a * m.d - m.b * m.c;
    // A mirror is always put into scaleY. A horizontal flip (a = -1, d = 1) is stored as scaleX 1,
    // scaleY -1 and rotation 180, from which matrix() rebuilds the same values.
    scaleY_ = std::hypot(m.c, m.d) * (det < 0 ? -1 : 1);
    rotation_ = normaliseDegrees(std::atan2(m.b, m.a) * 180.0 / std::numbers::pi);
    changed();
}

Matrix DisplayObject::contentMatrix() const {
    Matrix m = matrix();
    if (scrollRect_) {
        // Content point (scrollRect.x, scrollRect.y) sits at the object's origin.
        m = Matrix::multiply(m, Matrix(1, 0, 0, 1, -scrollRect_->x, -scrollRect_->y));
    }
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = contentMatrix();
    for (const DisplayObject* p = parent_; p != nullptr; p = p->parent_) {
        // The parent goes on the left because its transform applies after the child's. Its
        // contentMatrix() is used so that a scrolled parent shifts its children.
        m = Matrix::multiply(p->contentMatrix(), m);
    }
    return m;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    // A detached tree has some other object at its top, and the cast then yields null.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_ != nullptr) {
        // The root is the child directly below the stage. In a detached tree it is the topmost
        // object, and a stage returns itself.
        if (dynamic_cast<const Stage*>(o->parent_) != nullptr) {
            return const_cast<DisplayObject*>(o);
        }
        o = o->parent_;
    }
    return const_cast<DisplayObject*>(o);
}

void DisplayObject::collectAncestors(std::vector<std::shared_ptr<EventDispatcher>>& out) const {
    // The flag works once: it is cleared here and the path stays without ancestors, so the next
    // call collects them again. Otherwise the nearest parent comes first.
    if (broadcasting_) {
        broadcasting_ = false;
        return;
    }
    for (DisplayObject* p = parent_; p != nullptr; p = p->parent_) {
        out.push_back(pathEntry(p));
    }
}

// ---- geometry

void DisplayObject::accumulateOwnBounds(const Matrix&, bool, Rectangle&, bool&) const {}

bool DisplayObject::hitsOwnContent(const Point&) const {
    return false;
}

void DisplayObject::accumulateBounds(const Matrix& m, bool withStrokes, Rectangle& acc, bool& any) const {
    accumulateOwnBounds(m, withStrokes, acc, any);
}

bool DisplayObject::hitsContent(const Point& local, bool) const {
    return hitsOwnContent(local);
}

Rectangle DisplayObject::boundsIn(const DisplayObject* space, bool withStrokes) const {
    // Maps this object's content coordinates into the target space.
    Matrix m = concatenatedMatrix();
    if (space != nullptr) {
        // Goes up to global coordinates, then down into `space`; a null space leaves the result
        // global.
        m = Matrix::multiply(space->concatenatedMatrix().inverted(), m);
    }
    Rectangle acc;
    bool any = false;
    if (scrollRect_) {
        // A scroll rectangle is the whole extent, however large or empty the content is. It is in
        // content coordinates, which m already shifts.
        acc = m.transformRect(*scrollRect_);
        any = true;
    } else {
        accumulateBounds(m, withStrokes, acc, any);
    }
    return any ? acc : Rectangle();
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    return boundsIn(space, true);
}
Rectangle DisplayObject::getRect(const DisplayObject* space) const {
    return boundsIn(space, false);
}

namespace {
Rectangle boundsUnder(const DisplayObject& o, const Matrix& m) {
    Rectangle acc;
    bool any = false;
    if (o.scrollRect()) {
        // Starts at (0, 0) because width() and height() pass matrix() here, without the scroll
        // offset.
        return m.transformRect(Rectangle(0, 0, o.scrollRect()->width, o.scrollRect()->height));
    }
    o.accumulateBounds(m, true, acc, any);
    return any ? acc : Rectangle();
}
} // namespace

double DisplayObject::width() const {
    // Measured in the parent's coordinates, so rotation counts: 100 x 50 content turned by 90
    // degrees is 50 wide.
    return boundsUnder(*this, scrollRect_ ? matrix() : contentMatrix()).width;
}
double DisplayObject::height() const {
    return boundsUnder(*this, scrollRect_ ? matrix() : contentMatrix()).height;
}

void DisplayObject::setWidth(double v) {
    // Measured without any transform, so content 50 wide set to 100 gets scaleX 2 along its own
    // axis. Content without width has nothing to scale and is left unchanged.
    double unscaled = boundsUnder(*this, Matrix()).width;
    if (unscaled > 0) {
        setScaleX(v / unscaled);
    }
}

void DisplayObject::setHeight(double v) {
    double unscaled = boundsUnder(*this, Matrix()).height;
    if (unscaled > 0) {
        setScaleY(v / unscaled);
    }
}

Point DisplayObject::localToGlobal(const Point& p) const {
    return concatenatedMatrix().transformPoint(p);
}
Point DisplayObject::globalToLocal(const Point& p) const {
    return concatenatedMatrix().inverted().transformPoint(p);
}

bool DisplayObject::passesClip(const Point& global) const {
    // globalToLocal() includes the scroll offset, so the point can be compared with the rectangle
    // directly.
    if (scrollRect_ && !scrollRect_->containsPoint(globalToLocal(global))) {
        return false;
    }
    if (mask_) {
        const DisplayObject& mk = *mask_;
        // The mask's own scroll rectangle and mask are checked before its shape, so masks can be
        // chained.
        if (!mk.passesClip(global) || !mk.hitsContent(mk.globalToLocal(global), false)) {
            return false;
        }
    }
    return true;
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    const Point g(x, y);
    if (!shapeFlag) {
        // The plain test uses the bounding box in global coordinates and ignores masks and scroll
        // rectangles of ancestors.
        return getBounds(nullptr).containsPoint(g);
    }
    // passesClip() covers one object only, so the parents are walked here; a point clipped away at
    // any level is no hit.
    for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->passesClip(g)) {
            return false;
        }
    }
    return hitsContent(globalToLocal(g), false);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    // Compares upright boxes, so two rotated objects can hit although their shapes do not touch.
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

double DisplayObject::mouseX() const {
    Stage* s = stage();
    // Off the stage there is no pointer to ask, and the answer is 0.
    return s != nullptr ? globalToLocal(s->pointerPosition()).x : 0;
}

double DisplayObject::mouseY() const {
    Stage* s = stage();
    return s != nullptr ? globalToLocal(s->pointerPosition()).y : 0;
}

} // namespace platform
