#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/stage3DUI/Stage3DUIComponent.h"

namespace assets::data {
class AssetClip;
}
namespace platform::gpu {
class Sprite;
}

namespace vess::ui::stage3DEffects {

// What every one-shot GPU effect shares: it loads its bundle, holds itself alive until it is
// disposed (nothing else keeps a reference), puts the loaded root into a container of its own, plays
// the root's first clip once on the GPU transition layer and disposes itself at its end. No
// callback of the bundle, the clip or a timer reaches it once it is disposed.
class OneShotEffect : public stage3DUI::Stage3DUIComponent {
public:
    using Callback = std::function<void()>;

    // What the bundle's arrival does with its root; a test hands in a root of its own clips.
    void artArrived(std::shared_ptr<platform::gpu::Sprite> root);
    // What a bundle that fails to load does.
    void artFailedToLoad() { onLoadFail(); }
    [[nodiscard]] bool hasArt() const { return static_cast<bool>(root_); }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Sprite>& root() const { return root_; }
    [[nodiscard]] const std::shared_ptr<assets::data::AssetClip>& clip() const { return clip_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Sprite>& container() const { return container_; }
    void dispose() override;

protected:
    OneShotEffect() = default;
    // Keeps the effect alive and starts loading `folder`.
    void begin(const std::string& folder);
    void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootNode) override;
    void onLoadFail() override;
    // The art is in its container; the effect goes on from here.
    virtual void onArtArrived() = 0;
    // The art never comes: by default the effect ends at once.
    virtual void onArtFailed() { dispose(); }
    void showOnTransitionLayer();
    void leaveLayer();
    // Plays the clip once from its start and calls `onEnd` at its "complete"; at once without a clip.
    void playClipOnce(std::function<void()> onEnd);
    [[nodiscard]] static double stageWidth();
    [[nodiscard]] static double stageHeight();
    [[nodiscard]] static double contentScale();
    [[nodiscard]] static double uiScaleFactor();
    // `fn` wrapped so that it does nothing once the effect is disposed.
    [[nodiscard]] std::function<void()> guarded(std::function<void()> fn);
    // Holds the quest dialogues until the effect lets them go on, once, at its end or disposal.
    void holdQuestFlow();
    void releaseQuestFlow();
    // The end every effect with a callback shares: the art leaves its container, the quest flow
    // goes on, the effect is disposed, and the callback (taken first, so that it runs once) is
    // handed back for the caller to run after all that.
    [[nodiscard]] Callback endAndTakeCallback();

    // Runs at most once: taken at the end, dropped at disposal.
    Callback callback_;

    std::shared_ptr<platform::gpu::Sprite> root_;
    std::shared_ptr<assets::data::AssetClip> clip_;
    std::shared_ptr<platform::gpu::Sprite> container_;

private:
    std::shared_ptr<OneShotEffect> self_;
    platform::ScopedListener clipComplete_;
    bool holdingQuestFlow_ = false;
};

} // namespace vess::ui::stage3DEffects
