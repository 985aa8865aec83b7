#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/interfaces/ITextureProvider.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/gpu/Sprite.h"
#include "r51/assetdata/data/AssetData.h"

namespace assets::textures {
class AssetTexture;
}

namespace assets::data {

// The GPU display node built from one bundle node: its image first, then its children in node
// order, with the node's matrix, alpha and clipping rectangle. It keeps every child it made by node
// name (also those a clip's frame took out of the display), the node's collision profiles and the
// test that maps a point to a profile name. Made by shared pointer; disposed once, for good.
class AssetObject : public platform::gpu::Sprite {
public:
    using IterateCallback = std::function<void(AssetObject&)>;

    // Takes the node's name and builds the whole subtree. Needs a node.
    AssetObject(r51::assetdata::data::AssetDataPtr assetData,
                std::shared_ptr<interfaces::ITextureProvider> textureProvider);
    ~AssetObject() override;

    // What stands for this object in its parent's display list.
    [[nodiscard]] virtual std::shared_ptr<platform::gpu::DisplayObject> getDisplayObject();
    [[nodiscard]] const r51::assetdata::data::AssetDataPtr& assetData() const { return assetData_; }
    virtual void purgeAssetData() { assetData_.reset(); }
    [[nodiscard]] bool hasChildren() const { return hasChildren_; }
    [[nodiscard]] bool isDisposed() const { return disposed_; }
    [[nodiscard]] const std::shared_ptr<interfaces::ITextureProvider>& textureProvider() const {
        return textureProvider_;
    }
    [[nodiscard]] const std::shared_ptr<textures::AssetTexture>& image() const { return image_; }

    // The object made for the direct child node of that name (the wrapper of a nine-slice or text
    // child), or null.
    [[nodiscard]] std::shared_ptr<AssetObject> getChildAssetObjectByName(const std::string& name) const;
    // Takes display children out, the last first; nothing is disposed, the named children stay known.
    void removeAllChildren();
    void removeChildByName(const std::string& name);
    // Adds or moves the child made for the node (made once per name, then reused) at `index`: -1 or
    // past the end puts it on top. Answers its display object.
    virtual std::shared_ptr<platform::gpu::DisplayObject>
    addChildWIthAssetData(const r51::assetdata::data::AssetDataPtr& childAssetData, int index = -1);
    // How this object takes a node's matrix and alpha, as the root or as a child of another object.
    virtual void applyNodeTransform(const r51::assetdata::data::AssetData& node);

    void setLoopIdleOnClips(bool value);

    // A profile of the node containing the point (local coordinates); profiles that overlap there
    // answer in no promised order.
    [[nodiscard]] std::optional<std::string> getCollisonProfileObject(const platform::Point& localPt) const;
    // Null when there is no node or it has no profiles.
    [[nodiscard]] const r51::assetdata::data::CollisionDictionary* getCollisionData() const;
    [[nodiscard]] std::optional<platform::Rectangle> getCollisionBoundsFor(const std::string& key) const;
    [[nodiscard]] std::optional<platform::Rectangle> getCollisionDataBounds() const;

    void flattenAllDescendants();
    // This object, then every named child's subtree; nothing after dispose.
    void iterate(const IterateCallback& cbf);

    // Written for the display list, where both exist: one touchable flag serves both.
    [[nodiscard]] bool mouseEnabled() const { return touchable(); }
    void setMouseEnabled(bool value) { setTouchable(value); }
    [[nodiscard]] bool mouseChildren() const { return touchable(); }
    void setMouseChildren(bool) {}

    void dispose() override;

protected:
    struct NoBuild {};
    // For kinds that build themselves: name and fields are set, nothing is made.
    AssetObject(r51::assetdata::data::AssetDataPtr assetData,
                std::shared_ptr<interfaces::ITextureProvider> textureProvider, NoBuild);

    virtual void createStructure();
    virtual void applyMask();
    void applyTransformation();
    // Raises DisposedAssetObjectError when disposed.
    void checkNotDisposed() const;

    r51::assetdata::data::AssetDataPtr assetData_;
    std::shared_ptr<interfaces::ITextureProvider> textureProvider_;
    bool disposed_ = false;
    std::shared_ptr<textures::AssetTexture> image_;
    bool hasChildren_ = false;
    // Owned here as well as (while displayed) by the display list: a child a frame took out of the
    // display must stay known for the next frame that adds it.
    std::map<std::string, std::shared_ptr<AssetObject>> namedChildren_;
};

} // namespace assets::data
