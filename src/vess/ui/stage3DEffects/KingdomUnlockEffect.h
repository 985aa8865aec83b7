#pragma once

#include <functional>
#include <memory>

#include "vess/ui/stage3DEffects/OneShotEffect.h"

namespace vess::ui::stage3DEffects {

// The kingdom unlock animation at the centre of the GPU transition layer. It holds the quest
// dialogues from its start; at the end of its clip (or at once when its bundle does not load) it
// lets the quest flow go on, disposes itself and then calls back, each once.
class KingdomUnlockEffect final : public OneShotEffect {
public:
    static constexpr const char* FOLDER = "$CATALOG$/assets/effects/KingdomUnlockEffect/$OS$/$SCALE$/";

    [[nodiscard]] static std::shared_ptr<KingdomUnlockEffect> create(Callback callback = nullptr);

    KingdomUnlockEffect() = default;

protected:
    void onArtArrived() override;
    void onArtFailed() override;

private:
    void finish();
};

} // namespace vess::ui::stage3DEffects
