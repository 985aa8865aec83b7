/*
 * Loads one scene's art and turns it into a display tree that can be put back in order after use.
 * `create` stores the callbacks and starts the loader, whose success leads to `build`: it makes
 * the root, records the index and place of its children, and then reports ready. `restore` works
 * from those records alone. Once `disposed_` is set, late loader results do nothing.
 */
#include "vess/HOG/helper/HogScene.h"

#include <utility>

#include "assets/data/AssetObject.h"
#include "vess/HOG/helper/HOGAssetLoader.h"

namespace vess::HOG::helper {

std::shared_ptr<HogScene> HogScene::create(const std::string& url, ReadyCallback renderCompleteCB,
                                           FailedCallback renderFailedCB,
                                           std::shared_ptr<HogSceneCallbackObj> callback) {
    std::shared_ptr<HogScene> scene(new HogScene());
    scene->_callbackObj = std::move(callback);
    scene->_renderCompleteCB = std::move(renderCompleteCB);
    scene->_renderFailedCB = std::move(renderFailedCB);
    scene->_hogAssetLoader = std::make_shared<HOGAssetLoader>();
    // The loader may call back after the tree is gone (a cache emptied mid-load): then nothing.
    std::weak_ptr<HogScene> weak = scene;
    // The callbacks are stored before this call because the loader may answer within it.
    scene->_hogAssetLoader->initialize(
        url,
        [weak](const std::shared_ptr<r51::assetdata::data::AssetData>& root) {
            if (auto self = weak.lock()) {
                self->build(root);
            }
        },
        [weak] {
            auto self = weak.lock();
            if (!self || self->disposed_) {
                return;
            }
            // Moved to a local first, because the callback may dispose this tree, which would
            // clear the member while it is still running.
            auto failed = std::move(self->_renderFailedCB);
            self->_renderCompleteCB = nullptr;
            self->_callbackObj.reset();
            if (failed) {
                failed();
            }
        });
    return scene;
}

HogScene::~HogScene() = default;

void HogScene::build(const std::shared_ptr<r51::assetdata::data::AssetData>& root) {
    if (disposed_ || _rootObj) {
        return;
    }
    _rootObj = std::make_shared<assets::data::AssetObject>(root, _hogAssetLoader->textureProvider());
    addChild(_rootObj);
    _initialNumChildren = _rootObj->numChildren();
    for (int i = 0; i < _initialNumChildren; ++i) {
        auto child = _rootObj->getChildAt(i);
        _childIndexVsObjectMap[i] = child;
        // By name: of two same-named children the later one's place wins, for both.
        _childNameVsCordinatesMap[child->name()] = platform::Point(child->x(), child->y());
    }
    auto dictionary = std::move(_callbackObj);
    if (dictionary) {
        // `shared_from_this` needs a shared owner, which holds because the constructor is private
        // and `create` wraps the scene at once.
        dictionary->sceneSP = std::static_pointer_cast<HogScene>(shared_from_this());
    }
    auto ready = std::move(_renderCompleteCB);
    _renderFailedCB = nullptr;
    if (ready) {
        ready(dictionary);
    }
}

void HogScene::forEachRootChild(
    const std::function<void(const std::shared_ptr<platform::gpu::DisplayObject>&)>& f) const {
    if (!_rootObj) {
        return;
    }
    // The count is read at each step and the index only grows, so a callback that removed the
    // current child would make the loop skip the next one.
    for (int i = 0; i < _rootObj->numChildren(); ++i) {
        f(_rootObj->getChildAt(i));
    }
}

void HogScene::restore() {
    if (!_rootObj) {
        return;
    }
    // Detaches whatever the root holds now, so children added during play do not come back. Only
    // order, x and y are restored; scale, visibility and other properties stay as they are.
    _rootObj->removeAllChildren();
    for (int i = 0; i < _initialNumChildren; ++i) {
        const auto& child = _childIndexVsObjectMap[i];
        const auto& place = _childNameVsCordinatesMap[child->name()];
        child->setX(place.x);
        child->setY(place.y);
        // A found object may have been moved to another parent by the play.
        child->removeFromParent();
        _rootObj->addChild(child);
    }
}

void HogScene::dispose() {
    if (disposed_) {
        return;
    }
    // Set before the loader is disposed, so that a callback it might still send finds the flag and
    // stops.
    disposed_ = true;
    if (_hogAssetLoader) {
        _hogAssetLoader->dispose();
    }
    _childIndexVsObjectMap.clear();
    _childNameVsCordinatesMap.clear();
    _hogAssetLoader.reset();
    _renderCompleteCB = nullptr;
    _renderFailedCB = nullptr;
    _callbackObj.reset();
    if (_rootObj) {
        _rootObj->removeFromParent();
        _rootObj->dispose();
        _rootObj.reset();
    }
    platform::gpu::Sprite::dispose();
}

} // namespace vess::HOG::helper
