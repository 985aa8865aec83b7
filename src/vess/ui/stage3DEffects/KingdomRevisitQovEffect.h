#pragma once

#include <functional>
#include <memory>

#include "vess/ui/stage3DEffects/OneShotEffect.h"

namespace vess::ui::stage3DEffects {

// The revisit's candle, which brings the night over the island: shown once its bundle and its
// sound are both in, whichever comes last, at the bottom centre of the GPU transition layer. It
// hides the world HUD for good and holds the quest dialogues until its clip has played; then the
// island on screen fades into night and the callback runs when the fade has finished (at once
// without an island map). A bundle that does not load gives everything back and calls back.
class KingdomRevisitQovEffect final : public OneShotEffect {
public:
    static constexpr const char* FOLDER = "$CATALOG$/assets/effects/KingdomRevisitQovEffect/$OS$/$SCALE$/";
    static constexpr const char* SOUND = "$CATALOG$/sounds/SFX/BV_SFX_QovCandle.mp3";

    [[nodiscard]] static std::shared_ptr<KingdomRevisitQovEffect> create(Callback callback = nullptr);

    KingdomRevisitQovEffect() = default;
    [[nodiscard]] bool shown() const { return shown_; }

protected:
    void onArtArrived() override;
    void onArtFailed() override;

private:
    void tryDisplay();
    void onClipComplete();

    bool visualsReady_ = false;
    bool soundReady_ = false;
    bool shown_ = false;
};

} // namespace vess::ui::stage3DEffects
