/*
 * Records drawing calls as commands and turns them into polygons only when geometry() or hitTest()
 * needs them. Drawing calls go through record(), which appends the command, raises the version,
 * drops the cached geometry and tells the owner to redraw. geometry() replays the whole list
 * through a fresh Flattener and keeps the result until the next change. A reference it returned is
 * therefore valid only until the next drawing call or clear().
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/display/DisplayObject.h"

namespace platform {

namespace {

constexpr int kCurveSegments = 16;
constexpr int kEllipseSegments = 64; // a multiple of 4, so the extreme points are exact

// Emits segments + 1 points because both ends are included, so arcs that meet repeat the shared
// point. Angles are in radians.
void appendArc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double from, double to,
               int segments) {
    for (int i = 0; i <= segments; ++i) {
        double t = from + (to - from) * i / segments;
        out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
}

std::vector<Point> ellipsePoints(double x, double y, double w, double h) {
    std::vector<Point> pts;
    appendArc(pts, x + w / 2, y + h / 2, w / 2, h / 2, 0, 2 * std::numbers::pi, kEllipseSegments);
    pts.pop_back(); // the last point repeats the first
    return pts;
}

std::vector<Point> roundRectPoints(double x, double y, double w, double h, double ew, double eh) {
    // ew and eh are full corner diameters. Each radius is capped at half the side so that opposite
    // corners cannot overlap: w = 10 with ew = 30 gives min(15, 5) = 5.
    double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2);
    double ry = std::min(std::abs(eh) / 2, std::abs(h) / 2);
    // Written as a negated test so that a NaN radius also falls back to the plain rectangle, as a
    // zero one does.
    if (!(rx > 0) || !(ry > 0)) {
        return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    }
    constexpr double pi = std::numbers::pi;
    std::vector<Point> pts;
    const int seg = kEllipseSegments / 4;
    // The four quarter arcs follow the outline in one direction, and the straight sides appear by
    // joining the end of one arc to the start of the next. Changing their order would make the
    // outline cross itself.
    appendArc(pts, x + w - rx, y + ry, rx, ry, -pi / 2, 0, seg);
    appendArc(pts, x + w - rx, y + h - ry, rx, ry, 0, pi / 2, seg);
    appendArc(pts, x + rx, y + h - ry, rx, ry, pi / 2, pi, seg);
    appendArc(pts, x + rx, y + ry, rx, ry, pi, 3 * pi / 2, seg);
    return pts;
}

void grow(Rectangle& r, bool& any, const Point& p, double pad) {
    Rectangle box(p.x - pad, p.y - pad, 2 * pad, 2 * pad);
    // The first box replaces r instead of joining it; otherwise the default rectangle would pull
    // the origin into the bounds.
    if (!any) {
        r = box;
        any = true;
        return;
    }
    double l = std::min(r.x, box.x), t = std::min(r.y, box.y);
    double rr = std::max(r.right(), box.right()), bb = std::max(r.bottom(), box.bottom());
    r = {l, t, rr - l, bb - t};
}

double halfWidth(const Graphics::LineStyle& s) {
    // Lines thinner than 1 are hit as if they were 1 wide, so a hairline of thickness 0 can still
    // be hit within 0.5 of its centre.
    return std::max(s.thickness, 1.0) / 2;
}

double distanceToSegment(const Point& p, const Point& a, const Point& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // t is the projection of p onto the segment, clamped so that points beyond an end measure to
    // that end. A zero-length segment uses t = 0, which gives the distance to a and avoids
    // dividing by zero.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Even-odd crossing test over all contours of one fill.
bool insideFill(const Graphics::FillGeometry& f, double x, double y) {
    bool inside = false;
    for (const auto& c : f.contours) {
        // j trails i and starts at the last point, which supplies the implicit closing edge. For
        // an empty contour size() - 1 wraps around, but the loop body does not run.
        for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
            const Point& a = c[i];
            const Point& b = c[j];
            // Counting an end as above only when strictly greater makes a shared vertex count once
            // and skips horizontal edges, which would divide by zero. With squares 0..10 and 2..8
            // in one fill, the point (5, 5) crosses the edges at x = 8 and x = 10, flips twice and
            // is outside.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

// Replays the command list into polygons.
class Flattener {
public:
    Graphics::Geometry run(const std::vector<Graphics::Command>& cmds) {
        for (const auto& c : cmds) {
            std::visit([this](const auto& cmd) { apply(cmd); }, c);
        }
        // A fill or line still open at the end of the list is stored here, before the bounds are
        // computed from the stored geometry. The result is then moved out, so a Flattener serves
        // one run.
        endFill();
        endStroke();
        computeBounds();
        return std::move(g_);
    }

private:
    void apply(const Graphics::BeginFill& c) {
        endFill();
        endStroke();
        fill_ = Graphics::FillGeometry{c.fill, {}};
        contour_.clear();
        // The contour starts at the current pen, so a lineTo right after beginFill has a starting
        // corner.
        contour_.push_back(pen_);
    }
    void apply(const Graphics::EndFill&) {
        endFill();
        endStroke();
    }
    void apply(const Graphics::SetLineStyle& c) {
        // Ends the line so far under its old style. The open fill is untouched, so one fill may be
        // outlined in several styles.
        endStroke();
        style_ = c.style;
    }
    void apply(const Graphics::MoveTo& c) {
        pen_ = {c.x, c.y};
        // Moving the pen starts a new contour within the same fill, which is how holes can be
        // drawn, and also breaks the line.
        closeContour();
        contour_.push_back(pen_);
        endStroke();
    }
    void apply(const Graphics::LineTo& c) { to({c.x, c.y}); }
    void apply(const Graphics::CurveTo& c) {
        // Copied because to() moves pen_ at each step, while the curve formula needs the original
        // start. The loop begins at 1 since that start is already recorded.
        Point p0 = pen_;
        for (int i = 1; i <= kCurveSegments; ++i) {
            double t = static_cast<double>(i) / kCurveSegments, u = 1 - t;
            to({u * u * p0.x + 2 * u * t * c.controlX + t * t * c.anchorX,
                u * u * p0.y + 2 * u * t * c.controlY + t * t * c.anchorY});
        }
    }
    void apply(const Graphics::DrawRect& c) {
        shape({{c.x, c.y}, {c.x + c.width, c.y}, {c.x + c.width, c.y + c.height}, {c.x, c.y + c.height}});
    }
    void apply(const Graphics::DrawRoundRect& c) {
        shape(roundRectPoints(c.x, c.y, c.width, c.height, c.ellipseWidth, c.ellipseHeight));
    }
    void apply(const Graphics::DrawEllipse& c) { shape(ellipsePoints(c.x, c.y, c.width, c.height)); }

    void to(const Point& p) {
        if (style_.draws()) {
            // A stroke takes its style and first point when its first segment arrives, so setting
            // a style without drawing leaves nothing behind.
            if (stroke_.points.empty()) {
                stroke_.style = style_;
                stroke_.points.push_back(pen_);
            }
            stroke_.points.push_back(p);
        }
        pen_ = p;
        if (fill_) {
            contour_.push_back(p);
        }
    }
    // A closed shape: its own contour in the fill and its own closed outline; the pen returns to
    // its first point.
    void shape(std::vector<Point> pts) {
        if (pts.empty()) {
            return;
        }
        endStroke();
        // Stores any path drawn before the shape as its own contour, so the two are not joined by
        // a stray edge.
        closeContour();
        if (fill_) {
            fill_->contours.push_back(pts);
        }
        if (style_.draws()) {
            g_.strokes.push_back({style_, pts, true});
        }
        pen_ = pts.front();
        contour_.clear();
        contour_.push_back(pen_);
    }
    void closeContour() {
        // Fewer than three points enclose no area, so the lone pen position left by a moveTo or a
        // shape is dropped here.
        if (fill_ && contour_.size() >= 3) {
            fill_->contours.push_back(contour_);
        }
        contour_.clear();
    }
    void endFill() {
        closeContour();
        if (fill_) {
            if (!fill_->contours.empty()) {
                g_.fills.push_back(std::move(*fill_));
            }
            // Moving from the value does not empty the optional, so it must be reset for fill_ to
            // mean "a fill is open".
            fill_.reset();
        }
    }
    void endStroke() {
        if (stroke_.points.size() >= 2) {
            g_.strokes.push_back(std::move(stroke_));
        }
        // Restores a known empty state after the move; to() relies on points being empty to begin
        // the next stroke.
        stroke_ = {};
    }
    void computeBounds() {
        bool anyFill = false, anyStroke = false;
        for (const auto& f : g_.fills) {
            for (const auto& c : f.contours) {
                for (const auto& p : c) {
                    grow(g_.fillBounds, anyFill, p, 0);
                    grow(g_.strokeBounds, anyStroke, p, 0);
                }
            }
        }
        for (const auto& s : g_.strokes) {
            // Stored strokes have a real thickness, since NaN styles never reach the list. A
            // thickness of 10 extends strokeBounds by 5 on each side, while fillBounds takes only
            // the centre line.
            double pad = s.style.thickness / 2;
            for (const auto& p : s.points) {
                grow(g_.fillBounds, anyFill, p, 0);
                grow(g_.strokeBounds, anyStroke, p, pad);
            }
        }
    }

    Graphics::Geometry g_;
    std::optional<Graphics::FillGeometry> fill_;
    std::vector<Point> contour_;
    Graphics::StrokeGeometry stroke_;
    Graphics::LineStyle style_;
    Point pen_;
};

} // namespace

void Graphics::record(Command c) {
    commands_.push_back(std::move(c));
    ++version_;
    geometry_.reset();
    if (owner_ != nullptr) {
        owner_->invalidateRender();
    }
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    // Drops any bits above the 24-bit colour: 0xFF112233 is stored as 0x112233.
    record(BeginFill{SolidFill{color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)}});
}

void Graphics::beginGradientFill(const std::string& type, std::vector<std::uint32_t> colors,
                                 std::vector<double> alphas, std::vector<int> ratios, const Matrix& matrix,
                                 const std::string& spreadMethod, const std::string& interpolationMethod,
                                 double focalPointRatio) {
    // The runtime uses only as many stops as all three lists have.
    std::size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    colors.resize(n);
    alphas.resize(n);
    ratios.resize(n);
    for (auto& r : ratios) {
        r = std::clamp(r, 0, 255);
    }
    // Any type other than "radial" is recorded as "linear".
    record(BeginFill{GradientFill{type == "radial" ? "radial" : "linear", std::move(colors),
                                  std::move(alphas), std::move(ratios), matrix, spreadMethod,
                                  interpolationMethod, std::clamp(focalPointRatio, -1.0, 1.0)}});
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat,
                               bool smooth) {
    record(BeginFill{BitmapFill{std::move(bitmap), matrix, repeat, smooth}});
}

void Graphics::endFill() {
    record(EndFill{});
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, bool pixelHinting,
                         const std::string& scaleMode, const std::string& caps, const std::string& joints,
                         double miterLimit) {
    LineStyle s;
    // NaN must pass through unchanged because it means "draw no line"; other values are limited to
    // 0..255.
    s.thickness = std::isnan(thickness) ? thickness : std::clamp(thickness, 0.0, 255.0);
    s.color = color & 0xFFFFFF;
    s.alpha = std::clamp(alpha, 0.0, 1.0);
    s.pixelHinting = pixelHinting;
    s.scaleMode = scaleMode;
    s.caps = caps;
    s.joints = joints;
    s.miterLimit = miterLimit;
    record(SetLineStyle{s});
}

void Graphics::moveTo(double x, double y) {
    record(MoveTo{x, y});
}
void Graphics::lineTo(double x, double y) {
    record(LineTo{x, y});
}
void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    record(CurveTo{cx, cy, ax, ay});
}
void Graphics::drawRect(double x, double y, double w, double h) {
    record(DrawRect{x, y, w, h});
}
void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    // An omitted eh arrives as NaN and takes the value of ew, giving equal corner diameters.
    record(DrawRoundRect{x, y, w, h, ew, std::isnan(eh) ? ew : eh});
}
void Graphics::drawCircle(double x, double y, double r) {
    // Recorded as the bounding box of an ellipse: centre (5, 5) with radius 2 becomes x = 3, y =
    // 3, width 4, height 4.
    record(DrawEllipse{x - r, y - r, 2 * r, 2 * r});
}
void Graphics::drawEllipse(double x, double y, double w, double h) {
    record(DrawEllipse{x, y, w, h});
}

// Repeats the steps of record() without adding a command. The version goes up rather than back to
// 0, so a caller comparing versions notices the change. Pen, fill and line style also start
// afresh, as they exist only through replay.
void Graphics::clear() {
    commands_.clear();
    ++version_;
    geometry_.reset();
    if (owner_ != nullptr) {
        owner_->invalidateRender();
    }
}

const Graphics::Geometry& Graphics::geometry() const {
    if (!geometry_) {
        geometry_ = std::make_unique<Geometry>(Flattener().run(commands_));
    }
    return *geometry_;
}

bool Graphics::hitTest(double x, double y) const {
    const Geometry& g = geometry();
    for (const auto& f : g.fills) {
        if (insideFill(f, x, y)) {
            return true;
        }
    }
    const Point p(x, y);
    for (const auto& s : g.strokes) {
        double hw = halfWidth(s.style);
        for (std::size_t i = 1; i < s.points.size(); ++i) {
            if (distanceToSegment(p, s.points[i - 1], s.points[i]) <= hw) {
                return true;
            }
        }
        // With only two points the closing edge would retrace the segment already tested.
        if (s.closed && s.points.size() > 2 &&
            distanceToSegment(p, s.points.back(), s.points.front()) <= hw) {
            return true;
        }
    }
    return false;
}

} // namespace platform
