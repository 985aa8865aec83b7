#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/gpu/Sprite.h"

namespace assets::data {
class AssetObject;
}

namespace r51::assetdata::data {
class AssetData;
}

namespace vess::HOG::helper {

class HOGAssetLoader;
class HogScene;

// What the caller of a load gets back with the ready callback. The tree puts itself in `sceneSP`;
// the tree drops its own hold on the record once it has called back, so nothing cycles.
struct HogSceneCallbackObj {
    std::string sceneName;
    std::function<void()> callback;
    std::shared_ptr<HogScene> sceneSP;
};

// A hidden-object scene's GPU display tree: the scene's bundle, whose root's direct children are
// the scene's pieces named by symbol. It remembers the order and place of those children once
// loaded, so that a tree the play took apart can be put back before it is shown again.
class HogScene : public platform::gpu::Sprite {
public:
    using ReadyCallback = std::function<void(const std::shared_ptr<HogSceneCallbackObj>&)>;
    using FailedCallback = std::function<void()>;

    // Starts loading at once. `url` is the scene's folder below the scenes root, ending in "/".
    // The failure callback is called without arguments by the loader, once.
    [[nodiscard]] static std::shared_ptr<HogScene>
    create(const std::string& url, ReadyCallback renderCompleteCB, FailedCallback renderFailedCB,
           std::shared_ptr<HogSceneCallbackObj> callback = nullptr);
    ~HogScene() override;

    [[nodiscard]] const std::shared_ptr<assets::data::AssetObject>& rootObj() const { return _rootObj; }
    [[nodiscard]] bool isLoaded() const { return _rootObj != nullptr; }

    // Appends every direct child of the root whose name is a key of the map with a value, in child
    // order. Nothing before the tree is loaded.
    template <class Map>
    void addSceneObjectsFromSceneVOdict(
        const Map& objectsToFindMap,
        std::vector<std::shared_ptr<platform::gpu::DisplayObject>>& lstObjects) const {
        forEachRootChild([&](const std::shared_ptr<platform::gpu::DisplayObject>& child) {
            auto it = objectsToFindMap.find(child->name());
            if (it != objectsToFindMap.end() && it->second) {
                lstObjects.push_back(child);
            }
        });
    }

    // Puts the tree back as loaded: every loaded child, in loaded order, at the place recorded under
    // its name. Nothing before the tree is loaded.
    void restore();
    void dispose() override;

private:
    HogScene() = default;
    void build(const std::shared_ptr<r51::assetdata::data::AssetData>& root);
    void forEachRootChild(
        const std::function<void(const std::shared_ptr<platform::gpu::DisplayObject>&)>& f) const;

    std::shared_ptr<assets::data::AssetObject> _rootObj;
    std::shared_ptr<HOGAssetLoader> _hogAssetLoader;
    ReadyCallback _renderCompleteCB;
    FailedCallback _renderFailedCB;
    std::shared_ptr<HogSceneCallbackObj> _callbackObj;
    std::map<int, std::shared_ptr<platform::gpu::DisplayObject>> _childIndexVsObjectMap;
    std::map<std::string, platform::Point> _childNameVsCordinatesMap;
    int _initialNumChildren = 0;
    bool disposed_ = false;
};

} // namespace vess::HOG::helper
