#pragma once

#include <functional>
#include <memory>

#include "vess/ui/stage3DEffects/OneShotEffect.h"

namespace vess::ui::stage3DEffects {

class CraftInklingAnimation;

// A building's upgrade burst with its ink character. It holds the quest dialogues from its making
// and releases them once, at its end, before it calls `onClose`; art that fails ends it the same
// way, at once.
class UpgradeBuildingEffect : public OneShotEffect {
public:
    static constexpr const char* FOLDER = "$CATALOG$/assets/effects/UpgradeBuildingEffect/$OS$/$SCALE$/";

    [[nodiscard]] static std::shared_ptr<UpgradeBuildingEffect>
    create(std::function<void()> onClose = nullptr);

    [[nodiscard]] const std::shared_ptr<CraftInklingAnimation>& inkling() const { return ink_; }
    void dispose() override;

    UpgradeBuildingEffect() = default;

protected:
    void start(const char* folder);
    void onArtArrived() override;
    void onArtFailed() override;
    // The clip has played: what the effect does last.
    virtual void finish();
    void releaseQuestFlow();

    std::function<void()> onClose_;
    std::shared_ptr<CraftInklingAnimation> ink_;

private:
    void tryStart();

    bool artIn_ = false;
    bool inkIn_ = false;
    bool started_ = false;
    bool holding_ = false;
    platform::ScopedListener inkReady_;
};

} // namespace vess::ui::stage3DEffects
