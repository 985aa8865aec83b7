#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend/VO/VessUserServerInfoForNeighborsVO.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "r51core/social/SocialUserVO.h"
#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/tiles/UITile.h"

namespace platform {
class DisplayObject;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}

namespace vess::friendladder {

// One friend on the ladder's strip: picture, first name, level badge and the two help buttons,
// shown while the tile is hovered (or highlighted by the tutorial), with a marker while the friend
// can be helped. A tap on the picture runs the ladder's tile handler.
class FriendTile : public ui::UITile {
public:
    using Details = std::shared_ptr<backend::VO::VessUserServerInfoForNeighborsVO>;
    using ClickCallback = std::function<void(const std::shared_ptr<FriendTile>&)>;

    static constexpr const char* FRIEND_TILE_READY = "friend_tile_ready";
    static constexpr const char* DEFAULT_FRIEND_TILE_READY = "default_friend_tile_ready";
    static constexpr const char* DEFAULT_FRIEND_ID = "2";
    static constexpr double TILE_WIDTH = 88;
    static constexpr double TILE_HEIGHT = 97;

    explicit FriendTile(ConstructionKey key);
    ~FriendTile() override;

    // The sheet's record of a friend; the level orders the list and the tile does not read it.
    [[nodiscard]] static ui::TileCreationData creationData(r51core::social::SocialUserVOPtr person,
                                                           ClickCallback onClickedCB,
                                                           std::optional<double> level = std::nullopt);

    // The friend and handler, then the details looked up; the base builds once the art is there.
    void setFriend(r51core::social::SocialUserVOPtr person, ClickCallback clicked);
    // Looks the details up again while there are none, then the help buttons and the level.
    void update();
    [[nodiscard]] Details getFriendDetails() const { return friendDetails_; }
    [[nodiscard]] bool getSpeedHelpStatus() const;
    [[nodiscard]] bool getFillHelpStatus() const;
    void setSpeedHelpButtonsState(bool enable);
    void setFillHelpButtonsState(bool enable);
    void onFillMeter();
    void onSpeedCraft();
    void onMouseOver();
    void onMouseOut();
    // Runs the tile handler: a visit, or the invites tab without details.
    void onVisitClicked();
    void setTutorialMode(bool yes);

    [[nodiscard]] bool selected() const { return selected_; }
    void setSelected(bool value);
    [[nodiscard]] const r51core::social::SocialUserVOPtr& getFriend() const { return friend_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& imageHolder() const { return imageHolder_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& fillButton() const { return fillButton_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& speedButton() const { return speedButton_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& nameField() const {
        return nameField_;
    }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& marker() const { return marker_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& levelBadge() const { return levelBadge_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& levelField() const {
        return levelField_;
    }
    [[nodiscard]] bool speedUpEnabled() const { return speedUpEnabled_; }
    [[nodiscard]] bool fillUpEnabled() const { return fillUpEnabled_; }
    [[nodiscard]] bool isDefaultFriend() const;
    // The part of a name before its first space.
    [[nodiscard]] static std::string firstName(const std::string& name);

    ClickCallback onClickedCB;

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;

private:
    void lookUpDetails();
    void updateHelpButtons();
    void updateLevel();
    void setMarker();
    void hideHelpButtons();
    void announceReady();

    r51core::social::SocialUserVOPtr friend_;
    Details friendDetails_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::Sprite> imageHolder_;
    std::shared_ptr<platform::DisplayObject> selectedMc_;
    std::shared_ptr<platform::DisplayObject> marker_;
    std::shared_ptr<platform::DisplayObject> comboBg_;
    std::shared_ptr<platform::Sprite> fillButton_;
    std::shared_ptr<platform::Sprite> speedButton_;
    std::shared_ptr<r51core::ui::CustomTextField> nameField_;
    std::shared_ptr<platform::DisplayObject> levelBadge_;
    std::shared_ptr<r51core::ui::CustomTextField> levelField_;
    bool selected_ = false;
    bool mouseOverInProgress_ = false;
    bool speedUpEnabled_ = false;
    bool fillUpEnabled_ = false;
    bool disposed_ = false;
    platform::ScopedListener readyListener_;
    platform::ScopedListener overListener_;
    platform::ScopedListener outListener_;
    platform::ScopedListener pictureTap_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vess::friendladder
