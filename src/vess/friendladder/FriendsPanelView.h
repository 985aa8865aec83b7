#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
}
namespace platform::gpu {
class Tween;
}
namespace vess::ui {
class HTileSheet;
}

namespace vess::friendladder {

class FriendTile;

// The friends ladder's panel: authored art that slides up from below the bottom edge, a strip of
// friend and invite tiles four to a page with arrows by a tile or a page, fill all and speed all,
// the close button and the action button. While it is up the HUD's social button is hidden.
class FriendsPanelView : public ui::UIComponentSprite {
public:
    static constexpr int TILES_IN_A_PAGE = 4;
    static constexpr double TILE_PADDING = 15;
    static constexpr double SLIDE_UP_SECONDS = 0.6;
    static constexpr double SLIDE_DOWN_SECONDS = 0.4;
    static constexpr const char* FRIEND_LADDER_SHOWN = "friend_ladder_shown";
    static constexpr const char* FRIEND_PANEL_UPDATED = "friend_panel_updated";
    static constexpr const char* SEND_GIFTS_TAB_CALL = "divList.showSendGiftsTab";

    explicit FriendsPanelView(ConstructionKey key);
    ~FriendsPanelView() override;

    void addFriends(const std::vector<ui::TileCreationData>& list);
    void expand();
    void shrink();
    [[nodiscard]] const std::shared_ptr<ui::HTileSheet>& getTileSheet() const { return friendsList_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& checkButton() const { return checkButton_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& actionButton() const { return actionButton_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& fillAllButton() const { return fillAllButton_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& speedAllButton() const { return speedAllButton_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& panelArt() const { return panel_; }
    [[nodiscard]] bool fillAllEnabled() const { return fillAllEnabled_; }
    [[nodiscard]] bool speedAllEnabled() const { return speedAllEnabled_; }
    [[nodiscard]] bool activeFlag() const { return isActive_; }
    void setActiveFlag(bool value) { isActive_ = value; }
    [[nodiscard]] bool expansionMode() const { return expansionMode_; }
    [[nodiscard]] double originalYValue() const { return originalYValue_; }
    [[nodiscard]] double shownY() const { return originalYValue_ - originalHeight_; }
    // The friend tiles made so far, invite tiles left out.
    [[nodiscard]] std::vector<std::shared_ptr<FriendTile>> friendTiles() const;

    void onFriendDetailsUpdated();
    void updateFillAndSpeedAllButtons();
    void showSendGiftsTab();
    // The arrows' moves.
    void shiftToPrevPage();
    void shiftToNextPage();
    void shiftOneTileLeft();
    void shiftOneTileRight();

    // What the action button does besides leaving full screen: hide the ladder (the panel hands it in).
    std::function<void()> onHideRequested;

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void makeStrip();
    void slideTo(double y, double seconds, std::function<void()> onDone);
    void stopSlide();
    void setAllButton(const std::shared_ptr<platform::Sprite>& button, bool& flag, bool on);
    void onFillAll();
    void onSpeedAll();
    void showFriendsTab();
    void onStageResize();
    [[nodiscard]] double visibleBottom() const;
    [[nodiscard]] double visibleWidth() const;

    std::shared_ptr<platform::Sprite> panel_;
    std::shared_ptr<platform::DisplayObject> holder_;
    std::shared_ptr<ui::HTileSheet> friendsList_;
    std::shared_ptr<platform::Sprite> checkButton_;
    std::shared_ptr<platform::Sprite> actionButton_;
    std::shared_ptr<platform::Sprite> fillAllButton_;
    std::shared_ptr<platform::Sprite> speedAllButton_;
    std::shared_ptr<platform::gpu::Tween> slide_;
    // The last list handed in before the strip was made.
    std::optional<std::vector<ui::TileCreationData>> pendingList_;
    std::vector<platform::ScopedListener> busListeners_;
    platform::ScopedListener resizeListener_;
    double originalYValue_ = 0;
    double originalHeight_ = 0;
    bool expansionMode_ = false;
    bool isActive_ = false;
    bool fillAllEnabled_ = false;
    bool speedAllEnabled_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vess::friendladder
