#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Rectangle.h"
#include "vess/ui/overlays/SplashOverlay.h"

namespace platform {
class Bitmap;
class MovieClip;
class TextField;
class Timer;
} // namespace platform

namespace vess::ui {
class ProgressBarScaleComponent;
}

namespace vess::ui::overlays {

// The splash of every start: the background, the maker's logo on a device that never started the
// game (the game logo afterwards), and a bar with the start-up's progress, its percentage, a
// subtitle and, from 98 %, a "One moment" ticker. Its own asset is an empty placeholder; every
// picture comes from the package, so it is ready when made.
class MobileIntroSplashOverlay : public SplashOverlay {
public:
    static constexpr double GAUGE_MINIMUM_SCALE = 0.1;
    static constexpr double GAUGE_ANIMATION_MS = 1500;
    static constexpr double DOT_INTERVAL_MS = 1000;
    static constexpr int DOT_TICKS = 100;
    static constexpr double DISPOSE_DELAY_MS = 1000;
    static constexpr int TICKER_FROM = 98;
    static constexpr const char* DEFAULT_ONE_MOMENT = "One moment";
    static constexpr const char* DEFAULT_SUBTITLE = "Brindlemoor";
    static constexpr const char* STORE_FIELD = "preloader";

    explicit MobileIntroSplashOverlay(ConstructionKey key);
    ~MobileIntroSplashOverlay() override;

    // Stops following the start, drops the placeholder and the ticker, and disposes itself 1000 ms
    // later. A second hide does nothing.
    void hide() override;
    // Sets the size of the area it covers; the next layout pass places everything.
    void center(double width, double height) override;
    void dispose() override;

    // One frame's update with the start-up's progress (0 to 100).
    void showProgress(int percent);

    [[nodiscard]] const platform::Rectangle& bounds() const { return bounds_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& background() const { return background_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& gameLogo() const { return gameLogo_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& makerLogo() const { return makerLogo_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& bar() const { return bar_; }
    [[nodiscard]] const std::shared_ptr<ProgressBarScaleComponent>& gauge() const { return gauge_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& percentText() const { return percentText_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& subtitleText() const { return subtitleText_; }
    // Decided at the first layout pass; none before.
    [[nodiscard]] std::optional<bool> isReturningUser() const { return returningUser_; }
    [[nodiscard]] bool isHidden() const { return hidden_; }

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    void onStage() override;

private:
    void makePercentText();
    void makeSubtitleText();
    void startDotTicker();
    void onDotTick();
    void stopFollowing();

    platform::Rectangle bounds_;
    std::shared_ptr<platform::Bitmap> background_;
    std::shared_ptr<platform::Bitmap> gameLogo_;
    std::shared_ptr<platform::Bitmap> makerLogo_;
    std::shared_ptr<platform::MovieClip> bar_;
    std::shared_ptr<ProgressBarScaleComponent> gauge_;
    std::shared_ptr<platform::TextField> percentText_;
    std::shared_ptr<platform::TextField> subtitleText_;
    std::optional<bool> returningUser_;
    int dotCount_ = 0;
    std::unique_ptr<platform::Timer> dotTimer_;
    platform::ScopedListener dotTick_;
    platform::ScopedListener frames_;
    std::optional<int> gaugePercent_;
    bool hidden_ = false;
    platform::MainLoop::TaskId disposeTask_ = 0;
};

} // namespace vess::ui::overlays
