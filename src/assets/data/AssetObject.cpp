/*
 * Builds, queries and tears down the display tree of one bundle node. createStructure adds the
 * image, then sends the child nodes through addChildWIthAssetData, which makes or reuses an
 * object, applies its node's matrix and alpha and places it; a clip's frames use the same method.
 * Removals touch only the display list, while iterate, flattening and name lookups go by
 * namedChildren_. After dispose, building and the point and bounds queries raise an error, whereas
 * iterate and flattenAllDescendants quietly do nothing.
 */
#include "assets/data/AssetObject.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "assets/data/AssetClip.h"
#include "assets/factory/AssetObjectFactory.h"
#include "assets/textures/AssetTexture.h"
#include "assets/utils/CoreAssetError.h"
#include "assets/utils/DisposedAssetObjectError.h"
#include "r51/assetdata/data/CollisonUtils.h"

namespace assets::data {

using r51::assetdata::data::AssetData;
using r51::assetdata::data::AssetDataPtr;
using r51::assetdata::data::CollisonUtils;

namespace {

platform::Matrix toMatrix(const r51::assetdata::data::MatrixData& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

platform::Rectangle boundsOf(const r51::assetdata::data::CollisionDictionary& data, const std::string& key) {
    auto r = CollisonUtils::getBoundRect(data, key);
    return {r.x, r.y, r.width, r.height};
}

} // namespace

AssetObject::AssetObject(AssetDataPtr assetData,
                         std::shared_ptr<interfaces::ITextureProvider> textureProvider, NoBuild)
    : assetData_(std::move(assetData)), textureProvider_(std::move(textureProvider)) {
    if (!assetData_) {
        throw utils::CoreAssetError("An asset object needs asset data.");
    }
    setName(assetData_->_name);
}

// A virtual call made during construction reaches this class's createStructure, not an override. A
// class that builds differently must therefore use the NoBuild constructor and call its own
// version itself, as AssetClip does.
AssetObject::AssetObject(AssetDataPtr assetData,
                         std::shared_ptr<interfaces::ITextureProvider> textureProvider)
    : AssetObject(std::move(assetData), std::move(textureProvider), NoBuild{}) {
    createStructure();
}

AssetObject::~AssetObject() = default;

void AssetObject::checkNotDisposed() const {
    if (disposed_) {
        throw utils::DisposedAssetObjectError();
    }
}

std::shared_ptr<platform::gpu::DisplayObject> AssetObject::getDisplayObject() {
    return shared_from_this();
}

void AssetObject::createStructure() {
    checkNotDisposed();
    image_ = textures::AssetTexture::fromAssetData(*assetData_, textureProvider_);
    if (image_) {
        addChild(image_);
    }
    // A copy: the node's list must not change under the walk, whatever a child does.
    const auto children = assetData_->_children;
    for (const auto& child : children) {
        addChildWIthAssetData(child);
    }
    hasChildren_ = !children.empty();
    applyTransformation();
    applyMask();
}

void AssetObject::applyTransformation() {
    if (assetData_) {
        applyNodeTransform(*assetData_);
    }
}

void AssetObject::applyNodeTransform(const AssetData& node) {
    // On this object itself, not through getDisplayObject(): a root applies its own node while it
    // is still being made, before any shared pointer owns it.
    if (node._transformMatrix) {
        setTransformationMatrix(toMatrix(*node._transformMatrix));
    }
    // Alpha is written each time, whereas a node without a matrix leaves the current matrix in
    // place, also on a reused child.
    setAlpha(node._alpha);
}

void AssetObject::applyMask() {
    if (assetData_ && assetData_->maskRect) {
        const auto& r = *assetData_->maskRect;
        setClipRect(platform::Rectangle{r.x, r.y, r.width, r.height});
    }
}

std::shared_ptr<platform::gpu::DisplayObject>
AssetObject::addChildWIthAssetData(const AssetDataPtr& childAssetData, int index) {
    checkNotDisposed();
    std::shared_ptr<AssetObject> child;
    if (childAssetData) {
        // There is one object per name: two sibling nodes that share a name end up as a single
        // child, placed by the later one.
        if (auto it = namedChildren_.find(childAssetData->_name); it != namedChildren_.end()) {
            child = it->second;
        }
    }
    if (!child) {
        child = factory::AssetObjectFactory::createAssetObject(childAssetData, textureProvider_);
    }
    if (!child) {
        throw utils::CoreAssetError("Could not create display object from asset data.");
    }
    auto display = child->getDisplayObject();
    if (display) {
        child->applyNodeTransform(*childAssetData);
        const int n = numChildren();
        const int at = getChildIndex(display.get());
        if (at < 0) {
            // With 3 children displayed, a new child at index 1 goes between the first two, and at
            // -1 or 3 it goes on top. A child already displayed is moved only for an index from 0
            // to 2 and otherwise keeps its place.
            if (index < 0 || index >= n) {
                addChild(display);
            } else {
                addChildAt(display, index);
            }
        } else if (index >= 0 && index < n) {
            setChildIndex(display.get(), index);
        }
    }
    namedChildren_[childAssetData->_name] = child;
    return display;
}

std::shared_ptr<AssetObject> AssetObject::getChildAssetObjectByName(const std::string& name) const {
    auto it = namedChildren_.find(name);
    return it == namedChildren_.end() ? nullptr : it->second;
}

void AssetObject::removeAllChildren() {
    for (int i = numChildren() - 1; i >= 0; --i) {
        // Checked again at each step, in case removing one child makes others leave as well.
        if (i < numChildren()) {
            removeChildAt(i);
        }
    }
}

void AssetObject::removeChildByName(const std::string& name) {
    auto child = getChildAssetObjectByName(name);
    if (!child) {
        return;
    }
    if (auto display = child->getDisplayObject()) {
        removeChild(display.get());
    }
}

// Reaches direct children only, including clips that a frame has taken out of the display.
void AssetObject::setLoopIdleOnClips(bool value) {
    for (const auto& [name, child] : namedChildren_) {
        if (auto* clip = dynamic_cast<AssetClip*>(child.get())) {
            clip->setLoopIdle(value);
        }
    }
}

std::optional<std::string> AssetObject::getCollisonProfileObject(const platform::Point& localPt) const {
    checkNotDisposed();
    const auto* data = getCollisionData();
    if (data == nullptr) {
        return std::nullopt;
    }
    // The point is moved into the contour's own coordinates: with a start of (10, 20), a point at
    // (15, 26) is tested as (5, 6). The first profile hit is the answer, and entries without a
    // shape are passed over.
    for (const auto& [name, shape] : *data) {
        if (shape &&
            CollisonUtils::hitImageContour(shape->_contourData.get(), localPt.x - shape->_contourStartX,
                                           localPt.y - shape->_contourStartY)) {
            return name;
        }
    }
    return std::nullopt;
}

const r51::assetdata::data::CollisionDictionary* AssetObject::getCollisionData() const {
    // An empty dictionary counts as none, so getCollisionDataBounds can rely on at least one
    // entry.
    if (!assetData_ || assetData_->_collisionData.empty()) {
        return nullptr;
    }
    return &assetData_->_collisionData;
}

std::optional<platform::Rectangle> AssetObject::getCollisionBoundsFor(const std::string& key) const {
    checkNotDisposed();
    const auto* data = getCollisionData();
    if (data == nullptr || data->count(key) == 0) {
        return std::nullopt;
    }
    return boundsOf(*data, key);
}

std::optional<platform::Rectangle> AssetObject::getCollisionDataBounds() const {
    checkNotDisposed();
    const auto* data = getCollisionData();
    if (data == nullptr) {
        return std::nullopt;
    }
    // The edges start inside out so that the first rectangle replaces all four. Rectangles (0, 0,
    // 10, 10) and (20, 5, 10, 10) give (0, 0, 30, 15).
    double left = std::numeric_limits<double>::max(), top = left;
    double right = -left, bottom = -left;
    for (const auto& [name, shape] : *data) {
        const auto r = boundsOf(*data, name);
        left = std::min(left, r.x);
        top = std::min(top, r.y);
        right = std::max(right, r.x + r.width);
        bottom = std::max(bottom, r.y + r.height);
    }
    return platform::Rectangle{left, top, right - left, bottom - top};
}

void AssetObject::flattenAllDescendants() {
    if (!assetData_) {
        return;
    }
    // A still subtree is flattened as one at its top. If something below animates, each named
    // child is tried in turn, and clips are left out with everything under them.
    if (!assetData_->isDescandentAnimating) {
        flatten();
        return;
    }
    for (const auto& [name, child] : namedChildren_) {
        if (dynamic_cast<AssetClip*>(child.get()) == nullptr) {
            child->flattenAllDescendants();
        }
    }
}

void AssetObject::iterate(const IterateCallback& cbf) {
    if (disposed_ || !cbf) {
        return;
    }
    // Pins this object and its children: a callback may dispose what it is handed.
    auto self = shared_from_this();
    cbf(*this);
    // Copied after the callback has seen this object: if the callback disposed it, the map is
    // empty and the walk ends. The copy also keeps the loop valid when a child's callback adds
    // children here or disposes this object.
    auto children = namedChildren_;
    for (const auto& [name, child] : children) {
        child->iterate(cbf);
    }
}

void AssetObject::dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    // Keeps the object alive to the end, since removeFromParent may drop its last owner. lock()
    // gives null where shared_from_this() would throw for an object that no shared pointer owns.
    auto self = weak_from_this().lock();
    // Display children leave first, so that what disposes itself out of its parent does not do so
    // under the container's own walk. A named child's display object is its wrapper's to dispose
    // (a nine-slice image, a text field): each object of the subtree is disposed once.
    auto named = std::move(namedChildren_);
    // A moved-from map is not guaranteed to be empty, and a lookup during the teardown must find
    // nothing.
    namedChildren_.clear();
    std::set<const platform::gpu::DisplayObject*> wrapped;
    for (const auto& [name, child] : named) {
        if (auto d = child->getDisplayObject(); d && d.get() != child.get()) {
            wrapped.insert(d.get());
        }
    }
    // Strong references, so that the children outlive removeChildren and can be disposed after it.
    std::vector<std::shared_ptr<platform::gpu::DisplayObject>> displayed(children().begin(),
                                                                         children().end());
    removeChildren();
    for (auto it = displayed.rbegin(); it != displayed.rend(); ++it) {
        if (wrapped.count(it->get()) == 0) {
            (*it)->dispose();
        }
    }
    Sprite::dispose();
    if (image_) {
        image_->dispose();
    }
    // Reaches what the display walk did not: wrappers, and children a frame had taken out. A plain
    // child disposed above returns at its disposed_ check.
    for (const auto& [name, child] : named) {
        child->dispose();
    }
    image_.reset();
    textureProvider_.reset();
    assetData_.reset();
    removeFromParent();
}

} // namespace assets::data
