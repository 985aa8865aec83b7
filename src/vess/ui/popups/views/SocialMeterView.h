#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vess/ui/popups/views/base/PopupSubview.h"

namespace backend::VO {
class SceneVO;
}
namespace platform {
class MovieClip;
}

namespace vess::ui {
class PlaySocialSceneTile;
class ProgressBarFrameComponent;
} // namespace vess::ui

namespace vess::ui::popups {

// The social ink meter page: the ink bar with a mark per reward level, the rewards of the levels
// but the last, the next social scene's tile (playable once the last level is reached) and the
// button that asks friends for ink. The meter is read once, when the page is built.
class SocialMeterView : public PopupSubview {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups.views::SocialMeterView";
    static constexpr const char* SOCIAL_METER_READY = "social_meter_ready";
    static constexpr const char* DEFAULT_SCENE = "ink_davaves_bdrm_lsd1";
    static constexpr const char* INK_MATERIAL = "ink_social";
    static constexpr std::int32_t INKHELP = 15;
    static constexpr std::uint32_t BAR_FRAMES = 101;

    explicit SocialMeterView(ConstructionKey key);

    // The bar's value out of 101 for the ink held and the last level.
    [[nodiscard]] static double barValue(std::int32_t ink, std::int32_t max);
    // The frame the bar shows for that value.
    [[nodiscard]] static std::uint32_t barFrame(double value);
    // How many levels, from the first, `ink` has reached.
    [[nodiscard]] static std::int32_t rewardIndexOf(std::int32_t ink,
                                                    const std::vector<std::int32_t>& levels);

    [[nodiscard]] std::string getTitle() const override;
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& helpButton() const { return _helpButton; }
    [[nodiscard]] std::int32_t inkValue() const { return inkValue_; }
    [[nodiscard]] std::int32_t rewardIndex() const { return rewardIndex_; }
    [[nodiscard]] const std::shared_ptr<backend::VO::SceneVO>& socialScene() const { return socialScene_; }
    [[nodiscard]] const std::shared_ptr<PlaySocialSceneTile>& sceneTile() const { return tile_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }
    // The help button's action: closes every popup, then asks friends for ink.
    void askForHelp();

    void dispose() override;

protected:
    void updateLayout() override;
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    virtual void setupUI();

    std::shared_ptr<platform::MovieClip> _helpButton;
    std::shared_ptr<platform::MovieClip> _rewardAsset;

private:
    void readMeterStatus();
    void buildInkBar();
    void buildTexts();
    void buildHelpButton();
    void buildRewards();
    void buildSceneTile();

    std::shared_ptr<backend::VO::SceneVO> socialScene_;
    std::int32_t inkValue_ = 0;
    std::int32_t rewardIndex_ = 0;
    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<platform::MovieClip> inkAsset_;
    std::shared_ptr<platform::MovieClip> textAsset_;
    std::shared_ptr<platform::MovieClip> bottomAsset_;
    std::shared_ptr<ProgressBarFrameComponent> bar_;
    std::shared_ptr<PlaySocialSceneTile> tile_;
};

} // namespace vess::ui::popups
