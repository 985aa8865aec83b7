#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "vess/ui/base/components/ProgressBarComponent.h"

namespace platform {
class MovieClip;
}

namespace vess::ui {

// Shows the value as a frame of a timeline clip, optionally followed by a flourish: the clip's
// frames behind totalFrames, played once when the bar fills.
class ProgressBarFrameComponent : public ProgressBarComponent {
public:
    ProgressBarFrameComponent(ConstructionKey key, std::shared_ptr<platform::MovieClip> clip,
                              bool animate = true);

    void setProgress(double currentValue, double totalValue = 1) override;
    [[nodiscard]] std::uint32_t currentFrame() const;
    void setCurrentFrame(std::uint32_t frame);
    [[nodiscard]] std::uint32_t totalFrames() const { return totalFrames_; }
    void setTotalFrames(std::uint32_t value) { totalFrames_ = value; }
    void dispose() override;

    std::shared_ptr<platform::MovieClip> targetClip;
    bool useFlourish = false;
    std::function<void()> onFlourishComplete;

protected:
    void createUI() override;
    bool checkIfFilled() override;
    virtual void onFlourishEnded();
};

} // namespace vess::ui
