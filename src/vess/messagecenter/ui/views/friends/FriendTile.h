#pragma once

#include <functional>
#include <memory>
#include <string>

#include "r51core/social/SocialUserVO.h"
#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/tiles/UITile.h"

namespace platform {
class Sprite;
}
namespace r51core::ui {
class CustomTextField;
}
namespace backend::VO {
class VessUserServerInfoForNeighborsVO;
}

namespace vess::messagecenter::friends {

// The record a picker's sheet renders a tile from: the person and the picker's tap handler.
struct FriendTileData {
    r51core::social::SocialUserVOPtr person;
    std::function<void(const std::shared_ptr<class FriendTile>&)> onClickedCB;
};

// One person in a friend picker: picture, name and, for a player of the game, the level, with a
// selection mark that a tap flips. The sheet record's value is the person's social id, which also
// names the tile.
class FriendTile : public vess::ui::UITile {
public:
    static constexpr const char* DEFAULT_FRIEND_IMAGE = "$CATALOG$/img/default_friend/$UISCALE$/friend.jpg";
    using ClickCallback = std::function<void(const std::shared_ptr<FriendTile>&)>;

    explicit FriendTile(ConstructionKey key);

    [[nodiscard]] static vess::ui::TileCreationData creationData(FriendTileData data);

    [[nodiscard]] const r51core::social::SocialUserVOPtr& getFriend() const { return friend_; }
    [[nodiscard]] bool selected() const { return isHighlighted(); }
    void setSelected(bool value) { highlight(value); }
    void highlight(bool on) override;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& imageHolder() const { return imageHolder_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& nameField() const {
        return nameField_;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& levelField() const {
        return levelField_;
    }
    // The picture asked for: the person's own when it may be shown, else the default one.
    [[nodiscard]] const std::string& pictureUrl() const { return pictureUrl_; }
    // The person's game record, looked up once; null for none.
    [[nodiscard]] std::shared_ptr<backend::VO::VessUserServerInfoForNeighborsVO> getFriendDetails();

    // Replaceable at any time; called with the tile after each tap.
    ClickCallback onClickedCB;

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    void onMouseClick(platform::Event& event) override;

private:
    r51core::social::SocialUserVOPtr friend_;
    std::shared_ptr<backend::VO::VessUserServerInfoForNeighborsVO> details_;
    bool detailsLooked_ = false;
    std::string pictureUrl_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::Sprite> imageHolder_;
    std::shared_ptr<platform::DisplayObject> selectedMc_;
    std::shared_ptr<platform::DisplayObject> levelBadge_;
    std::shared_ptr<r51core::ui::CustomTextField> nameField_;
    std::shared_ptr<r51core::ui::CustomTextField> levelField_;
};

} // namespace vess::messagecenter::friends
