#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace assets::data {
class AssetClip;
}

namespace vess::worldengine::effects {

// The ink moment: one frame-animated GPU symbol that takes an island's fully-upgraded look away
// with a thunder sound. There is one current animation at a time, made in advance by whoever will
// want it soon (the upgraded island look, the fake islands, the tutorial's preload) and shown by
// the tutorial's island step; once it has played, the next `createInstance` makes a new one.
//
// Everyone who waits for it to render is called back: a later `createInstance` without a callback
// (a preload) does not drop a callback that is still waiting.
class InkMomentAnimation : public WorldObjectRenderer {
public:
    using Callback = std::function<void()>;
    static constexpr const char* THUNDER_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_Intro_Thunder.mp3";

    // Makes the animation when there is none; `onLoad` (may be none) runs once it has rendered, at
    // once when it already has, and also when its art cannot be loaded (then `show` completes at
    // once), so that no caller waits for ever.
    static std::shared_ptr<InkMomentAnimation> createInstance(Callback onLoad = nullptr);
    // The current animation, none before the first `createInstance` and after a play.
    // Not a singleton: each play's animation is a new one, made by `createInstance`.
    [[nodiscard]] static const std::shared_ptr<InkMomentAnimation>& instance();
    // The current animation has rendered.
    [[nodiscard]] static bool isReady();

    explicit InkMomentAnimation(ConstructionKey key);
    ~InkMomentAnimation() override;

    // Plays the moment once with its sound; `onComplete` when it has played. Nothing before the
    // animation has rendered; at once (logged) when its art failed to load. Taking the drawing off
    // the screen and disposing it is the caller's.
    void show(Callback onComplete);
    void dispose() override;
    [[nodiscard]] const std::shared_ptr<assets::data::AssetClip>& clip() const { return clip_; }
    [[nodiscard]] bool failed() const { return failed_; }

protected:
    void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootNode) override;
    void onFailure() override;

private:
    static void callPending();
    void played();

    Callback onComplete_;
    std::shared_ptr<assets::data::AssetClip> clip_;
    platform::ListenerHandle completeListener_;
    bool rendered_ = false;
    bool failed_ = false;
};

} // namespace vess::worldengine::effects
