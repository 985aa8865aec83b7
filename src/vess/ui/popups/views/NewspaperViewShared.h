#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "vess/ui/popups/views/base/NewspaperPopupSubview.h"

namespace backend::VO {
class NewspaperVO;
}
namespace platform {
class DisplayObject;
class MovieClip;
class Sprite;
} // namespace platform

namespace vess::ui {
class HTileSheet;
}

namespace vess::ui::popups {

class PopupCloseButton;

// The hub's daily newspaper, in the page holder without a header: a strip of banners that turns by
// itself every "newspaper_swipe_timer" seconds (wrapping) and by a hand's first move (not
// wrapping), the top-right feature panel with its link, the daily-bonus strip and the ad banner's
// reserved place. The frame clip is handed in by `NewspaperView` before the page is built.
class NewspaperViewShared : public NewspaperPopupSubview {
public:
    using Banner = std::shared_ptr<backend::VO::NewspaperVO>;

    explicit NewspaperViewShared(ConstructionKey key);

    // The shell shows no title.
    [[nodiscard]] std::string getTitle() const override { return {}; }
    // Hides the newspaper's ad zone and closes every popup, the shell included.
    virtual void onCloseButton();
    // One banner-tile entry per strip banner; called once while the page builds.
    void populateTopLeftCorner();

    [[nodiscard]] const std::shared_ptr<HTileSheet>& dailyRewardSheet() const { return dailySheet_; }
    [[nodiscard]] const std::shared_ptr<HTileSheet>& bannerSheet() const { return bannerSheet_; }
    [[nodiscard]] const std::vector<Banner>& stripBanners() const { return stripBanners_; }
    // Null when the static data holds no "top_right_corner" banner: the panel is hidden then.
    [[nodiscard]] const Banner& topRightBanner() const { return topRight_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& topRightPanel() const { return topRightPanel_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& adPlaceholder() const { return burstly_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& divider() const { return partition_; }
    [[nodiscard]] const std::shared_ptr<PopupCloseButton>& closeButton() const { return closeButton_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& frame() const { return frame_; }
    [[nodiscard]] bool gestureActive() const { return gesture_; }
    // Whether the auto-advance countdown is armed.
    [[nodiscard]] bool countdownRunning() const { return timer_ != 0; }
    // The gap between the page's blocks at the last layout.
    [[nodiscard]] double gap() const { return gap_; }

    // The ad zone of the newspaper on this platform.
    [[nodiscard]] static std::string adZone();

    void dispose() override;

protected:
    virtual void updateNextTile(platform::Event& event);
    virtual void onTopRightCornerClicked(platform::Event& event);
    // Re-arms the countdown from its full length; with one banner or a timer of 0 s it stays off.
    virtual void resetTimer();
    virtual void onTimerEvent();
    virtual void onMouseDown(platform::Event& event);
    virtual void onMouseMove(platform::Event& event);
    virtual void onMouseUp(platform::Event& event);

    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

    // Set by `NewspaperView` before the base builds the page.
    std::shared_ptr<platform::MovieClip> frame_;

private:
    void stopTimer();
    void stopGesture();
    void loadTopRightPicture();
    void showAdZone();

    std::shared_ptr<platform::MovieClip> assets_;
    std::shared_ptr<platform::Sprite> partition_;
    std::shared_ptr<platform::Sprite> burstly_;
    std::shared_ptr<platform::MovieClip> topLeft_;
    std::shared_ptr<platform::Sprite> dailyHolder_;
    std::shared_ptr<platform::Sprite> topRightPanel_;
    std::shared_ptr<platform::Sprite> topRightPicture_;
    std::shared_ptr<PopupCloseButton> closeButton_;
    std::shared_ptr<HTileSheet> bannerSheet_;
    std::shared_ptr<HTileSheet> dailySheet_;
    std::vector<Banner> stripBanners_;
    Banner topRight_;
    platform::MainLoop::TaskId timer_ = 0;
    double pressX_ = 0;
    double gap_ = 0;
    bool built_ = false;
    // From a press on the strip until its first move or release.
    bool gesture_ = false;
    platform::ScopedListener pressListener_;
    platform::ScopedListener moveListener_;
    platform::ScopedListener releaseListener_;
    platform::ScopedListener nextTileListener_;
    platform::ScopedListener topRightListener_;
};

} // namespace vess::ui::popups
