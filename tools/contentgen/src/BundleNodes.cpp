/*
 * Builds the records and byte blocks from which asset bundles are put together. The geometry, node
 * and grid functions return AMF3 value trees that the caller goes on filling, with `children`
 * giving access to a node's child list. On the byte side, `container` packs a picture by way of
 * `zlib`, and `save` puts finished bytes on disk.
 */
#include "BundleNodes.h"

#include <fstream>
#include <stdexcept>

#include <zlib.h>

namespace contentgen::bundle {

using namespace amf3;

void save(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test reports it too.
    if (!f)
        throw std::runtime_error("cannot write " + p.string());
}

std::vector<std::uint8_t> zlib(const std::vector<std::uint8_t>& in) {
    // The worst-case size; compress then sets `len` to the bytes really used, and the resize cuts
    // off the rest.
    uLongf len = compressBound(uLong(in.size()));
    std::vector<std::uint8_t> out(len);
    if (compress(out.data(), &len, in.data(), uLong(in.size())) != Z_OK)
        throw std::runtime_error("zlib failed");
    out.resize(len);
    return out;
}

std::vector<std::uint8_t> container(const Image& img) {
    // A copy, so the caller's picture keeps its plain colours.
    std::vector<std::uint8_t> premultiplied = img.rgba;
    for (std::size_t i = 0; i + 3 < premultiplied.size(); i += 4) {
        const unsigned a = premultiplied[i + 3];
        // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255 leaves
        // a colour unchanged and alpha 0 makes it 0.
        for (int c = 0; c < 3; ++c)
            premultiplied[i + c] = std::uint8_t((premultiplied[i + c] * a + 127) / 255);
    }
    const auto payload = zlib(premultiplied);
    const auto w = std::uint32_t(img.width), h = std::uint32_t(img.height), n = std::uint32_t(payload.size());
    std::vector<std::uint8_t> out;
    // 14 is the header's length. Its numbers are stored high byte first, width and height in 16
    // bits each, so a side may not exceed 65535; 320 is stored as 1, 64.
    out.reserve(14 + payload.size());
    for (std::uint8_t b :
         {std::uint8_t('A'), std::uint8_t('T'), std::uint8_t('F'), std::uint8_t(1), std::uint8_t(1),
          std::uint8_t(0), std::uint8_t(w >> 8), std::uint8_t(w), std::uint8_t(h >> 8), std::uint8_t(h),
          std::uint8_t(n >> 24), std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)})
        out.push_back(b);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

NodePtr point(double x, double y) {
    auto p = object("flash.geom.Point");
    p->set("x", number(x));
    p->set("y", number(y));
    return p;
}

NodePtr matrix(double tx, double ty, double a, double d) {
    auto m = object("flash.geom.Matrix");
    m->set("a", number(a));
    m->set("d", number(d));
    // Zero for both means scaling and shifting only, no turn or skew.
    for (const char* k : {"b", "c"})
        m->set(k, number(0));
    m->set("tx", number(tx));
    m->set("ty", number(ty));
    return m;
}

NodePtr rect(double x, double y, double w, double h) {
    auto r = object("flash.geom.Rectangle");
    r->set("x", number(x));
    r->set("y", number(y));
    r->set("width", number(w));
    r->set("height", number(h));
    return r;
}

NodePtr node(const std::string& alias, const std::string& name, int index) {
    auto n = object(alias);
    // The name must stay the first member: the clip builders in BundleWriter.cpp read a child's
    // name from members.front().
    n->set("_name", string(name));
    n->set("_index", integer(index));
    n->set("_alpha", number(1));
    n->set("_drift", point(0, 0));
    n->set("_position", point(0, 0));
    n->set("_children", vector(NODE));
    return n;
}

NodePtr ellipseGrid(int rows, int columns, int size) {
    auto g = object(GRID);
    g->set("rows", integer(rows));
    g->set("columns", integer(columns));
    g->set("pixelGridSize", integer(size));
    auto cells = array();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Measures from the cell's centre, in fractions of the grid. In a 4 x 4 grid a corner
            // cell gives 0.28 and is hollow, its neighbour 0.16 and is solid.
            const double dx = (c + 0.5) / columns - 0.5, dy = (r + 0.5) / rows - 0.5;
            cells->elements.push_back(boolean(dx * dx + dy * dy <= 0.25));
        }
    g->set("imageContourDataArray", cells);
    return g;
}

// Returns the node's own list, not a copy, so callers can assign to it or append.
std::vector<NodePtr>& children(const NodePtr& n) {
    for (auto& [name, v] : n->members)
        if (name == "_children")
            return v->elements;
    throw std::runtime_error("node without children");
}

} // namespace contentgen::bundle
