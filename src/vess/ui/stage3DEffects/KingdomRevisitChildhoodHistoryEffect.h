#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/stage3DEffects/OneShotEffect.h"

namespace platform::gpu {
class Quad;
}

namespace vess::ui::stage3DEffects {

// The revisit's story picture behind a dialogue: a looping animation centred on the GPU transition
// layer over a black background that covers the screen, kept so through resizes. It calls back as
// soon as it is shown, so that the dialogue goes on in front of it, and stays until
// "QUEST_DIALOGUE_ENDED", when it shows the world HUD again and disposes itself. A bundle that does
// not load calls back at once.
class KingdomRevisitChildhoodHistoryEffect final : public OneShotEffect {
public:
    using Callback = std::function<void()>;
    static constexpr const char* FOLDER =
        "$CATALOG$/assets/effects/KingdomRevisitChildhoodHistoryEffect/$OS$/$SCALE$/";
    static constexpr double WIDTH_OF_ANIMATION = 1136;
    static constexpr double HEIGHT_OF_ANIMATION = 768;

    [[nodiscard]] static std::shared_ptr<KingdomRevisitChildhoodHistoryEffect>
    create(Callback callback = nullptr);

    KingdomRevisitChildhoodHistoryEffect() = default;
    [[nodiscard]] const std::shared_ptr<platform::gpu::Quad>& background() const { return quad_; }
    // Places the animation and its background for the GPU stage's size now.
    void layout();
    void dispose() override;

protected:
    void onArtArrived() override;
    void onArtFailed() override;

private:
    void onDialogueEnded();
    void forEachClip(bool play);

    std::shared_ptr<platform::gpu::Quad> quad_;
    platform::ScopedListener dialogueEnded_;
    platform::ScopedListener resized_;
    bool hudHidden_ = false;
};

} // namespace vess::ui::stage3DEffects
