#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class TextField;
namespace gpu {
class Tween;
}
} // namespace platform

namespace vess::ui {

// Turns a value between 0 and a total into the look of an authored bar that lives in some screen;
// draws nothing itself. Animated changes run as tweens on the toolkit's juggler.
class ProgressBarComponent : public SpriteHolder {
public:
    ProgressBarComponent(ConstructionKey key, std::shared_ptr<platform::DisplayObject> sprite,
                         bool animate = true);
    ~ProgressBarComponent() override;

    virtual void setProgress(double currentValue, double totalValue = 1);
    void setVisible(bool value);
    void dispose() override;

    bool animate;
    bool reversed = false;
    // NaN: the bar's own rule. Milliseconds on the scale bar, seconds on the frame bar.
    double animationTime = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<platform::TextField> labelTf;
    std::function<void()> onMaxedCallback;
    std::function<void()> onIdleCallback;

protected:
    void constructed() override;
    virtual void createUI() {}
    void stopTween();
    void finishedForNow();
    virtual bool checkIfFilled() { return true; }
    // Mended: at most once per change, although the full check runs more than once in one.
    void onFilled();
    void setLabel(double percent);
    // Starts a change: the next full bar may call onMaxedCallback again.
    void beginChange() { maxedThisChange_ = false; }
    void startTween(std::shared_ptr<platform::gpu::Tween> tween);

    std::int32_t lastUpdate_ = -1;
    std::shared_ptr<platform::gpu::Tween> tween_;
    std::uint32_t totalFrames_ = 0;

private:
    bool maxedThisChange_ = false;
};

// Stretches a fill sprite along x (or y).
class ProgressBarScaleComponent : public ProgressBarComponent {
public:
    ProgressBarScaleComponent(ConstructionKey key, std::shared_ptr<platform::DisplayObject> fill,
                              bool animate = true);

    void setProgress(double currentValue, double totalValue = 1) override;
    [[nodiscard]] double scale() const { return scale_; }
    void setScale(double value);
    [[nodiscard]] double targetScale() const;
    void setTargetScale(double value);

    bool useScaleX = true;
    bool useScaleY = false;
    double minimumScale = 0;
    bool constrainScale = true;
    bool snapToPixels = true;

protected:
    [[nodiscard]] double getNormalizedScale(double fraction) const;
    bool checkIfFilled() override;

private:
    double scale_ = 0;
};

} // namespace vess::ui
