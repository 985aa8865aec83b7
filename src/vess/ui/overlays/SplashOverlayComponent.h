#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "vess/ui/core/VessUIComponent.h"

namespace vess::ui::overlays {

class MobileIntroSplashOverlay;

// Holds the intro splash on the splash layer and decides when it goes: once the world map is
// ready and the world HUD has announced "WORLD_HUD_READY" (a new player does not wait for the HUD:
// the tutorial's first-start intro takes it away, once its video has started). The start-up's error
// paths hide it at once.
// After its splash has gone it stays as the listener of the headset and battery reports.
class SplashOverlayComponent : public VessUIComponent {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.overlays::SplashOverlayComponent";
    static constexpr const char* WORLD_HUD_READY = "WORLD_HUD_READY";
    static constexpr double SLEEP_AGAIN_DELAY_MS = 5000;

    SplashOverlayComponent(ConstructionKey key, std::shared_ptr<MobileIntroSplashOverlay> overlay);
    ~SplashOverlayComponent() override;

    // False from the making of a component until its splash is hidden (final or forced); the back
    // key does nothing while it is false.
    [[nodiscard]] static bool _isHide();

    void resize();
    // The world map has reported ready.
    void worldReady();
    // Hides at once: for the start-up's error paths, before a blocking popup.
    void forceHide();

    [[nodiscard]] const std::shared_ptr<MobileIntroSplashOverlay>& overlay() const { return overlay_; }
    [[nodiscard]] bool isWorldReady() const { return worldReady_; }
    [[nodiscard]] bool isHudReady() const { return hudReady_; }
    // Whether the final hide has run (the pause popup follows the device reports from then on).
    [[nodiscard]] bool isFinallyHidden() const { return finallyHidden_; }

protected:
    void onAddedToLayer() override;

private:
    void onHudReady();
    void tryToHide();
    void finalHide();
    // The steps the final and the forced hide share.
    void hideOverlay();

    std::shared_ptr<MobileIntroSplashOverlay> overlay_;
    bool worldReady_ = false;
    bool hudReady_ = false;
    bool finallyHidden_ = false;
    bool askedForVideo_ = false;
    platform::ScopedListener hudListener_;
};

} // namespace vess::ui::overlays
