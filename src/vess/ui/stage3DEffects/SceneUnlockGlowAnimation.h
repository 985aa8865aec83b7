#pragma once

#include <memory>

#include "vess/ui/stage3DEffects/OneShotEffect.h"

namespace vess::ui::stage3DEffects {

// A glow burst at a stage point. Its end is "EVENT_ANIMATION_COMPLETE" on the global bus (every glow
// announces it alike); a glow whose art fails announces it at once.
class SceneUnlockGlowAnimation final : public OneShotEffect {
public:
    static constexpr const char* EVENT_ANIMATION_COMPLETE = "EVENT_ANIMATION_COMPLETE";
    static constexpr const char* FOLDER = "$CATALOG$/assets/symbols/SceneUnlockGlow/$OS$/$SCALE$/";

    [[nodiscard]] static std::shared_ptr<SceneUnlockGlowAnimation> create(double x, double y);

    [[nodiscard]] double pointX() const { return x_; }
    [[nodiscard]] double pointY() const { return y_; }

    SceneUnlockGlowAnimation() = default;

protected:
    void onArtArrived() override;
    void onArtFailed() override { end(); }

private:
    void end();

    double x_ = 0;
    double y_ = 0;
};

} // namespace vess::ui::stage3DEffects
