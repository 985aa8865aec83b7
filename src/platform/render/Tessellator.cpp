/*
 * Turns outlines into indexed triangles. fill() cleans the contours and then takes one of two
 * paths: if any two rings meet, the whole set goes to fillBySpans(); otherwise rings are nested by
 * depth, holes are bridged into their outer ring and the result goes to earClip(). stroke() builds
 * a quad per segment and adds joins and caps, while flattenQuadratic() turns a curve into points.
 * Results are appended to what the caller passes in, so indices count from the points already
 * there. earClip() works in the member ring_, so one object must not fill from two threads at
 * once.
 */
#include "platform/render/Tessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::render {

namespace {

// Twice the signed area of the triangle o, a, b: (0,0), (1,0), (0,1) gives 1. Positive means
// turning from +x towards +y, which looks clockwise with y down.
float cross(Point2 o, Point2 a, Point2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum with the same sign convention as cross(): the square (0,0), (2,0), (2,2), (0,2)
// gives 4, and reversed it gives -4. Summing in double limits the cancellation between large
// products.
float signedArea(const std::vector<Point2>& p) {
    double s = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        s += static_cast<double>(p[j].x) * p[i].y - static_cast<double>(p[i].x) * p[j].y;
    }
    return static_cast<float>(s / 2);
}

bool insideTriangle(Point2 p, Point2 a, Point2 b, Point2 c) {
    // Strictly inside or on an edge, for a triangle wound positively.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Counts the edges crossed by a ray towards +x. Comparing both ends with the same > counts a
// vertex at the ray's height once and skips horizontal edges, so the division never sees a zero
// height.
bool pointInPolygon(Point2 p, const std::vector<Point2>& poly) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x) {
            in = !in;
        }
    }
    return in;
}

// Strict on purpose: segments that only touch or share an end do not cross. fill() needs this,
// since a bridge always starts and ends on vertices whose own edges would otherwise block it.
bool segmentsCross(Point2 a, Point2 b, Point2 c, Point2 d) {
    float d1 = cross(c, d, a);
    float d2 = cross(c, d, b);
    float d3 = cross(a, b, c);
    float d4 = cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Drops repeated points and a closing point equal to the first.
std::vector<Point2> cleaned(const std::vector<Point2>& in) {
    std::vector<Point2> out;
    out.reserve(in.size());
    for (const Point2& p : in) {
        // Compares with the last point kept, not the last point read, so a run of tiny steps still
        // yields a new point once it has moved far enough.
        if (out.empty() || std::fabs(out.back().x - p.x) > 1e-6f || std::fabs(out.back().y - p.y) > 1e-6f) {
            out.push_back(p);
        }
    }
    // At least one point survives, which lets stroke() recognise a dot.
    while (out.size() > 1 && std::fabs(out.front().x - out.back().x) <= 1e-6f &&
           std::fabs(out.front().y - out.back().y) <= 1e-6f) {
        out.pop_back();
    }
    return out;
}

void addTri(TriangleMesh& out, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    out.indices.push_back(a);
    out.indices.push_back(b);
    out.indices.push_back(c);
}

std::uint32_t addPoint(TriangleMesh& out, float x, float y) {
    out.points.push_back({x, y});
    return static_cast<std::uint32_t>(out.points.size() - 1);
}

// Gives 1, -1 or 0 for collinear. It works in double because segmentsMeet() depends on the zero
// case, where float rounding would matter most.
int orientation(Point2 o, Point2 a, Point2 b) {
    const double v = (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
                     (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
    return (v > 0) - (v < 0);
}

// Only a bounding box test: it means "on the segment" once p is known to be collinear with a and
// b.
bool between(Point2 a, Point2 b, Point2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Whether two segments share any point: crossing, touching or lying along each other.
bool segmentsMeet(Point2 a, Point2 b, Point2 c, Point2 d) {
    const int o1 = orientation(a, b, c);
    const int o2 = orientation(a, b, d);
    const int o3 = orientation(c, d, a);
    const int o4 = orientation(c, d, b);
    // A zero differs from a nonzero sign, so a T-shaped touch counts too: (0,0)-(2,0) against
    // (1,0)-(1,1) gives 0 and 1, then 1 and -1.
    if (o1 != o2 && o3 != o4) {
        return true;
    }
    // What is left includes collinear segments, which meet only if an end of one lies within the
    // other.
    return (o1 == 0 && between(a, b, c)) || (o2 == 0 && between(a, b, d)) || (o3 == 0 && between(c, d, a)) ||
           (o4 == 0 && between(c, d, b));
}

struct Bounds {
    float minX, minY, maxX, maxY;
};

// Needs a non-empty ring; fill() passes rings of three points or more.
Bounds boundsOf(const std::vector<Point2>& ring) {
    Bounds b{ring[0].x, ring[0].y, ring[0].x, ring[0].y};
    for (const Point2& p : ring) {
        b.minX = std::min(b.minX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxX = std::max(b.maxX, p.x);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

// Whether two rings cross or touch. Nesting by one point of each ring holds only for rings whose
// outlines stay apart.
bool ringsMeet(const std::vector<Point2>& a, const Bounds& ba, const std::vector<Point2>& b,
               const Bounds& bb) {
    // Boxes that merely touch are not rejected, because touching outlines count as meeting.
    if (ba.maxX < bb.minX || bb.maxX < ba.minX || ba.maxY < bb.minY || bb.maxY < ba.minY) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Point2 a0 = a[i];
        const Point2 a1 = a[(i + 1) % a.size()];
        // Skips edges of a that lie wholly to one side of b's box, which saves the inner loop over
        // b for most distant edges.
        if (std::max(a0.x, a1.x) < bb.minX || std::min(a0.x, a1.x) > bb.maxX ||
            std::max(a0.y, a1.y) < bb.minY || std::min(a0.y, a1.y) > bb.maxY) {
            continue;
        }
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (segmentsMeet(a0, a1, b[j], b[(j + 1) % b.size()])) {
                return true;
            }
        }
    }
    return false;
}

// The even-odd area of any rings, crossing ones included, as trapezoids between horizontal lines
// through every vertex and every crossing of two edges: inside such a band no two edges cross, so
// the edges over it, in order of x, bound the filled spans in pairs.
void fillBySpans(const std::vector<std::vector<Point2>>& rings, TriangleMesh& out) {
    // top has the smaller y. Horizontal edges are never stored, so xAt() does not divide by zero.
    struct Edge {
        Point2 top, bottom;
        [[nodiscard]] double xAt(double y) const {
            return top.x + (static_cast<double>(bottom.x) - top.x) * (y - top.y) /
                               (static_cast<double>(bottom.y) - top.y);
        }
    };
    std::vector<Edge> edges;
    std::vector<double> ys;
    for (const auto& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Point2 a = ring[i];
            const Point2 b = ring[(i + 1) % ring.size()];
            // Recorded for horizontal edges as well: the filled area can change at their height
            // although they bound no span.
            ys.push_back(a.y);
            if (a.y != b.y) {
                edges.push_back(a.y < b.y ? Edge{a, b} : Edge{b, a});
            }
        }
    }
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            const Edge& f = edges[j];
            // Edges whose height ranges share no more than a line have no crossing inside both.
            if (f.bottom.y <= e.top.y || e.bottom.y <= f.top.y) {
                continue;
            }
            const double rx = static_cast<double>(e.bottom.x) - e.top.x;
            const double ry = static_cast<double>(e.bottom.y) - e.top.y;
            const double sx = static_cast<double>(f.bottom.x) - f.top.x;
            const double sy = static_cast<double>(f.bottom.y) - f.top.y;
            const double denom = rx * sy - ry * sx;
            // Parallel edges have no single crossing point; where they overlap, their ends are
            // already in ys.
            if (denom == 0) {
                continue;
            }
            const double qx = static_cast<double>(f.top.x) - e.top.x;
            const double qy = static_cast<double>(f.top.y) - e.top.y;
            const double t = (qx * sy - qy * sx) / denom;
            const double u = (qx * ry - qy * rx) / denom;
            // t and u are the positions along e and f. Crossings at an end are left out since that
            // vertex is already in ys. For (0,0)-(2,2) and (2,0)-(0,2), denom is 8, t and u are
            // 0.5, and y = 1 is added.
            if (t > 0 && t < 1 && u > 0 && u < 1) {
                ys.push_back(e.top.y + t * ry);
            }
        }
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<std::pair<double, const Edge*>> over;
    for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
        const double y0 = ys[k];
        const double y1 = ys[k + 1];
        // Edges are picked and sorted at the band's middle, because edges that meet at a vertex or
        // crossing have equal x on the band's border and could not be ordered there.
        const double mid = (y0 + y1) / 2;
        over.clear();
        for (const Edge& e : edges) {
            if (e.top.y <= mid && mid < e.bottom.y) {
                over.emplace_back(e.xAt(mid), &e);
            }
        }
        std::sort(over.begin(), over.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Even-odd pairing: edges at x 0, 1, 3 and 4 fill 0 to 1 and 3 to 4, leaving the gap
        // between them.
        for (std::size_t m = 0; m + 1 < over.size(); m += 2) {
            const Edge& l = *over[m].second;
            const Edge& r = *over[m + 1].second;
            const auto fy0 = static_cast<float>(y0);
            const auto fy1 = static_cast<float>(y1);
            const std::uint32_t tl = addPoint(out, static_cast<float>(l.xAt(y0)), fy0);
            const std::uint32_t tr = addPoint(out, static_cast<float>(r.xAt(y0)), fy0);
            const std::uint32_t br = addPoint(out, static_cast<float>(r.xAt(y1)), fy1);
            const std::uint32_t bl = addPoint(out, static_cast<float>(l.xAt(y1)), fy1);
            // A span that narrows to a point at its top or bottom needs one triangle; the one with
            // no width there is skipped.
            if (out.points[tl].x < out.points[tr].x) {
                addTri(out, tl, tr, br);
            }
            if (out.points[bl].x < out.points[br].x) {
                addTri(out, tl, br, bl);
            }
        }
    }
}

} // namespace

void Tessellator::flattenQuadratic(Point2 from, Point2 c, Point2 to, float tolerance,
                                   std::vector<Point2>& out) {
    // The distance of the control point from the chord bounds the error; segments grow with its root.
    float dx = from.x - 2 * c.x + to.x;
    float dy = from.y - 2 * c.y + to.y;
    float dev = std::sqrt(dx * dx + dy * dy) / 4;
    // Splitting into n parts divides the deviation by n squared. From (0,0) over (50,100) to
    // (100,0) it is 50, so a tolerance of 0.5 gives sqrt(100) = 10 segments. The clamp keeps one
    // segment for a straight curve.
    int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(dev / std::max(tolerance, 1e-3f)))), 1, 256);
    // Starts at 1: the start point is not added, so consecutive curves can be chained without
    // repeating the shared point.
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n);
        float mt = 1 - t;
        out.push_back({mt * mt * from.x + 2 * mt * t * c.x + t * t * to.x,
                       mt * mt * from.y + 2 * mt * t * c.y + t * t * to.y});
    }
}

// Contours are taken as closed whether or not the last point repeats the first. Those with fewer
// than three distinct points or almost no area are dropped, and with none left the mesh stays as
// it was.
void Tessellator::fill(const std::vector<std::vector<Point2>>& contours, TriangleMesh& out) {
    std::vector<std::vector<Point2>> rings;
    for (const auto& c : contours) {
        auto ring = cleaned(c);
        if (ring.size() >= 3 && std::fabs(signedArea(ring)) > 1e-6f) {
            rings.push_back(std::move(ring));
        }
    }
    if (rings.empty()) {
        return;
    }
    // Rings whose outlines meet (a cut reaching past the dimmed area's edge) cannot be nested or
    // bridged into one outline; their even-odd area is filled by spans instead.
    std::vector<Bounds> bounds;
    bounds.reserve(rings.size());
    for (const auto& ring : rings) {
        bounds.push_back(boundsOf(ring));
    }
    // Must come before the nesting below, which tests a single point of each ring and is valid
    // only when no outlines meet.
    for (std::size_t i = 0; i < rings.size(); ++i) {
        for (std::size_t j = i + 1; j < rings.size(); ++j) {
            if (ringsMeet(rings[i], bounds[i], rings[j], bounds[j])) {
                fillBySpans(rings, out);
                return;
            }
        }
    }
    // Even-odd: a ring nested at odd depth is a hole in the ring that holds it.
    std::vector<int> depth(rings.size(), 0);
    // The smallest ring around a ring is its direct container. For nested squares of side 10, 6
    // and 2 the depths are 0, 1 and 2: the second is a hole in the first, and the third is filled
    // on its own.
    std::vector<int> parent(rings.size(), -1);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        float best = 0;
        for (std::size_t j = 0; j < rings.size(); ++j) {
            if (i != j && pointInPolygon(rings[i][0], rings[j])) {
                ++depth[i];
                float area = std::fabs(signedArea(rings[j]));
                if (parent[i] < 0 || area < best) {
                    parent[i] = static_cast<int>(j);
                    best = area;
                }
            }
        }
    }
    for (std::size_t i = 0; i < rings.size(); ++i) {
        if (depth[i] % 2 != 0) {
            continue;
        }
        std::vector<Point2> poly = rings[i];
        // earClip() expects positive winding. Holes get the opposite one, so that the joined
        // outline keeps the filled area on the same side all the way round.
        if (signedArea(poly) < 0) {
            std::reverse(poly.begin(), poly.end());
        }
        // Holes directly inside this ring, the rightmost first, each bridged to a visible vertex.
        std::vector<std::vector<Point2>> holes;
        for (std::size_t h = 0; h < rings.size(); ++h) {
            if (depth[h] % 2 == 1 && parent[h] == static_cast<int>(i)) {
                holes.push_back(rings[h]);
                if (signedArea(holes.back()) > 0) {
                    std::reverse(holes.back().begin(), holes.back().end());
                }
            }
        }
        auto maxX = [](const std::vector<Point2>& r) {
            return std::max_element(r.begin(), r.end(), [](Point2 a, Point2 b) { return a.x < b.x; }) -
                   r.begin();
        };
        std::sort(holes.begin(), holes.end(), [&](const auto& a, const auto& b) {
            return a[static_cast<std::size_t>(maxX(a))].x > b[static_cast<std::size_t>(maxX(b))].x;
        });
        // Each joined hole becomes part of poly, so later holes may bridge to its vertices and are
        // tested against its edges.
        for (const auto& hole : holes) {
            auto m = static_cast<std::size_t>(maxX(hole));
            Point2 mp = hole[m];
            std::size_t bestJ = poly.size();
            float bestD = 0;
            for (std::size_t j = 0; j < poly.size(); ++j) {
                Point2 pj = poly[j];
                bool blocked = false;
                for (std::size_t k = 0; k < poly.size() && !blocked; ++k) {
                    blocked = segmentsCross(mp, pj, poly[k], poly[(k + 1) % poly.size()]);
                }
                for (std::size_t k = 0; k < hole.size() && !blocked; ++k) {
                    blocked = segmentsCross(mp, pj, hole[k], hole[(k + 1) % hole.size()]);
                }
                float d = (pj.x - mp.x) * (pj.x - mp.x) + (pj.y - mp.y) * (pj.y - mp.y);
                // Keeps the nearest vertex in plain sight; bestJ equal to poly.size() means none
                // has been found yet.
                if (!blocked && (bestJ == poly.size() || d < bestD)) {
                    bestJ = j;
                    bestD = d;
                }
            }
            if (bestJ == poly.size()) {
                continue;
            }
            std::vector<Point2> joined;
            joined.reserve(poly.size() + hole.size() + 2);
            joined.insert(joined.end(), poly.begin(), poly.begin() + static_cast<std::ptrdiff_t>(bestJ) + 1);
            // The <= repeats the hole's first vertex, and the insert below repeats poly[bestJ], so
            // the bridge is walked once in each direction. An outer square with a square hole
            // gives 4 + 4 + 2 = 10 points.
            for (std::size_t k = 0; k <= hole.size(); ++k) {
                joined.push_back(hole[(m + k) % hole.size()]);
            }
            joined.insert(joined.end(), poly.begin() + static_cast<std::ptrdiff_t>(bestJ), poly.end());
            poly = std::move(joined);
        }
        earClip(poly, out);
    }
}

// Needs a positively wound outline. Cuts off one corner at a time, so an outline of n points gives
// n - 2 triangles.
void Tessellator::earClip(const std::vector<Point2>& polygon, TriangleMesh& out) {
    auto base = static_cast<std::uint32_t>(out.points.size());
    out.points.insert(out.points.end(), polygon.begin(), polygon.end());
    ring_.clear();
    // ring_ holds positions in polygon, not in the mesh; base is added when a triangle is written.
    // With 12 points already in the mesh, corner 3 becomes index 15.
    for (std::uint32_t i = 0; i < polygon.size(); ++i) {
        ring_.push_back(i);
    }
    std::size_t guard = 0;
    std::size_t i = 0;
    while (ring_.size() > 3) {
        std::size_t n = ring_.size();
        std::size_t ip = (i + n - 1) % n;
        std::size_t in = (i + 1) % n;
        Point2 a = polygon[ring_[ip]];
        Point2 b = polygon[ring_[i]];
        Point2 c = polygon[ring_[in]];
        // Reflex and straight corners are not ears.
        bool ear = cross(a, b, c) > 0;
        if (ear) {
            for (std::size_t k = 0; k < n && ear; ++k) {
                if (k == ip || k == i || k == in) {
                    continue;
                }
                Point2 p = polygon[ring_[k]];
                // Bridge vertices appear twice; a copy of a corner is not inside the ear.
                bool corner =
                    (p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y);
                ear = corner || !insideTriangle(p, a, b, c);
            }
        }
        if (ear) {
            addTri(out, base + ring_[ip], base + ring_[i], base + ring_[in]);
            ring_.erase(ring_.begin() + static_cast<std::ptrdiff_t>(i));
            // guard counts failed corners since the last ear, so the loop ends once a whole round
            // finds none.
            guard = 0;
            // After the erase, i already names the following vertex; it wraps only when the last
            // one was removed.
            if (i >= ring_.size()) {
                i = 0;
            }
            continue;
        }
        i = (i + 1) % n;
        if (++guard > n) {
            // No ear left (self-intersecting or degenerate outline): fan the rest.
            for (std::size_t k = 1; k + 1 < ring_.size(); ++k) {
                addTri(out, base + ring_[0], base + ring_[k], base + ring_[k + 1]);
            }
            return;
        }
    }
    if (ring_.size() == 3) {
        addTri(out, base + ring_[0], base + ring_[1], base + ring_[2]);
    }
}

// Segments are separate quads, so they overlap on the inner side of a bend and the mesh can cover
// the same spot more than once. Joins fill the outer side, and caps apply to open lines and single
// points.
void Tessellator::stroke(const std::vector<Point2>& rawLine, bool closed, float thickness, CapStyle caps,
                         JointStyle joints, float miterLimit, float tolerance, TriangleMesh& out) {
    std::vector<Point2> line = cleaned(rawLine);
    if (!closed && rawLine.size() >= 2 && line.size() < rawLine.size()) {
        // cleaned() drops an end equal to the start; an open line keeps it.
        Point2 last = rawLine.back();
        // The open line (0,0), (5,0), (5,5), (0,0) is cleaned to three points and gets its last
        // one back here. Two equal points stay a single dot.
        if (line.empty() || line.back().x != last.x || line.back().y != last.y) {
            line.push_back(last);
        }
    }
    // Lines thinner than one unit are drawn one unit wide, which also keeps hw from being zero in
    // the division below.
    float hw = std::max(thickness, 1.0f) / 2;
    auto roundSteps = [&](float angle) {
        // The step is the angle whose chord strays from the arc by the tolerance. With hw 5 and
        // tolerance 0.1 it is about 0.4 radians, so a half circle takes 8 steps.
        float step = 2 * std::acos(std::clamp(1 - std::max(tolerance, 0.05f) / hw, -1.0f, 1.0f));
        return std::clamp(static_cast<int>(std::ceil(std::fabs(angle) / std::max(step, 0.05f))), 1, 64);
    };
    // The sign of sweep sets the direction of travel, and with it the winding of the triangles.
    auto fanAround = [&](Point2 c, float a0, float sweep) {
        int n = roundSteps(sweep);
        std::uint32_t center = addPoint(out, c.x, c.y);
        std::uint32_t prev = addPoint(out, c.x + hw * std::cos(a0), c.y + hw * std::sin(a0));
        for (int k = 1; k <= n; ++k) {
            float a = a0 + sweep * static_cast<float>(k) / static_cast<float>(n);
            std::uint32_t next = addPoint(out, c.x + hw * std::cos(a), c.y + hw * std::sin(a));
            addTri(out, center, prev, next);
            prev = next;
        }
    };
    // A dot has no direction, so its square cap is aligned to the axes; other cap styles than
    // round and square draw nothing.
    if (line.size() == 1) {
        if (caps == CapStyle::Round) {
            fanAround(line[0], 0, 2 * std::numbers::pi_v<float>);
        } else if (caps == CapStyle::Square) {
            std::uint32_t a = addPoint(out, line[0].x - hw, line[0].y - hw);
            std::uint32_t b = addPoint(out, line[0].x + hw, line[0].y - hw);
            std::uint32_t c = addPoint(out, line[0].x + hw, line[0].y + hw);
            std::uint32_t d = addPoint(out, line[0].x - hw, line[0].y + hw);
            addTri(out, a, b, c);
            addTri(out, a, c, d);
        }
        return;
    }
    if (line.size() < 2) {
        return;
    }
    // A closed outline has one more segment, from the last point back to the first.
    std::size_t segments = closed ? line.size() : line.size() - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        Point2 p0 = line[s];
        Point2 p1 = line[(s + 1) % line.size()];
        float dx = p1.x - p0.x;
        float dy = p1.y - p0.y;
        float len = std::sqrt(dx * dx + dy * dy);
        // The division relies on cleaned() having removed repeated neighbours.
        float ux = dx / len;
        float uy = dy / len;
        // The direction turned by a quarter and scaled to half the width: a segment along +x with
        // thickness 4 gives (0, 2) and covers 2 units on either side.
        float nx = -uy * hw;
        float ny = ux * hw;
        float ext0 = 0;
        float ext1 = 0;
        if (!closed && caps == CapStyle::Square) {
            // Only the two free ends are lengthened; inner ends must stop at the vertex, where the
            // join takes over.
            ext0 = s == 0 ? hw : 0;
            ext1 = s == segments - 1 ? hw : 0;
        }
        Point2 a{p0.x - ux * ext0, p0.y - uy * ext0};
        Point2 b{p1.x + ux * ext1, p1.y + uy * ext1};
        std::uint32_t i0 = addPoint(out, a.x + nx, a.y + ny);
        std::uint32_t i1 = addPoint(out, b.x + nx, b.y + ny);
        std::uint32_t i2 = addPoint(out, b.x - nx, b.y - ny);
        std::uint32_t i3 = addPoint(out, a.x - nx, a.y - ny);
        addTri(out, i0, i1, i2);
        addTri(out, i0, i2, i3);
    }
    // Joins at interior vertices (every vertex of a closed outline).
    std::size_t first = closed ? 0 : 1;
    std::size_t last = closed ? line.size() : line.size() - 1;
    for (std::size_t v = first; v < last; ++v) {
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero
        // at v = 0.
        Point2 prev = line[(v + line.size() - 1) % line.size()];
        Point2 cur = line[v];
        Point2 next = line[(v + 1) % line.size()];
        float a0 = std::atan2(cur.y - prev.y, cur.x - prev.x);
        float a1 = std::atan2(next.y - cur.y, next.x - cur.x);
        float turn = a1 - a0;
        // Brings the turn into -pi to pi, the short way round: headings of 170 and -170 degrees
        // differ by -340, which becomes 20.
        while (turn > std::numbers::pi_v<float>) {
            turn -= 2 * std::numbers::pi_v<float>;
        }
        while (turn < -std::numbers::pi_v<float>) {
            turn += 2 * std::numbers::pi_v<float>;
        }
        if (std::fabs(turn) < 1e-4f) {
            continue;
        }
        // The outer side of the turn is where the segment quads leave a gap.
        float side = turn > 0 ? -1.0f : 1.0f;
        // Going along +x and then +y, a0 is 0 and the turn is 90 degrees, so na is -90 and nb is
        // 0. Sweeping from na by turn always ends at nb, which the round join uses.
        float na = a0 + side * std::numbers::pi_v<float> / 2;
        float nb = a1 + side * std::numbers::pi_v<float> / 2;
        Point2 oa{cur.x + hw * std::cos(na), cur.y + hw * std::sin(na)};
        Point2 ob{cur.x + hw * std::cos(nb), cur.y + hw * std::sin(nb)};
        if (joints == JointStyle::Round) {
            fanAround(cur, na, turn);
            continue;
        }
        std::uint32_t c = addPoint(out, cur.x, cur.y);
        std::uint32_t ia = addPoint(out, oa.x, oa.y);
        std::uint32_t ib = addPoint(out, ob.x, ob.y);
        // The bevel triangle is also the base of a miter join, so a miter beyond the limit simply
        // stays a bevel.
        addTri(out, c, ia, ib);
        if (joints == JointStyle::Miter) {
            float half = (std::numbers::pi_v<float> - std::fabs(turn)) / 2;
            // The tip's distance from the vertex in units of hw. A right-angle turn gives 1 /
            // sin(45 degrees), about 1.41; a near reversal grows huge, and the floor keeps it
            // finite.
            float miter = 1 / std::max(std::sin(half), 1e-4f);
            if (miter <= std::max(miterLimit, 1.0f)) {
                // Adding the two unit normals gives the direction between them without the jump
                // that averaging two angles has at pi.
                float bis = std::atan2(std::sin(na) + std::sin(nb), std::cos(na) + std::cos(nb));
                std::uint32_t tip =
                    addPoint(out, cur.x + hw * miter * std::cos(bis), cur.y + hw * miter * std::sin(bis));
                addTri(out, ia, tip, ib);
            }
        }
    }
    if (!closed && caps == CapStyle::Round) {
        Point2 s0 = line[0];
        Point2 s1 = line[1];
        float startAngle = std::atan2(s1.y - s0.y, s1.x - s0.x);
        // Starts a quarter turn to one side of the line and sweeps half a circle through the
        // backward direction; the cap at the other end sweeps through the forward one.
        fanAround(s0, startAngle + std::numbers::pi_v<float> / 2, std::numbers::pi_v<float>);
        Point2 e0 = line[line.size() - 2];
        Point2 e1 = line.back();
        float endAngle = std::atan2(e1.y - e0.y, e1.x - e0.x);
        fanAround(e1, endAngle - std::numbers::pi_v<float> / 2, std::numbers::pi_v<float>);
    }
}

} // namespace platform::render
