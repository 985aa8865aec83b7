#pragma once

#include <memory>

#include "platform/core/Singleton.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
} // namespace platform

namespace vess::ui::overlays {

// The game's spinners: one shared large spinner for long waits (it arrives with its asset) and any
// number of small ones that widgets put on themselves while their pictures load (always there).
// The singleton itself is never shown; it only keeps the large spinner while nobody shows it.
class WorldLoadingScreen
    : public platform::Singleton<WorldLoadingScreen, platform::ProcessReset::Scope::Process,
                                 platform::Remade>,
      public UIComponentSprite {
public:
    static constexpr const char* SMALL_SPINNER_NAME = "mini_loader_simple";
    // The compiled-in small spinners: <folder>1x/MiniLoader.clip and 2x/MiniLoader.clip.
    static constexpr const char* SMALL_SPINNER_FOLDER = "app:/flash/embed/loader/";

    // Created on first use; creating it requests the large spinner's asset.
    static std::shared_ptr<WorldLoadingScreen> makeInstance(Token);
    // Disposed of and dropped: the next instance() makes another.
    static void resetInstance();
    // Refused unless instance() makes it.
    explicit WorldLoadingScreen(ConstructionKey key);

    // The large spinner once it has arrived and unless `useSimpleVersion`, else a new small one.
    // A clip that is already playing is answered as it is: not moved, scaled or aligned.
    static std::shared_ptr<platform::MovieClip>
    showLoaderOn(platform::DisplayObjectContainer& target, double scale = 1, bool align = true,
                 const platform::DisplayObject* alignClip = nullptr, bool useSimpleVersion = false);
    static std::shared_ptr<platform::MovieClip>
    showSimpleLoaderOn(platform::DisplayObjectContainer& target, double scale = 1, bool align = true,
                       const platform::DisplayObject* alignClip = nullptr);
    static void removeLoader(const std::shared_ptr<platform::DisplayObject>& loader);

    // The large spinner on the stage, centred; the position is not used. Nothing before it arrived.
    void attachToStage(double x = 0, double y = 0);
    void removeFromStage();

    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& largeSpinner() const { return large_; }

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    // The compiled-in small spinner of the screen's density.
    [[nodiscard]] static std::shared_ptr<platform::MovieClip> makeSmallSpinner();

    std::shared_ptr<platform::MovieClip> large_;
};

} // namespace vess::ui::overlays
