/*
 * Keeps finished scene trees by name and gathers the callers that wait for the same one.
 * `loadScene` answers from `scenes_`, joins an entry in `pending_` or starts a load; `onLoaded`
 * then moves the name from `pending_` to `scenes_`, and `onFailed` drops it. Both take the waiting
 * callbacks out of the map before running them, so a callback may call back into the cacher.
 */
#include "vess/HOG/helper/HogSceneCacher.h"

#include <utility>

#include "backend/VO/SceneVO.h"
#include "platform/core/Error.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/HOG/helper/HogScene.h"

namespace vess::HOG::helper {

HogSceneCacher::~HogSceneCacher() {
    dispose();
}

void HogSceneCacher::loadScene(const backend::VO::SceneVO& sceneVO, Callback onSceneReadyCB,
                               Callback sceneRenderFailed) {
    const std::string name = sceneVO.name.value_or("");
    if (scenes_.count(name) != 0) {
        if (onSceneReadyCB) {
            onSceneReadyCB();
        }
        return;
    }
    if (auto it = pending_.find(name); it != pending_.end()) {
        // Two requests for one name before the load ends give one tree and two callbacks, run in
        // the order asked.
        it->second.ready.push_back(std::move(onSceneReadyCB));
        it->second.failed.push_back(std::move(sceneRenderFailed));
        return;
    }
    // The entry must exist before `create`, because a load that ends within it looks the name up
    // here to find whom to tell.
    auto& pending = pending_[name];
    pending.ready.push_back(std::move(onSceneReadyCB));
    pending.failed.push_back(std::move(sceneRenderFailed));
    auto dictionary = std::make_shared<HogSceneCallbackObj>();
    dictionary->sceneName = name;
    std::weak_ptr<HogSceneCacher*> alive = alive_;
    // A folder name the record may not name fails through the loader like any missing art.
    auto scene = HogScene::create(
        sceneVO.assetFolderName() + "/",
        [alive, name](const std::shared_ptr<HogSceneCallbackObj>& dict) {
            if (auto self = alive.lock(); self && dict) {
                (*self)->onLoaded(name, dict->sceneSP);
            }
        },
        [alive, name] {
            if (auto self = alive.lock()) {
                (*self)->onFailed(name);
            }
        },
        dictionary);
    // The load may have ended within `create` (a bundle already in memory).
    if (auto it = pending_.find(name); it != pending_.end() && !it->second.scene) {
        // No entry at this point means the load has already ended, and adding one again would
        // leave the name pending for good.
        it->second.scene = std::move(scene);
    }
}

void HogSceneCacher::onLoaded(const std::string& name, const std::shared_ptr<HogScene>& scene) {
    auto it = pending_.find(name);
    std::vector<Callback> ready;
    if (it != pending_.end()) {
        ready = std::move(it->second.ready);
        pending_.erase(it);
    }
    auto& slot = scenes_[name];
    if (slot && slot != scene) {
        slot->dispose();
    }
    // Stored before the callbacks run, since they may ask `getHogScene` for it at once.
    slot = scene;
    for (auto& cb : ready) {
        if (cb) {
            cb();
        }
    }
}

void HogSceneCacher::onFailed(const std::string& name) {
    auto it = pending_.find(name);
    if (it == pending_.end()) {
        return;
    }
    auto pending = std::move(it->second);
    // Erased before the callbacks run, so a retry from one of them starts a new load instead of
    // joining the failed one.
    pending_.erase(it);
    r51core::debug::Logger::warn(r51core::debug::LogReporter::ofClass<HogSceneCacher>(), "loadScene",
                                 "the art of scene " + name + " could not be loaded");
    if (pending.scene) {
        pending.scene->dispose();
    }
    for (auto& cb : pending.failed) {
        if (cb) {
            cb();
        }
    }
}

std::shared_ptr<HogScene> HogSceneCacher::getHogScene(const std::string& sceneName) const {
    auto it = scenes_.find(sceneName);
    if (it == scenes_.end()) {
        throw platform::Error("scene name " + sceneName +
                              "is not yet rendered make sure this by calling loadScene function first");
    }
    return it->second;
}

void HogSceneCacher::dispose() {
    // Both maps are emptied first, so a call that reaches the cacher while a tree is being
    // disposed does not find that tree.
    auto scenes = std::move(scenes_);
    auto pending = std::move(pending_);
    scenes_.clear();
    pending_.clear();
    for (auto& [name, scene] : scenes) {
        scene->dispose();
    }
    for (auto& [name, p] : pending) {
        if (p.scene) {
            p.scene->dispose();
        }
    }
}

} // namespace vess::HOG::helper
