#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace backend::VO {
class SceneVO;
}

namespace vess::HOG::helper {

class HogScene;

// The finished scene trees of one scene run, by scene name, so that a replay reuses its tree and a
// chain's later modules load in the background. A name has at most one load in flight: asking again
// while it runs joins it, so no second tree is built and lost.
class HogSceneCacher {
public:
    using Callback = std::function<void()>;

    HogSceneCacher() = default;
    ~HogSceneCacher();
    HogSceneCacher(const HogSceneCacher&) = delete;
    HogSceneCacher& operator=(const HogSceneCacher&) = delete;

    // Calls `onSceneReadyCB` once the tree is cached, within this call when it already is;
    // `sceneRenderFailed` when the load fails.
    void loadScene(const backend::VO::SceneVO& sceneVO, Callback onSceneReadyCB, Callback sceneRenderFailed);
    // Throws when the scene is not cached (a programming error: ask after the ready callback).
    [[nodiscard]] std::shared_ptr<HogScene> getHogScene(const std::string& sceneName) const;
    [[nodiscard]] bool isCached(const std::string& sceneName) const { return scenes_.count(sceneName) != 0; }
    [[nodiscard]] bool isLoading(const std::string& sceneName) const {
        return pending_.count(sceneName) != 0;
    }
    // Disposes every cached tree and every load in flight (whose callbacks then never come); the
    // cacher stays usable.
    void dispose();

private:
    struct Pending {
        std::shared_ptr<HogScene> scene;
        std::vector<Callback> ready;
        std::vector<Callback> failed;
    };
    void onLoaded(const std::string& name, const std::shared_ptr<HogScene>& scene);
    void onFailed(const std::string& name);

    std::map<std::string, std::shared_ptr<HogScene>> scenes_;
    std::map<std::string, Pending> pending_;
    // Callbacks of the loader hold this weakly: a load that ends after the cacher is gone does nothing.
    std::shared_ptr<HogSceneCacher*> alive_ = std::make_shared<HogSceneCacher*>(this);
};

} // namespace vess::HOG::helper
