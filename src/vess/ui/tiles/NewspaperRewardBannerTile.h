#pragma once

#include <functional>
#include <memory>

#include "r51core/backend/VO/CallbackPair.h"
#include "vess/ui/tiles/UITile.h"

namespace backend::VO {
class DailyRewardVO;
}
namespace platform {
class Bitmap;
class DisplayObject;
class MovieClip;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}

namespace vess::ui {

// One day of the newspaper's daily-bonus ladder: the day title, the reward's picture and name on
// the "collectedBG" background for today's uncollected reward and "collectBG" for every other day,
// the tick of a collected day and the highlight of tomorrow's. A tap on today's uncollected tile
// sends "user.redeemDailyBonus", one request at a time.
class NewspaperRewardBannerTile : public UITile {
public:
    using Reward = std::shared_ptr<backend::VO::DailyRewardVO>;
    static constexpr const char* MATERIALS_FOLDER = "$CATALOG$/img/materials/$UISCALE$/";
    static constexpr const char* HIGHLIGHT_URL = "$CATALOG$/img/newspaper/$UISCALE$/tomorrow_highlight.png";

    // Sends "user.redeemDailyBonus" with the two callbacks; null is the game's data manager. The UI
    // gallery, which has no game server, hands in a double that answers at once.
    using RedeemSender = std::function<void(r51core::backend::VO::ReplyCallback onSuccess,
                                            r51core::backend::VO::ReplyCallback onFailure)>;
    static void setRedeemSender(RedeemSender sender) { redeemSender_ = std::move(sender); }

    explicit NewspaperRewardBannerTile(ConstructionKey key);

    using UITile::render;
    // The base's, with the record kept.
    void render(const Reward& reward);

    void showTickImage();
    void removeTileEventListener();
    // Loads the tomorrow highlight; it lies above the reward picture and the tick.
    void updateBorder();
    // The collected look: tick, "COLLECTED", opacity 0.6; then tomorrow's tile is told.
    void updateClickedTiles();

    [[nodiscard]] const Reward& reward() const { return reward_; }
    [[nodiscard]] bool busy() const { return busy_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& background() const { return background_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& tick() const { return tick_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleField() const { return title_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& nameField() const { return name_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& picture() const { return picture_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& highlight() const { return highlight_; }
    // The name shown for a reward: the material's, then " x" and the quantity above 1.
    [[nodiscard]] static std::string rewardName(const backend::VO::DailyRewardVO& reward);

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    void onMouseClick(platform::Event& event) override;
    virtual void _redeemSuccess(const r51core::backend::VO::TransportVOPtr& reply);
    virtual void _redeemFailure(const r51core::backend::VO::TransportVOPtr& reply);

private:
    void onPictureArrived();
    // The picture is on the tile, or there is none to wait for: the tick and highlight go on.
    void onPictureSettled();
    void onHighlightArrived();
    [[nodiscard]] bool isTodayUncollected() const;

    Reward reward_;
    bool busy_ = false;
    bool listening_ = true;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::MovieClip> background_;
    std::shared_ptr<platform::DisplayObject> tick_;
    std::shared_ptr<platform::DisplayObject> placeholder_;
    std::shared_ptr<r51core::ui::CustomTextField> title_;
    std::shared_ptr<r51core::ui::CustomTextField> name_;
    std::shared_ptr<platform::Bitmap> picture_;
    std::shared_ptr<platform::Bitmap> highlight_;
    // The reward picture has settled (placed, failed or absent).
    bool pictureOnTile_ = false;
    bool highlightLoaded_ = false;
    static inline RedeemSender redeemSender_;
};

} // namespace vess::ui
