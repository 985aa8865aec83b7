/*
 * Gives the asset tests short helpers to write node trees, collision profiles and clip frames, a
 * texture provider that needs no files, and a test class that cleans up. A test builds nodes with
 * the helpers, hands them to the code under test together with `provider`, and puts what it built
 * into `keep`. The helpers set only the fields they are given and leave the others at their
 * defaults.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/interfaces/ITextureProvider.h"
#include "platform/gpu/GpuFixture.h"
#include "platform/gpu/Texture.h"
#include "r51/assetdata/data/AnimatedAssetData.h"
#include "r51/assetdata/data/AssetData.h"
#include "r51/assetdata/data/FrameModification.h"
#include "r51/assetdata/data/TextFieldAssetData.h"

namespace treefix {

using namespace r51::assetdata::data;

// Answers one solid texture per key (made on first request, `w` × `h`), the stored scales it was
// given, and hit tests through `hit` (true when none is set); it records the hit tests it answered.
struct FakeProvider : assets::interfaces::ITextureProvider {
    int w = 16;
    int h = 16;
    std::map<std::string, double> scales;
    std::map<std::string, std::shared_ptr<platform::gpu::Texture>> textures;
    std::function<bool(const std::string&, const platform::Point&)> hit;
    std::vector<std::string> hitKeys;
    void dispose() override { textures.clear(); }
    std::shared_ptr<platform::gpu::Texture> getTextureFromKey(const std::string& key) override {
        // The lookup inserts an empty entry for a new key, which is then filled. Later calls
        // return the same pointer, so changing `w` or `h` affects only keys not yet requested.
        auto& t = textures[key];
        if (!t) {
            t = platform::gpu::Texture::fromColor(w, h, 0xFF00FF00);
        }
        return t;
    }
    [[nodiscard]] double getTextureScaleFromKey(const std::string& key) const override {
        // Keys without a given scale count as stored at full size.
        auto it = scales.find(key);
        return it == scales.end() ? 1 : it->second;
    }
    [[nodiscard]] bool hitTexture(const std::string& key, const platform::Point* p) const override {
        // The interface makes this method const, so the cast is needed to note the key. The point
        // is read only when `hit` is set.
        const_cast<FakeProvider*>(this)->hitKeys.push_back(key);
        return !hit || hit(key, *p);
    }
};

// The type parameter picks the kind of node, such as a text field or a clip. The children are
// taken as they are, null entries included, which lets a test build a broken tree.
template <class T = AssetData> std::shared_ptr<T> node(const std::string& name, AssetDataList children = {}) {
    auto n = std::make_shared<T>();
    n->_name = name;
    n->_children = std::move(children);
    return n;
}

inline MatrixData matrix(double a, double d, double tx, double ty) {
    MatrixData m;
    m.a = a;
    m.d = d;
    m.tx = tx;
    m.ty = ty;
    return m;
}

inline RectangleData rect(double x, double y, double w, double h) {
    RectangleData r;
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    return r;
}

inline AssetDataPtr imageNode(const std::string& name, const std::string& key) {
    auto n = node(name);
    n->_imageKey = key;
    return n;
}

// `cells` is read row by row and needs rows * columns entries: with 3 columns, entry 4 is row 1,
// column 1.
inline std::shared_ptr<ImageContourData> grid(int rows, int columns, int size, std::vector<bool> cells) {
    auto g = std::make_shared<ImageContourData>();
    g->rows = rows;
    g->columns = columns;
    g->pixelGridSize = size;
    g->imageContourDataArray = std::move(cells);
    return g;
}

inline std::shared_ptr<CollisonObjectContourData> profile(double x, double y,
                                                          std::shared_ptr<ImageContourData> g) {
    auto p = std::make_shared<CollisonObjectContourData>();
    p->_contourStartX = x;
    p->_contourStartY = y;
    p->_contourData = std::move(g);
    return p;
}

// Frame changes.
inline FrameModificationPtr add(const AssetDataPtr& child) {
    auto m = std::make_shared<AddChildFrameModification>();
    // The change carries the child's own name, by which later moves, alpha changes and removals
    // find it. The child must not be null.
    m->_name = child->_name;
    m->_assetData = child;
    return m;
}
inline FrameModificationPtr removeChild(const std::string& name) {
    auto m = std::make_shared<RemoveChildFrameModification>();
    m->_name = name;
    return m;
}
inline FrameModificationPtr alpha(const std::string& name, double a) {
    auto m = std::make_shared<NewAlphaFrameModification>();
    m->_name = name;
    m->_alpha = a;
    return m;
}
inline FrameModificationPtr move(const std::string& name, const MatrixData& to) {
    auto m = std::make_shared<NewTransformationFrameModification>();
    m->_name = name;
    m->_matrix = to;
    return m;
}

// A clip of `frames` frames, each adding a child named "f<frame>" that is a key frame's only
// child unless a test changes the lists; labels as given.
inline std::shared_ptr<AnimatedAssetData> clipNode(int frames, double fps,
                                                   std::map<std::string, std::int32_t> labels = {}) {
    // The name is fixed, so two clips under one parent would count as siblings of the same name
    // unless a test renames one.
    auto c = node<AnimatedAssetData>("clip");
    c->_fps = fps;
    for (int i = 0; i < frames; ++i) {
        // Both lists grow together, one entry per frame. The children are numbered from 0, while
        // the frame numbers used by labels start at 1.
        c->_frameChildrenChanges.push_back({add(node("f" + std::to_string(i)))});
        c->_frameSelfChanges.emplace_back();
    }
    c->_frameIndexes = std::move(labels);
    return c;
}

// The GL fixture with a provider of solid textures; what it holds on the GPU goes in releaseGl.
class AssetTreeTest : public gputest::GpuGl {
protected:
    // Objects are disposed first, while the provider and the stage they use still exist. The
    // provider goes last because the objects show its textures.
    void releaseGl() override {
        for (auto& o : keep) {
            o->dispose();
        }
        keep.clear();
        stage->removeChildren();
        provider->dispose();
        provider.reset();
    }
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    // Holds the base display type, so asset objects of every kind fit in one list.
    std::vector<std::shared_ptr<platform::gpu::DisplayObject>> keep;
};

} // namespace treefix
