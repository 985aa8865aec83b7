#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/VO/T3SceneVO.h"
#include "vess/ui/popups/history/PageData.h"
#include "vess/ui/popups/views/base/T3PopupSubview.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
} // namespace platform

namespace vess::ui::popups {

class PopupCloseButton;

// The theatre page: the running timed scene's tile (picture, title, time left, mastery reward,
// energy cost, Play) and the share and more tiles, each with the reward its first use earns. The
// page data is the scene's key; the page reads and writes the used flags on the schedule's shared
// row, so they survive the page, and asks the server for them at every opening.
class T3PopupView : public T3PopupSubview {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups.views::T3PopupView";
    static constexpr const char* IMAGES_URL = "$CATALOG$/img/t3/";
    static constexpr const char* REWARD_IMAGES_URL = "$CATALOG$/img/materials/$UISCALE$/";
    static constexpr const char* THEATER_TUTORIAL = "davave_island_movie_theater";
    static constexpr int FACEBOOK_NETWORK = 1;

    using Row = std::shared_ptr<backend::VO::T3SceneVO>;

    explicit T3PopupView(ConstructionKey key);

    // The page data for a row: its key.
    [[nodiscard]] static vess::ui::popups::history::PageData pageDataFor(const Row& row);
    // Whether the more tile may hand `url` to the leave-app gate: absolute http and https only.
    [[nodiscard]] static bool isOpenableUrl(const std::string& url);
    // The ad zone of the promotion pages on this platform.
    [[nodiscard]] static std::string promopageBannerZone();
    // Background picture and its x for the device: "_pad" at 56 on a tablet without retina, the
    // plain one at 112 on a retina tablet and at 0 elsewhere.
    struct Background {
        std::string url;
        double x = 0;
    };
    [[nodiscard]] static Background backgroundFor(const std::string& key, bool tablet, bool retina);
    // The gap between the logo, the scene tile and the bottom tiles, and the bottom margin.
    struct Gaps {
        double gap = 0;
        double margin = 0;
    };
    [[nodiscard]] static Gaps layoutGaps(double viewHeight, double logoHeight, double sceneTileHeight,
                                         double moreTileHeight, double uiScale);

    [[nodiscard]] std::string getTitle() const override;
    [[nodiscard]] const Row& row() const { return row_; }
    [[nodiscard]] const std::string& rewardKeyShown() const { return rewardKey_; }
    // The page clip, null before its arrival.
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }
    [[nodiscard]] bool secondStepDone() const { return secondStepDone_; }

    // The tiles' actions, as their taps run them.
    void onShareClicked();
    void onMoreClicked();
    void onPlayClicked();
    void closeAction();

    void dispose() override;

protected:
    void refresh() override;
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void buildSecondStep();
    void showBadge(const std::string& badgeName, const std::optional<std::string>& rewards);
    void askTileState();
    void writeTexts();
    void showAdBanner();
    void loadPictures();
    void postShare();
    void openMoreUrl();
    void setTick(const char* name, bool shown);
    void hideAdZone();
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer> part(const std::string& path) const;

    Row row_;
    std::string rewardKey_;
    bool secondStepDone_ = false;
    bool sharePending_ = false;
    bool morePending_ = false;
    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<PopupCloseButton> closeButton_;
};

} // namespace vess::ui::popups
