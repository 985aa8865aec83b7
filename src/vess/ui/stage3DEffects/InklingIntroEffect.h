#pragma once

#include <memory>

#include "vess/ui/stage3DEffects/OneShotEffect.h"

namespace vess::ui::stage3DEffects {

// The character that stands beside the tutorial's Inklings conversation: enter, idle in a loop,
// exit. It joins no layer: the caller puts its container (the display, once the art has come) into
// its own view.
class InklingIntroEffect final : public OneShotEffect {
public:
    static constexpr const char* FOLDER = "$CATALOG$/assets/symbols/Inklings_intro/jxr/$SCALE$/";

    [[nodiscard]] static std::shared_ptr<InklingIntroEffect> create();

    void showAnimation();
    // Before the art, or before a show, it finishes at once.
    void hideAnimation();

    InklingIntroEffect() = default;

protected:
    void onArtArrived() override;

private:
    void finish();

    platform::ScopedListener clipDone_;
};

} // namespace vess::ui::stage3DEffects
