#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/worldengine/WorldObjectRenderer.h"

namespace assets::data {
class AssetClip;
}
namespace assets::loader {
class BackgroundAssetObjectLoader;
}

namespace vess::HOG::ui {

// The banner that plays over a finished scene, with its sound, before the results: one animated
// symbol of its own bundle, played once, its text centred on the GPU area.
//
//     auto banner = SceneCompleteAnimation::make(true, [] { /* ended */ });
class SceneCompleteAnimation : public worldengine::WorldObjectRenderer {
public:
    static constexpr const char* SOUND = "$CATALOG$/sounds/UI/BV_UI_SceneComplete.mp3";
    // The size of the banner's text `textClip` at content scale 2.
    static constexpr double TEXT_WIDTH = 1435.45;
    static constexpr double TEXT_HEIGHT = 184;

    // `onFailedCB` (ours): the symbol could not be loaded, so no end will ever come.
    SceneCompleteAnimation(ConstructionKey key, bool autoPlay, std::function<void()> onAnimationCompleteCB,
                           std::function<void()> onFailedCB = nullptr);
    ~SceneCompleteAnimation() override;
    // Made and its symbol asked for: the load answers through a weak handle on the renderer, so it
    // starts once the renderer exists.
    [[nodiscard]] static std::shared_ptr<SceneCompleteAnimation>
    make(bool autoPlay, std::function<void()> onAnimationCompleteCB,
         std::function<void()> onFailedCB = nullptr);

    // Downloads the banner's bundle ahead of a run; `onLoadedCB` with the folder once it is on the
    // device (within the call when it already is). `onFailedCB` (ours) when the download fails.
    static std::shared_ptr<assets::loader::BackgroundAssetObjectLoader>
    preloadAssets(std::function<void(const std::string&)> onLoadedCB = nullptr,
                  std::function<void()> onFailedCB = nullptr);

    // Plays once from the first frame; nothing before the tree exists.
    void play();
    void dispose() override;
    [[nodiscard]] const std::shared_ptr<assets::data::AssetClip>& animation() const { return _animation; }

protected:
    void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootNode) override;
    void onFailure() override;

private:
    void onComplete();

    std::function<void()> _onAnimationCompleteCB;
    std::function<void()> onFailedCB_;
    std::shared_ptr<assets::data::AssetClip> _animation;
    bool autoPlay;
    platform::ListenerHandle completeListener_;
};

} // namespace vess::HOG::ui
