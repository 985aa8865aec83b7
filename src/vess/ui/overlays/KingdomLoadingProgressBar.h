#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class DisplayObject;
class MovieClip;
class TextField;
} // namespace platform

namespace vess::ui::overlays {

// The percentage bar of an island's download. Armed with the asset ids being fetched, it shows
// itself only when more than 1 MB is still missing 2 s later, and then follows the bytes on frames.
class KingdomLoadingProgressBar
    : public platform::Singleton<KingdomLoadingProgressBar, platform::ProcessReset::Scope::Process,
                                 platform::Remade>,
      public UIComponentSprite {
public:
    // Points of the 1x UI over which "progress" slides.
    static constexpr double PROGRESS_BAR_WIDTH = 164;
    static constexpr double ARMING_DELAY_MS = 2000;
    static constexpr int FRAMES_PER_UPDATE = 20;

    // Created on first use; creating it requests the bar's asset.
    static std::shared_ptr<KingdomLoadingProgressBar> makeInstance(Token);
    // Disposed of and dropped: the next instance() makes another.
    static void resetInstance();
    // A disposed bar is replaced on the next use.
    [[nodiscard]] bool instanceStale() const { return isDisposed(); }
    // Refused unless instance() makes it.
    explicit KingdomLoadingProgressBar(ConstructionKey key);

    // Nothing before the bar's asset has arrived or while a list is being watched.
    void attachProgressBarToStage(const std::vector<std::string>& listOfObjectsToBeDownloaded);
    void removeProgressBar();
    void dispose() override;

    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& bar() const { return bar_; }
    [[nodiscard]] bool isUpdating() const { return frameHook_.active(); }
    // Bytes of the listed assets present so far (see the .cpp for the sources it counts).
    [[nodiscard]] double loadedBytes() const;
    [[nodiscard]] double totalKB() const;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    void onArmingTimer();
    void onFrame();
    void update();
    void cancelArming();

    std::shared_ptr<platform::MovieClip> bar_;
    std::shared_ptr<platform::TextField> percentText_;
    std::shared_ptr<platform::DisplayObject> backgroundBar_;
    std::shared_ptr<platform::DisplayObject> progress_;
    double progressStartX_ = 0;
    bool active_ = false;
    std::optional<std::vector<std::string>> watched_;
    int frameCounter_ = 0;
    std::optional<platform::MainLoop::TaskId> arming_;
    platform::ListenerHandle frameHook_;
};

} // namespace vess::ui::overlays
