/*
 * Builds and takes apart a node's local matrix, converts between coordinate spaces, tests hits and
 * draws. The local matrix is the base of the rest: space conversion multiplies it up the parent
 * chain, and masks and drawing apply it in turn. renderWithTransform() pushes painter state, adds
 * the node's transform, alpha and blend, then lets renderContent() choose between the filter and
 * the subclass's render(). A process-wide counter follows construction and destruction.
 */
#include "platform/gpu/DisplayObject.h"

#include <atomic>
#include <cmath>
#include <numbers>

#include "platform/core/LiveCounts.h"
#include "platform/gpu/BlendMode.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/FragmentFilter.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/Stage.h"
#include "platform/render/Renderer.h"

namespace platform::gpu {

namespace {

// Relaxed order is enough for its users, as the count guards no other data.
std::atomic<std::size_t>& liveObjects() {
    static std::atomic<std::size_t> count{0};
    return count;
}

render::Affine toAffine(const Matrix& m) {
    return {float(m.a), float(m.b), float(m.c), float(m.d), float(m.tx), float(m.ty)};
}

} // namespace

DisplayObject::DisplayObject() {
    liveObjects().fetch_add(1, std::memory_order_relaxed);
}

DisplayObject::~DisplayObject() {
    liveObjects().fetch_sub(1, std::memory_order_relaxed);
}

} // namespace platform::gpu

std::size_t platform::LiveCounts::gpuDisplayObjects() {
    return gpu::liveObjects().load(std::memory_order_relaxed);
}

namespace platform::gpu {

void DisplayObject::setRotation(double radians) {
    constexpr double PI = std::numbers::pi;
    // Whole turns are added or taken until the angle fits: 3pi/2 becomes -pi/2, while pi and -pi
    // both stay as given.
    while (radians < -PI) {
        radians += 2 * PI;
    }
    while (radians > PI) {
        radians -= 2 * PI;
    }
    rotation_ = radians;
}

Matrix DisplayObject::transformationMatrix() const {
    Matrix m;
    if (skewX_ == 0 && skewY_ == 0 && rotation_ == 0) {
        // The translation places the pivot, not the origin, at (x, y). With x 100, pivotX 10 and
        // scaleX 2, tx is 80, and the pivot lands at 2 * 10 + 80 = 100.
        m = Matrix(scaleX_, 0, 0, scaleY_, x_ - pivotX_ * scaleX_, y_ - pivotY_ * scaleY_);
        return m;
    }
    // skewY turns the x axis and skewX the y axis, so equal skews act as a rotation.
    m.a = scaleX_ * std::cos(skewY_ + rotation_);
    m.b = scaleX_ * std::sin(skewY_ + rotation_);
    m.c = -scaleY_ * std::sin(skewX_ + rotation_);
    m.d = scaleY_ * std::cos(skewX_ + rotation_);
    m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
    m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
    return m;
}

void DisplayObject::setTransformationMatrix(const Matrix& m) {
    constexpr double PI_Q = std::numbers::pi / 4;
    pivotX_ = pivotY_ = 0;
    x_ = m.tx;
    y_ = m.ty;
    // Since c is -scaleY * sin and d is scaleY * cos, -c / d is the tangent of the angle. atan
    // covers only half a turn, so a rotation by pi comes back as both scales negated with rotation
    // 0.
    double sx = std::atan(-m.c / m.d);
    double sy = std::atan(m.b / m.a);
    // When c and d are both 0 the division gives NaN. The quarter turn used instead makes scaleY
    // come out as 0 below.
    if (std::isnan(sx)) {
        sx = m.c > 0 ? -2 * PI_Q : 2 * PI_Q;
    }
    if (std::isnan(sy)) {
        sy = m.b > 0 ? 2 * PI_Q : -2 * PI_Q;
    }
    // Divides by whichever of cosine and sine is larger in size: near a quarter turn the cosine is
    // almost 0 and would ruin the scale.
    scaleY_ = (sx > -PI_Q && sx < PI_Q) ? m.d / std::cos(sx) : -m.c / std::sin(sx);
    scaleX_ = (sy > -PI_Q && sy < PI_Q) ? m.a / std::cos(sy) : m.b / std::sin(sy);
    // Equal angles are stored as a plain rotation; the tolerance absorbs rounding in the
    // trigonometry.
    if (std::abs(sx - sy) < 1e-9) {
        rotation_ = sx;
        skewX_ = skewY_ = 0;
    } else {
        rotation_ = 0;
        skewX_ = sx;
        skewY_ = sy;
    }
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) {
        return {};
    }
    // To the root, then back down into the target.
    Matrix toRoot;
    for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
        if (o == targetSpace) {
            return toRoot;
        }
        // The outer matrix goes on the left because it applies last: a child at x 5 inside a
        // parent at x 100 with scale 2 has its origin at 110.
        toRoot = Matrix::multiply(o->transformationMatrix(), toRoot);
    }
    if (targetSpace == nullptr) {
        return toRoot;
    }
    // Reached when the target is not an ancestor. The result is meaningful only if both objects
    // share a root, as the two root spaces are taken to be the same.
    Matrix targetToRoot = targetSpace->getTransformationMatrix(nullptr);
    return Matrix::multiply(targetToRoot.inverted(), toRoot);
}

const DisplayObject* DisplayObject::boundsSpace() const {
    if (parent_ != nullptr) {
        return parent_;
    }
    return this;
}

double DisplayObject::width() const {
    return getBounds(boundsSpace()).width;
}

double DisplayObject::height() const {
    return getBounds(boundsSpace()).height;
}

void DisplayObject::setWidth(double w) {
    // Measured at scale 1, so that an earlier scale, even 0, does not distort the result: 50 wide
    // and asked for 200 gives scale 4. An object with no extent keeps scale 1.
    scaleX_ = 1;
    double actual = width();
    if (actual != 0) {
        scaleX_ = w / actual;
    }
}

void DisplayObject::setHeight(double h) {
    scaleY_ = 1;
    double actual = height();
    if (actual != 0) {
        scaleY_ = h / actual;
    }
}

void DisplayObject::setBlendMode(const std::string& mode) {
    // Called only for its exception: a bad name is refused before it is stored, so the old mode
    // stays.
    static_cast<void>(BlendMode::toRender(mode, render::BlendMode::Normal));
    blendMode_ = mode;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_ != nullptr) {
        o = o->parent_;
    }
    return o;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_ != nullptr) {
        o = o->parent_;
    }
    return o;
}

Stage* DisplayObject::stage() const {
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

Point DisplayObject::localToGlobal(const Point& local) const {
    return getTransformationMatrix(nullptr).transformPoint(local);
}

Point DisplayObject::globalToLocal(const Point& global) const {
    return getTransformationMatrix(nullptr).inverted().transformPoint(global);
}

std::shared_ptr<DisplayObject> DisplayObject::hitTest(const Point& localPoint, bool forTouch) {
    if (forTouch && (!visible_ || !touchable_)) {
        return nullptr;
    }
    if (!hitMask(localPoint)) {
        return nullptr;
    }
    if (getBounds(this).containsPoint(localPoint)) {
        return shared_from_this();
    }
    return nullptr;
}

bool DisplayObject::hitMask(const Point& localPoint) {
    if (!mask_) {
        return true;
    }
    // The mask's matrix leads from its space into this object's, so the inverse brings the point
    // to the mask. Passing false keeps the base hitTest() from looking at the mask's visible and
    // touchable flags.
    Point inMask = mask_->transformationMatrix().inverted().transformPoint(localPoint);
    return mask_->hitTest(inMask, false) != nullptr;
}

void DisplayObject::renderWithTransform(Painter& painter) {
    if (!hasVisibleArea()) {
        return;
    }
    painter.pushState();
    auto& s = painter.state();
    Matrix m = transformationMatrix();
    s.matrix = s.matrix * toAffine(m);
    s.alpha *= float(alpha_);
    s.blend = BlendMode::toRender(blendMode_, s.blend);
    if (mask_ && painter.renderer() != nullptr) {
        // The mask draws in this object's space, through its own transform, at full alpha.
        render::Affine base = s.matrix;
        // Given to both pushStencil and popStencil, so it starts from the copied base matrix and
        // draws the same shape whatever the content did to the painter's state.
        auto drawMask = [&] {
            painter.pushState();
            painter.state().matrix = base * toAffine(mask_->transformationMatrix());
            painter.state().alpha = 1;
            painter.state().blend = render::BlendMode::Normal;
            mask_->render(painter);
            painter.finish();
            painter.popState();
        };
        painter.renderer()->pushStencil(drawMask);
        renderContent(painter);
        painter.renderer()->popStencil(drawMask);
    } else {
        renderContent(painter);
    }
    painter.popState();
}

void DisplayObject::renderContent(Painter& painter) {
    // Without a renderer, or while the painter records, the object is drawn unfiltered.
    if (filter_ && painter.renderer() != nullptr && !painter.recording()) {
        filter_->render(*this, painter);
    } else {
        render(painter);
    }
}

void DisplayObject::dispose() {
    removeAllEventListeners();
}

void DisplayObject::broadcastEventWith(const std::string& type) {
    dispatchEventWith(type);
}

void DisplayObject::collectAncestors(std::vector<std::shared_ptr<platform::EventDispatcher>>& out) const {
    for (DisplayObject* p = parent_; p != nullptr; p = p->parent_) {
        // The shared pointers keep the ancestors alive while the list is in use, nearest first.
        // One not owned by a shared_ptr ends the list, leaving out those above it too.
        auto sp = p->weak_from_this().lock();
        if (!sp) {
            break;
        }
        out.push_back(std::move(sp));
    }
}

} // namespace platform::gpu
