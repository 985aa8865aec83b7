#pragma once

#include <memory>
#include <vector>

#include "vess/ui/popups/views/base/PopupViewBase.h"
#include "vess/util/common/ItemAmount.h"

namespace backend::VO {
class LevelTypeVO;
}
namespace platform {
class DisplayObject;
class MovieClip;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}
namespace vess::ui {
class LevelUpPopupTile;
class RowContainer;
} // namespace vess::ui

namespace vess::ui::popups {

class PopupBackground;
class PopupCloseButton;

// The level-up view on the art "LevelUpView" over the small background with flags: the title, the
// message, the level number, the level's rewards as a centred row of tiles in "rewardTilesHolder"
// with the energy refill last, a share button ("AWESOME" on a phone not signed in to Facebook,
// else "LEVEL_UP_POPUP3") that posts the level-up story, and a close button. Each close lets the
// quest flow go on.
class LevelUpPopupView : public PopupViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups.views::LevelUpPopupView";
    // The item appended after the level's rewards: a tile without a number.
    static constexpr const char* REFILL_ITEM_KEY = "refilled_fuel_icon";
    static constexpr int FACEBOOK_NETWORK = 1;

    explicit LevelUpPopupView(ConstructionKey key, std::shared_ptr<backend::VO::LevelTypeVO> levelTypeVO);

    // The rows' items of a level: its rewards in notation order, then the refill; none without a
    // record.
    [[nodiscard]] static util::common::ItemAmount::List rewardItemsOf(const backend::VO::LevelTypeVO* level);
    // The share button's text key.
    [[nodiscard]] static const char* shareLabelKey();

    // The base's close, then the quest flow's next step.
    void closeParentPopup(platform::Event* event = nullptr) override;
    // Posts the level-up story (with a record), then closes.
    void shareOnNewsFeed();

    [[nodiscard]] const std::shared_ptr<backend::VO::LevelTypeVO>& levelTypeVO() const {
        return levelTypeVO_;
    }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& shareBtn() const { return shareBtn_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& shareLabel() const {
        return shareLabel_;
    }
    [[nodiscard]] const std::shared_ptr<PopupCloseButton>& closeButton() const { return closeButton_; }
    [[nodiscard]] const std::shared_ptr<RowContainer>& rewardRow() const { return rewardRow_; }
    [[nodiscard]] const std::vector<std::shared_ptr<LevelUpPopupTile>>& rewardTiles() const { return tiles_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void buildRewardRow();
    void logMissing(const char* part) const;

    std::shared_ptr<backend::VO::LevelTypeVO> levelTypeVO_;
    std::shared_ptr<PopupBackground> background_;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::DisplayObject> rewardTilesHolder_;
    std::shared_ptr<platform::Sprite> shareBtn_;
    std::shared_ptr<r51core::ui::CustomTextField> shareLabel_;
    std::shared_ptr<PopupCloseButton> closeButton_;
    std::shared_ptr<RowContainer> rewardRow_;
    std::vector<std::shared_ptr<LevelUpPopupTile>> tiles_;
    util::common::ItemAmount::List rewardItems_;
    // A tile sizes itself by its art when that arrives: the row is centred again then.
    std::vector<platform::ScopedListener> tileReady_;
    bool closing_ = false;
};

} // namespace vess::ui::popups
